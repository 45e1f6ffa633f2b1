#pragma once

#include "formats/AVOutputFormat.h"
#include "formats/AudioFit.h"
#include "jobs/AVCutInfo.h"
#include "jobs/CompressSetting.h"
#include "media/MediaInfo.h"

#include <QSize>
#include <QString>

// What the output column of an audio or video row says about the file a conversion will write,
// as the argument builders will write it, not as the source is.
namespace OutputFacts {

// The output's audio as the builders fit it for this source (see fitAudioArguments): computed
// from what is known, the rest learnt on a worker thread (EncoderCapabilities::sLearned).
FittedAudio audio(const AVOutputFormat &format, const MediaInfo &source,
    FitLearning learning = FitLearning::Later);

// The output's audio of a compression as the builders fit it (see compressedAudio there).
FittedAudio compressedAudio(const AVOutputFormat &format, const MediaInfo &source,
    const CompressSetting &compress, FitLearning learning = FitLearning::Later);

// What a compressor row shows of its output's audio: the bit rate the file will hold, or where
// the encoder keeps to none (lossless, uncompressed), its codec and rate.
QString compressedAudioText(
    const AVOutputFormat &format, const MediaInfo &source, const CompressSetting &compress);

// The bit rate the row promises in bit/s: the one the written file holds, where the preset
// asks for one; 0 when it promises none.
int promisedBitRate(const AVOutputFormat &format, const FittedAudio &audio);

// "codec [bit rate] rateHz" of the output's audio as a probe of the written file names it; with
// channels, followed by the channel count ("2ch").
QString audioText(const AVOutputFormat &format, const MediaInfo &source, bool channels = false);

// The output's audio codec as a probe of the written file names it ("mp3", "pcm_s16le"); the
// source's when the output keeps it.
QString audioCodecName(const AVOutputFormat &format, const MediaInfo &source);

// The picture size a conversion writes where the container's video encoder refuses the one
// asked for (see requestedFrameSize and writtenFrameSize); empty where the asked one is written.
QSize fittedFrameSize(const AVOutputFormat &format, const AVCutInfo &cut);

// The output's picture size text: the format's own, or the size written in its place; an audio
// output has none, and says "None" (translated in context) as the source column does for a file
// without video.
QString qualityText(const AVOutputFormat &format, const AVCutInfo &cut, const char *context);

} // namespace OutputFacts
