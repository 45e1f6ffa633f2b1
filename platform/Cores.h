#pragma once

namespace platform {

// The processor cores this process may run on: those of its affinity mask (as `taskset` or a
// container's limit leaves them), else every core the system has online. At least one.
int usableCores();

} // namespace platform
