/*
 * Runs tool pages whose list rows each have a job of their own, from adding files to cancelling,
 * finishing or failing. A test takes a page maker from its data table, shows the page through the
 * fixture, adds files and waits until they are parsed before it touches a button or row. Job
 * states are looked up in JobManager by a row's job id; the screenshot test emits the manager's
 * signals itself instead. Where a job must not end by itself, the hanging tool goes in after
 * parsing and before the first job starts.
 */
#include "ToolPageTable.h"

#include "jobs/JobManager.h"
#include "tests/support/FakeTools.h"
#include "tools/common/ToolRowWidget.h"
#include "tools/compressor/AVCompressorPage.h"
#include "tools/converter/AVConverterPage.h"
#include "tools/trimmer/AVTrimmerPage.h"
#include "widgets/StdButton.h"

#include <QFileInfo>
#include <QPushButton>
#include <QtTest>

using namespace toolpagetest;

// Convert All over the pages whose rows each run a job of their own: Cancel All asks first, a
// finished row leaves the list for the Finished tab, and the rows in every state for the
// screenshots.
class tst_ToolPagesRuns : public QObject, private PageTableFixture
{
    Q_OBJECT

private:
    QList<ToolRowWidget *> rows() const { return rowsOf<ToolRowWidget>(list()); }

    // A stand-in ffmpeg that runs until it is stopped; set once the thumbnails are made.
    void useHangingTool()
    {
        // The tool is written before its directory becomes the search directory, so a lookup finds
        // it complete. A failed QVERIFY returns from this helper and not from the test that called
        // it, which goes on although it is already marked as failed.
        QVERIFY(testsupport::FakeTools::writeBusyFfmpeg(m_dir.filePath("tools")));
        platform::ToolLocator::setSearchDirectory(m_dir.filePath("tools"));
    }

private slots:
    // If this fails, Qt Test runs none of the test functions, so they can rely on the table being
    // set up.
    void initTestCase() { QVERIFY(setUpTable()); }

    // Qt Test calls this after each data row, also after a failed one, so a test may return early
    // and leave its page to be closed here.
    void cleanup() { closePage(); }

    void cancelAllAsksFirst_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("convertAll");
        QTest::newRow("converter") << maker<AVConverterPage>() << "Convert All";
        QTest::newRow("compressor") << maker<AVCompressorPage>() << "Compress All";
        QTest::newRow("trimmer") << maker<AVTrimmerPage>() << "Convert All";
    }

    void cancelAllAsksFirst()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, convertAll);
        QVERIFY(showPage(make));
        m_page->doAddFileAsync({ m_video, m_song });
        QVERIFY(waitForParsing(2));
        useHangingTool();
        // The variable has the helper's name and hides it within its own initialiser, hence the
        // qualified call.
        QPushButton *button = toolpagetest::button(m_page, "btnConvertAll");
        button->click();
        QCOMPARE(button->text(), QString("Cancel All"));
        const QList<ToolRowWidget *> rows = this->rows();
        // The job is looked up again and dereferenced on each poll, so it has to exist from the
        // click on, even while it still waits for its turn.
        QTRY_COMPARE_WITH_TIMEOUT(JobManager::instance()->job(rows.at(1)->jobId())->jobState(),
            AbstractJob::Running, 60000);

        // The answer has to be set before the click, because the question is asked and answered
        // inside it. After the refusal the button keeps its text and the first row's job can still
        // be looked up.
        QuestionDialog::setNextAnswer(QDialog::Rejected);
        button->click();
        QCOMPARE(QuestionDialog::answeredTexts(),
            QStringList("Are you sure you want to cancel conversion?"));
        QCOMPARE(button->text(), QString("Cancel All"));
        QVERIFY(JobManager::instance()->job(rows.at(0)->jobId()));

        QuestionDialog::setNextAnswer(QDialog::Accepted);
        button->click();
        QCOMPARE(button->text(), convertAll);
        // A null lookup means that the manager no longer holds the job. The rows themselves stay
        // in the list, so the count below is still 2.
        QVERIFY(!JobManager::instance()->job(rows.at(0)->jobId()));
        QVERIFY(!JobManager::instance()->job(rows.at(1)->jobId()));
        QCOMPARE(list()->count(), 2);
    }

    void aFinishedRowLeavesTheList_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<Database::ConvertType>("type");
        QTest::addColumn<QString>("convertAll");
        QTest::newRow("converter")
            << maker<AVConverterPage>() << Database::Convert << "Convert All";
        QTest::newRow("compressor")
            << maker<AVCompressorPage>() << Database::Compressor << "Compress All";
    }

    // A real run of one file: the row goes, its record comes, and the badge lights until the
    // Finished tab is opened.
    void aFinishedRowLeavesTheList()
    {
        QFETCH(PageMaker, make);
        QFETCH(Database::ConvertType, type);
        QFETCH(QString, convertAll);
        QVERIFY(showPage(make));
        m_page->doAddFileAsync({ m_video });
        QVERIFY(waitForParsing(1));
        auto *finished = child<StdButton>(m_page, "btnFinished");
        button(m_page, "btnConvertAll")->click();
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 60000);
        QVERIFY(!child<QWidget>(m_page, "page_processing_add_file")->isHidden());
        QVERIFY(!button(m_page, "btnConvertAll")->isEnabled());
        QCOMPARE(button(m_page, "btnConvertAll")->text(), convertAll);
        // The history is read by type, and each data row has its own type, so a record from the
        // converter's run does not count in the compressor's.
        const QList<Database::ConvertHistoryItem> history
            = Database::instance()->convertHistory(type);
        QCOMPARE(history.size(), 1);
        QVERIFY(QFileInfo(history.first().dest_path).isFile());
        QVERIFY(finished->badge() && !finished->badge()->isHidden());
        QCOMPARE(finished->badge()->size(), QSize(8, 8));
        finished->click();
        QVERIFY(finished->badge()->isHidden());
    }

    void screenshots_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("name");
        // A song below the films, for a page whose song rows look apart.
        QTest::addColumn<bool>("song");
        QTest::addColumn<int>("height");
        QTest::newRow("converter") << maker<AVConverterPage>() << "AVConverterPage" << false << 800;
        QTest::newRow("compressor")
            << maker<AVCompressorPage>() << "AVCompressorPage" << true << 900;
    }

    // The empty page, then rows idle, waiting, running, finished and failed.
    void screenshots()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, name);
        QFETCH(bool, song);
        QFETCH(int, height);
        QVERIFY(showPage(make));
        m_page->resize(1000, 600);
        if (testsupport::screenshotsWanted())
            QVERIFY(!testsupport::saveScreenshot(m_page, name + "-empty").isEmpty());
        QStringList names { "idle.mkv", "waiting.mkv", "running.mkv", "finished.mkv",
            "failed.mkv" };
        if (song)
            names << "song.mp3";
        QStringList files;
        QVERIFY(QDir().mkpath(m_dir.filePath("shots")));
        // The copies differ in name alone, so each picture row tells its state. QFile::copy does
        // not overwrite: if a copy is already there from an earlier data row, that one is used.
        for (const QString &file : names) {
            files << m_dir.filePath("shots/" + file);
            QFile::copy(file.endsWith("mp3") ? m_song : m_video, files.last());
        }
        m_page->doAddFileAsync(files);
        QVERIFY(waitForParsing(files.size()));
        useHangingTool();
        m_page->resize(1000, height);
        const QList<ToolRowWidget *> rows = this->rows();
        // Reported by hand, so the picture does not depend on timing; the finished row would
        // otherwise leave the list.
        disconnect(rows.at(3), nullptr, m_page, nullptr);
        // Row 0 is left idle, and so is the song in row 5 if there is one. The clicks come before
        // the signals below, which address the rows by their job ids.
        for (int i = 1; i < 5; ++i)
            rows.at(i)->onBtnConvertClicked();
        // Row 1 gets no report and stands for the waiting state. Rows 3 and 4 pass through Running
        // before their end states, as a job does.
        for (int i = 2; i < 5; ++i)
            emit JobManager::instance()->jobStateChanged(rows.at(i)->jobId(), AbstractJob::Running);
        emit JobManager::instance()->jobProgressUpdated(rows.at(2)->jobId(), 63.0);
        emit JobManager::instance()->jobStateChanged(rows.at(3)->jobId(), AbstractJob::Completed);
        emit JobManager::instance()->jobStateChanged(rows.at(4)->jobId(), AbstractJob::Failed);
        if (testsupport::screenshotsWanted())
            QVERIFY(!testsupport::saveScreenshot(m_page, name + "-rows").isEmpty());
    }
};

QTEST_MAIN(tst_ToolPagesRuns)
#include "tst_ToolPagesRuns.moc"
