/*
 * Drives the base job through its life: waiting, running, being stopped, ending well or badly, and
 * the follow-up action that comes with each end. Two ways are used: ScriptJob runs a real shell
 * script where process behaviour matters, while a plain AbstractJob is started without a process
 * and its end is played by calling onFinished() by hand. Actions and signals write into one string
 * list, so a single comparison checks both what happened and in which order. Ends of real
 * processes and of preparations arrive through the event loop, so those tests poll with QTRY
 * macros instead of blocking.
 */
#include "jobs/AbstractJob.h"

#include "tests/jobs/JobTestHelpers.h"
#include "tests/support/PostedEvents.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

// Runs /bin/sh with a script, so the base behaviour can be seen without any media tool.
class ScriptJob : public AbstractJob
{
public:
    explicit ScriptJob(const QString &script)
        : AbstractJob("scriptjob")
        , m_script(script)
    {
    }
    void start() override
    {
        // The base start comes first, so the job is already Running when the process is launched,
        // and a tool that cannot start fails a running job.
        AbstractJob::start();
        startProcess(m_program, { "-c", m_script });
    }
    // Public so that a test can point the job at a program that does not exist.
    QString m_program = QStringLiteral("/bin/sh");

private:
    QString m_script;
};

// A success action whose slow part waits for the test's word, so the test can act while it runs.
class SlowAction : public PostJobAction
{
public:
    SlowAction(QStringList *events, QSemaphore *release, std::atomic<bool> *destroyed)
        : m_events(events)
        , m_release(release)
        , m_destroyed(destroyed)
    {
    }
    // The flag belongs to the test and is written from here, so it has to outlive the action.
    ~SlowAction() override { *m_destroyed = true; }
    bool hasPreparation() const override { return true; }
    void prepare() override
    {
        preparedOnGuiThread = QThread::currentThread() == qApp->thread();
        // Blocks the preparing thread until the test releases the semaphore; on the test's own
        // thread this would hang the test.
        m_release->acquire();
        prepared = true;
    }
    // The list has no lock, so this must run on the thread that reads it. The text tells whether
    // prepare() had finished by then.
    void run() override { *m_events << (prepared ? "run after prepare" : "run unprepared"); }

    // Starts as true so that a preparation that never ran also fails the check for false. Both
    // flags are atomic because one thread writes them and another reads them.
    std::atomic<bool> preparedOnGuiThread { true };
    std::atomic<bool> prepared { false };

private:
    QStringList *m_events;
    QSemaphore *m_release;
    std::atomic<bool> *m_destroyed;
};

class tst_AbstractJob : public QObject
{
    Q_OBJECT

private slots:
    void idsAreConsecutive();
    void sameStateTwiceSignalsOnce();
    void stopWhileWaiting();
    void stopWhileRunning();
    void stopAsksThenTerminatesThenKills_data();
    void stopAsksThenTerminatesThenKills();
    void exitZeroAfterStopStillCountsAsStopped();
    void endOfRun_data();
    void endOfRun();
    void toolThatCannotStartFails();
    void preparationRunsOffTheGuiThreadBeforeTheEnd();
    void stopDuringPreparationDropsTheOutput();
    void jobDeletedDuringPreparationLeavesTheActionToIt();
    void logIsCapped();
    void childPriority_data();
    void childPriority();
    void remainingTime();
};

void tst_AbstractJob::idsAreConsecutive()
{
    AbstractJob a("a"), b("b"), c("c");
    // Only differences are compared: jobs made earlier in the same process have used up ids too.
    QCOMPARE(b.getJobId(), a.getJobId() + 1);
    QCOMPARE(c.getJobId(), b.getJobId() + 1);
    QCOMPARE(a.objectName(), QString("a"));
    QCOMPARE(a.jobState(), AbstractJob::Idle);
}

void tst_AbstractJob::sameStateTwiceSignalsOnce()
{
    AbstractJob job("j");
    QSignalSpy states(&job, &AbstractJob::jobStateChanged);
    job.setWaiting();
    job.setWaiting();
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).toInt(), job.getJobId());
    QCOMPARE(states.at(0).at(1).value<AbstractJob::JobState>(), AbstractJob::Waiting);
}

void tst_AbstractJob::stopWhileWaiting()
{
    QStringList events;
    ScriptJob job("exit 0");
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    // Done before the spy is attached, so the one signal counted below is the change to Stopped;
    // the second stop() must add none.
    job.setWaiting();
    QSignalSpy states(&job, &AbstractJob::jobStateChanged);
    job.stop();
    job.stop();
    QCOMPARE(states.count(), 1);
    QCOMPARE(job.jobState(), AbstractJob::Stopped);
    QVERIFY(testsupport::postedEventsDelivered());
    // Nothing had run, so there is no failed run to clean up after: neither the failed action nor
    // the log's stop line is expected.
    QVERIFY(events.isEmpty());
    QVERIFY(job.getLog().isEmpty());
}

void tst_AbstractJob::stopWhileRunning()
{
    QStringList events;
    // With exec the sleep takes the shell's place, so the stop reaches it directly and no child is
    // left behind.
    ScriptJob job("exec sleep 60");
    job.setPostJobAction(new RecordingAction(&events, "success"));
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    QSignalSpy states(&job, &AbstractJob::jobStateChanged);
    job.start();
    QVERIFY(job.waitForStarted(60000));
    job.stop();
    QCOMPARE(states.count(), 2); // Running, then Stopped at once
    QCOMPARE(states.last().at(1).value<AbstractJob::JobState>(), AbstractJob::Stopped);
    // The state changes at once, but the failed action waits until the process has really ended,
    // as it may still be writing its output.
    QVERIFY(events.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(events, QStringList { "failed" }, 120000);
    QVERIFY(job.getLog().contains(QRegularExpression("Stopped by user at \\d\\d:\\d\\d:\\d\\d\n")));
    QCOMPARE(states.count(), 2);
}

void tst_AbstractJob::stopAsksThenTerminatesThenKills_data()
{
    // %1: where the tool notes how it was asked to leave. It says "ready" once it listens.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<QProcess::ExitStatus>("exitStatus");
    // Each row needs one step more than the row before: closed input ends the read, the trap
    // answers terminate, and the last script ignores both. The loops sleep briefly because a shell
    // runs its trap only after the current command returns.
    QTest::newRow("leaves when its input closes") << "echo ready; read line; echo asked > '%1'"
                                                  << QByteArray("asked\n") << QProcess::NormalExit;
    QTest::newRow("leaves when terminated")
        << "trap 'echo terminated > \"%1\"; exit 0' TERM; echo ready; while :; do sleep 0.05; done"
        << QByteArray("terminated\n") << QProcess::NormalExit;
    QTest::newRow("ignores terminate and is killed")
        << "trap '' TERM; echo ready; while :; do sleep 0.05; done" << QByteArray()
        << QProcess::CrashExit;
}

void tst_AbstractJob::stopAsksThenTerminatesThenKills()
{
    QFETCH(QString, script);
    QTemporaryDir dir;
    const QString notePath = dir.filePath("note");
    QStringList events;
    // The last script has no place for the path; arg() then returns the text unchanged.
    ScriptJob job(script.arg(notePath));
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    QSignalSpy states(&job, &AbstractJob::jobStateChanged);
    job.start();
    QVERIFY(job.waitForStarted(60000));
    // The script must have set its trap before it is stopped; terminated earlier, the shell would
    // die without leaving its note.
    QTRY_VERIFY_WITH_TIMEOUT(job.getLog().contains("ready"), 60000);
    job.stop();
    QTRY_COMPARE_WITH_TIMEOUT(events, QStringList { "failed" }, 120000);
    QCOMPARE(job.state(), QProcess::NotRunning);
    QTEST(job.exitStatus(), "exitStatus");
    QFile note(notePath);
    note.open(QIODevice::ReadOnly);
    // When the tool was killed there is no note file, and reading the unopened file gives the
    // empty note that row expects.
    QTEST(note.readAll(), "note");
    QCOMPARE(job.jobState(), AbstractJob::Stopped);
    QCOMPARE(states.count(), 2);
}

void tst_AbstractJob::exitZeroAfterStopStillCountsAsStopped()
{
    QStringList events;
    AbstractJob job("j");
    job.setPostJobAction(new RecordingAction(&events, "success"));
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    job.start();
    job.stop();
    // Exit code 0 after a stop must not count as success: the failed action runs and the state
    // stays Stopped.
    job.onFinished(0);
    QCOMPARE(events, QStringList { "failed" });
    QCOMPARE(job.jobState(), AbstractJob::Stopped);
    QVERIFY(job.getLog().contains("Stopped by user at"));
}

void tst_AbstractJob::endOfRun_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<AbstractJob::JobState>("state");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("logLine");

    // The success action runs before progress reaches 100 and before the state changes, so a
    // listener to either finds its work done. The log text stops before the last digit, which lets
    // a run of up to nine seconds match.
    QTest::newRow("exit 0") << "echo out; exit 0" << AbstractJob::Completed
                            << QStringList { "success", "100", "state 3" }
                            << "Completed successfully in 00:00:0";
    QTest::newRow("exit 1") << "exit 1" << AbstractJob::Failed
                            << QStringList { "failed", "state 4" } << "Failed with exit code 1\n";
    // The shell kills itself with a signal. The exit code is left out of the expected text because
    // it has no meaning after a crash.
    QTest::newRow("crash, whatever the code")
        << "kill -SEGV $$" << AbstractJob::Failed << QStringList { "failed", "state 4" }
        << "Failed with exit code ";
}

void tst_AbstractJob::endOfRun()
{
    QFETCH(QString, script);
    QFETCH(AbstractJob::JobState, state);
    QFETCH(QStringList, order);
    QFETCH(QString, logLine);

    QStringList events;
    ScriptJob job(script);
    job.setPostJobAction(new RecordingAction(&events, "success"));
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    // Progress of 0 and the Running state are left out, so the list holds just the events of the
    // end.
    connect(&job, &AbstractJob::progressUpdated, this, [&](double p) {
        if (p > 0)
            events << QString::number(p);
    });
    connect(&job, &AbstractJob::jobStateChanged, this, [&](int, AbstractJob::JobState s) {
        if (s != AbstractJob::Running)
            events << QStringLiteral("state %1").arg(s);
    });
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(job.jobState() != AbstractJob::Running, 120000);
    QCOMPARE(job.jobState(), state);
    QCOMPARE(events, order);
    QVERIFY2(job.getLog().contains(logLine), qPrintable(job.getLog()));
}

void tst_AbstractJob::toolThatCannotStartFails()
{
    QStringList events;
    ScriptJob job("exit 0");
    job.m_program = QStringLiteral("/nonexistent/tool");
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    job.start();
    // The failed launch is reported through the event loop, not by start() itself.
    QCOMPARE(job.jobState(), AbstractJob::Running);
    QTRY_COMPARE_WITH_TIMEOUT(job.jobState(), AbstractJob::Failed, 120000);
    QCOMPARE(events, QStringList { "failed" });
    QVERIFY(job.getLog().contains("Failed with exit code"));
}

void tst_AbstractJob::preparationRunsOffTheGuiThreadBeforeTheEnd()
{
    QStringList events;
    QSemaphore release;
    std::atomic<bool> destroyed { false };
    AbstractJob job("j");
    auto *action = new SlowAction(&events, &release, &destroyed);
    job.setPostJobAction(action);
    connect(&job, &AbstractJob::progressUpdated, this, [&](double p) {
        if (p > 0)
            events << QString::number(p);
    });
    connect(&job, &AbstractJob::jobStateChanged, this,
        [&](int, AbstractJob::JobState s) { events << QStringLiteral("state %1").arg(s); });
    job.start();
    // Drops the entry for Running, so what follows belongs to the end alone.
    events.clear();
    job.onFinished(0);
    // The GUI thread goes on while the action prepares; the job has not ended yet.
    QVERIFY(testsupport::postedEventsDelivered());
    QCOMPARE(job.jobState(), AbstractJob::Running);
    QVERIFY(events.isEmpty());
    release.release();
    QTRY_COMPARE_WITH_TIMEOUT(job.jobState(), AbstractJob::Completed, 30000);
    // The action is read after the job has ended, so the job must still be keeping it at this
    // point.
    QVERIFY(!action->preparedOnGuiThread);
    QCOMPARE(events, (QStringList { "run after prepare", "100", "state 3" }));
    QVERIFY(job.getLog().contains("Completed successfully in"));
}

void tst_AbstractJob::stopDuringPreparationDropsTheOutput()
{
    QStringList events;
    QSemaphore release;
    std::atomic<bool> destroyed { false };
    AbstractJob job("j");
    job.setPostJobAction(new SlowAction(&events, &release, &destroyed));
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    job.start();
    job.onFinished(0);
    // The tool has already succeeded, but its preparation is still blocked. The stop wins: once
    // the preparation returns, run() is skipped and the failed action runs instead.
    job.stop();
    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(job.getLog().contains("Stopped by user at"), 30000);
    QCOMPARE(job.jobState(), AbstractJob::Stopped);
    QCOMPARE(events, QStringList { "failed" });
}

void tst_AbstractJob::jobDeletedDuringPreparationLeavesTheActionToIt()
{
    QStringList events;
    QSemaphore release;
    std::atomic<bool> destroyed { false };
    auto *job = new AbstractJob("j");
    job->setPostJobAction(new SlowAction(&events, &release, &destroyed));
    job->start();
    job->onFinished(0);
    // The way JobManager cancels: the action is dropped, then the job goes.
    job->setPostJobAction(nullptr);
    delete job;
    // The preparation is still inside the action, so deleting the job must not delete it. It goes
    // once prepare() returns, without run() being called.
    QVERIFY(!destroyed);
    release.release();
    // The wait is needed for the test as well: the action holds pointers to these locals.
    QTRY_VERIFY_WITH_TIMEOUT(destroyed.load(), 30000);
    QVERIFY(events.isEmpty());
}

void tst_AbstractJob::logIsCapped()
{
    AbstractJob job("j");
    job.appendLog(QString(AbstractJob::kLogCap - 1, QLatin1Char('x')));
    job.appendLog("crosses the cap");
    // The cap is checked before adding, so the text that crosses it is kept whole: its 15
    // characters bring the log to kLogCap + 14. Later text is dropped.
    QCOMPARE(job.getLog().size(), AbstractJob::kLogCap - 1 + 15);
    job.appendLog("dropped");
    QVERIFY(job.getLog().endsWith("crosses the cap"));
}

void tst_AbstractJob::childPriority_data()
{
    QTest::addColumn<bool>("high");
    QTest::newRow("queued conversions run below normal") << false;
    QTest::newRow("high priority is attempted, never lowered") << true;
}

void tst_AbstractJob::childPriority()
{
    QFETCH(bool, high);
    ScriptJob job("exec sleep 60");
    job.setHighPriority(high);
    job.start();
    QVERIFY(job.waitForStarted(60000));
    // Higher niceness means lower priority. Both values are read while the child lives, since its
    // /proc entry goes with it.
    const int own = nicenessOf(QCoreApplication::applicationPid());
    const int child = nicenessOf(job.processId());
    job.stop();
    // The stop's timers need the event loop: no blocking wait here.
    QTRY_COMPARE_WITH_TIMEOUT(job.state(), QProcess::NotRunning, 60000);
    // Raising priority usually needs a privilege, so an unchanged niceness is accepted here;
    // lowering does not, so the other case is strict.
    if (high)
        QVERIFY2(child <= own, qPrintable(QString("%1 %2").arg(child).arg(own)));
    else
        QVERIFY2(child > own, qPrintable(QString("%1 %2").arg(child).arg(own)));
}

void tst_AbstractJob::remainingTime()
{
    AbstractJob job("j");
    QVERIFY(!job.getRemainingTime(0).isValid());
    job.start();
    QTest::qWait(50);
    const QTime left = job.getRemainingTime(50);
    QVERIFY(left.isValid());
    // At 50 percent the rest takes as long as the part already done: at least 50 ms * 50 left / 50
    // done = 50 ms.
    QVERIFY(left.msecsSinceStartOfDay() >= 50 * 50 / 50);
}

QTEST_GUILESS_MAIN(tst_AbstractJob)
#include "tst_AbstractJob.moc"
