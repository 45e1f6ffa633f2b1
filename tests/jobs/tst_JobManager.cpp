/*
 * Drives the shared JobManager with FfmpegJobs whose tool is a script that waits for a gate file,
 * so a test decides when a job ends and with which exit code. Jobs are created, set to Waiting and
 * added; the manager starts them in later passes, three at a time, and passes on their state and
 * progress with the job's id. The tests watch these changes through the event loop. The manager is
 * one object for the whole program, so cleanup() has to empty it between tests.
 */
#include "jobs/JobManager.h"

#include "jobs/FfmpegJob.h"
#include "platform/ToolLocator.h"
#include "tests/jobs/JobTestHelpers.h"
#include "tests/support/FakeTools.h"
#include "tests/support/JobPasses.h"
#include "tests/support/MediaFactory.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <signal.h>

using testsupport::FakeTools;

// The fake ffmpeg of these tests waits until the file named by its first argument exists, then
// exits with the code written in it.
static const char *kGatedTool = "while [ ! -e \"$1\" ]; do sleep 0.05; done; exit $(cat \"$1\")";

class tst_JobManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void runsThreeAtATimeInListOrder();
    void idleJobsAreNeverStarted();
    void failedOrStoppedJobsLoseTheirPendingFile_data();
    void failedOrStoppedJobsLoseTheirPendingFile();
    void cancelRunningJob();
    void forwardsProgressWithTheJobId();
    void missingToolFreesTheSlot();
    void scheduleFromAnotherThread();
    void stopAllDeletesEverything();
    void realFfmpegKilledMidRun();

private:
    FfmpegJob *gatedJob(const QString &gate);
    // The exit code is written into the gate file, and the script hands it on as its own.
    void open(const QString &gate, int exitCode = 0);
    QTemporaryDir m_dir;
    // Numbers the gate files across data rows. A name used twice would find its gate already
    // there, and the tool would end at once.
    int m_gates = 0;
};

void tst_JobManager::initTestCase()
{
    QVERIFY(FakeTools::write(m_dir.path(), "ffmpeg", kGatedTool));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
}

// Stops and deletes what a test left in the manager, also after a failed check. The search
// directory is set again because some tests point it elsewhere; the script in it is not rewritten.
void tst_JobManager::cleanup()
{
    JobManager::instance()->stopAll();
    platform::ToolLocator::setSearchDirectory(m_dir.path());
}

// The new job belongs to nobody until it is added to the manager, which deletes it when it is
// cancelled or when everything is stopped.
FfmpegJob *tst_JobManager::gatedJob(const QString &gate)
{
    auto *job = new FfmpegJob;
    job->setArguments({ gate });
    return job;
}

void tst_JobManager::open(const QString &gate, int exitCode)
{
    // Written under another name and then renamed, so the gate appears with its content complete.
    // The script checks only that the file exists and could otherwise read it before the code is
    // in it.
    QFile f(gate + ".tmp");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(exitCode));
    f.close();
    QVERIFY(QFile::rename(gate + ".tmp", gate));
}

void tst_JobManager::runsThreeAtATimeInListOrder()
{
    JobManager *manager = JobManager::instance();
    QList<AbstractJob *> jobs;
    QStringList gates;
    for (int i = 0; i < 5; ++i) {
        gates << m_dir.filePath(QString("order-%1").arg(i));
        jobs << gatedJob(gates.last());
        jobs.last()->setWaiting();
        manager->addJob(jobs.last());
    }
    QCOMPARE(jobs.at(0)->jobState(), AbstractJob::Waiting); // the pass comes after a pause
    // Jobs that are waiting count as active, not just running ones.
    QVERIFY(manager->hasActiveJobs());

    // Jobs start in list order, so once the third is running the two before it must be running
    // too.
    QTRY_COMPARE_WITH_TIMEOUT(jobs.at(2)->jobState(), AbstractJob::Running, 120000);
    QCOMPARE(jobs.at(0)->jobState(), AbstractJob::Running);
    QCOMPARE(jobs.at(1)->jobState(), AbstractJob::Running);
    // A pass while three run starts nothing more.
    manager->startWaitingJobs();
    QCOMPARE(jobs.at(3)->jobState(), AbstractJob::Waiting);
    QCOMPARE(jobs.at(4)->jobState(), AbstractJob::Waiting);

    // A job added while three run waits too.
    auto *late = gatedJob(m_dir.filePath("order-late"));
    late->setWaiting();
    manager->addJob(late);

    // Created only now, so the starts of the first three jobs are not in it and its first entry is
    // the end of the second job.
    QSignalSpy states(manager, &JobManager::jobStateChanged);
    open(gates.at(1));
    QTRY_COMPARE_WITH_TIMEOUT(jobs.at(1)->jobState(), AbstractJob::Completed, 120000);
    // The freed slot isn't filled at the moment a job completes; the next pass does that a little
    // later.
    QCOMPARE(jobs.at(3)->jobState(), AbstractJob::Waiting);
    QTRY_COMPARE_WITH_TIMEOUT(jobs.at(3)->jobState(), AbstractJob::Running, 120000);
    // One job ended, so one started: the fourth. The fifth and the late one keep their places
    // behind it.
    QCOMPARE(jobs.at(4)->jobState(), AbstractJob::Waiting);
    QCOMPARE(late->jobState(), AbstractJob::Waiting);
    QCOMPARE(states.first().at(0).toInt(), jobs.at(1)->getJobId());
    QCOMPARE(states.first().at(1).value<AbstractJob::JobState>(), AbstractJob::Completed);

    // Completed jobs stay in the list for their rows.
    QCOMPARE(manager->job(jobs.at(1)->getJobId()), jobs.at(1));

    // The gate of the second job is there already and is skipped, since QFile::rename() refuses to
    // replace an existing file and open() would fail.
    for (const QString &gate : gates)
        if (!QFile::exists(gate))
            open(gate);
    open(m_dir.filePath("order-late"));
    QTRY_VERIFY_WITH_TIMEOUT(!manager->hasActiveJobs(), 120000);
    QCOMPARE(late->jobState(), AbstractJob::Completed);
}

// The job is added without setWaiting() and stays Idle. The check comes after the passes set off
// by adding it, so it isn't merely too early to see a start.
void tst_JobManager::idleJobsAreNeverStarted()
{
    auto *job = gatedJob(m_dir.filePath("idle"));
    JobManager::instance()->addJob(job);
    QVERIFY(testsupport::armedJobPassesHaveRun());
    QCOMPARE(job->jobState(), AbstractJob::Idle);
    QVERIFY(!JobManager::instance()->hasActiveJobs());
}

void tst_JobManager::failedOrStoppedJobsLoseTheirPendingFile_data()
{
    QTest::addColumn<int>("exitCode"); // -1: stopped
    QTest::addColumn<bool>("kept");
    QTest::newRow("completed") << 0 << true;
    QTest::newRow("failed") << 1 << false;
    QTest::newRow("stopped") << -1 << false;
}

void tst_JobManager::failedOrStoppedJobsLoseTheirPendingFile()
{
    QFETCH(int, exitCode);
    const QString gate = m_dir.filePath(QString("pending-%1").arg(++m_gates));
    auto *job = gatedJob(gate);
    const QString temp = m_dir.filePath(job->getPendingName() + ".mp4");
    // The script writes no output, so the test creates the pending file in its place.
    QFile f(temp);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    job->setObjectName(temp);
    job->setWaiting();
    JobManager::instance()->addJob(job);
    QTRY_COMPARE_WITH_TIMEOUT(job->jobState(), AbstractJob::Running, 120000);
    if (exitCode < 0)
        JobManager::instance()->stopJob(job->getJobId());
    else
        open(gate, exitCode);
    // After a stop the state can change before the process has ended, so both are waited for
    // before looking at the file.
    QTRY_VERIFY_WITH_TIMEOUT(
        job->state() == QProcess::NotRunning && job->jobState() != AbstractJob::Running, 120000);
    QTEST(QFile::exists(temp), "kept");
    // The job stays in the manager's list in each of the three cases, unlike after cancelJob().
    QCOMPARE(JobManager::instance()->job(job->getJobId()), job);
}

void tst_JobManager::cancelRunningJob()
{
    JobManager *manager = JobManager::instance();
    QStringList events;
    // The manager deletes a cancelled job, and QPointer turns null when that happens, so the test
    // can wait for it without touching a deleted object.
    QPointer<FfmpegJob> job = gatedJob(m_dir.filePath("cancel"));
    job->setPostJobAction(new RecordingAction(&events, "success"));
    job->setPostJobFailedAction(new RecordingAction(&events, "failed"));
    job->setWaiting();
    manager->addJob(job);
    QTRY_COMPARE_WITH_TIMEOUT(job->jobState(), AbstractJob::Running, 120000);
    // Read while the job is certain to exist; the calls after its deletion still need the id.
    const int id = job->getJobId();
    QSignalSpy states(manager, &JobManager::jobStateChanged);
    manager->cancelJob(id);
    // No event loop has run since cancelJob(), so the Stopped report and the removal from the list
    // happen within the call. The object itself may go later.
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(1).value<AbstractJob::JobState>(), AbstractJob::Stopped);
    QCOMPARE(manager->job(id), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 120000);
    QVERIFY(!events.contains("success"));
    manager->cancelJob(id); // unknown ids are ignored
    manager->stopJob(id);
}

void tst_JobManager::forwardsProgressWithTheJobId()
{
    QVERIFY(FakeTools::write(m_dir.path(), "ffmpeg",
        "printf 'Duration: 00:00:10.00, start: 0\\ntime=00:00:02.50 "
        "bitrate=1\\n' >&2"));
    JobManager *manager = JobManager::instance();
    QSignalSpy progress(manager, &JobManager::jobProgressUpdated);
    auto *job = new FfmpegJob;
    job->setArguments({ "-i", "in.mp4", "out.mp4" });
    job->setWaiting();
    manager->addJob(job);
    QTRY_COMPARE_WITH_TIMEOUT(job->jobState(), AbstractJob::Completed, 120000);
    QList<double> values;
    for (const QList<QVariant> &args : qAsConst(progress)) {
        QCOMPARE(args.at(0).toInt(), job->getJobId());
        values << args.at(1).toDouble();
    }
    // The start and the Duration line give a 0 each, 2.5 s of 10 s gives 25, and completion gives
    // 100.
    QCOMPARE(values, (QList<double> { 0, 0, 25, 100 }));
    // Puts the waiting script back for the tests that follow, as cleanup() restores the directory
    // but not the file in it.
    QVERIFY(FakeTools::write(m_dir.path(), "ffmpeg", kGatedTool));
}

void tst_JobManager::missingToolFreesTheSlot()
{
    QTemporaryDir empty;
    platform::ToolLocator::setSearchDirectory(empty.path());
    const QByteArray path = qgetenv("PATH");
    // An ffmpeg installed on the machine must not be found through PATH either.
    qputenv("PATH", empty.path().toUtf8());
    JobManager *manager = JobManager::instance();
    QList<FfmpegJob *> jobs;
    // One more than can run at a time: the fourth job can fail only after one of the first three
    // has given up its slot.
    for (int i = 0; i < 4; ++i) {
        jobs << new FfmpegJob;
        jobs.last()->setArguments({ "-i", "in.mp4", "out.mp4" });
        const QString temp = m_dir.filePath(jobs.last()->getPendingName() + ".mp4");
        QFile f(temp);
        f.open(QIODevice::WriteOnly);
        jobs.last()->setObjectName(temp);
        jobs.last()->setWaiting();
        manager->addJob(jobs.last());
    }
    QTRY_COMPARE_WITH_TIMEOUT(jobs.at(3)->jobState(), AbstractJob::Failed, 120000);
    // Restored before the checks below, because a failing one returns from the test at once.
    qputenv("PATH", path);
    for (FfmpegJob *job : jobs) {
        QCOMPARE(job->jobState(), AbstractJob::Failed);
        QVERIFY(!QFile::exists(job->objectName()));
    }
}

class SchedulerThread : public QThread
{
public:
    // Runs in the new thread, which has no event loop of its own here and ends when the call
    // returns.
    void run() override { JobManager::instance()->scheduleNext(); }
};

void tst_JobManager::scheduleFromAnotherThread()
{
    // A job that waits while the queue holds it, as a row's job does while its plan is made,
    // and is let go without a report of its own, is started by a pass another thread asks for.
    JobManager *manager = JobManager::instance();
    auto *job = gatedJob(m_dir.filePath("thread"));
    manager->addJob(job);
    job->setHeld(true);
    job->setWaiting();
    // Only the other thread's pass may start it: the passes its adding and its state report
    // armed have left it waiting.
    QVERIFY(testsupport::armedJobPassesHaveRun());
    QCOMPARE(job->jobState(), AbstractJob::Waiting);
    job->setHeld(false);
    SchedulerThread thread;
    thread.start();
    // Blocks the main thread, so scheduleNext() has to return without waiting for it; otherwise
    // this runs into its 10 seconds.
    QVERIFY(thread.wait(10000));
    QTRY_COMPARE_WITH_TIMEOUT(job->jobState(), AbstractJob::Running, 120000);
    open(m_dir.filePath("thread"));
    QTRY_COMPARE_WITH_TIMEOUT(job->jobState(), AbstractJob::Completed, 120000);
}

void tst_JobManager::stopAllDeletesEverything()
{
    JobManager *manager = JobManager::instance();
    QPointer<FfmpegJob> running = gatedJob(m_dir.filePath("all-1"));
    QPointer<FfmpegJob> waiting = new FfmpegJob;
    const QString temp = m_dir.filePath(running->getPendingName() + ".mp4");
    QFile f(temp);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    running->setObjectName(temp);
    running->setWaiting();
    manager->addJob(running);
    QTRY_COMPARE_WITH_TIMEOUT(running->jobState(), AbstractJob::Running, 120000);
    // Despite the variable's name this job is Idle when it is added, so stopAll() is tested on a
    // running job and on one that never started.
    manager->addJob(waiting);
    manager->stopAll();
    // No event loop runs after stopAll(), so the jobs must be deleted and the pending file removed
    // by the time the call returns.
    QVERIFY(running.isNull());
    QVERIFY(waiting.isNull());
    QVERIFY(!QFile::exists(temp));
    QVERIFY(!manager->hasActiveJobs());
}

void tst_JobManager::realFfmpegKilledMidRun()
{
    platform::ToolLocator::setSearchDirectory(QString());
    const QString src = m_dir.filePath("long.mp4");
    QVERIFY(testsupport::MediaFactory::makeVideo(src, 20.0, 320, 240, true));
    QStringList events;
    auto *job = new FfmpegJob;
    const QString temp = m_dir.filePath(job->getPendingName() + ".mkv");
    job->setObjectName(temp);
    // Slowed to real time so the run is still going when it is killed.
    job->setArguments({ "-y", "-re", "-i", src, "-c:v", "mpeg4", temp });
    job->setPostJobAction(new RecordingAction(&events, "success"));
    job->setWaiting();
    JobManager::instance()->addJob(job);
    // Output on disk shows that ffmpeg is really working, and gives the later check a file whose
    // removal means something.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(temp).size() > 0, 120000);
    // The signal goes straight to the process and not through the manager, so the job sees a tool
    // that died by itself. It must end as Failed, not Stopped, and the success action must not
    // run.
    QVERIFY(::kill(pid_t(job->processId()), SIGKILL) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(job->jobState(), AbstractJob::Failed, 120000);
    QVERIFY(!QFile::exists(temp));
    QVERIFY(events.isEmpty());
}

QTEST_GUILESS_MAIN(tst_JobManager)
#include "tst_JobManager.moc"
