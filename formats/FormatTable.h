#pragma once

#include "formats/MediaKind.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// What the program knows of every container it writes and of the audio codecs their audio
// settings offer. The argument builders, the output-format chooser, the audio settings, the tool
// pages and the rows all read this one table; containers and codecs are found by name in any
// letter case.

// The resolution rows the chooser lists for a video container.
enum class SizePresets {
    None, // an audio container
    Standard, // source size, 1080p, 720p, 640p, 480p, 4K
    Dvd, // source size, DVD NTSC
    Mobile, // the two 3GPP sizes
};

// The quality rows the chooser lists for an audio container.
enum class QualityPresets {
    None, // a video container
    Standard, // same as source, high, medium, low
    SourceOnly, // same as source (a lossless container)
};

// Where a container is offered as an output choice; a container offered nowhere is still written
// where a row keeps its source's container.
enum FormatOffer {
    OfferedNowhere = 0,
    InChooser = 1, // the output-format chooser, in table order
    InCompressor = 2, // the compressor's per-file settings, in table order
};

// A container the program writes.
struct OutputContainer
{
    QString suffix; // upper case, as the chooser and the rows show it
    MediaKind kind;
    int offers; // FormatOffer flags
    SizePresets sizes;
    QualityPresets qualities;
    // What a plain conversion passes ffmpeg: the codecs and the container's fixed settings, one
    // element per process argument.
    QStringList codecArguments;
    // The audio encoder a plain conversion writes with where codecArguments names none.
    QString impliedAudioEncoder;
    // The audio encoder ffmpeg's muxer picks when the arguments name none (the hardware list).
    QString muxerAudioEncoder;
    // The encoder the container's audio falls back to when the ffmpeg in use lacks its own one.
    QString alternativeAudioEncoder;
    // The audio codecs the audio settings offer, as they name them; the first is the fallback.
    QStringList audioCodecs;
    bool stereoOnly; // the audio settings offer no mono
    // Its video encoders (H.264 in software or hardware, WMV2) refuse odd frame sides.
    bool evenFrameSides;
    // Its video encoder (MPEG-2, also behind the DVD target) refuses a frame side that is a
    // multiple of 4096.
    bool refusesSideOf4096;
    // With hardware acceleration on, its video is written as H.264 by the hardware encoder.
    bool hardwareH264;
    // With compression, the audio bit rate never goes below this (bit/s), and is scaled by this.
    int compressedAudioFloor;
    double compressedAudioScale;
    // Where the enhancer's export list shows it; below 0: not there.
    int enhancerPlace;
};

// An audio codec the audio settings offer.
struct AudioCodecChoice
{
    QString name; // upper case, as the settings name it
    QString encoder; // the ffmpeg encoder written for it; empty: the codec's own name
    QList<int> sampleRates; // Hz, ascending; the last is the default choice
};

namespace FormatTable {

// Every container, in the chooser's order: the video containers, then the audio ones.
const QVector<OutputContainer> &containers();
// The container of a suffix in any case; null when the program does not know it.
const OutputContainer *container(const QString &suffix);
// The suffixes (upper case) of the containers of a kind offered in a place, in table order.
QStringList suffixes(MediaKind kind, FormatOffer offer);

// Every codec the audio settings offer.
const QVector<AudioCodecChoice> &audioCodecs();
// The codec of a name in any case; null when the settings do not offer it.
const AudioCodecChoice *audioCodec(const QString &name);

// The containers the enhancer exports to, in the order its list shows them (lower case).
QStringList enhancerSuffixes();

} // namespace FormatTable

// Codec arguments of an output container; the suffix may be in any case. Unknown: empty.
QStringList formatCodecArguments(const QString &suffix);

// The audio encoder a plain conversion into the container writes with; empty for an unknown
// suffix.
QString containerAudioEncoder(const QString &suffix);

// The codecs of a container in any letter case; "Original" alone when the table lacks it.
QStringList audioCodecsForContainer(const QString &suffix);
// The rates of a codec in any letter case; 48000 alone when the table lacks it.
QList<int> audioSampleRatesForCodec(const QString &codec);

// The ffmpeg encoder written for a codec chosen in the audio settings; codecs without an encoder
// of their own are written as given.
QString audioEncoderName(const QString &codec);

// Whether the audio settings offer the codec for the container.
bool containerTakesAudioCodec(const QString &suffix, const QString &codec);

// Whether the video encoders of an output container refuse odd frame sides; the suffix may be in
// any case.
bool needsEvenFrameSides(const QString &suffix);

// Whether the video encoders of an output container write a frame side of this many pixels;
// the suffix may be in any case. Unknown containers and sides below one count as taken.
bool takesFrameSide(const QString &suffix, int side);

// The frame size a video output is written at when size is asked for: size itself where the
// container's encoder takes both sides, else the nearest smaller size it takes, two pixels less
// on each refused side with the other side following to keep the picture's shape (rounded to
// even). An empty size stays as it is.
QSize writtenFrameSize(const QString &suffix, const QSize &size);
