#pragma once

#include <QString>
#include <QStringList>

// Short single-purpose ffmpeg runs that are not user conversions.

// One frame one second into the file, as a picture.
QStringList thumbnailArguments(const QString &input, const QString &output);
QStringList frameGrabArguments(const QString &input, const QString &output, const QString &seek);

// The file's audio as raw 16-bit PCM. settings is empty or a JSON object with the texts
// "sampleRate" and "channel"; anything unreadable gives 16000 Hz mono.
QStringList enhancerDecodeArguments(
    const QString &input, const QString &output, const QString &settings);

// EBU R128 loudness normalisation. Probes the input (up to 3 s) to keep its sample rate.
QStringList loudnormArguments(const QString &input, const QString &output);
// The same at a known sample rate (none when below 1). An input of "pipe:0" is ffmpeg's standard
// input.
QStringList loudnormArguments(const QString &input, const QString &output, int sampleRate);
// The same levelling of a WAVE file on standard input into output, with the levelled audio also
// written as a WAVE stream to standard output (for an encoder that follows as it goes).
QStringList levelledStreamArguments(const QString &output, int sampleRate);
// The loudness pass of loudnormArguments over input, its result given out as raw 16-bit samples
// of the given rate and channels on ffmpeg's standard output, for another process to take on.
QStringList levelledPcmArguments(const QString &input, int sampleRate, int channels);
