#include "platform/ChildProcess.h"

#include <sys/resource.h>

namespace platform {

ChildProcess::ChildProcess(QObject *parent)
    : QProcess(parent)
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
    // Runs in the forked child before exec: only async-signal-safe calls here. A refusal
    // (raising without the right) leaves the inherited priority, which is fine.
    if (m_priority != ProcessPriority::Normal)
        setpriority(PRIO_PROCESS, 0, niceValue(m_priority));
}

} // namespace platform
