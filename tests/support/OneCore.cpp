#include "tests/support/OneCore.h"

#include <sched.h>

namespace testsupport {

bool onOneCore(const std::function<void()> &what)
{
    cpu_set_t original;
    CPU_ZERO(&original);
    if (sched_getaffinity(0, sizeof original, &original) != 0)
        return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &original)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        return false;
    what();
    return sched_setaffinity(0, sizeof original, &original) == 0;
}

} // namespace testsupport
