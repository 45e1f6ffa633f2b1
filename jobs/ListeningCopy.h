#pragma once

#include "jobs/PcmDenoise.h"

#include <QString>

// A denoised copy of a recording made only to be listened to, as one stream: ffmpeg decodes the
// source at the denoiser's rate into the program, which denoises it frame by frame and hands it
// on to a second ffmpeg that encodes it as MP3. Nothing else is written, however long the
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

// Writes the copy of source in the music (speexdsp) or the voice (rnnoise) mode to output, on
// the calling thread, with both tools below normal priority. progress is told the share done
// now and then, and its false stops the copy. False when a tool failed or the copy was stopped;
// no output is left then, and error (when given) says why.
bool write(const Source &source, bool music, const QString &output,
    const DenoiseProgress &progress = {}, QString *error = nullptr);

} // namespace ListeningCopy
