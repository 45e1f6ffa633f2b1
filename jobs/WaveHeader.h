#pragma once

#include <QtGlobal>

class QIODevice;

// The format of a RIFF WAVE file, read from its chunks: enough to hand the file on without asking
// a prober.
struct WaveHeader
{
    bool valid = false;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;

    // From the device's start; a file that is not a WAVE file, or whose format chunk cannot be
    // found within the first few chunks, gives an invalid header.
    static WaveHeader read(QIODevice &device);
};
