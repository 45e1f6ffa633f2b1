/*
 * Drives the merger page as a user would, by adding files and clicking its button, and judges the
 * files that real ffmpeg runs leave behind. The source clips are made once and shared, while
 * init() gives each test a new page and window and an empty output folder. Most tests go through
 * mergeAndWait(), which follows the job by its state signals; the failing and the cancelled merge
 * watch the page and its dialogs instead. After each test cleanup() checks that the working
 * directory is still empty.
 */
#include "MergerTestSupport.h"

#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FfprobeReport.h"
#include "tests/support/RecordingMainWindow.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace mergertest;
using testsupport::FfprobeReport;

namespace {

AVOutputFormat formatOf(const QString &suffix, int mediaType = 1, QSize size = QSize())
{
    AVOutputFormat format;
    format.suffix = suffix;
    format.mediaType = MediaKind(mediaType);
    // The default QSize() is invalid and leaves the format's own video preset untouched; only a
    // real size such as 1280x720 replaces it.
    if (size.isValid())
        format.videoPreset = VideoFormat(size.width(), size.height(), QStringLiteral("preset"));
    return format;
}

} // namespace

// Real merges through the merger page: the three ways of joining, the name of the result, a
// preset size, a failing and a cancelled merge, checked with ffprobe.
class tst_MergerMerges : public QObject
{
    Q_OBJECT

private:
    // Holds the clips, the output folder and the working directory, and deletes them all when the
    // test object goes.
    QTemporaryDir m_dir;
    QString m_out;
    QString m_work;
    QString m_holiday;
    QString m_odd;
    QString m_mov;
    QString m_oddMov;
    QString m_wideSilent;
    QString m_lastSilent;
    AVMergerPage *m_page = nullptr;
    testsupport::RecordingMainWindow *m_window = nullptr;

    QPushButton *mergeButton() { return child<QPushButton>(m_page, "btnConvertAll"); }
    // Reads the folder anew on each call. Hidden files are included so that a leftover under a
    // dotted name is noticed too.
    QStringList outputFiles() { return QDir(m_out).entryList(QDir::Files | QDir::Hidden); }

    // Starts the merge and waits for its end; returns the job's log.
    QString mergeAndWait(AbstractJob::JobState *end)
    {
        // The spy must exist before the click, or a state change sent during the click would be
        // lost.
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        mergeButton()->click();
        // The job starts once what its audio needs is learnt, which may take a while the first
        // time an encoder is asked about.
        if (!QTest::qWaitFor([&] { return !states.isEmpty(); }, 120000))
            return QString();
        // The first report names the job; its id filters out reports about other jobs below.
        const int id = states.first().first().toInt();
        // Looks through all recorded reports, since several can arrive between two checks.
        // Completed and the states after it in the enum count as an end, so this relies on the
        // enum's order. The caller's variable is written only here: after a timeout it is still
        // Idle, and the caller's comparison with Completed fails.
        auto ended = [&] {
            for (const QList<QVariant> &report : states) {
                const auto state = report.at(1).value<AbstractJob::JobState>();
                if (report.first().toInt() == id && state >= AbstractJob::Completed) {
                    *end = state;
                    return true;
                }
            }
            return false;
        };
        if (!QTest::qWaitFor(ended, 120000))
            return QString();
        AbstractJob *job = JobManager::instance()->job(id);
        return job ? job->getLog() : QString();
    }

    static double durationOf(const QString &path) { return FfprobeReport::of(path).duration; }

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        m_out = m_dir.filePath("out");
        m_work = m_dir.filePath("work");
        QDir().mkpath(m_out);
        QDir().mkpath(m_work);
        StoragePath::setOutputDir(m_out);
        // Where a desktop launcher would start the program; nothing may be written here.
        QVERIFY(QDir::setCurrent(m_work));

        m_holiday = m_dir.filePath("holiday.mp4");
        // A leading dash, quote, hash, percent sign and non-ASCII letters are all characters that
        // a command line or a concat list can misread. The content is a plain copy of the holiday
        // clip, so only the name differs.
        m_odd = m_dir.filePath("-it's #1 100% été 夏.mp4");
        m_mov = m_dir.filePath("clip a.mov");
        m_oddMov = m_dir.filePath("-clip 'b' #%.mov");
        m_wideSilent = m_dir.filePath("wide.mp4");
        m_lastSilent = m_dir.filePath("-last 'one'.mp4");
        QVERIFY(makeClip(m_holiday, 2, 320, 240, 25, true));
        QVERIFY(QFile::copy(m_holiday, m_odd));
        QVERIFY(makeClip(m_mov, 2.5, 320, 240, 30, true));
        QVERIFY(QFile::copy(m_mov, m_oddMov));
        // The two silent clips differ from the others in size and lack sound, which is what sends
        // the last row of routes() to the filter graph.
        QVERIFY(makeClip(m_wideSilent, 3, 640, 360, 30, false));
        QVERIFY(makeClip(m_lastSilent, 2.5, 480, 270, 30, false));
    }

    void init()
    {
        MessageDialog::clearAnswers();
        QuestionDialog::clearAnswers();
        platform::ToolLocator::setSearchDirectory(QString());
        // Leftovers would change the file counts and push a result to a numbered name such as
        // holiday(1).MP4.
        for (const QString &name : outputFiles())
            QFile::remove(QDir(m_out).filePath(name));
        m_window = new testsupport::RecordingMainWindow;
        m_page = new AVMergerPage;
        m_page->resize(1055, 600);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
    }

    void cleanup()
    {
        listOf(m_page)->removeAll();
        delete m_page;
        delete m_window;
        // Running this after each test ties a stray file to the test that wrote it.
        QCOMPARE(QDir(m_work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    void routes_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("normalisedAudio");
        QTest::newRow("stream copy")
            << QStringList { m_holiday, m_odd } << "-c copy" << 25 << QSize(320, 240) << false;
        QTest::newRow("concat with re-encoding")
            << QStringList { m_oddMov, m_mov } << "-f concat" << 30 << QSize(320, 240) << false;
        // Sizes of 640x360, 320x240 and 480x270, and a clip with sound between two silent ones:
        // the result is brought to 1280x720, 30 frames a second and 48000 Hz stereo.
        QTest::newRow("filter graph") << QStringList { m_wideSilent, m_holiday, m_lastSilent }
                                      << "-filter_complex" << 30 << QSize(1280, 720) << true;
    }
    void routes()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, way);
        QFETCH(int, fps);
        QVERIFY(addFiles(m_page, files, files.size()));
        double sum = 0;
        for (const QString &file : files)
            sum += durationOf(file);

        AbstractJob::JobState end = AbstractJob::Idle;
        const QString log = mergeAndWait(&end);
        QCOMPARE(end, AbstractJob::Completed);
        QVERIFY2(log.contains(way), qPrintable(log));
        // Finding the expected option is not enough, as a log could show two ways; the others are
        // ruled out as well.
        if (way != "-c copy")
            QVERIFY2(!log.contains("-c copy"), qPrintable(log));
        if (way == "-filter_complex")
            QVERIFY(!log.contains("-f concat"));

        // A successful merge empties the list, whereas a failed or cancelled one keeps its rows.
        QCOMPARE(listOf(m_page)->count(), 0);
        const QStringList made = outputFiles();
        QCOMPARE(made.size(), 1);
        const FfprobeReport result = FfprobeReport::of(QDir(m_out).filePath(made.first()));
        // The result may differ from the sum of its sources by one frame plus a millisecond: 0.041
        // s at 25 frames a second, about 0.034 s at 30.
        QVERIFY2(qAbs(result.duration - sum) <= 1.0 / fps + 0.001,
            qPrintable(QString("%1 against %2").arg(result.duration).arg(sum)));
        QTEST(result.videoSize, "size");
        QFETCH(bool, normalisedAudio);
        if (normalisedAudio) {
            QCOMPARE(result.frameRate, QString("30/1"));
            QCOMPARE(result.sampleRate, 48000);
            QCOMPARE(result.channels, 2);
        }
        const QList<Database::ConvertHistoryItem> history
            = Database::instance()->convertHistory(Database::Merge);
        // The latest merge is expected at the front of the history, filed under its first row.
        QVERIFY(!history.isEmpty());
        QCOMPARE(history.first().src_path, files.first());
    }

    void resultsAreNamedAfterTheFirstRow()
    {
        // The second pass finds holiday.MP4 from the first and must step aside to holiday(1).MP4.
        // The files are added again because the finished merge emptied the list.
        for (const QString expected : { "holiday.MP4", "holiday(1).MP4" }) {
            QVERIFY(addFiles(m_page, { m_holiday, m_odd }, 2));
            AbstractJob::JobState end = AbstractJob::Idle;
            mergeAndWait(&end);
            QCOMPARE(end, AbstractJob::Completed);
            QVERIFY2(outputFiles().contains(expected), qPrintable(outputFiles().join(", ")));
        }
        // Cleared away so that the ringtone can be compared with the whole content of the folder.
        QFile::remove(QDir(m_out).filePath("holiday.MP4"));
        QFile::remove(QDir(m_out).filePath("holiday(1).MP4"));

        m_page->onOutputFormatChanged(formatOf("M4R", 0));
        QVERIFY(addFiles(m_page, { m_holiday, m_odd }, 2));
        AbstractJob::JobState end = AbstractJob::Idle;
        mergeAndWait(&end);
        QCOMPARE(end, AbstractJob::Completed);
        QCOMPARE(outputFiles(), QStringList("holiday.m4r"));
        const FfprobeReport ringtone = FfprobeReport::of(QDir(m_out).filePath("holiday.m4r"));
        QVERIFY(ringtone.hasAudio);
        QVERIFY(!ringtone.hasVideo);
    }

    void aPresetSizeOnAgreeingFilesIsEncodedAtThatSize()
    {
        // These two files are joined by stream copy in routes(). A size other than their 320x240
        // rules that out, since copied video keeps its size.
        m_page->onOutputFormatChanged(formatOf("MP4", 1, QSize(1280, 720)));
        QVERIFY(addFiles(m_page, { m_holiday, m_odd }, 2));
        AbstractJob::JobState end = AbstractJob::Idle;
        mergeAndWait(&end);
        QCOMPARE(end, AbstractJob::Completed);
        QCOMPARE(outputFiles().size(), 1);
        QCOMPARE(FfprobeReport::of(QDir(m_out).filePath(outputFiles().first())).videoSize,
            QSize(1280, 720));
    }

    void aMissingFileFailsTheMergeAndKeepsTheRows()
    {
        const QString doomed = m_dir.filePath("doomed.mp4");
        QVERIFY(QFile::copy(m_holiday, doomed));
        QVERIFY(addFiles(m_page, { m_holiday, doomed }, 2));
        // Removed only after the row was added, so the file passes the checks on adding and is
        // missing when the merge starts.
        QVERIFY(QFile::remove(doomed));
        // The answer has to be set before the click, because the message appears while the click
        // is still being handled.
        MessageDialog::setNextAnswer();
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        mergeButton()->click();
        // The merge fails before any job changes state, which is why mergeAndWait() is of no use
        // here.
        QVERIFY(states.isEmpty());
        QCOMPARE(MessageDialog::answeredTexts().size(), 1);
        // The cause comes first.
        QVERIFY(MessageDialog::answeredTexts().first().startsWith(
            "The source file no longer exists<br><br>Failed to merge. Please contact us via "
            "email <u>"));
        QCOMPARE(listOf(m_page)->count(), 2);
        QCOMPARE(mergeButton()->text(), QString("Start All"));
        QVERIFY(mergeButton()->isEnabled());
        QCOMPARE(outputFiles(), QStringList());
    }

    void cancelLeavesNoFileAndNoMessage()
    {
        // A stand-in that writes part of its output and then runs until it is stopped.
        const QString tools = m_dir.filePath("tools");
        // The loop leaves the last argument, the output path, in the variable. The exec puts sleep
        // in the place of the shell, so stopping the process ends the sleep itself and leaves no
        // child running.
        QVERIFY(testsupport::FakeTools::write(
            tools, "ffmpeg", "for last; do :; done\necho partial > \"$last\"\nexec sleep 60"));
        // The rows are added before the search directory changes, so that the real tools still
        // examine the files.
        QVERIFY(addFiles(m_page, { m_holiday, m_odd }, 2));
        platform::ToolLocator::setSearchDirectory(tools);
        mergeButton()->click();
        QCOMPARE(mergeButton()->text(), QString("Cancel"));
        // Waiting for the partial file makes sure that the cancel meets a running process with
        // something to clean up.
        QTRY_COMPARE_WITH_TIMEOUT(outputFiles().size(), 1, 30000);

        // Declining the question must leave the merge running, so the button still reads "Cancel".
        QuestionDialog::setNextAnswer(QDialog::Rejected);
        mergeButton()->click();
        QCOMPARE(QuestionDialog::answeredTexts(), QStringList("Are you sure to cancel merging?"));
        QCOMPARE(mergeButton()->text(), QString("Cancel"));

        QuestionDialog::setNextAnswer(QDialog::Accepted);
        mergeButton()->click();
        QCOMPARE(mergeButton()->text(), QString("Start All"));
        // The page is ready again at once, but the partial file may go a little later, hence the
        // wait.
        QTRY_COMPARE_WITH_TIMEOUT(outputFiles(), QStringList(), 30000);
        QCOMPARE(MessageDialog::answeredTexts(), QStringList());
        QCOMPARE(listOf(m_page)->count(), 2);
        QVERIFY(child<QPushButton>(m_page, "btnAddFiles")->isEnabled());
    }
};

QTEST_MAIN(tst_MergerMerges)
#include "tst_MergerMerges.moc"
