#pragma once

#include <QByteArray>
#include <QtGlobal>

// What the listening copy needs to know of MPEG audio layer III streams to join pieces that
// were encoded apart into one file: where frames begin and end, and the encoder's "Info" frame
// at the front, which tells players how many frames there are and how many samples of priming
// and padding to cut off, so the decoded audio has exactly the length of what was encoded.
namespace mp3frames {

// The length in bytes of the frame whose header starts at data (at least 4 bytes); 0 when the
// bytes there are not a layer III frame header.
int frameLength(const char *data);

// What a frame header takes.
constexpr int HeaderBytes = 4;

// The sample rate and channels of the stream whose first frame header begins bytes; false when
// it does not begin with one.
bool streamFormat(const QByteArray &bytes, int *sampleRate, int *channels);

// Samples of one channel in one frame at the given rate: 1152 from 32 kHz up, 576 below.
int samplesPerFrame(int sampleRate);

// The CRC-16 (polynomial 0x8005, reflected) that the Info frame keeps of its own first bytes and
// of the audio after it.
quint16 crc16(quint16 crc, const char *data, qint64 size);

// The samples per channel that a stream whose Info frame begins bytes decodes to once the
// encoder's priming and padding are cut off; -1 when bytes do not begin with such a frame.
qint64 decodedSamples(const QByteArray &bytes);

// Rewrites the Info frame of a stream (as the encoder wrote it for a part of the stream) for the
// whole stream: audioFrames frames of audioBytes bytes after it, decoding to samples samples per
// channel once the encoder's priming is cut off, whose audio has the CRC audioCrc. False when
// the frame is not an Info frame with the encoder's tag; the frame is then left as it was.
bool rewriteInfoFrame(
    QByteArray &frame, qint64 audioFrames, qint64 audioBytes, qint64 samples, quint16 audioCrc);

} // namespace mp3frames
