#include "platform/Cores.h"

#include <QThread>
#include <QtGlobal>

#include <sched.h>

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

} // namespace platform
