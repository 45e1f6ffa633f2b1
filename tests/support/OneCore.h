#pragma once

#include <functional>

namespace testsupport {

// Runs what with the calling thread kept to the first core it may use, then gives it back the cores
// it had, so that counts made while it runs see one core. False, with what not run, when the mask
// could not be read or set.
bool onOneCore(const std::function<void()> &what);

} // namespace testsupport
