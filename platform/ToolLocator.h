#pragma once

#include <QString>

namespace platform {

// Finds the outside tools the program drives: first in a directory set by tests, then in the
// program folder (where a bundled copy would sit), then on PATH.
class ToolLocator
{
public:
    // Relative tool names as they sit beside the program.
    static constexpr const char *Ffmpeg = "ffmpeg";
    static constexpr const char *Ffprobe = "ffprobe";
    static constexpr const char *Convert = "image_converter/convert";
    static constexpr const char *Identify = "image_converter/identify";

    // Absolute path of the tool; when it is found nowhere, its bare file name, so that starting
    // it fails cleanly instead of running something unexpected.
    static QString find(const QString &relativeName);

    static QString ffmpeg() { return find(QLatin1String(Ffmpeg)); }
    static QString ffprobe() { return find(QLatin1String(Ffprobe)); }
    static QString convert() { return find(QLatin1String(Convert)); }
    static QString identify() { return find(QLatin1String(Identify)); }

    // Tests point this at a folder of stand-in tools; an empty text switches it off.
    static void setSearchDirectory(const QString &dir);
    static QString searchDirectory();
};

} // namespace platform
