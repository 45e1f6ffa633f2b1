#pragma once

#include <functional>

namespace testsupport {

// Runs what with the calling thread kept to the first count cores it may use (all of them when
// it has fewer), then gives it back the cores it had, so that counts made while it runs, and the
// processes it starts meanwhile, see those cores. False, with what not run, when the mask could
// not be read or set.
bool onFirstCores(int count, const std::function<void()> &what);

// onFirstCores with one core.
bool onOneCore(const std::function<void()> &what);

} // namespace testsupport
