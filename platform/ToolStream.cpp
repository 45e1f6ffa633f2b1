#include "platform/ToolStream.h"

#include <QDebug>
#include <QElapsedTimer>

namespace platform {

namespace {

// How often the waits look at a stop request and pass on error output.
constexpr int kSliceMs = 100;
// What may wait in the program for the tool to read, beyond the pipe's own buffer: small, so
// what has been handed over is close to what the tool has taken.
constexpr qint64 kBacklogBytes = 65536;
// A killed child is reaped almost at once; this only bounds a process stuck in the kernel.
constexpr int kReapLimitMs = 10000;

} // namespace

ToolStream::ToolStream(ProcessPriority priority)
{
    m_process.setChildPriority(priority);
}

ToolStream::~ToolStream()
{
    if (m_process.state() != QProcess::NotRunning)
        killAndReap();
}

bool ToolStream::start(const QString &program, const QStringList &arguments, int startLimitMs)
{
    m_result = ToolResult();
    m_outputRefused = false;
    if (!m_outputFile.isEmpty())
        m_process.setStandardOutputFile(m_outputFile, QIODevice::Truncate);
    else if (!m_outputHandler)
        m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(program, arguments, QIODevice::ReadWrite);
    if (!m_process.waitForStarted(startLimitMs)) {
        qWarning() << "could not start" << program << ":" << m_process.errorString();
        if (m_process.state() != QProcess::NotRunning)
            killAndReap();
        return false;
    }
    m_result.started = true;
    return true;
}

bool ToolStream::write(const char *data, qint64 size)
{
    if (stopped() || m_process.state() != QProcess::Running)
        return false;
    if (m_process.write(data, size) != size)
        return false;
    while (m_process.bytesToWrite() > kBacklogBytes) {
        if (stopped() || m_process.state() != QProcess::Running)
            return false;
        m_process.waitForBytesWritten(kSliceMs);
        takeErrorOutput();
        if (!takeOutput())
            return false;
    }
    return !stopped() && takeOutput();
}

void ToolStream::closeInput()
{
    m_process.closeWriteChannel();
}

ToolResult ToolStream::finish(int limitMs, int idleLimitMs)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer idle;
    idle.start();
    while (m_process.state() != QProcess::NotRunning) {
        if (stopped() || m_outputRefused) {
            m_result.cancelled = true;
            killAndReap();
            break;
        }
        const bool pastLimit = limitMs >= 0 && clock.elapsed() > limitMs;
        const bool silent = m_outputHandler && idleLimitMs >= 0 && idle.elapsed() > idleLimitMs;
        if (pastLimit || silent) {
            if (pastLimit)
                qWarning() << m_process.program() << "did not end within" << limitMs
                           << "ms; killing it";
            else
                qWarning() << m_process.program() << "wrote nothing for" << idleLimitMs
                           << "ms; killing it";
            m_result.timedOut = true;
            killAndReap();
            break;
        }
        // Both waits also hand the tool what is left of its input. Output is taken the moment
        // it comes; a tool that has closed its output is waited for like one without.
        QElapsedTimer waited;
        waited.start();
        if (m_outputHandler && m_process.waitForReadyRead(kSliceMs))
            idle.restart();
        else if (waited.elapsed() < kSliceMs)
            m_process.waitForFinished(int(kSliceMs - waited.elapsed()));
        takeErrorOutput();
        takeOutput();
    }
    noteEnd();
    return m_result;
}

void ToolStream::takeErrorOutput()
{
    const QByteArray bytes = m_process.readAllStandardError();
    if (bytes.isEmpty())
        return;
    m_result.errorOutput += bytes;
    if (m_result.errorOutput.size() > kKeptErrorBytes)
        m_result.errorOutput.remove(0, m_result.errorOutput.size() - kKeptErrorBytes);
    if (m_errorHandler)
        m_errorHandler(bytes);
}

bool ToolStream::takeOutput()
{
    if (!m_outputHandler || m_outputRefused)
        return !m_outputRefused;
    const QByteArray bytes = m_process.readAllStandardOutput();
    if (!bytes.isEmpty() && !m_outputHandler(bytes))
        m_outputRefused = true;
    return !m_outputRefused;
}

void ToolStream::killAndReap()
{
    m_process.kill();
    if (!m_process.waitForFinished(kReapLimitMs))
        qWarning() << m_process.program() << "was killed but has not ended yet";
}

void ToolStream::noteEnd()
{
    takeErrorOutput();
    // Nobody wants what a run that was given up left in the pipe.
    if (!m_result.cancelled)
        takeOutput();
    m_result.exitStatus = m_process.exitStatus();
    m_result.exitCode = m_result.exitStatus == QProcess::NormalExit ? m_process.exitCode() : -1;
    if (stopped() || m_outputRefused) {
        m_result.cancelled = true;
        m_result.exitStatus = QProcess::CrashExit;
    }
}

} // namespace platform
