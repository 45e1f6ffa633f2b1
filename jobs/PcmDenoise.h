#pragma once

#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>

// Frame loops over raw PCM files of signed 16-bit little-endian samples. Each reads the input
// with buffered I/O frame by frame, so memory use does not depend on the file's length. Both
// return false when a file cannot be opened or created or the denoiser cannot be made; a read
// error in the middle is reported on the error stream and keeps what was written so far.

// Told now and then, from the loop's thread, which share of the input (0 to 1) is done; its
// answer false stops the loop, which then returns false.
using DenoiseProgress = std::function<bool(double done)>;

// rnnoise on 48 kHz mono audio in 480-sample frames. The first frame only primes the denoiser
// and is not written; a final partial frame is dropped.
bool rnnoiseDenoisePcm(
    const QString &inputPath, const QString &outputPath, const DenoiseProgress &progress = {});

// The speexdsp preprocessor on interleaved audio of one or two channels, in 20 ms frames at the
// given rate, with a state of its own for each channel. The states first settle on the start of
// the audio (that output is thrown away): a fresh state has no noise estimate yet and would
// let its first second through half-processed. Every sample is written, a final partial frame
// included.
bool speexdspDenoisePcm(const QString &inputPath, const QString &outputPath, int sampleRate = 16000,
    int channels = 1, const DenoiseProgress &progress = {});

// A denoised float back to a 16-bit sample: toward zero, clamped to the 16-bit range (rnnoise
// can overshoot, and a wrapped sample is a loud click); NaN becomes silence.
inline int16_t pcm16FromFloat(float value)
{
    if (!(value == value))
        return 0;
    if (value >= 32767.0f)
        return 32767;
    if (value <= -32768.0f)
        return -32768;
    return static_cast<int16_t>(std::trunc(value));
}
