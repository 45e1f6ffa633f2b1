#pragma once

#include <QString>

namespace testsupport {

// Writes stand-in tools (small /bin/sh scripts) into a folder, for behaviour real tools cannot
// show on demand: hanging, crashing, scripted output and exit codes. Point
// platform::ToolLocator::setSearchDirectory at the folder to use them.
class FakeTools
{
public:
    // Writes <dir>/<relativeName> with "#!/bin/sh" followed by body, executable; a body that
    // begins with an interpreter line of its own ("#!/no/such/interpreter" for a tool that
    // cannot start) is written as it is. True on success.
    static bool write(const QString &dir, const QString &relativeName, const QString &body);
    // Writes <dir>/ffmpeg: the ffmpeg on PATH, built without the MP3 encoder (its help names
    // neither "mp3" nor "libmp3lame"). False when there is no ffmpeg on PATH.
    static bool writeFfmpegWithoutMp3(const QString &dir);
    // Writes <dir>/ffmpeg: answers what the program asks ffmpeg of itself before a job starts
    // (its channel layouts, an encoder's help, a trial encode of generated noise) with the
    // ffmpeg on PATH, and runs body for any other command. False when there is no ffmpeg on PATH.
    static bool writeFfmpeg(const QString &dir, const QString &body);
    // writeFfmpeg with a body that runs until it is stopped: conversions that stay under way.
    static bool writeBusyFfmpeg(const QString &dir);
    // Script lines that write 5 KB to the tool's last argument, its output, from the script's
    // own shell: a child (head, dd) could go on writing after a stop ended the shell and the
    // job removed the file, and leave it behind.
    static QString writeToLastArgument();
    // Script lines that wait until the file at path exists, the test's word that the tool may go
    // on, or at most about limitSeconds, so a tool whose word never comes still ends.
    static QString waitForFile(const QString &path, int limitSeconds = 60);
};

} // namespace testsupport
