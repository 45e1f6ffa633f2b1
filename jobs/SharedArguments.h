#pragma once

#include <QString>
#include <QStringList>

#include "formats/AVOutputFormat.h"
#include "formats/AudioFit.h"
#include "formats/FormatTable.h"
#include "jobs/AVCutInfo.h"
#include "jobs/CompressSetting.h"

// Argument parts shared by the ffmpeg builders. Every part returns the arguments it adds, one
// element per process argument (no shell, no quoting); a part that does not apply is empty.

// The row's own audio settings as "-c:a codec -ar rate -ac channels", or empty when none were
// applied. Removes the first "-c:a" pair from arguments so the row's encoder replaces the
// container's default one.
QStringList customAudioArguments(const AVOutputFormat &format, QStringList &arguments);

// The codec list a builder writes for a video output: the one a conversion takes (the hardware
// list where hardware acceleration is on), or always the container's own, as a merge does.
enum class CodecList { Conversion, ContainerOwn };

// The encoder the output's audio is written with by a plain conversion: the row's own choice
// where the output's arguments take it, else the one the container's codec arguments name or
// imply, or with the hardware list (which names no audio codec) the container's default one;
// empty when none is known.
QString outputAudioEncoder(const AVOutputFormat &format, CodecList list = CodecList::Conversion);

// The audio a plain conversion into the format asks for: its encoder (outputAudioEncoder) and
// the rate, channels and bit rate its arguments set (0 where they set none).
AudioRequest requestedAudio(const AVOutputFormat &format, CodecList list = CodecList::Conversion);

// The audio a compression into the format asks for: a plain conversion's, and for an audio
// output the source's bit rate scaled by the size ratio (whole kbit/s), kept above the
// container's floor.
AudioRequest compressedAudio(const AVOutputFormat &format, const CompressSetting &compress);

// The requested audio fitted to what the ffmpeg in use takes of this source: what the builders
// pass and what the rows promise.
FittedAudio outputAudio(const AVOutputFormat &format, const SourceAudio &source,
    FitLearning learning = FitLearning::Now);
SourceAudio sourceAudioOf(const AVCutInfo &cut);

// Rewrites the audio options of a built list (before its output path) to the fitted ones: the
// encoder, and rate, channels and bit rate where the fit changed them; the bit rate also where
// the request asks for one the list does not name. With compression, the request is
// compressedAudio's; list says which codec list the arguments were built from.
void fitAudioArguments(QStringList &arguments, const AVOutputFormat &format, const AVCutInfo &cut,
    const CompressSetting *compress = nullptr, CodecList list = CodecList::Conversion);

// The audio bit rate of a preset quality (1, 2, 3) in bit/s; 0 for "same as source".
int qualityBitRate(int quality);

// "-ab" with the bit rate of the preset's quality (1, 2, 3), or empty for "same as source".
QStringList qualityBitrateArguments(const AudioPreset &preset);

bool hasOutputResolution(const AVOutputFormat &format);

// A scale filter that raises odd frame sides to the next even number.
QString evenFrameSidesFilter();

// A crop counts when it has a size and differs from the full preview frame.
bool hasCrop(const AVCutInfo &cut);

// "crop=W:H:X:Y" in source pixels, or empty when the preview frame size is unknown or nothing
// of the rectangle lies inside the source.
QString cropFilter(const AVCutInfo &cut);

// The frame size a video conversion into the format asks for: the preset's with odd sides raised
// by one, else the crop's, else the source's (odd sides raised where the container's encoders
// refuse them); empty for a sound output, where the container's own arguments set the size
// (the DVD target) or where the source's is unknown. writtenFrameSize gives what is written of it.
QSize requestedFrameSize(const AVOutputFormat &format, const AVCutInfo &cut);

// "-af" and the chain of audio edits, or empty. With applyRange the range is cut by the chain;
// otherwise the caller cuts it on the input side. Either way the chain's time line starts at
// the range's start, and the fades are placed on it.
QStringList audioEditFilters(const AVCutInfo &cut, bool applyRange);

// For a video output from a source without video: a looping still picture as first input.
// Writes the picture into the temporary folder.
QStringList audioToVideoArguments(const AVOutputFormat &format, const AVCutInfo &cut);

// Ends the output with the audio when audioToVideoArguments adds the endless picture, else
// empty.
QStringList shortestArguments(const AVOutputFormat &format, const AVCutInfo &cut);

// "HH:MM:SS" of whole seconds.
QString secondsToClockText(double seconds);

// A number as ffmpeg arguments want it: locale-free, shortest form, six significant digits.
QString ffmpegNumber(double value);
