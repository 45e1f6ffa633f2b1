#pragma once

#include "formats/AVOutputFormat.h"
#include "media/MediaInfo.h"

#include <QString>

// What the output column of an audio or video row says about the file a conversion will write,
// as the argument builders will write it, not as the source is.
namespace OutputFacts {

// "codec [bit rate] rateHz" of the output's audio as a probe of the written file names it: its
// encoder as a codec name, the bit rate when the preset fixes one the encoder follows, and the
// sample rate the encoder writes (see outputAudioSampleRate).
QString audioText(const AVOutputFormat &format, const MediaInfo &source);

// The output's audio codec as a probe of the written file names it ("mp3", "pcm_s16le"); the
// source's when the output keeps it.
QString audioCodecName(const AVOutputFormat &format, const MediaInfo &source);

// The output's picture size text; an audio output has none, and says "None" (translated in
// context) as the source column does for a file without video.
QString qualityText(const AVOutputFormat &format, const char *context);

} // namespace OutputFacts
