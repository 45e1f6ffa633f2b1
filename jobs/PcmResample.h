#pragma once

#include "jobs/PcmDenoise.h"

#include <QString>

// Converts a raw interleaved 16-bit PCM file from one sample rate to another, lined up to the
// sample: a click at time t in the input is at time t in the output, however the rates round.
// The output has outputFrames frames, or, when that is below 0, the input's length at the new
// rate rounded up. Returns false when a file cannot be opened or written or the resampler cannot
// be made; progress, written and error as for the frame loops.
bool resamplePcm(const QString &inputPath, const QString &outputPath, int channels, int fromRate,
    int toRate, qint64 outputFrames = -1, const DenoiseProgress &progress = {},
    WrittenFrames *written = nullptr, QString *error = nullptr);

// A length in frames at one rate taken to another, rounded up.
qint64 framesAtRate(qint64 frames, int fromRate, int toRate);
