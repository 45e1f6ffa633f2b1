/*
 * Clicks Clear List on each tool page and checks what is left of the rows, jobs, history records
 * and files. The data functions give a page maker and that page's inputs. The fixture opens the
 * page, and the tests drive its buttons with dialog answers queued before each click. Jobs started
 * by the processing test are noted in m_jobs, which the waits there and in cleanup() read before
 * temporary output is counted. The finished test works on the database and on copied files
 * instead.
 */
#include "EnhancerStandIn.h"
#include "ImageTestSupport.h"
#include "ToolPageTable.h"

#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
#include "finished/FinishedWd.h"
#include "jobs/JobManager.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tools/common/ToolRowWidget.h"
#include "tools/compressor/AVCompressorPage.h"
#include "tools/converter/AVConverterPage.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/gif/VideoToGifPage.h"
#include "tools/image/ImageConverterPage.h"
#include "tools/merger/AVMergerPage.h"
#include "tools/trimmer/AVTrimmerPage.h"

#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace toolpagetest;

// Clear List on both tabs of every tool page, run once per page: on the processing tab it asks
// first and empties the list, stopping what the rows run; on the finished tab it asks first and
// takes the page's own history, and its files when asked to.
class tst_ToolPagesClearList : public QObject, private PageTableFixture
{
    Q_OBJECT

private:
    // Two different dialog classes are compared with this wording, one per tab, so both have to
    // ask in exactly these words.
    const QString asked = QStringLiteral("Do you really want to delete the list?");
    // The jobs the rows ran. A job the list lets go of ends when it is deleted, after its tool
    // has been killed and reaped; only then can nothing write its temporary output any more.
    QList<QPointer<AbstractJob>> m_jobs;

    // A QPointer turns null when its object is destroyed, so this waits for deletion and not
    // merely for a finished state. With no jobs noted it is true at once, which lets the idle rows
    // pass straight through.
    bool jobsEnded() const
    {
        return std::none_of(m_jobs.begin(), m_jobs.end(),
            [](const QPointer<AbstractJob> &job) { return !job.isNull(); });
    }

    // Names that begin with a dot are hidden on Unix. Without QDir::Hidden the list would come
    // back empty there and the checks on it would pass whatever was left behind.
    QStringList pendingFiles() const
    {
        return QDir(StoragePath::tempDir()).entryList({ ".pending*" }, QDir::Files | QDir::Hidden);
    }

    // Stand-in tools that write part of their output and run until they are stopped.
    void useHangingTools()
    {
        const QString tools = m_dir.filePath("tools");
        // The loop leaves the last argument in "last": called with "-i in.mp4 out.gif", the script
        // writes to out.gif. exec then turns the shell itself into sleep, so killing the tool's
        // process leaves no child running. The 60 seconds outlast the 30 that the jobs are given
        // to end.
        const QString body = "for last; do :; done\necho partial > \"$last\"\nexec sleep 60";
        QVERIFY(testsupport::FakeTools::write(tools, platform::ToolLocator::Ffmpeg, body));
        QVERIFY(testsupport::FakeTools::write(tools, platform::ToolLocator::Convert, body));
        platform::ToolLocator::setSearchDirectory(tools);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpTable());
        EnhancerStandIn::install();
    }

    // Runs after every data row, failed ones included, so a page may still be open with work under
    // way. A merge is cancelled through its page, hence before closePage(). Pending files are
    // listed last, once threads and jobs are gone, and m_jobs is emptied so that the next row
    // waits for its own jobs only.
    void cleanup()
    {
        if (auto *merger = qobject_cast<AVMergerPage *>(m_page))
            if (JobManager::instance()->hasActiveJobs())
                merger->cancelMerge();
        closePage();
        QTRY_VERIFY_WITH_TIMEOUT(EnhancerStandIn::threadsGone(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(jobsEnded(), 30000);
        m_jobs.clear();
        QCOMPARE(pendingFiles(), QStringList());
    }

    void cleanupTestCase() { EnhancerStandIn::uninstall(); }

    void processingTab_data()
    {
        QTest::addColumn<PageMaker>("make");
        // The files that go in: the page's own kind, two where one alone would open a dialog
        // or a merge wants two.
        QTest::addColumn<QStringList>("files");
        // The rows run their jobs when the list is cleared.
        QTest::addColumn<bool>("running");

        QTest::newRow("converter") << maker<AVConverterPage>() << QStringList { m_video } << false;
        QTest::newRow("compressor")
            << maker<AVCompressorPage>() << QStringList { m_video } << false;
        QTest::newRow("merger") << maker<AVMergerPage>() << QStringList { m_video, m_secondVideo }
                                << false;
        QTest::newRow("trimmer") << maker<AVTrimmerPage>() << QStringList { m_video, m_song }
                                 << false;
        QTest::newRow("enhancer") << maker<AVEnhancerPage>() << QStringList { m_song, m_voice }
                                  << false;
        QTest::newRow("video to gif, running")
            << maker<VideoToGifPage>() << QStringList { m_video, m_secondVideo } << true;
        QTest::newRow("image converter, running")
            << maker<ImageConverterPage>() << QStringList { m_photo, m_picture } << true;
    }

    // Clear List is clicked three times: on the empty list, then refused, then accepted. Only the
    // last two may ask, hence exactly two recorded questions at the end.
    void processingTab()
    {
        QFETCH(PageMaker, make);
        QFETCH(QStringList, files);
        QFETCH(bool, running);
        QVERIFY(showPage(make));
        QPushButton *clearList = button(m_page, "btnClearList");
        QPushButton *convertAll = button(m_page, "btnConvertAll");
        QVERIFY(clearList && convertAll);

        clearList->click();
        QVERIFY(QuestionDialog::answeredTexts().isEmpty());
        // Files are added asynchronously, so the rows have to be awaited before anything is
        // clicked.
        m_page->doAddFileAsync(files);
        QVERIFY(waitForParsing(files.size()));
        QList<int> jobs;
        if (running) {
            useHangingTools();
            convertAll->click();
            const QList<ToolRowWidget *> rows = rowsOf<ToolRowWidget>(list());
            QTRY_VERIFY_WITH_TIMEOUT(
                std::all_of(rows.begin(), rows.end(),
                    [](ToolRowWidget *row) { return row->state() == AbstractJob::Running; }),
                30000);
            // Noted while the rows still exist, since clearing removes them. The ids show whether
            // the manager still knows a job, the pointers whether the object is still alive.
            for (ToolRowWidget *row : rows) {
                jobs << row->jobId();
                m_jobs << JobManager::instance()->job(row->jobId());
            }
        }

        // A refusal must leave both the rows and their running jobs as they were.
        QuestionDialog::setNextAnswer(QDialog::Rejected);
        clearList->click();
        QCOMPARE(list()->count(), files.size());
        for (int id : qAsConst(jobs))
            QVERIFY(JobManager::instance()->job(id));
        QuestionDialog::setNextAnswer(QDialog::Accepted);
        clearList->click();
        QCOMPARE(QuestionDialog::answeredTexts(), QStringList({ asked, asked }));
        QCOMPARE(list()->count(), 0);
        // The manager must have let go of the jobs by the time the click returns; their deletion
        // may take longer and is awaited further down.
        for (int id : qAsConst(jobs))
            QVERIFY(!JobManager::instance()->job(id));
        QVERIFY(!convertAll->isEnabled());
        auto *addPanel = child<QWidget>(m_page, "page_processing_add_file");
        QVERIFY(addPanel->isVisible());
        // Not every page has this stack, so it is compared only where it is found.
        if (auto *stack = child<QStackedWidget>(m_page, "page_processing_stackWidget"))
            QCOMPARE(stack->currentWidget(), addPanel);
        QTRY_VERIFY_WITH_TIMEOUT(jobsEnded(), 30000);
        QCOMPARE(pendingFiles(), QStringList());
    }

    void finishedTab_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<Database::ConvertType>("own");
        // A kind of history that belongs to another tool and must survive the clearing. The
        // converter is paired with Trim because Convert is its own kind.
        QTest::addColumn<Database::ConvertType>("other");
        QTest::addColumn<bool>("deleteFiles");

        const struct
        {
            const char *name;
            PageMaker make;
            Database::ConvertType own;
            Database::ConvertType other;
        } pages[] = {
            { "converter", maker<AVConverterPage>(), Database::Convert, Database::Trim },
            { "compressor", maker<AVCompressorPage>(), Database::Compressor, Database::Convert },
            { "merger", maker<AVMergerPage>(), Database::Merge, Database::Convert },
            { "trimmer", maker<AVTrimmerPage>(), Database::Trim, Database::Convert },
            { "enhancer", maker<AVEnhancerPage>(), Database::Enhancer, Database::Convert },
            { "video to gif", maker<VideoToGifPage>(), Database::ToGif, Database::Convert },
            { "image converter", maker<ImageConverterPage>(), Database::ImageConverter,
                Database::Convert },
        };
        for (const auto &page : pages) {
            QTest::addRow("%s, history only", page.name)
                << page.make << page.own << page.other << false;
            QTest::addRow("%s, with the files", page.name)
                << page.make << page.own << page.other << true;
        }
    }

    void finishedTab()
    {
        QFETCH(PageMaker, make);
        QFETCH(Database::ConvertType, own);
        QFETCH(Database::ConvertType, other);
        QFETCH(bool, deleteFiles);
        QVERIFY(showPage(make));
        auto *finishedButton = button(m_page, "btnFinished");
        auto *clearList = button(m_page, "btnClearList");
        auto *finished = child<FinishedWd>(m_page, "page_finished");
        QVERIFY(finishedButton && clearList && finished);

        // The finished tab has to be in front first, as the same button serves both tabs. With no
        // history yet, the click must not ask.
        finishedButton->click();
        clearList->click();
        QVERIFY(StdDeleteFileQuestionDialog::answeredTexts().isEmpty());

        // Copies are used because the row may delete them, and m_video is needed again by later
        // rows.
        const QString output = m_dir.filePath("own.mp4");
        const QString others = m_dir.filePath("other.mp4");
        QVERIFY(QFile::copy(m_video, output));
        QVERIFY(QFile::copy(m_video, others));
        addRecord(m_video, output, own);
        addRecord(m_video, others, other);
        QTRY_VERIFY(!finished->isEmpty());
        // The refusal carries the same deleteFiles value, so even with deletion chosen a rejected
        // dialog must keep the record and the file.
        StdDeleteFileQuestionDialog::setNextAnswer(QDialog::Rejected, deleteFiles);
        clearList->click();
        QCOMPARE(Database::instance()->convertHistory(own).size(), 1);
        QVERIFY(QFileInfo::exists(output));
        StdDeleteFileQuestionDialog::setNextAnswer(QDialog::Accepted, deleteFiles);
        clearList->click();
        QCOMPARE(StdDeleteFileQuestionDialog::answeredTexts(), QStringList({ asked, asked }));
        QVERIFY(Database::instance()->convertHistory(own).isEmpty());
        QCOMPARE(Database::instance()->convertHistory(other).size(), 1);
        // With deleteFiles true own.mp4 is gone and other.mp4 stays; with false both stay.
        QCOMPARE(QFileInfo::exists(output), !deleteFiles);
        QVERIFY(QFileInfo::exists(others));
        QTRY_VERIFY(finished->isEmpty());
        // Each row uses the same two names and QFile::copy does not overwrite, so a leftover would
        // make the next row's copy fail.
        QFile::remove(output);
        QFile::remove(others);
    }
};

QTEST_MAIN(tst_ToolPagesClearList)
#include "tst_ToolPagesClearList.moc"
