#include "platform/ToolRun.h"

#include "platform/ChildSpawn.h"

#include <QAbstractEventDispatcher>
#include <QDebug>
#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// A killed child is reaped almost at once; this only bounds a process stuck in the kernel.
constexpr int kReapLimitMs = 10000;
// How often a wait looks for the child's end between pieces of output.
constexpr int kEndCheckMs = 20;
// How often the event loop looks for the end of a run nobody waits for.
constexpr int kIdleEndCheckMs = 100;

const int registeredResult = qRegisterMetaType<platform::ToolResult>("platform::ToolResult");

// Reads what one non-blocking pipe holds now into sink; closes it and sets it to -1 at its end.
void readPipe(int &fd, QByteArray &sink)
{
    char buffer[65536];
    while (fd >= 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            sink.append(buffer, int(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return;
        ::close(fd);
        fd = -1;
    }
}

} // namespace

QString errorTail(const QByteArray &errorOutput, int maxChars)
{
    const QString text = QString::fromLocal8Bit(errorOutput).trimmed();
    // A progress line ends with a carriage return instead.
    const auto lineStartBefore = [&text](int end) {
        for (int i = end - 1; i >= 0; --i) {
            if (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r'))
                return i + 1;
        }
        return 0;
    };
    int from = lineStartBefore(text.size());
    while (from > 0) {
        const int earlier = lineStartBefore(from - 1);
        if (text.size() - earlier > maxChars)
            break;
        from = earlier;
    }
    return text.mid(from);
}

ToolRun::ToolRun(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(registeredResult);
    m_endCheck.setInterval(kIdleEndCheckMs);
    connect(&m_endCheck, &QTimer::timeout, this, [this] {
        drain();
        reap(false);
    });
}

ToolRun::~ToolRun()
{
    // Nobody is left to hear how it ended.
    disconnect(this, nullptr, nullptr, nullptr);
    if (isRunning())
        killAndReap();
    closePipes();
}

void ToolRun::setOutputForwarded(bool forwarded)
{
    m_forwarded = forwarded;
}

bool ToolRun::start(const QString &program, const QStringList &arguments)
{
    if (isRunning())
        return false;
    closePipes();
    m_result = ToolResult();
    m_program = program;
    ChildSpawn spawn;
    spawn.program = program;
    spawn.arguments = arguments;
    spawn.priority = m_priority;
    int outputPipe[2] = { -1, -1 };
    int errorPipe[2] = { -1, -1 };
    if (!m_forwarded) {
        if (::pipe2(outputPipe, O_CLOEXEC) != 0 || ::pipe2(errorPipe, O_CLOEXEC) != 0) {
            qWarning() << "could not start" << program << ": no pipe for its output";
            for (int fd : { outputPipe[0], outputPipe[1], errorPipe[0], errorPipe[1] })
                if (fd >= 0)
                    ::close(fd);
            return false;
        }
        spawn.outputFd = outputPipe[1];
        spawn.errorFd = errorPipe[1];
    }
    const pid_t pid = spawn.start();
    if (!m_forwarded) {
        ::close(outputPipe[1]);
        ::close(errorPipe[1]);
        m_outputFd = outputPipe[0];
        m_errorFd = errorPipe[0];
        for (int fd : { m_outputFd, m_errorFd })
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    if (pid <= 0) {
        qWarning() << "could not start" << program << ":" << spawn.errorText;
        closePipes();
        return false;
    }
    m_pid = pid;
    m_result.started = true;
    // Only a thread with an event loop can serve the check; elsewhere (a plain thread) the run
    // is waited for with finish().
    if (QAbstractEventDispatcher::instance())
        m_endCheck.start();
    emit started();
    return true;
}

ToolResult ToolRun::finish(int limitMs)
{
    if (!isRunning())
        return m_result;
    m_endCheck.stop();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const bool open = drain();
        if (reap(false))
            break;
        const qint64 left = limitMs - clock.elapsed();
        if (left <= 0) {
            qWarning() << m_program << "did not end within" << limitMs << "ms; killing it";
            m_result.timedOut = true;
            killAndReap();
            break;
        }
        pollfd fds[2];
        nfds_t count = 0;
        for (int fd : { m_outputFd, m_errorFd }) {
            if (fd >= 0)
                fds[count++] = pollfd { fd, POLLIN, 0 };
        }
        const int wait = int(qMin<qint64>(left, kEndCheckMs));
        if (open && count > 0)
            ::poll(fds, count, wait);
        else
            ::poll(nullptr, 0, wait);
    }
    return m_result;
}

bool ToolRun::drain()
{
    readPipe(m_outputFd, m_result.output);
    readPipe(m_errorFd, m_result.errorOutput);
    return m_outputFd >= 0 || m_errorFd >= 0;
}

bool ToolRun::reap(bool wait)
{
    if (!isRunning())
        return true;
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(pid_t(m_pid), &status, wait ? 0 : WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0)
        return false;
    ended(got == m_pid ? status : -1);
    return true;
}

void ToolRun::ended(int status)
{
    m_pid = -1;
    m_endCheck.stop();
    // What the tool wrote before its end; a child of its own still holding the pipes open
    // is not waited for.
    drain();
    closePipes();
    if (status >= 0 && WIFEXITED(status) && !m_result.timedOut) {
        m_result.exitStatus = QProcess::NormalExit;
        m_result.exitCode = WEXITSTATUS(status);
    } else {
        m_result.exitStatus = QProcess::CrashExit;
        m_result.exitCode = -1;
    }
    emit finished(m_result);
}

void ToolRun::killAndReap()
{
    ::kill(pid_t(m_pid), SIGKILL);
    QElapsedTimer clock;
    clock.start();
    while (!reap(false)) {
        if (clock.elapsed() > kReapLimitMs) {
            qWarning() << m_program << "was killed but has not ended yet";
            // Left to the system; this run is over for the program.
            m_pid = -1;
            m_endCheck.stop();
            closePipes();
            emit finished(m_result);
            return;
        }
        ::poll(nullptr, 0, 5);
    }
}

void ToolRun::closePipes()
{
    for (int *fd : { &m_outputFd, &m_errorFd }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

ToolResult ToolRun::run(
    const QString &program, const QStringList &arguments, int limitMs, ProcessPriority priority)
{
    ToolRun tool;
    tool.setPriority(priority);
    if (!tool.start(program, arguments))
        return tool.result();
    return tool.finish(limitMs);
}

} // namespace platform
