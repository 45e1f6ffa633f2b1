#pragma once

#include <QString>

namespace testsupport {

// Writes stand-in tools (small /bin/sh scripts) into a folder, for behaviour real tools cannot
// show on demand: hanging, crashing, scripted output and exit codes. Point
// platform::ToolLocator::setSearchDirectory at the folder to use them.
class FakeTools
{
public:
    // Writes <dir>/<relativeName> with "#!/bin/sh" followed by body, executable. True on success.
    static bool write(const QString &dir, const QString &relativeName, const QString &body);
    // Writes <dir>/ffmpeg: the ffmpeg on PATH, built without the MP3 encoder (its help names
    // neither "mp3" nor "libmp3lame"). False when there is no ffmpeg on PATH.
    static bool writeFfmpegWithoutMp3(const QString &dir);
};

} // namespace testsupport
