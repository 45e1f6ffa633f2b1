#include "platform/ToolRun.h"

#include "platform/ChildProcess.h"
#include "platform/Cores.h"

#include "tests/support/FakeTools.h"
#include "tests/support/ProcessTable.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <pthread.h>
#include <thread>
#include <unistd.h>

using platform::ProcessPriority;
using platform::ToolResult;
using platform::ToolRun;
using testsupport::FakeTools;
using testsupport::ProcessTable;

namespace {

// What a /proc link names, as the system gives it ("pipe:[…]" is not a path).
QByteArray linkTarget(const QString &link)
{
    char buffer[4096];
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), buffer, sizeof buffer);
    return length > 0 ? QByteArray(buffer, int(length)) : QByteArray();
}

std::atomic_int g_forks { 0 };

QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    g_previousHandler(type, context, message);
}

} // namespace

class tst_ToolRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString tool(const QString &body)
    {
        const QString name = QStringLiteral("tool%1").arg(++m_count);
        return FakeTools::write(m_dir.path(), name, body) ? m_dir.filePath(name) : QString();
    }
    int m_count = 0;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Whatever a case did, it left no child behind, running or unreaped.
    void cleanup() { QCOMPARE(ProcessTable::ownChildren(), QList<qint64>()); }

    void outcomes_data();
    void outcomes();
    void hangIsKilledAndReaped();
    void runStillGoingDiesWithTheObject();
    void secondStartWhileRunningIsRefused();
    void childTakesThePriority_data();
    void childTakesThePriority();
    void forwardedOutputGoesToOurOwn();
    void runsWithoutForkingTheProgram();
    void runsQuietlyOnAThreadWithoutEventLoop();
    void errorTailKeepsWholeLines_data();
    void errorTailKeepsWholeLines();
};

void tst_ToolRun::outcomes_data()
{
    QTest::addColumn<QString>("body"); // null: no such tool
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<QProcess::ExitStatus>("exitStatus");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errorOutput");
    QTest::addColumn<bool>("succeeded");

    QTest::newRow("exit 0") << "echo out; echo err >&2" << true << false << QProcess::NormalExit
                            << 0 << QByteArray("out\n") << QByteArray("err\n") << true;
    QTest::newRow("non-zero exit")
        << "echo partial; exit 3" << true << false << QProcess::NormalExit << 3
        << QByteArray("partial\n") << QByteArray() << false;
    QTest::newRow("crash") << "kill -SEGV $$" << true << false << QProcess::CrashExit << -1
                           << QByteArray() << QByteArray() << false;
    QTest::newRow("missing tool") << QString() << false << false << QProcess::CrashExit << -1
                                  << QByteArray() << QByteArray() << false;
    QTest::newRow("hang past the limit") << "exec sleep 60" << true << true << QProcess::CrashExit
                                         << -1 << QByteArray() << QByteArray() << false;
    // With an open standard input the read would wait until the limit.
    QTest::newRow("standard input is closed")
        << "read line; echo \"read $?\"" << true << false << QProcess::NormalExit << 0
        << QByteArray("read 1\n") << QByteArray() << true;
}

void tst_ToolRun::outcomes()
{
    QFETCH(QString, body);
    const QString program = body.isNull() ? m_dir.filePath("no-such-tool") : tool(body);
    QVERIFY(!program.isEmpty());

    const ToolResult result = ToolRun::run(program, {}, 2000);
    QTEST(result.started, "started");
    QTEST(result.timedOut, "timedOut");
    QTEST(result.exitStatus, "exitStatus");
    QTEST(result.exitCode, "exitCode");
    QTEST(result.output, "output");
    QTEST(result.errorOutput, "errorOutput");
    QTEST(result.succeeded(), "succeeded");
}

void tst_ToolRun::hangIsKilledAndReaped()
{
    const QString program = tool("exec sleep 60");
    ToolRun run;
    QSignalSpy finished(&run, &ToolRun::finished);
    QVERIFY(run.start(program, {}));
    const qint64 pid = run.processId();
    QVERIFY(pid > 0);
    QVERIFY(ProcessTable::ownChildren().contains(pid));

    const ToolResult result = run.finish(200);
    QVERIFY(result.timedOut);
    QVERIFY(!run.isRunning());
    // Reaped at once: not even a zombie is left in the table.
    QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).value<ToolResult>().timedOut);
}

void tst_ToolRun::runStillGoingDiesWithTheObject()
{
    const QString program = tool("exec sleep 60");
    qint64 pid = 0;
    {
        ToolRun run;
        QVERIFY(run.start(program, {}));
        pid = run.processId();
        QVERIFY(QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
    }
    QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
}

void tst_ToolRun::secondStartWhileRunningIsRefused()
{
    const QString program = tool("exec sleep 60");
    ToolRun run;
    QVERIFY(run.start(program, {}));
    const qint64 pid = run.processId();
    QVERIFY(!run.start(program, {}));
    QCOMPARE(run.processId(), pid);
}

void tst_ToolRun::childTakesThePriority_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("qprocess");
    QTest::addColumn<bool>("fromLoweredThread");
    const struct
    {
        const char *name;
        ProcessPriority priority;
    } priorities[] = { { "below normal", ProcessPriority::BelowNormal },
        { "above normal", ProcessPriority::AboveNormal }, { "high", ProcessPriority::High } };
    for (const auto &row : priorities) {
        for (bool qprocess : { false, true }) {
            QTest::addRow("%s, %s", row.name, qprocess ? "QProcess" : "spawned")
                << int(row.priority) << qprocess << false;
        }
    }
    // A probe a lowered worker starts.
    QTest::newRow("high, from a lowered thread") << int(ProcessPriority::High) << false << true;
}

void tst_ToolRun::childTakesThePriority()
{
    QFETCH(int, priority);
    QFETCH(bool, qprocess);
    QFETCH(bool, fromLoweredThread);
    // Field 19 of the stat line, counted from after the command name: the niceness.
    const QString program = tool("read -r stat < /proc/$$/stat; set -- ${stat##*) }; "
                                 "shift 16; echo $1");
    QByteArray niceness;
    int starter = platform::threadNiceness();
    if (qprocess) {
        platform::ChildProcess child;
        child.setChildPriority(ProcessPriority(priority));
        child.start(program, QStringList());
        QVERIFY(child.waitForFinished(5000));
        niceness = child.readAllStandardOutput().trimmed();
    } else if (fromLoweredThread) {
        ToolResult result;
        std::thread worker([&] {
            platform::lowerThisThread(ProcessPriority::BelowNormal);
            starter = platform::threadNiceness();
            result = ToolRun::run(program, {}, 5000, ProcessPriority(priority));
        });
        worker.join();
        QVERIFY(result.succeeded());
        niceness = result.output.trimmed();
    } else {
        const ToolResult result = ToolRun::run(program, {}, 5000, ProcessPriority(priority));
        QVERIFY(result.succeeded());
        niceness = result.output.trimmed();
    }
    // Lowered as asked. A raise goes no higher than the program's own window, even for a
    // program allowed to raise; from a lowered thread it comes back to the window's level
    // where the program may raise at all, and stays with the thread where it may not.
    const int window = platform::programNiceness();
    int expected = starter;
    if (ProcessPriority(priority) == ProcessPriority::BelowNormal)
        expected = qMax(10, starter);
    else if (::geteuid() == 0)
        expected = window;
    QCOMPARE(niceness, QByteArray::number(expected));
}

void tst_ToolRun::forwardedOutputGoesToOurOwn()
{
    const QString program = tool("exec sleep 60");
    ToolRun run;
    run.setOutputForwarded(true);
    QVERIFY(run.start(program, {}));
    for (int fd : { 1, 2 }) {
        const QByteArray ours = linkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        QVERIFY(!ours.isEmpty());
        QCOMPARE(linkTarget(QStringLiteral("/proc/%1/fd/%2").arg(run.processId()).arg(fd)), ours);
    }
}

// A fork copies the program's page tables and holds all its memory locks meanwhile; every
// thread then waits on its next allocation or write. Tools started many times a second (the
// probes of a long list) must not fork it: the fork handlers would run for each.
void tst_ToolRun::runsWithoutForkingTheProgram()
{
    static std::once_flag once;
    std::call_once(once, [] { ::pthread_atfork([] { ++g_forks; }, nullptr, nullptr); });
    const int before = g_forks;
    const ToolResult result = ToolRun::run(tool("echo ran"), {}, 5000);
    QVERIFY(result.succeeded());
    QCOMPARE(result.output, QByteArray("ran\n"));
    QCOMPARE(g_forks - before, 0);
}

// A run waited for on a plain thread (no Qt event loop, as std::async gives) works and says
// nothing: the check for the end of an unattended run is a timer that needs an event loop.
void tst_ToolRun::runsQuietlyOnAThreadWithoutEventLoop()
{
    const QString program = tool("echo ran");
    g_warnings.clear();
    g_previousHandler = qInstallMessageHandler(keepWarnings);
    ToolResult result;
    std::thread plain([&] { result = ToolRun::run(program, {}, 5000); });
    plain.join();
    qInstallMessageHandler(g_previousHandler);
    QVERIFY(result.succeeded());
    QCOMPARE(result.output, QByteArray("ran\n"));
    QCOMPARE(g_warnings, QStringList());
}

// A log names what a tool said last in whole lines: a line cut at its front ("…ace left on
// device") hides the file it was said of.
void tst_ToolRun::errorTailKeepsWholeLines_data()
{
    QTest::addColumn<QByteArray>("said");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("logged");
    const QByteArray path = "/home/someone/.local/share/app/temp/" + QByteArray(60, 'x') + ".part";
    const QByteArray writing = "av_interleaved_write_frame(): No space left on device";
    const QByteArray trailer = "Error writing trailer of " + path + ": No space left on device";
    const QByteArray closing = "Error closing file " + path + ": No space left on device";
    const QByteArray three = writing + "\n" + trailer + "\n" + closing + "\n";
    QTest::newRow("all of it fits") << three << 1000 << QString(three.trimmed());
    QTest::newRow("the first line does not fit")
        << three << 300 << QString(trailer + "\n" + closing);
    QTest::newRow("only the last line fits") << three << 200 << QString(closing);
    QTest::newRow("the last line alone is too long") << three << 40 << QString(closing);
    QTest::newRow("progress lines end with a carriage return")
        << QByteArray("size= 10kB\rsize= 20kB\r" + closing) << 150 << QString(closing);
    QTest::newRow("one line") << QByteArray("Conversion failed!\n") << 400
                              << QString("Conversion failed!");
    QTest::newRow("nothing") << QByteArray() << 400 << QString();
}

void tst_ToolRun::errorTailKeepsWholeLines()
{
    QFETCH(QByteArray, said);
    QFETCH(int, maxChars);
    QFETCH(QString, logged);
    QCOMPARE(platform::errorTail(said, maxChars), logged);
}

QTEST_GUILESS_MAIN(tst_ToolRun)
#include "tst_ToolRun.moc"
