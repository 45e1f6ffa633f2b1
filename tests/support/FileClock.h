#pragma once

#include <QString>

namespace testsupport {

// Waits until a file changed from now on carries a change and modification time later than the
// ones path carries now, down to the millisecond QFileInfo reads. A test that tells a second
// write from the first by its times needs it: where the kernel stamps files from its tick clock
// (Debian 12's does, about 4 ms a tick) two writes within one tick carry the same times. Asks a
// fresh file beside path, on the same file system and its clock, until its time has moved on;
// false when path cannot be read or the clock has not moved within timeoutMs.
bool waitUntilFileClockPasses(const QString &path, int timeoutMs = 5000);

} // namespace testsupport
