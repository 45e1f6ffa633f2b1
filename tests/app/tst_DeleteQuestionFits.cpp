// The delete question in the program's own fonts: drawn whole whatever number of lines it
// takes. Its label's font is named in its form and found only among the fonts the program
// registers at start.
#include "app/StartUp.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

class tst_DeleteQuestionFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(StartUp::registerFonts() > 0);
        QApplication::setFont(StartUp::applicationFont());
    }

    void questionIsShownWhole_data()
    {
        QTest::addColumn<QString>("question");
        QTest::newRow("one line") << QStringLiteral("Delete the selected item?");
        QTest::newRow("two lines")
            << QStringLiteral("Möchten Sie das ausgewählte Element wirklich löschen?");
        QTest::newRow("three lines")
            << QStringLiteral("Möchten Sie das ausgewählte Element und alle Dateien, die dazu "
                              "gehören, wirklich und endgültig löschen?");
    }

    void questionIsShownWhole()
    {
        QFETCH(QString, question);
        StdDeleteFileQuestionDialog dialog;
        dialog.setText(question);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblTitle"));
        QVERIFY2(label->fontInfo().family().startsWith(QLatin1String("Poppins")),
            qPrintable(label->fontInfo().family()));
        // Not cut by the label's own height, nor by the title row around it.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
            qPrintable(QStringLiteral("%1 < %2")
                           .arg(label->height())
                           .arg(label->heightForWidth(label->width()))));
        QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    }
};

QTEST_MAIN(tst_DeleteQuestionFits)
#include "tst_DeleteQuestionFits.moc"
