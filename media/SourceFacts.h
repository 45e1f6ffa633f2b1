#pragma once

#include "media/MediaInfo.h"
#include "platform/FileIdentity.h"

#include <optional>

class QString;

// What a list takes of a file it is given: the facts of its media, and which file on disk they
// were read from, so that a file put under the same name later is known for another one.
struct SourceFacts
{
    // Read before the facts: a file that changes while they are read is another file afterwards.
    platform::FileIdentity identity;
    // None when neither the file's own header nor ffprobe could tell them within limitMs.
    std::optional<MediaInfo> info;
};

// Blocks for as long as the reading takes: for worker threads. A plain WAV's facts come from its
// header, any other file's from ffprobe.
SourceFacts readSourceFacts(const QString &absolutePath, int limitMs);
