/*
 * Runs FfmpegJob against small shell scripts standing in for ffmpeg and checks its states,
 * progress values, log text, retry with a second argument list and removal of files. A test writes
 * its script into one shared temporary directory, points ToolLocator there, starts a job and lets
 * Qt's event loop carry it to its end. What a script did comes back through its error stream, its
 * exit code and the files it writes. realConversion needs the real tool instead, so the search
 * directory has to be cleared before it runs.
 */
#include "jobs/FfmpegJob.h"

#include "core/Config.h"
#include "jobs/ConvertArguments.h"
#include "jobs/MergeArguments.h"

#include "platform/ToolLocator.h"
#include "tests/jobs/JobTestHelpers.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/PostedEvents.h"

#include <QTemporaryDir>
#include <QtTest>

using testsupport::FakeTools;

class tst_FfmpegJob : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this ahead of each test function and again for each data row, so a script
    // directory set by one run never carries over into the next.
    void init() { platform::ToolLocator::setSearchDirectory(QString()); }

    void pendingName();
    void progressFromOutput_data();
    void progressFromOutput();
    void fallbackRunsOnceAfterAFailedFirstRun_data();
    void fallbackRunsOnceAfterAFailedFirstRun();
    void stopDuringFirstRunDoesNotRetry();
    void emptyListNeverStartsFfmpeg_data();
    void emptyListNeverStartsFfmpeg();
    void simulatedProgress();
    void destructorRemovesOnlyPendingFiles_data();
    void destructorRemovesOnlyPendingFiles();
    void aJobDeletedWhileItsToolWritesLeavesNothing();
    void realConversion();
    void filesMadeForTheListsGoWithTheRun();

private:
    QList<double> runAndCollectProgress(FfmpegJob &job);
    // Lives as long as the test object, so what one data row leaves here is still present in the
    // next. Scripts that append to a log therefore get a file name of their own, with the row's
    // tag in it where there are rows.
    QTemporaryDir m_dir;
};

void tst_FfmpegJob::pendingName()
{
    FfmpegJob a, b;
    QCOMPARE(a.objectName(), QString("ffmpegjob"));
    QVERIFY(a.getPendingName().startsWith(".pending_"));
    // The 9 characters of ".pending_" plus a UUID of 36 characters; with its braces it would have
    // 38.
    QCOMPARE(a.getPendingName().size(), 9 + 36);
    QVERIFY(!a.getPendingName().contains('{'));
    QVERIFY(a.getPendingName() != b.getPendingName());
}

// Runs a job to its end and returns the progress values in the order they were reported, repeats
// included. The connection is made before start() because the first 0 is already reported during
// the start.
QList<double> tst_FfmpegJob::runAndCollectProgress(FfmpegJob &job)
{
    QList<double> progress;
    connect(&job, &AbstractJob::progressUpdated, this, [&](double p) { progress << p; });
    job.start();
    // The QTRY macros leave the enclosing function with a plain return, which a function returning
    // a list can't compile. The lambda takes that return instead. After a timeout the test is
    // marked as failed, but the caller still gets the values collected so far.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(job.jobState() != AbstractJob::Running, 120000); }();
    return progress;
}

void tst_FfmpegJob::progressFromOutput_data()
{
    QTest::addColumn<QString>("stderr"); // printf format text written to the error stream
    QTest::addColumn<qint64>("setDuration"); // -1: not set
    QTest::addColumn<QList<double>>("progress");

    // The two durations add up to 30 seconds, the total that the rows using this text are measured
    // against. The doubled backslashes keep \n as two characters in the script, where printf turns
    // them into a line end.
    const QString merge = "  Duration: 00:00:10.00, start: 0.000000, bitrate: 1 kb/s\\n"
                          "  Duration: 00:00:20.00, start: 0.000000, bitrate: 1 kb/s\\n";
    // The expected list reads: 0 at the start, 0 for each of the two Duration lines, 15 s of 30 s
    // as 50, and 100 at completion.
    QTest::newRow("two inputs add up; a position halfway")
        << merge + "frame=1 time=00:00:15.00 bitrate=1kbits/s\\n"
        << qint64(-1) << QList<double> { 0, 0, 0, 50, 100 };
    // With no usable total, the position of one second can't be turned into a percentage, so
    // nothing stands between the second 0 and the final 100.
    QTest::newRow("N/A duration adds nothing but still reports 0")
        << "  Duration: N/A, start: 0.000000, bitrate: N/A\\ntime=00:00:01.00 bitrate=1\\n"
        << qint64(-1) << QList<double> { 0, 0, 100 };
    // 3 s of 30 s gives 10, once. 31 s lies past the total of 30 s and is dropped, not clamped to
    // 100, so the last value comes from completion alone.
    QTest::newRow("the same position twice is reported once; beyond the end never") << merge
            + "time=00:00:03.00 bitrate=1\\ntime=00:00:03.00 bitrate=1\\n"
              "time=00:00:31.00 bitrate=1\\n" << qint64(-1) << QList<double> { 0, 0, 0, 10, 100 };
    // Carriage returns leave both positions in one line of text. The first gives 6 s of 30 s, or
    // 20; the 30 that the second would give must not appear.
    QTest::newRow("progress lines end in carriage returns: the first time= counts")
        << merge + "time=00:00:06.00 bitrate=1\\rtime=00:00:09.00 bitrate=1\\r" << qint64(-1)
        << QList<double> { 0, 0, 0, 20, 100 };
    // The owner's duration is in milliseconds: 5 s of 10000 ms is 50. The Duration lines then
    // report no 0 of their own, which leaves just the one from the start.
    QTest::newRow("a duration set by the owner wins over the output") << merge
            + "time=00:00:05.00 bitrate=1\\n" << qint64(10000) << QList<double> { 0, 50, 100 };
    QTest::newRow("an unparsable position goes back to 0")
        << merge + "time=00:00:15.00 bitrate=1\\ntime=N/A bitrate=1\\n"
        << qint64(-1) << QList<double> { 0, 0, 0, 50, 0, 100 };
}

void tst_FfmpegJob::progressFromOutput()
{
    // The text becomes the format string of the script's printf, so a percent sign in a data row
    // would be read as a conversion and not printed.
    QFETCH(QString, stderr);
    QFETCH(qint64, setDuration);
    QVERIFY(FakeTools::write(m_dir.path(), "ffmpeg", QString("printf '%1' >&2").arg(stderr)));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    FfmpegJob job;
    job.setArguments({ "-i", "in.mp4", "out.mp4" });
    // Minus one must not reach the job: a set duration, whatever its value, is a different case
    // from one the job has to find in the output.
    if (setDuration >= 0)
        job.setDuration(setDuration);
    QTEST(runAndCollectProgress(job), "progress");
    QCOMPARE(job.jobState(), AbstractJob::Completed);
    QVERIFY(job.getLog().contains("time="));
}

void tst_FfmpegJob::fallbackRunsOnceAfterAFailedFirstRun_data()
{
    QTest::addColumn<int>("fallbackExit");
    QTest::addColumn<bool>("withFallback");
    QTest::addColumn<AbstractJob::JobState>("finalState");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("fallback succeeds")
        << 0 << true << AbstractJob::Completed << QStringList { "primary", "fallback" };
    QTest::newRow("fallback fails too")
        << 3 << true << AbstractJob::Failed << QStringList { "primary", "fallback" };
    // The exit code 0 in this row is never used, since the script returns it for the fallback list
    // alone.
    QTest::newRow("no fallback: no retry")
        << 0 << false << AbstractJob::Failed << QStringList { "primary" };
}

// The script appends its first argument to a log, so the log shows which lists ran and in what
// order. It prints the same duration and position in both runs and fails unless it was given the
// fallback list.
void tst_FfmpegJob::fallbackRunsOnceAfterAFailedFirstRun()
{
    QFETCH(int, fallbackExit);
    QFETCH(bool, withFallback);
    const QString runsFile = m_dir.filePath(QString("runs-%1").arg(QTest::currentDataTag()));
    // Logs which list it got; the first run prints progress that must not be reported.
    QVERIFY(FakeTools::write(m_dir.path(), "ffmpeg",
        QString("echo \"$1\" >> '%1'\n"
                "printf '  Duration: 00:00:10.00, start: 0.0\\ntime=00:00:05.00 bitrate=1\\n' >&2\n"
                "if [ \"$1\" = fallback ]; then exit %2; fi\nexit 1")
            .arg(runsFile)
            .arg(fallbackExit)));
    platform::ToolLocator::setSearchDirectory(m_dir.path());

    QStringList events;
    FfmpegJob job;
    job.setArguments({ "primary" });
    if (withFallback)
        job.setFallbackArguments({ "fallback" });
    job.setPostJobAction(new RecordingAction(&events, "success"));
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    // Created before the start, because the change to Running is one of the two that are counted.
    QSignalSpy states(&job, &AbstractJob::jobStateChanged);
    const QList<double> progress = runAndCollectProgress(job);

    QTEST(job.jobState(), "finalState");
    QCOMPARE(states.count(), 2); // Running once, then the final state: the retry is silent
    // Two actions are attached but a single event is expected: the failure of the first run must
    // not trigger the failed action while a retry is still to come.
    QCOMPARE(events.size(), 1);
    QFile f(runsFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QTEST(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts), "runs");
    // With a retry waiting, the first run reports only the 0 of its start; the parsed 50
    // comes from the run whose result counts.
    if (withFallback)
        QCOMPARE(progress.mid(0, 3), (QList<double> { 0, 0, 0 }));
    // 5 s of 10 s is 50. Were the duration of the first run still counted in the retry, the total
    // would be 20 s and the value 25, so this also shows that the retry starts from a fresh total.
    QCOMPARE(progress.count(50), 1);
}

void tst_FfmpegJob::stopDuringFirstRunDoesNotRetry()
{
    const QString runsFile = m_dir.filePath("runs-stop");
    // exec replaces the shell with sleep, so the process the job stops is the sleeping one itself
    // and no child is left running behind it.
    QVERIFY(FakeTools::write(
        m_dir.path(), "ffmpeg", QString("echo \"$1\" >> '%1'; exec sleep 60").arg(runsFile)));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    QStringList events;
    FfmpegJob job;
    job.setArguments({ "primary" });
    job.setFallbackArguments({ "fallback" });
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    job.start();
    // The script logs before it sleeps, so a log with content proves that the first run is under
    // way. Stopping earlier could end the job before the tool had done anything.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(runsFile).size() > 0, 120000);
    job.stop();
    // The stop's timers need the event loop: no blocking wait here.
    QTRY_COMPARE_WITH_TIMEOUT(job.state(), QProcess::NotRunning, 60000);
    QTRY_COMPARE(job.jobState(), AbstractJob::Stopped);
    // Nor does the fallback start or the failed action run after the stop.
    QVERIFY(testsupport::postedEventsDelivered());
    QCOMPARE(job.state(), QProcess::NotRunning);
    QVERIFY(events.isEmpty());
    QFile f(runsFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A retry would have appended a second line, as the script logs each time it is started.
    QCOMPARE(f.readAll(), QByteArray("primary\n"));
}

void tst_FfmpegJob::emptyListNeverStartsFfmpeg_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("reason"); // the log's line before the failure line
    QTest::newRow("the builder's reason") << "The speed cannot change here."
                                          << "The speed cannot change here.";
    QTest::newRow("no reason given") << ""
                                     << "There is no ffmpeg argument list to run.";
}

// An empty argument list still goes through the usual states, Running and then Failed, and runs
// the failed action, yet the tool is not started. The log gives the refusal text when there is
// one, otherwise a standard sentence, followed by the failure line.
void tst_FfmpegJob::emptyListNeverStartsFfmpeg()
{
    QFETCH(QString, refusal);
    const QString runsFile = m_dir.filePath(QString("runs-%1").arg(QTest::currentDataTag()));
    // Would succeed, so a run shows as a completed job.
    QVERIFY(FakeTools::write(m_dir.path(), "ffmpeg", QString("echo run >> '%1'").arg(runsFile)));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    QStringList events;
    FfmpegJob job;
    job.setArguments({});
    job.setRefusal(refusal);
    job.setPostJobAction(new RecordingAction(&events, "success"));
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    QSignalSpy states(&job, &AbstractJob::jobStateChanged);
    runAndCollectProgress(job);
    QCOMPARE(job.jobState(), AbstractJob::Failed);
    QCOMPARE(states.count(), 2);
    QCOMPARE(events, QStringList("failed"));
    QVERIFY(!QFile::exists(runsFile));
    const QStringList lines = job.getLog().split('\n', Qt::SkipEmptyParts);
    // Checked before indexing, since the next check reads the second line from the end.
    QVERIFY(lines.size() >= 2);
    QTEST(lines.at(lines.size() - 2), "reason");
    QCOMPARE(lines.last(), QString("Failed with exit code -1"));
}

// The script prints a position of 0.5 s in 1 s, which would be reported as 50 if the output were
// read. The expected list is 0, 1, 2 and so on up to the final 100, so a 50 out of its turn breaks
// the loop at the end.
void tst_FfmpegJob::simulatedProgress()
{
    // The tool ends once the job has ticked twice: the ticks are seen however slow the machine.
    const QString ticked = m_dir.filePath("ticked");
    QVERIFY(FakeTools::write(m_dir.path(), "ffmpeg",
        "printf 'Duration: 00:00:01.00, start: 0\\ntime=00:00:00.50 bitrate=1\\n' >&2\n"
            + FakeTools::waitForFile(ticked)));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    FfmpegJob job;
    job.setArguments({ "-i", "in.mp4", "out.mp4" });
    job.setSimulatedProgress();
    connect(&job, &AbstractJob::progressUpdated, this, [&](double p) {
        if (p == 2.0)
            QFile(ticked).open(QIODevice::WriteOnly);
    });
    const QList<double> progress = runAndCollectProgress(job);
    // Ticks of one percent a second; the output's own figures are ignored.
    QVERIFY2(progress.size() >= 3, qPrintable(QString::number(progress.size())));
    QCOMPARE(progress.first(), 0.0);
    QCOMPARE(progress.last(), 100.0);
    for (int i = 1; i < progress.size() - 1; ++i)
        QCOMPARE(progress.at(i), double(i));
}

void tst_FfmpegJob::destructorRemovesOnlyPendingFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    // The marker sits in the middle of this name, so the row also shows that the job looks for it
    // inside the name and not just at its beginning.
    QTest::newRow("pending") << "out.pending_x.mp4" << true;
    QTest::newRow("a finished file") << "finished.mp4" << false;
}

void tst_FfmpegJob::destructorRemovesOnlyPendingFiles()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    {
        // The job is never started: leaving this block runs the destructor alone, which takes the
        // path to remove from the object name.
        FfmpegJob job;
        job.setObjectName(path);
    }
    QTEST(!QFile::exists(path), "removed");
}

// In the script, the empty for loop leaves the last argument in "last", which is the output; the
// first argument is the work file. Twenty rounds give a removal that comes too early many chances
// to show.
void tst_FfmpegJob::aJobDeletedWhileItsToolWritesLeavesNothing()
{
    // A tool that writes its work file and its output over and over until it is killed: a file
    // removed before the tool has ended would be written again and left behind.
    QVERIFY(FakeTools::write(m_dir.path(), "ffmpeg",
        "for last; do :; done\nwhile :; do echo x > \"$1\"; echo x > \"$last\"; done"));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    for (int round = 0; round < 20; ++round) {
        const QString work = m_dir.filePath(QString("work%1.txt").arg(round));
        auto *job = new FfmpegJob;
        const QString out = m_dir.filePath(job->getPendingName() + ".mp4");
        job->setObjectName(out);
        job->setArguments({ work, out });
        job->addTemporaryFile(work);
        job->start();
        // Waits until the tool has written both files; otherwise the checks after the delete could
        // pass because there had never been anything to remove.
        QTRY_VERIFY(QFile::exists(out) && QFile::exists(work));
        job->stop();
        // No event loop runs between stop() and this delete, so the destructor itself has to see
        // the process end before it removes the two files.
        delete job;
        QVERIFY2(!QFile::exists(out), qPrintable(QString("round %1").arg(round)));
        QVERIFY2(!QFile::exists(work), qPrintable(QString("round %1").arg(round)));
    }
}

void tst_FfmpegJob::realConversion()
{
    const QString src = m_dir.filePath("src.mp4");
    QVERIFY(testsupport::MediaFactory::makeVideo(src, 3.0, 160, 120, true));
    FfmpegJob job;
    // ffmpeg picks the container from the output's suffix, so the suffix has to follow the pending
    // name.
    const QString out = m_dir.filePath(job.getPendingName() + ".mkv");
    job.setObjectName(out);
    job.setArguments({ "-y", "-i", src, "-c:v", "mpeg4", "-c:a", "mp2", out });
    const QList<double> progress = runAndCollectProgress(job);
    QCOMPARE(job.jobState(), AbstractJob::Completed);
    QVERIFY(QFileInfo(out).size() > 0);
    QCOMPARE(progress.last(), 100.0);
    // Real output gives no fixed list of values to compare with, so the test asks only that
    // progress never goes backwards and ends at 100.
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    QVERIFY(job.getLog().startsWith(platform::ToolLocator::ffmpeg() + " -y -i "));
    QVERIFY(job.getLog().contains("Completed successfully in 00:00:"));
}

void tst_FfmpegJob::filesMadeForTheListsGoWithTheRun()
{
    // Fails its first run; the retry succeeds only while the files of its list exist.
    QVERIFY(FakeTools::write(m_dir.path(), "ffmpeg",
        "if [ \"$1\" = primary ]; then exit 1; fi\n"
        "for a; do case \"$a\" in *.jpg|*.txt) [ -f \"$a\" ] || exit 9;; esac; done\nexit 0"));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    Config::instance()->setHardwareAcceleration(false);

    AVOutputFormat mp4;
    mp4.mediaType = MediaKind::Video;
    mp4.suffix = "mp4";
    // An audio source: the video is a still picture written for the list.
    const QStringList fallback
        = convertVideoArguments("/in/tone.mp3", m_dir.filePath("out.mp4"), mp4, AVCutInfo());
    // In the order "-loop", its value, "-i", file, the picture comes three places after the
    // option. Without the option indexOf() gives -1 and this would pick the third argument, so the
    // next line makes sure a real file was found.
    const QString picture = fallback.at(fallback.indexOf("-loop") + 3);
    QVERIFY(QFile::exists(picture));
    {
        FfmpegJob job;
        job.setArguments({ "primary" });
        job.setFallbackArguments(fallback);
        runAndCollectProgress(job);
        QCOMPARE(job.jobState(), AbstractJob::Completed);
        // Still inside the block, so the job exists: the end of the run removed the picture, not
        // the destructor.
        QVERIFY(!QFile::exists(picture));
    }

    // A job that never runs takes its files along when it goes.
    const QString list = writeConcatList({ "/in/a.mp4", "/in/b.mp4" });
    const QString kept = writeConcatList({ "/in/c.mp4" });
    QVERIFY(QFile::exists(list) && QFile::exists(kept));
    {
        FfmpegJob job;
        job.setArguments(
            concatMergeArguments(list, m_dir.filePath("joined.mp4"), true, mp4, MediaInfo()));
        // setArguments() alone has registered the list file; addTemporaryFile() was not called for
        // it.
        QCOMPARE(job.temporaryFiles(), QStringList { list });
    }
    QVERIFY(!QFile::exists(list));
    QVERIFY(QFile::exists(kept)); // not given to any job
}

// Supplies main() with a QCoreApplication, enough for processes and timers and usable without a
// display. The moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_FfmpegJob)
#include "tst_FfmpegJob.moc"
