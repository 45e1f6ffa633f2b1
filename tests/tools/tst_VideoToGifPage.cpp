/*
 * Presses the page's own buttons and reads the result from row states, the calls recorded by the
 * dialog and window doubles, and the files left in the temporary folder. The media, tools path and
 * trim dialog double are made once, while each test opens its own page and ends by waiting until
 * no pending file is left. Tests that need a conversion to hang or fail write a small ffmpeg
 * script and point the tool search at it, after adding their files and before Convert All.
 */
#include "ConverterTestSupport.h"
#include "GifTestSupport.h"
#include "ToolPageFixture.h"

#include "core/Database.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "media/intake/AddFileFailedDialog.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/JobPasses.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/converter/AVConverterListWidget.h"
#include "tools/gif/VideoToGifPage.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace giftest;
using testsupport::MediaFactory;

using toolpagetest::child;
using toolpagetest::failureDialog;

// The video-to-GIF page alone: files in and refused, the trim dialog for a single file, Convert
// All and Cancel All with at most three jobs at once, temporary files after cancel and remove,
// a failed row, and a finished GIF leaving the list for the Finished tab.
class tst_VideoToGifPage : public QObject,
                           private toolpagetest::PageFixture<VideoToGifPage, AVConverterListWidget>
{
    Q_OBJECT

private:
    QString m_clip;
    QString m_song;
    QString m_tools;
    // The factory set in initTestCase() hands out this same object every time, so its call record
    // runs on from test to test until it is cleared.
    convertertest::FakeVideoCutDialog *m_cutDialog = nullptr;

    QPushButton *button(const char *name) { return child<QPushButton>(m_page, name); }
    QList<VideoToGifListItemWidget *> rows()
    {
        return toolpagetest::rowsOf<VideoToGifListItemWidget>(list());
    }
    // Goes past the file dialog. rowsAfter is the total the list must reach, not the number added:
    // two files added to a list of one need 3.
    bool add(const QStringList &paths, int rowsAfter)
    {
        m_page->doAddFileAsync(paths);
        return waitForParsing(rowsAfter);
    }
    // Names that start with a dot are hidden files on Unix, so QDir::Hidden is needed for the
    // pattern to find anything.
    QStringList pendingFiles()
    {
        return QDir(StoragePath::tempDir()).entryList({ ".pending_*" }, QDir::Files | QDir::Hidden);
    }
    // Counts afresh on each call, so QTRY_COMPARE can poll it while jobs start.
    int running()
    {
        int count = 0;
        for (VideoToGifListItemWidget *row : rows())
            count += row->state() == AbstractJob::Running;
        return count;
    }
    // A stand-in ffmpeg that writes part of its output and waits to be stopped.
    void useHangingTool()
    {
        // The empty loop leaves the last argument, the output path, in $last. exec puts sleep in
        // the shell's place, so stopping the process stops the sleep too and leaves no child
        // behind.
        QVERIFY(testsupport::FakeTools::write(
            m_tools, "ffmpeg", "for last; do :; done\necho partial > \"$last\"\nexec sleep 60"));
        platform::ToolLocator::setSearchDirectory(m_tools);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpCase());
        QVERIFY(testsupport::applyGlobalStyleSheet());
        m_clip = m_dir.filePath("clip 'one' #1.mp4");
        m_song = m_dir.filePath("song.mp3");
        QVERIFY(MediaFactory::makeVideo(m_clip, 2.0, 320, 240, true));
        QVERIFY(MediaFactory::makeAudio(m_song));
        m_tools = m_dir.filePath("tools");
        m_cutDialog = new convertertest::FakeVideoCutDialog;
        IVideoCutDialog::setFactory([this] { return m_cutDialog; });
    }

    void init()
    {
        m_cutDialog->calls.clear();
        QVERIFY(openPage(QSize(1055, 600)));
    }

    void cleanup()
    {
        closePage();
        // Processes end through the event loop, so their files may outlast the page for a moment.
        // A test that stops with a job still running passes only if closing the page removes that
        // job's file as well.
        QTRY_COMPARE_WITH_TIMEOUT(pendingFiles(), QStringList(), 30000);
    }

    void oneFileOpensTheTrimDialogAfterTheRefusals()
    {
        // The answer is set before the click, because the click is what asks for the files.
        FileDialogs::setNextOpenFiles({ m_song, m_clip });
        button("btnAddFiles")->click();
        QTRY_VERIFY_WITH_TIMEOUT(failureDialog(), 60000);
        // Two files went in and one row came out: the song was refused and the clip kept.
        QCOMPARE(list()->count(), 1);
        QCOMPARE(m_window->callsOf("showPage VideoToGif").size(), 1);
        // The trim dialog has to wait until the failure dialog is closed; the two must not be up
        // together.
        QVERIFY(!m_cutDialog->calls.contains("show"));
        failureDialog()->close();
        QTRY_VERIFY(m_cutDialog->calls.contains("show"));
        QVERIFY(m_cutDialog->calls.contains("setVideoFile " + m_clip));
        QCOMPARE(m_cutDialog->listItem(), list()->item(0));

        // Two files at once bring no trim dialog, and the same path given again still makes new
        // rows: 1 + 2 = 3. Events are processed first, so that a queued show would be noticed.
        m_cutDialog->calls.clear();
        QVERIFY(add({ m_clip, m_clip }, 3));
        QCoreApplication::processEvents();
        QVERIFY(!m_cutDialog->calls.contains("show"));
        testsupport::saveScreenshot(m_page, "VideoToGifPage-rows");
    }

    void convertAllRunsThreeAtOnceAndNoKeepsThem()
    {
        // Four files are one more than may run at once, so the last one has to wait.
        QVERIFY(add({ m_clip, m_clip, m_clip, m_clip }, 4));
        useHangingTool();
        button("btnConvertAll")->click();
        QCOMPARE(button("btnConvertAll")->text(), QString("Cancel All"));
        QTRY_COMPARE_WITH_TIMEOUT(running(), 3, 30000);
        // Three running jobs could also be a moment on the way to four, so the count is taken
        // again after the armed job passes.
        QVERIFY(testsupport::armedJobPassesHaveRun());
        QCOMPARE(running(), 3);
        QCOMPARE(rows().at(3)->state(), AbstractJob::Waiting);
        // Each running script has written its partial file, and the waiting row has none.
        QTRY_COMPARE_WITH_TIMEOUT(pendingFiles().size(), 3, 30000);
        testsupport::saveScreenshot(m_page, "VideoToGifPage-running");

        QuestionDialog::setNextAnswer(QDialog::Rejected);
        button("btnConvertAll")->click();
        QCOMPARE(QuestionDialog::answeredTexts(),
            QStringList("Are you sure you want to cancel conversion?"));
        QCOMPARE(running(), 3);

        QuestionDialog::setNextAnswer(QDialog::Accepted);
        button("btnConvertAll")->click();
        // The states are compared right after the click, without polling, so rows must turn to
        // Stopped within it. Only the removal of the files may come later.
        for (VideoToGifListItemWidget *row : rows())
            QCOMPARE(row->state(), AbstractJob::Stopped);
        QCOMPARE(button("btnConvertAll")->text(), QString("Convert All"));
        QTRY_COMPARE_WITH_TIMEOUT(pendingFiles(), QStringList(), 30000);
    }

    // Clear List while rows run is checked with the other pages in tst_ToolPagesClearList.
    void removeLeavesNoTemporaryFile()
    {
        QVERIFY(add({ m_clip, m_clip }, 2));
        useHangingTool();
        button("btnConvertAll")->click();
        QTRY_COMPARE_WITH_TIMEOUT(pendingFiles().size(), 2, 30000);
        // Only the removed row's job ends. The other one goes on, so one pending file must remain,
        // not zero.
        rows().at(0)->onBtnRemoveItemClicked();
        QCOMPARE(list()->count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(pendingFiles().size(), 1, 30000);
    }

    void aFailedRowStaysFinal()
    {
        QVERIFY(add({ m_clip }, 1));
        QVERIFY(testsupport::FakeTools::write(m_tools, "ffmpeg", "exit 1"));
        platform::ToolLocator::setSearchDirectory(m_tools);
        button("btnConvertAll")->click();
        VideoToGifListItemWidget *row = rows().at(0);
        QCOMPARE(waitForEnd(row), AbstractJob::Failed);
        QLabel *link = child<QLabel>(row, "contactSupportTeam");
        QVERIFY(link->isVisible());
        QCOMPARE(link->text(), QString("Failed to convert. Please contact us >"));
        QCOMPARE(button("btnConvertAll")->text(), QString("Convert All"));
        testsupport::saveScreenshot(m_page, "VideoToGifPage-failed");
        // A second run would end in Failed again, so the state alone proves little. The unchanged
        // job id shows that Convert All started nothing new for this row.
        const int failedJob = row->jobId();
        button("btnConvertAll")->click();
        QCOMPARE(row->jobId(), failedJob);
        QCOMPARE(row->state(), AbstractJob::Failed);
        MessageDialog::setNextAnswer();
        row->onContactSupportTeamClicked();
        QVERIFY(MessageDialog::answeredTexts().first().startsWith(
            "Failed to convert. Please contact us via email <u>"));
    }

    void aFinishedGifLeavesTheList()
    {
        QVERIFY(add({ m_clip }, 1));
        auto *finished = child<StdButton>(m_page, "btnFinished");
        button("btnConvertAll")->click();
        // The row leaving the list is the sign of success here; the long limit allows for a full
        // conversion.
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 120000);
        const QList<Database::ConvertHistoryItem> history
            = Database::instance()->convertHistory(Database::ToGif);
        // Holds only while the database has no other GIF entry; the other tests here cancel,
        // remove or fail their jobs.
        QCOMPARE(history.size(), 1);
        // Both quotes and the # become spaces, so "clip 'one' #1" gives two spaces before "one"
        // and three before "1".
        QCOMPARE(QFileInfo(history.first().dest_path).fileName(), QString("clip  one   1.gif"));
        QVERIFY(
            QFileInfo(history.first().dest_path).absolutePath() + "/" == StoragePath::outputDir());
        // isHidden() looks at the badge's own flag, whereas isVisible() would also depend on its
        // parents being on screen.
        QVERIFY(finished->badge() && !finished->badge()->isHidden());
        // With its last row gone, the page returns to the view for adding files, and Convert All
        // has nothing to act on.
        QCOMPARE(child<QStackedWidget>(m_page, "page_processing_stackWidget")->currentWidget(),
            child<QWidget>(m_page, "page_processing_add_file"));
        QVERIFY(!button("btnConvertAll")->isEnabled());
        finished->click();
        QVERIFY(finished->badge()->isHidden());
        QFile::remove(history.first().dest_path);
    }
};

QTEST_MAIN(tst_VideoToGifPage)
#include "tst_VideoToGifPage.moc"
