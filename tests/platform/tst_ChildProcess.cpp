#include "platform/ChildProcess.h"
#include "platform/ToolRun.h"

#include "tests/support/ProcessTable.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <sys/prctl.h>

using testsupport::ProcessTable;

namespace {

// Run with this as its first argument and a start road second, the test binary stands for the
// program: it starts a long child on that road, prints the child's id and waits to be killed.
const char *const kHold = "--hold-child";

QString sleeper()
{
    return QStandardPaths::findExecutable(QStringLiteral("sleep"));
}

void announce(qint64 pid)
{
    std::printf("%lld\n", static_cast<long long>(pid));
    std::fflush(stdout);
}

// A worker that starts a tool and waits for its end before it goes on, as the parse workers and
// the denoising threads do.
class WaitingWorker : public QThread
{
protected:
    void run() override
    {
        platform::ToolRun tool;
        if (!tool.start(sleeper(), { QStringLiteral("600") }))
            return;
        announce(tool.processId());
        tool.finish(600000);
    }
};

// The program killed in the moment between the fork of a child and the end of the start: the
// parent stops right after the fork and the new child kills it.
bool g_killParentOnFork = false;
void stallParent()
{
    while (g_killParentOnFork)
        ::pause();
}
void killParent()
{
    if (g_killParentOnFork)
        ::kill(::getppid(), SIGKILL);
}

int holdChild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray road = argv[2];
    platform::ChildProcess child;
    WaitingWorker worker;
    if (road == "main thread") {
        child.start(sleeper(), { QStringLiteral("600") });
        if (!child.waitForStarted(10000))
            return 3;
        announce(child.processId());
    } else if (road == "waiting worker") {
        worker.start();
    } else if (road == "killed mid-start") {
        // Registered after the program's own fork handlers, so they run after them.
        ::pthread_atfork(nullptr, &stallParent, &killParent);
        g_killParentOnFork = true;
        child.start(sleeper(), { QStringLiteral("600") });
        child.waitForStarted(10000);
        return 4;
    } else {
        return 2;
    }
    // Never left: the test kills this process outright.
    return app.exec();
}

} // namespace

// A child the program starts ends when the program is killed, whichever thread started it.
class tst_ChildProcess : public QObject
{
    Q_OBJECT

    QList<qint64> m_children;

private slots:
    void initTestCase() { QVERIFY(!sleeper().isEmpty()); }

    void cleanup()
    {
        // Left running only when the behaviour is broken; the next case starts clean.
        for (qint64 pid : qAsConst(m_children)) {
            if (ProcessTable::isRunning(pid))
                ::kill(pid_t(pid), SIGKILL);
        }
        m_children.clear();
    }

    void childOfAKilledProgramDies_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("started from the main thread") << "main thread";
        QTest::newRow("started from a worker that waits for it") << "waiting worker";
    }

    void childOfAKilledProgramDies()
    {
        QFETCH(QString, road);
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), { kHold, road });
        QVERIFY(program.waitForStarted(10000));
        QVERIFY(program.canReadLine() || program.waitForReadyRead(30000));
        const qint64 child = program.readLine().trimmed().toLongLong();
        QVERIFY(child > 0);
        m_children << child;
        QVERIFY(ProcessTable::isRunning(child));
        QCOMPARE(ProcessTable::childrenOf(program.processId()), QList<qint64>() << child);

        program.kill();
        QVERIFY(program.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessTable::isRunning(child), 30000);
    }

    // Killed before its start of the child has settled, the program leaves no child behind,
    // not even one still waiting to run its tool.
    void childOfAProgramKilledMidStartDies()
    {
        // Orphans come to this process, where they can be seen.
        QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), { kHold, "killed mid-start" });
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        const auto orphans = [] {
            QList<qint64> running;
            for (qint64 pid : ProcessTable::ownChildren()) {
                if (ProcessTable::isRunning(pid))
                    running << pid;
            }
            return running;
        };
        (void)QTest::qWaitFor([&orphans] { return orphans().isEmpty(); }, 1000);
        // Killed by cleanup() when the behaviour is broken.
        m_children = orphans();
        QCOMPARE(m_children, QList<qint64>());
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kHold) == 0)
        return holdChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_ChildProcess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ChildProcess.moc"
