#pragma once

#include <QtGlobal>

class QIODevice;
class QString;

// The format of a RIFF WAVE file, read from its chunks: enough to hand the file on without asking
// a prober.
struct WaveHeader
{
    bool valid = false;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    // What the data chunk says it holds, which a file cut short does not; -1 when no data chunk
    // was found.
    qint64 dataBytes = -1;

    // From the device's start; a file that is not a WAVE file, or whose format chunk cannot be
    // found within the first few chunks, gives an invalid header.
    static WaveHeader read(QIODevice &device);
    // The length the header of the file at path promises, in seconds; 0 for a file that is not
    // a WAVE file or whose header tells no length.
    static double promisedSeconds(const QString &path);
};
