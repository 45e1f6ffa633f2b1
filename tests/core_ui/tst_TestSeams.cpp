/*
 * Queues answers through static functions, calls the dialogs as a page would, and compares what
 * comes back and which texts were noted. The queues and the notes are shared by the whole process,
 * so they are emptied before each test. The main window is covered in a similar way: a recording
 * object registers itself as the instance, notes the calls made through the interface and
 * withdraws when its scope ends.
 */
#include "core/ui/FileDialogs.h"
#include "core/ui/IMainWindow.h"
#include "tests/support/RecordingMainWindow.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QApplication>
#include <QtTest>

// The stand-ins that let page tests answer dialogs and watch calls to the main window.
class tst_TestSeams : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // An answer that a failed test left unused would otherwise go to the first dialog of the
        // next test.
        FileDialogs::clearAnswers();
        QuestionDialog::clearAnswers();
        MessageDialog::clearAnswers();
        StdDeleteFileQuestionDialog::clearAnswers();
    }

    void fileDialogAnswersAreTakenOnceInOrder()
    {
        FileDialogs::setNextOpenFiles({ "/a.mp3", "/b.mp3" });
        // An empty list is an answer of its own, as from a cancelled dialog, so the second call
        // must return it and not the first list again.
        FileDialogs::setNextOpenFiles({});
        FileDialogs::setNextDirectory("/out");
        QCOMPARE(
            chooseOpenFiles(nullptr, {}, {}, {}, nullptr), QStringList({ "/a.mp3", "/b.mp3" }));
        QCOMPARE(chooseOpenFiles(nullptr, {}, {}, {}, nullptr), QStringList());
        QCOMPARE(chooseDirectory(nullptr, {}, {}), QString("/out"));
    }

    void singleFileDialogTakesTheFirstQueuedFile()
    {
        // One call uses up a whole queued list: /b.mp3 is dropped, and the second call takes the
        // empty list and returns an empty string.
        FileDialogs::setNextOpenFiles({ "/a.mp3", "/b.mp3" });
        FileDialogs::setNextOpenFiles({});
        QCOMPARE(chooseOpenFile(nullptr, {}, {}, {}), QString("/a.mp3"));
        QCOMPARE(chooseOpenFile(nullptr, {}, {}, {}), QString());
    }

    void suppressedWarningStillRefusesTheFolder()
    {
        // Only the box is held back. The check still returns true for a place that cannot be
        // written, and the text of the box is kept for the test.
        FileDialogs::setNextWarningSuppressed();
        QVERIFY(warnIfNotWritable("/proc/1/x", nullptr, "t"));
        QCOMPARE(FileDialogs::suppressedWarnings().size(), 1);
        QVERIFY(FileDialogs::suppressedWarnings().first().contains("Unable to write file"));
    }

    void questionAndMessageTakeQueuedAnswers()
    {
        QuestionDialog::setNextAnswer(QDialog::Rejected);
        QuestionDialog::setNextAnswer(QDialog::Accepted);
        QuestionDialog first("Sure to quit?");
        QCOMPARE(first.exec(), int(QDialog::Rejected));
        QuestionDialog second("Again?");
        QCOMPARE(second.exec(), int(QDialog::Accepted));
        QCOMPARE(QuestionDialog::answeredTexts(), QStringList({ "Sure to quit?", "Again?" }));

        MessageDialog::setNextAnswer();
        MessageDialog::showMessage("Done.");
        QCOMPARE(MessageDialog::answeredTexts(), QStringList({ "Done." }));
        // Both question objects still exist here and may be listed as top-level widgets; what
        // matters is that no modal one is open.
        QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
    }

    void deleteQuestionSetsItsCheckBox()
    {
        StdDeleteFileQuestionDialog::setNextAnswer(QDialog::Accepted, true);
        StdDeleteFileQuestionDialog dialog;
        dialog.setText("Delete?");
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.isDeleteFileChecked());
        QCOMPARE(StdDeleteFileQuestionDialog::answeredTexts(), QStringList({ "Delete?" }));
    }

    void recordingWindowInstallsAndRemovesItself()
    {
        QVERIFY(!IMainWindow::instance());
        QCOMPARE(mainWindowWidget(nullptr), static_cast<QWidget *>(nullptr));
        {
            // The inner scope ends the window's life before the last check, which expects the
            // instance to be null again.
            testsupport::RecordingMainWindow window;
            QCOMPARE(IMainWindow::instance(), &window);
            QCOMPARE(mainWindowWidget(), window.widget());
            IMainWindow::instance()->addFileToMerger("/x y.mp4");
            IMainWindow::instance()->onHomePageBtnClicked(1, true, false);
            IMainWindow::instance()->showPage(IMainWindow::PageKind::Enhancer);
            // callsOf() picks the calls by name and gives their arguments alone, while calls keeps
            // name and arguments in one line, in the order they came.
            QCOMPARE(window.callsOf("addFileToMerger"), QStringList({ "/x y.mp4" }));
            QCOMPARE(window.calls.last(), QString("showPage Enhancer"));
            QCOMPARE(window.callsOf("onHomePageBtnClicked"), QStringList({ "1 true false" }));
        }
        QVERIFY(!IMainWindow::instance());
    }
};

QTEST_MAIN(tst_TestSeams)
#include "tst_TestSeams.moc"
