#pragma once

#include "jobs/PcmDenoise.h"

#include <QString>
#include <QVector>

// rnnoise over a long recording on several threads at once. The recording is cut into
// segments, which the threads take in turn; each segment's denoisers first run over the audio
// just before it (that output is thrown away), so they enter the segment in nearly the state a
// single run's would have there, and write their frames straight to their place in the output
// file. The output has exactly the layout of rnnoiseDenoisePcm's (lined up with the input, of
// its length); it differs from it only by the small difference between the warmed-up states and
// the single run's.
//
// Where the segments begin follows from the recording's length alone, never from the threads
// that run them, so a recording comes out as the same bytes on one thread or many, however busy
// the machine is and whatever else runs beside it.
namespace rnnoisesegments {

// Audio each segment's denoisers run over before it. The denoiser forgets slowly: after 5 s,
// one second in a few dozen of a long recording could still differ from a single run by more
// than 40 dB below the speech. After a minute, no second of speech under pink, brown or white
// noise came closer than 43 dB below (bench/enhance-seams); a single run differs from itself
// about as much when one input sample a minute is one step off, and longer warm-ups gain no
// more.
constexpr int WarmUpSeconds = 60;
// Shorter recordings are one segment; longer ones are cut into as many equal segments of at
// least this length as fit, up to MaxSegments. Every segment but the first pays for a warm-up,
// so they add less than WarmUpSeconds / MinimumSegmentSeconds (13%) to the work of a single
// run: on one thread, segments cost hardly more than none. An hour is then eight segments, one
// round on eight cores.
constexpr int MinimumSegmentSeconds = 450;
constexpr int MaxSegments = 24;

// How a recording is cut; tests and measurements may cut shorter pieces.
struct Layout
{
    int warmUpSeconds = WarmUpSeconds;
    int minimumSegmentSeconds = MinimumSegmentSeconds;
    int maxSegments = MaxSegments;
};

// How many threads denoise a recording of the given samples per channel (48 kHz) when up to
// workers may: no more than it has segments.
int threadCount(qint64 samples, int workers, const Layout &layout = {});
// The first output sample (per channel) of each segment of the recording.
QVector<qint64> segmentStarts(qint64 samples, const Layout &layout = {});

// Denoises inputPath (48 kHz, channels interleaved) into outputPath on up to workers threads
// (see threadCount); the output is the same whatever workers is. progress is told the share of
// frames done, from the calling thread only; its answer false stops every worker. Whatever ends
// the run, every worker thread has ended when this returns, and a run that did not succeed
// leaves no output file. With written, the output is followed as it is written: each segment
// tells how far it is, and none begins more segments past the reader's than threads run
// (WrittenFrames::pace). error, when given, is told why the output could not be written, as the
// frame loops tell it.
bool denoisePcm(const QString &inputPath, const QString &outputPath, int channels, int workers,
    const DenoiseProgress &progress = {}, WrittenFrames *written = nullptr,
    const Layout &layout = {}, QString *error = nullptr);
inline bool denoisePcm(const QString &inputPath, const QString &outputPath, int workers,
    const DenoiseProgress &progress = {})
{
    return denoisePcm(inputPath, outputPath, 1, workers, progress);
}

} // namespace rnnoisesegments
