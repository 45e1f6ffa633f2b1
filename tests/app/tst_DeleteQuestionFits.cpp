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

    // A dialog whose first question was longer (the default one, in a language where it takes
    // more lines) is as tall as one that only ever held the shorter one: no gap where the longer
    // question's lines were.
    void aShorterQuestionLeavesNoGap_data() { questionIsShownWhole_data(); }

    void aShorterQuestionLeavesNoGap()
    {
        QFETCH(QString, question);
        StdDeleteFileQuestionDialog plain;
        plain.setText(question);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));

        StdDeleteFileQuestionDialog reworded;
        reworded.setText(QStringLiteral("Möchten Sie das ausgewählte Element und alle Dateien, "
                                        "die dazu gehören, wirklich, endgültig und unwiderruflich "
                                        "von diesem Rechner löschen?"));
        reworded.setText(question);
        reworded.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reworded));
        QCOMPARE(reworded.height(), plain.height());

        // And the same once shown.
        reworded.setText(QStringLiteral("Möchten Sie das ausgewählte Element und alle Dateien, "
                                        "die dazu gehören, wirklich, endgültig und unwiderruflich "
                                        "von diesem Rechner löschen?"));
        reworded.setText(question);
        QTRY_COMPARE(reworded.height(), plain.height());
    }
};

QTEST_MAIN(tst_DeleteQuestionFits)
#include "tst_DeleteQuestionFits.moc"
