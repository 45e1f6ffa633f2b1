#pragma once

#include <QString>

namespace platform {

// Asks the desktop not to let the machine go idle while the program runs, through the
// freedesktop screen-saver inhibit interface on the session bus. The desktop drops the request
// when the program's bus connection closes, so it lasts exactly as long as the process. Without
// a session bus or without the service nothing happens. Never blocks: the call is asynchronous.
void keepSystemAwake(const QString &application, const QString &reason);

} // namespace platform
