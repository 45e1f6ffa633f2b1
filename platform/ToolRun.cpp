#include "platform/ToolRun.h"

#include <QDebug>
#include <QElapsedTimer>

namespace platform {

namespace {

// A killed child is reaped almost at once; this only bounds a process stuck in the kernel.
constexpr int kReapLimitMs = 10000;
// How often a streaming run looks at its limits and its caller's wish to stop.
constexpr int kStreamSliceMs = 200;
// A streaming run may go on for hours: only the end of its error output is kept.
constexpr int kKeptErrorBytes = 64 * 1024;

const int registeredResult = qRegisterMetaType<platform::ToolResult>("platform::ToolResult");

} // namespace

ToolRun::ToolRun(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(registeredResult);
    m_process.setStandardInputFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::started, this, &ToolRun::started);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        &ToolRun::onFinished);
}

ToolRun::~ToolRun()
{
    if (isRunning()) {
        // Nobody is left to hear how it ended.
        m_process.disconnect(this);
        killAndReap();
    }
}

void ToolRun::setOutputForwarded(bool forwarded)
{
    m_process.setProcessChannelMode(
        forwarded ? QProcess::ForwardedChannels : QProcess::SeparateChannels);
}

bool ToolRun::start(const QString &program, const QStringList &arguments, int startLimitMs)
{
    if (isRunning())
        return false;
    m_result = ToolResult();
    m_process.start(program, arguments, QIODevice::ReadOnly);
    if (!m_process.waitForStarted(startLimitMs)) {
        qWarning() << "could not start" << program << ":" << m_process.errorString();
        if (isRunning())
            killAndReap();
        return false;
    }
    m_result.started = true;
    return true;
}

ToolResult ToolRun::finish(int limitMs)
{
    if (!isRunning())
        return m_result;
    if (!m_process.waitForFinished(limitMs) && isRunning()) {
        qWarning() << m_process.program() << "did not end within" << limitMs << "ms; killing it";
        m_result.timedOut = true;
        killAndReap();
    }
    return m_result;
}

ToolResult ToolRun::stream(const std::function<void(const QByteArray &)> &take, int limitMs,
    int idleLimitMs, const std::function<bool()> &cancelled)
{
    // Output that came before the stream began (all of it, when the run has already ended) is
    // the first piece.
    const QByteArray early = m_result.output + m_process.readAllStandardOutput();
    m_result.output.clear();
    if (!early.isEmpty())
        take(early);
    m_take = take;
    QElapsedTimer total;
    total.start();
    QElapsedTimer idle;
    idle.start();
    while (isRunning()) {
        if (cancelled && cancelled()) {
            m_result.cancelled = true;
            // Nobody wants what is still in the pipe.
            m_take = [](const QByteArray &) {};
            killAndReap();
            break;
        }
        int slice = kStreamSliceMs;
        if (limitMs >= 0)
            slice = int(qBound<qint64>(0, limitMs - total.elapsed(), slice));
        // The piece that ends the run comes through onFinished, inside this wait.
        if (m_process.waitForReadyRead(slice)) {
            idle.restart();
            const QByteArray piece = m_process.readAllStandardOutput();
            if (!piece.isEmpty())
                take(piece);
            takeErrorOutput();
            continue;
        }
        if (!isRunning())
            break;
        const bool pastLimit = limitMs >= 0 && total.elapsed() >= limitMs;
        const bool silent = idleLimitMs >= 0 && idle.elapsed() > idleLimitMs;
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
    }
    m_take = nullptr;
    return m_result;
}

void ToolRun::takeErrorOutput()
{
    m_result.errorOutput += m_process.readAllStandardError();
    if (m_take && m_result.errorOutput.size() > kKeptErrorBytes)
        m_result.errorOutput = m_result.errorOutput.right(kKeptErrorBytes);
}

void ToolRun::killAndReap()
{
    m_process.kill();
    if (!m_process.waitForFinished(kReapLimitMs))
        qWarning() << m_process.program() << "was killed but has not ended yet";
}

void ToolRun::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_result.exitStatus = exitStatus;
    m_result.exitCode = exitStatus == QProcess::NormalExit ? exitCode : -1;
    if (m_take) {
        const QByteArray last = m_process.readAllStandardOutput();
        if (!last.isEmpty())
            m_take(last);
    } else {
        m_result.output = m_process.readAllStandardOutput();
    }
    takeErrorOutput();
    emit finished(m_result);
}

ToolResult ToolRun::run(const QString &program, const QStringList &arguments, int limitMs,
    ProcessPriority priority, int startLimitMs)
{
    ToolRun tool;
    tool.setPriority(priority);
    if (!tool.start(program, arguments, startLimitMs))
        return tool.result();
    return tool.finish(limitMs);
}

} // namespace platform
