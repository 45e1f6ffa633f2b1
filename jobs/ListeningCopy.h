#pragma once

#include "jobs/PcmDenoise.h"
#include "jobs/RnnoiseSegments.h"

#include <QString>
#include <QVector>

// A denoised copy of a recording made only to be listened to: ffmpeg decodes the source at the
// denoiser's rate into the program, which denoises it frame by frame and hands it on to a second
// ffmpeg that encodes it as MP3; a long recording goes through several such streams at once,
// one for each segment of the export's layout. Nothing else is written, however long the
// recording: the copy takes a small part of the room of the source, where the work files of an
// export take several times it. The copy lines up with the source to the sample (the denoiser's
// delay is taken off its front) and sounds as an export in the same mode would; it is lossy, so
// nothing is ever made of it but sound for the ear.
namespace ListeningCopy {

struct Source
{
    QString path;
    // The probed length, for the progress.
    double seconds = 0;
    // The source's audio; below 1 when not known.
    int sampleRate = 0;
    int channels = 0;
};

// The copy's suffix.
QString suffix();

// The rate and channels a copy is made at.
struct Format
{
    int rate = RnnoiseRate;
    int channels = MaxDenoiseChannels;
};
// Music keeps the source's rate up to 48 kHz, voice is at rnnoise's; both keep up to two
// channels. A value below 1 is not known.
Format formatOf(bool music, int sourceRate, int sourceChannels);

// The low and high sample of each bucket of framesPerBucket samples of the copy's audio mixed
// to one channel, interleaved, with the mean square of all of them (a fraction of full scale
// squared): what the waveform is drawn from, gathered while the copy is made.
struct Peaks
{
    QVector<qint16> values;
    qint64 framesPerBucket = 0;
    qint64 frames = 0;
    double meanSquare = 0;
};

// Writes the copy of source in the music (speexdsp) or the voice (rnnoise) mode to output, on
// the calling thread, with the tools at the calling thread's priority. progress is told the share
// done in every wait of the tools, whether or not it has moved, and its false stops the copy.
// False when a tool failed or the copy was stopped; no output is left then, and error (when
// given) says why.
bool write(const Source &source, bool music, const QString &output,
    const DenoiseProgress &progress = {}, QString *error = nullptr);

// The same copy on up to workers threads: the recording is cut where an export in that mode
// would cut it (rnnoisesegments::segmentStarts of its probed length); each segment is decoded by
// an ffmpeg of its own from the start of its warm-up, denoised on a thread of its own and encoded
// by an ffmpeg of its own, whose frames then join the others' at their place in the one copy.
// The frames hold the samples a single stream of the same audio holds, so the copy decodes as
// write()'s but for the small difference the warm-ups make at the seams; where the encoder pads
// frames by a byte in a cycle (44.1 and 22.05 kHz), each segment starts that cycle afresh, so a
// few frames are a byte longer or shorter than a single stream's. Only the copy and the encoded
// segments that wait for their turn are written, together no more than the copy and the few frames
// around each seam that two segments encode. progress is told
// the share done from the calling thread, at least every tenth of a second while the work goes
// on. A recording of one segment, or of a rate that is not known, is copied by write().
// With peaks, the copy's peaks are gathered too, in the buckets the waveform's own reading of
// the copy would take (AudioPeaks); they are left empty when the copy was made as one stream.
bool writeInSegments(const Source &source, bool music, const QString &output, int workers,
    const DenoiseProgress &progress = {}, QString *error = nullptr,
    const rnnoisesegments::Layout &layout = {}, Peaks *peaks = nullptr);

// Levels the loudness of a copy into output, as the export's Auto Volume does, in a pass that
// runs at the speed of the bare levelling pass: the encoder is a process of its own. progress is
// told the share of the copy read, in every wait of the tools as write()'s; false stops the
// pass. False when it failed or was stopped; no output is left then.
bool level(const QString &input, const QString &output, const DenoiseProgress &progress = {},
    QString *error = nullptr);

} // namespace ListeningCopy
