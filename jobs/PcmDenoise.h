#pragma once

#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>

// Frame loops over raw PCM files of signed 16-bit little-endian samples, one or two channels
// interleaved. Each reads the input with buffered I/O frame by frame, so memory use does not
// depend on the file's length. The output lines up with the input to the sample and has its
// length: the processor's own delay is taken off the front, and its end is flushed with silence
// so the last samples come out too. All return false when a file cannot be opened or created or
// the processor cannot be made, and when a read or a write fails on the way (reported on the
// error stream). A loop given error tells it why its output could not be written, as a tool would
// say it (writeFailureText), so the system's reason (a full disk) reaches the user.

// Told now and then, from the loop's thread, which share of the input (0 to 1) is done; its
// answer false stops the loop, which then returns false.
using DenoiseProgress = std::function<bool(double done)>;

// Where a loop that is followed while it writes (PcmStream.h) tells how far it has written.
class WrittenFrames;

// rnnoise works on 48 kHz audio in frames of 480 samples and gives each sample out two frames
// after it took it in.
constexpr int RnnoiseRate = 48000;
constexpr int RnnoiseFrame = 480;
constexpr int RnnoiseDelayFrames = 2;
constexpr int MaxDenoiseChannels = 2;

// rnnoise on 48 kHz audio of the given channels, with a denoiser of its own for each channel, on
// the calling thread (RnnoiseSegments spreads a long recording over several).
// With written, the output is followed as it is written.
bool rnnoiseDenoisePcm(const QString &inputPath, const QString &outputPath, int channels,
    const DenoiseProgress &progress = {}, WrittenFrames *written = nullptr,
    QString *error = nullptr);
inline bool rnnoiseDenoisePcm(
    const QString &inputPath, const QString &outputPath, const DenoiseProgress &progress = {})
{
    return rnnoiseDenoisePcm(inputPath, outputPath, 1, progress);
}

// 20 ms frames: the finer frequency resolution keeps more of music's weak upper harmonics and
// takes out more noise than 10 ms frames do.
constexpr int SpeexFramesPerSecond = 50;
// Long enough for the preprocessor's noise estimate to find the noise floor.
constexpr int SpeexSettleSeconds = 2;

// The speexdsp preprocessor in 20 ms frames at the given rate, with a state of its own for each
// channel. The states first settle on the start of the audio (that output is thrown away): a
// fresh state has no noise estimate yet and would let its first second through half-processed.
bool speexdspDenoisePcm(const QString &inputPath, const QString &outputPath, int sampleRate = 16000,
    int channels = 1, const DenoiseProgress &progress = {}, WrittenFrames *written = nullptr,
    QString *error = nullptr);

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
