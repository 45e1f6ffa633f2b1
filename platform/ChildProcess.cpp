#include "platform/ChildProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

ChildProcess::ChildProcess(QObject *parent)
    : QProcess(parent)
    , m_programPid(::getpid())
{
}

int niceValue(ProcessPriority priority)
{
    switch (priority) {
    case ProcessPriority::BelowNormal:
        return 10;
    case ProcessPriority::AboveNormal:
        return -5;
    case ProcessPriority::High:
        return -10;
    case ProcessPriority::Normal:
        break;
    }
    return 0;
}

void ChildProcess::setupChildProcess()
{
    // Runs in the forked child before exec: only async-signal-safe calls here. The request
    // outlives the exec (the tools are not set-user-id programs).
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A program that died between the fork and the request above sends no signal any more;
    // its child has then been handed to another parent already and must not run the tool.
    if (::getppid() != pid_t(m_programPid))
        ::_exit(127);
    // A refusal (raising without the right) leaves the inherited priority, which is fine.
    if (m_priority != ProcessPriority::Normal)
        setpriority(PRIO_PROCESS, 0, niceValue(m_priority));
}

bool ChildProcess::endWithin(int askMs, int killMs)
{
    if (state() == QProcess::NotRunning)
        return true;
    terminate();
    if (waitForFinished(askMs))
        return true;
    kill();
    return waitForFinished(killMs);
}

} // namespace platform
