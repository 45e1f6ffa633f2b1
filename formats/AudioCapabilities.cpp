/*
 * Answers which audio codecs a container offers and which sample rates a codec offers, from two
 * constant tables. A codec returned by the first lookup can be passed straight to the second.
 */
#include "formats/AudioCapabilities.h"

// Each codec listed here has a row in sampleRateMap; one added without a row there would offer
// 48000 only. Row order is free because QMap sorts its keys, but order inside a list counts.
const QMap<QString, QStringList> audioCodecMap {
    { "MP4", { "AAC", "MP3" } },
    { "AVI", { "MP3", "WMA", "VORBIS" } },
    { "MKV", { "AAC", "MP3", "OPUS", "ALAC", "VORBIS" } },
    { "MOV", { "AAC", "ALAC", "MP3" } },
    { "WMV", { "WMA", "MP3" } },
    { "ASF", { "WMA", "MP3" } },
    { "FLV", { "AAC", "MP3" } },
    { "F4V", { "AAC", "MP3" } },
    { "WEBM", { "OPUS", "VORBIS" } },
    { "M4V", { "AAC", "ALAC" } },
    { "MPG", { "MP2" } },
    { "VOB", { "PCM", "AC3", "MP2" } },
    { "OGV", { "VORBIS", "OPUS" } },
    { "3GP", { "AAC" } },
    { "MP3", { "MP3" } },
    { "WAV", { "WAV" } },
    { "M4A", { "AAC", "ALAC" } },
    { "WMA", { "WMA" } },
    { "AAC", { "AAC" } },
    { "FLAC", { "FLAC" } },
    { "AC3", { "AC3" } },
    { "M4R", { "AAC" } },
    { "OGG", { "VORBIS", "OPUS" } },
};

// M4A, M4R and OGG are not codecs in audioCodecMap, so these rows are reached only when a caller
// passes such a name itself.
const QMap<QString, QList<int>> sampleRateMap {
    { "MP3", { 22050, 32000, 44100, 48000 } },
    { "AAC", { 22050, 32000, 44100, 48000 } },
    { "WAV", { 8000, 16000, 22050, 32000, 44100, 48000, 96000 } },
    { "FLAC", { 22050, 32000, 44100, 48000, 96000 } },
    { "M4A", { 22050, 32000, 44100, 48000 } },
    { "M4R", { 22050, 32000, 44100, 48000 } },
    { "WMA", { 22050, 32000, 44100, 48000 } },
    { "AC3", { 32000, 44100, 48000 } },
    { "OGG", { 22050, 32000, 44100, 48000 } },
    { "OPUS", { 8000, 12000, 16000, 24000, 48000 } },
    { "ALAC", { 22050, 32000, 44100, 48000, 96000 } },
    { "MP2", { 32000, 44100, 48000 } },
    { "PCM", { 32000, 44100, 48000, 96000 } },
    { "VORBIS", { 22050, 32000, 44100, 48000 } },
};

QStringList audioCodecsForContainer(const QString &suffix)
{
    // "Original" has no row in sampleRateMap, so asking for its rates gives 48000.
    return audioCodecMap.value(suffix.toUpper(), { QStringLiteral("Original") });
}

QList<int> audioSampleRatesForCodec(const QString &codec)
{
    return sampleRateMap.value(codec.toUpper(), { 48000 });
}
