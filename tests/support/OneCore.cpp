/*
 * Narrows the calling thread's CPU affinity around a callback, then restores the saved mask.
 */
#include "tests/support/OneCore.h"

#include <sched.h>

namespace testsupport {

bool onFirstCores(int count, const std::function<void()> &what)
{
    cpu_set_t original;
    CPU_ZERO(&original);
    if (sched_getaffinity(0, sizeof original, &original) != 0)
        return false;
    cpu_set_t narrow;
    CPU_ZERO(&narrow);
    // Allowed cores need not be contiguous: from 2, 3 and 5, a count of 2 takes 2 and 3.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
        if (CPU_ISSET(cpu, &original)) {
            CPU_SET(cpu, &narrow);
            ++taken;
        }
    }
    if (sched_setaffinity(0, sizeof narrow, &narrow) != 0)
        return false;
    what();
    return sched_setaffinity(0, sizeof original, &original) == 0;
}

bool onOneCore(const std::function<void()> &what)
{
    return onFirstCores(1, what);
}

} // namespace testsupport
