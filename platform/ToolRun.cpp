#include "platform/ToolRun.h"

#include <QDebug>

namespace platform {

namespace {

// A killed child is reaped almost at once; this only bounds a process stuck in the kernel.
constexpr int kReapLimitMs = 10000;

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

void ToolRun::takeErrorOutput()
{
    m_result.errorOutput += m_process.readAllStandardError();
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
    m_result.output = m_process.readAllStandardOutput();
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
