#pragma once

#include "jobs/PcmDenoise.h"

#include <QString>
#include <QVector>

// rnnoise over a long recording on several threads at once. The output is cut into a few
// segments per thread, which the threads take in turn; each segment's denoisers first run over
// the audio just before it (that output is thrown away), so they enter the segment in nearly the
// state a single run's would have there, and write their frames straight to their place in the
// output file. The output has exactly the layout of rnnoiseDenoisePcm's (lined up with the
// input, of its length); it differs from it only by the small difference between the warmed-up
// states and the single run's.
namespace rnnoisesegments {

// Audio each worker's denoisers run over before its segment.
constexpr int WarmUpSeconds = 5;
// Shorter recordings are not worth splitting; nor is a segment shorter than this.
constexpr int MinimumSegmentSeconds = 30;
constexpr int SegmentsPerThread = 3;

// How many threads denoise a recording of the given samples per channel (48 kHz) when up to
// workers may: 1 when it is too short to gain from a split.
int threadCount(qint64 samples, int workers);
// The first output sample (per channel) of each segment of such a run.
QVector<qint64> segmentStarts(qint64 samples, int workers);

// Denoises inputPath (48 kHz, channels interleaved) into outputPath with up to workers threads
// (see threadCount). progress is told the share of frames done, from the calling thread only; its
// answer false stops every worker. Whatever ends the run, every worker thread has ended when
// this returns, and a run that did not succeed leaves no output file. With written, the output is
// followed as it is written: each segment tells how far it is, and none begins more segments past
// the reader's than threads run (WrittenFrames::pace). With running above 0, at most that many
// threads run at once, over the same segments (the output does not change).
bool denoisePcm(const QString &inputPath, const QString &outputPath, int channels, int workers,
    const DenoiseProgress &progress = {}, WrittenFrames *written = nullptr, int running = 0);
inline bool denoisePcm(const QString &inputPath, const QString &outputPath, int workers,
    const DenoiseProgress &progress = {})
{
    return denoisePcm(inputPath, outputPath, 1, workers, progress);
}

} // namespace rnnoisesegments
