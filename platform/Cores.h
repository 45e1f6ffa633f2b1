#pragma once

#include "platform/ChildProcess.h"

namespace platform {

// The processor cores this process may run on: those of its affinity mask (as `taskset` or a
// container's limit leaves them), else every core the system has online. At least one.
int usableCores();

// The calling thread from now on gets the cores as a child started with that priority does; the
// threads it then starts inherit it. Only ever lowers a thread's priority: a thread that has
// lowered it cannot take it back.
void lowerThisThread(ProcessPriority priority);

} // namespace platform
