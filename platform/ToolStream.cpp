#include "platform/ToolStream.h"

#include "platform/ChildSpawn.h"

#include <QDebug>
#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// How often the waits look at a stop request and the limits.
constexpr int kSliceMs = 100;
// How often the end of a tool is looked for when the kernel cannot report it.
constexpr int kEndCheckMs = 20;
// Read at a time: a pipe holds 64 KiB, and each piece handed on costs a call.
constexpr int kReadBytes = 65536;
// The most one wait takes from a pipe before it looks at the stop request and the limits again:
// a tool that writes faster than its output is taken keeps its pipe full for ever.
constexpr int kPassBytes = 16 * kReadBytes;
// A killed child is reaped almost at once; this only bounds a process stuck in the kernel.
constexpr int kReapLimitMs = 10000;

// A write into a tool that has closed its input must fail with EPIPE, not end the program.
void ignoreBrokenPipes()
{
    static std::once_flag once;
    std::call_once(once, [] { ::signal(SIGPIPE, SIG_IGN); });
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void setNonBlocking(int fd)
{
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The most a pipe can hold.
qint64 pipeCapacity(int fd)
{
#ifdef F_GETPIPE_SZ
    const int size = fd >= 0 ? ::fcntl(fd, F_GETPIPE_SZ) : -1;
    if (size > 0)
        return size;
#else
    Q_UNUSED(fd);
#endif
    // What a tool may make its pipe hold, unless the system allows more.
    return kPassBytes;
}

// A descriptor that polls readable when the process has ended; -1 where the kernel has none.
int openProcessFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

} // namespace

ToolStream::ToolStream(ProcessPriority priority)
    : m_priority(priority)
{
}

ToolStream::~ToolStream()
{
    killAndReap();
    closeAll();
}

bool ToolStream::start(const QString &program, const QStringList &arguments)
{
    killAndReap();
    closeAll();
    m_result = ToolResult();
    m_outputRefused = false;
    m_program = program;
    ignoreBrokenPipes();

    int input[2] = { -1, -1 };
    int output[2] = { -1, -1 };
    int error[2] = { -1, -1 };
    int outputTarget = -1;
    bool ready = ::pipe2(input, O_CLOEXEC) == 0 && ::pipe2(error, O_CLOEXEC) == 0;
    if (ready && m_outputHandler) {
        if (::pipe2(output, O_CLOEXEC) == 0)
            outputTarget = output[1];
    } else if (ready) {
        outputTarget = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    }
    ready = ready && outputTarget >= 0;
    QString why = ready ? QString() : QString::fromLocal8Bit(std::strerror(errno));
    pid_t pid = -1;
    if (ready) {
        ChildSpawn spawn;
        spawn.program = program;
        spawn.arguments = arguments;
        spawn.priority = m_priority;
        spawn.inputFd = input[0];
        spawn.outputFd = outputTarget;
        spawn.errorFd = error[1];
        pid = spawn.start();
        why = spawn.errorText;
    }
    // The child's ends are the child's alone.
    closeFd(input[0]);
    closeFd(error[1]);
    closeFd(outputTarget);
    m_inputFd = input[1];
    m_outputFd = output[0];
    m_errorFd = error[0];
    for (int fd : { m_inputFd, m_outputFd, m_errorFd })
        setNonBlocking(fd);
    if (pid <= 0) {
        qWarning() << "could not start" << program << ":" << why;
        closeAll();
        return false;
    }
    m_pid = pid;
    m_processFd = openProcessFd(pid);
    m_result.started = true;
    return true;
}

bool ToolStream::write(const char *data, qint64 size)
{
    while (size > 0) {
        if (stopped() || m_inputFd < 0 || !running())
            return false;
        const ssize_t put = ::write(m_inputFd, data, size_t(qMin<qint64>(size, 1 << 20)));
        if (put > 0) {
            data += put;
            size -= put;
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && errno == EAGAIN) {
            // The pipe is full: wait for room, taking the tool's output meanwhile so a tool
            // that writes as it reads never waits for us while we wait for it.
            if (!pump(kSliceMs, true) || reaped(false))
                return false;
            continue;
        }
        // The tool has closed its input: the rest is not wanted.
        return false;
    }
    return pump(0, false) && !stopped();
}

void ToolStream::closeInput()
{
    closeFd(m_inputFd);
}

ToolResult ToolStream::finish(int limitMs, int idleLimitMs)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer idle;
    idle.start();
    while (running()) {
        if (stopped() || m_outputRefused) {
            m_result.cancelled = true;
            killAndReap();
            break;
        }
        const bool pastLimit = limitMs >= 0 && clock.elapsed() > limitMs;
        const bool silent = m_outputHandler && idleLimitMs >= 0 && idle.elapsed() > idleLimitMs;
        if (pastLimit || silent) {
            if (pastLimit)
                qWarning() << m_program << "did not end within" << limitMs << "ms; killing it";
            else
                qWarning() << m_program << "wrote nothing for" << idleLimitMs << "ms; killing it";
            m_result.timedOut = true;
            killAndReap();
            break;
        }
        m_outputCame = false;
        pump(kSliceMs, false);
        if (m_outputCame)
            idle.restart();
        reaped(false);
    }
    // What the tool wrote before it ended is in the pipes already, and no more than a pipe
    // holds: past that it comes from a child the tool left behind with the pipe, which may
    // write for ever. Nobody wants what a run that was given up left there.
    if (!m_result.cancelled)
        drain(m_outputFd, true, pipeCapacity(m_outputFd));
    drain(m_errorFd, false, pipeCapacity(m_errorFd));
    if (stopped() || m_outputRefused) {
        m_result.cancelled = true;
        m_result.exitStatus = QProcess::CrashExit;
    }
    closeAll();
    return m_result;
}

bool ToolStream::pump(int waitMs, bool writing)
{
    pollfd fds[4];
    nfds_t count = 0;
    auto watch = [&](int fd, short events) {
        if (fd >= 0)
            fds[count++] = { fd, events, 0 };
    };
    watch(m_outputRefused ? -1 : m_outputFd, POLLIN);
    watch(m_errorFd, POLLIN);
    watch(writing ? m_inputFd : -1, POLLOUT);
    watch(m_processFd, POLLIN);
    // Without a descriptor that tells of the end, the waits are short.
    const int wait = m_processFd >= 0 ? waitMs : qMin(waitMs, kEndCheckMs);
    if (::poll(fds, count, wait) > 0) {
        if (!m_outputRefused)
            drain(m_outputFd, true, kPassBytes);
        drain(m_errorFd, false, kPassBytes);
    }
    return !m_outputRefused;
}

bool ToolStream::drain(int &fd, bool output, qint64 mostBytes)
{
    bool came = false;
    qint64 taken = 0;
    // Once the run is not wanted any more, nothing more of its output is handed on.
    while (fd >= 0 && !(output && (m_outputRefused || stopped())) && taken < mostBytes) {
        QByteArray piece(kReadBytes, Qt::Uninitialized);
        const ssize_t got = ::read(fd, piece.data(), size_t(piece.size()));
        if (got > 0) {
            came = true;
            taken += got;
            piece.resize(int(got));
            if (output) {
                m_outputCame = true;
                if (!m_outputHandler(piece))
                    m_outputRefused = true;
            } else {
                m_result.errorOutput += piece;
                if (m_result.errorOutput.size() > kKeptErrorBytes)
                    m_result.errorOutput.remove(0, m_result.errorOutput.size() - kKeptErrorBytes);
                if (m_errorHandler)
                    m_errorHandler(piece);
            }
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            break;
        closeFd(fd);
    }
    return came;
}

bool ToolStream::reaped(bool wait)
{
    if (m_pid <= 0)
        return true;
    int status = 0;
    pid_t ended = -1;
    do
        ended = ::waitpid(m_pid, &status, wait ? 0 : WNOHANG);
    while (ended < 0 && errno == EINTR);
    if (ended == 0)
        return false;
    if (ended == m_pid && WIFEXITED(status)) {
        m_result.exitStatus = QProcess::NormalExit;
        m_result.exitCode = WEXITSTATUS(status);
    } else {
        m_result.exitStatus = QProcess::CrashExit;
        m_result.exitCode = -1;
    }
    m_pid = -1;
    closeFd(m_processFd);
    return true;
}

void ToolStream::killAndReap()
{
    if (!running())
        return;
    ::kill(m_pid, SIGKILL);
    QElapsedTimer clock;
    clock.start();
    while (!reaped(false)) {
        if (clock.elapsed() > kReapLimitMs) {
            qWarning() << m_program << "was killed but has not ended yet";
            return;
        }
        ::poll(nullptr, 0, 5);
    }
}

void ToolStream::closeAll()
{
    closeFd(m_inputFd);
    closeFd(m_outputFd);
    closeFd(m_errorFd);
    if (!running())
        closeFd(m_processFd);
}

} // namespace platform
