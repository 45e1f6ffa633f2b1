#pragma once

#include <functional>

namespace platform {

// The signals that ask the program to end and that it can catch (SIGTERM, SIGINT, SIGHUP): from
// this call on, each of them has ended called on the thread that called this, from its event
// loop, with the signal's number, instead of ending the process at once. The handler itself only
// writes the number into a pipe, which is all a signal handler may safely do. Call once, on the
// GUI thread, once its application object exists.
void onEndSignal(const std::function<void(int signal)> &ended);

} // namespace platform
