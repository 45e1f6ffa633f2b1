/*
 * Checks a delete question dialog: its form as built, the result of each way to answer it, how it
 * grows for a long question, dragging, and retranslation. The result rows name an action, which a
 * lambda passed to execWith() carries out on the dialog; the returned code and the check box are
 * compared afterwards. Each test builds its own dialogs and finds most widgets by object name, so
 * renaming one in the form breaks the lookups. The last test also changes process-wide state, the
 * loaded translation map and the installed translator, and takes only the translator back.
 */
#include "core/FennetTranslatorManage.h"
#include "tests/support/DialogTesting.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/Screenshot.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::execWith;

// Looks at direct children only, so buttons nested deeper in the form are passed over, and returns
// the first without an object name, or null. A second nameless button placed directly on the
// dialog would make the choice depend on child order.
static QPushButton *closeButton(QDialog &dialog)
{
    // The close button sits outside the form and has no name of its own.
    for (QPushButton *b : dialog.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->objectName().isEmpty())
            return b;
    return nullptr;
}

class tst_StdDeleteFileQuestionDialog : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt()
    {
        StdDeleteFileQuestionDialog dialog;
        QCOMPARE(dialog.size(), QSize(420, 192));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(),
            QStringLiteral("Are you sure to delete the selected item?"));
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_alsoDeleteFile"));
        QCOMPARE(box->text(), QStringLiteral("Also delete the converted file"));
        QVERIFY(!box->isChecked());
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(),
            QStringLiteral("Cancel"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnDelete"))->text(),
            QStringLiteral("Delete"));
        QPushButton *close = closeButton(dialog);
        QVERIFY(close);
        QCOMPARE(close->geometry(), QRect(370, 10, 40, 40));
        QCOMPARE(close->toolTip(), QStringLiteral("Close"));

        dialog.show();
        // Showing activates the layout, which could grow the dialog, so the size is compared again
        // once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(420, 192));
        testsupport::saveScreenshot(&dialog, QStringLiteral("StdDeleteFileQuestionDialog"));
    }

    // An action is either one of the words that results() tests for (Esc, Return, Enter, close) or
    // the object name of the button to click. A misspelt word would therefore end up as a failed
    // button lookup.
    void results_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("checkFirst");
        QTest::addColumn<int>("result"); // -1: still open afterwards
        QTest::newRow("Delete") << "btnDelete" << false << int(QDialog::Accepted);
        QTest::newRow("Delete, box checked") << "btnDelete" << true << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "btnCancel" << true << int(QDialog::Rejected);
        QTest::newRow("close button") << "close" << false << int(QDialog::Rejected);
        QTest::newRow("Esc") << "Esc" << true << int(QDialog::Rejected);
        // QDialog normally answers Return and Enter by clicking its default button. These rows
        // require that neither key deletes or cancels.
        QTest::newRow("Return does nothing") << "Return" << false << -1;
        QTest::newRow("Enter does nothing") << "Enter" << false << -1;
    }
    void results()
    {
        QFETCH(QString, action);
        QFETCH(bool, checkFirst);
        QFETCH(int, result);
        StdDeleteFileQuestionDialog dialog;
        dialog.setText(QStringLiteral("Do you really want to delete the list?"));
        const int r = execWith(dialog, [&] {
            // A check box reacts to clicks on its indicator or text. The click therefore goes near
            // the left end, since the default, the widget's centre, can fall in the empty space of
            // a wide box.
            if (checkFirst)
                QTest::mouseClick(
                    dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_alsoDeleteFile")),
                    Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            if (action == QLatin1String("Esc"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else if (action == QLatin1String("Return"))
                QTest::keyClick(&dialog, Qt::Key_Return);
            else if (action == QLatin1String("Enter"))
                QTest::keyClick(&dialog, Qt::Key_Enter);
            else if (action == QLatin1String("close"))
                QTest::mouseClick(closeButton(dialog), Qt::LeftButton);
            else
                QTest::mouseClick(dialog.findChild<QPushButton *>(action), Qt::LeftButton);
        });
        QCOMPARE(r, result);
        // The box reports its state whatever the result.
        QCOMPARE(dialog.isDeleteFileChecked(), checkFirst);
    }

    void longQuestionWrapsAndKeepsTheWidth()
    {
        StdDeleteFileQuestionDialog dialog;
        // The 300 letters form one run without spaces, so breaking between words is not enough to
        // fit the label's 328 pixels. The dialog has to gain height and keep its width.
        dialog.setText(QStringLiteral("Delete /home/someone/Videos/")
            + QString(300, QLatin1Char('v')) + QStringLiteral(".mkv from the list?"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblTitle"));
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_alsoDeleteFile"));
        QCOMPARE(dialog.width(), 420);
        QVERIFY(dialog.height() > 192);
        QCOMPARE(label->width(), 328);
        QVERIFY(label->height() >= label->heightForWidth(328));
        // Both positions are mapped to the dialog, since the two widgets need not share a parent.
        // The label's height as y is the first row below it, so the strict comparison demands a
        // gap of at least one pixel.
        QVERIFY(label->mapTo(&dialog, QPoint(0, label->height())).y()
            < box->mapTo(&dialog, QPoint(0, 0)).y());
        testsupport::saveScreenshot(&dialog, QStringLiteral("StdDeleteFileQuestionDialog-long"));
    }

    void dragsWithAnyButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }
    void dragsWithAnyButton()
    {
        QFETCH(int, button);
        StdDeleteFileQuestionDialog dialog;
        dialog.move(200, 150);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        const QPoint press(5, 100); // the transparent margin
        QTest::mousePress(&dialog, Qt::MouseButton(button), Qt::NoModifier, press);
        // A move has no button that caused it, hence NoButton, while the held button goes in the
        // buttons argument. The cursor goes from (5, 100) to (35, 80), and the global position is
        // worked out before the dialog moves.
        QMouseEvent move(QEvent::MouseMove, press + QPoint(30, -20),
            dialog.mapToGlobal(press + QPoint(30, -20)), Qt::NoButton, Qt::MouseButton(button),
            Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        // The dialog has followed the cursor by now, so the cursor is over the same local point as
        // at the press.
        QTest::mouseRelease(&dialog, Qt::MouseButton(button), Qt::NoModifier, press);
        QCOMPARE(dialog.pos(), start + QPoint(30, -20));
    }

    void languageChangeTranslatesOnlyAnEnglishQuestion()
    {
        QTemporaryDir dir;
        const QString ts = dir.filePath(QStringLiteral("en.ts"));
        QFile file(ts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" language=\"en\">\n"
            "<context><name>AVConverterPage</name><message>"
            "<source>Do you really want to delete the list?</source>"
            "<translation type=\"unfinished\"></translation></message></context>\n</TS>\n");
        file.close();
        // The file must be closed first so that its contents are written out. The map then knows
        // the question as an English source text of AVConverterPage, while the German question of
        // the second dialog is not in it.
        FennetTranslatorManage::instance()->loadContextMap(ts);

        StdDeleteFileQuestionDialog english;
        english.setText(QStringLiteral("Do you really want to delete the list?"));
        StdDeleteFileQuestionDialog translated;
        translated.setText(QStringLiteral("Wirklich die Liste löschen?"));

        testsupport::FakeTranslator german;
        german.add("AVConverterPage", "Do you really want to delete the list?",
            QStringLiteral("Möchten Sie die Liste wirklich löschen?"));
        german.add("StdDeleteFileQuestionDialog", "Also delete the converted file",
            QStringLiteral("Auch die konvertierte Datei löschen"));
        QCoreApplication::installTranslator(&german);
        // QApplication posts the language change to top-level widgets, so the text changes only
        // once events are processed; hence the retrying comparison.
        QTRY_COMPARE(english.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(),
            QStringLiteral("Möchten Sie die Liste wirklich löschen?"));
        QCOMPARE(translated.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(),
            QStringLiteral("Wirklich die Liste löschen?"));
        // The translator has an entry for this text too, yet the box keeps its English: the change
        // reaches only the question.
        QCOMPARE(english.findChild<QCheckBox *>(QStringLiteral("checkBox_alsoDeleteFile"))->text(),
            QStringLiteral("Also delete the converted file"));
        QCoreApplication::removeTranslator(&german);
    }
};

QTEST_MAIN(tst_StdDeleteFileQuestionDialog)
#include "tst_StdDeleteFileQuestionDialog.moc"
