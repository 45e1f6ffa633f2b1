#include "platform/Cores.h"

#include <QThread>
#include <QtGlobal>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

int usableCores()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
        const int allowed = CPU_COUNT(&mask);
        if (allowed > 0)
            return allowed;
    }
    return qMax(1, QThread::idealThreadCount());
}

void lowerThisThread(ProcessPriority priority)
{
    // On Linux a niceness belongs to each thread: the process's one is only its first thread's.
    const int now = threadNiceness();
    const int wanted = childNiceness(priority, now, programNiceness());
    if (wanted != now)
        ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), wanted);
}

} // namespace platform
