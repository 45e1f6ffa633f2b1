// QVDownload: the stand-in companion downloader started by the main window.

#include "Companion.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Companion companion(app.arguments());
    companion.start();
    return app.exec();
}
