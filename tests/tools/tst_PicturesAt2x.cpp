/*
 * Runs PicturesAtScale with Qt at double scale, set before QApplication reads it.
 */
#include "PicturesAtScale.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    PicturesAtScale test(2);
    return QTest::qExec(&test, argc, argv);
}

#include "moc_PicturesAtScale.cpp"
