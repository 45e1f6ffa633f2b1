#include "jobs/WaveHeader.h"

#include <QIODevice>
#include <QtEndian>

namespace {

// Chunks looked at before the format chunk: writers put it first or after a few small ones.
constexpr int MaxChunks = 16;

} // namespace

WaveHeader WaveHeader::read(QIODevice &device)
{
    WaveHeader header;
    if (!device.seek(0))
        return header;
    const QByteArray riff = device.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return header;
    for (int i = 0; i < MaxChunks; ++i) {
        const QByteArray chunk = device.read(8);
        if (chunk.size() != 8)
            return header;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = device.read(16);
            if (size < 16 || format.size() != 16)
                return header;
            header.channels = qFromLittleEndian<quint16>(format.constData() + 2);
            header.sampleRate = int(qFromLittleEndian<quint32>(format.constData() + 4));
            header.bitsPerSample = qFromLittleEndian<quint16>(format.constData() + 14);
            header.valid = header.channels > 0 && header.sampleRate > 0;
            return header;
        }
        // Chunks are padded to an even size.
        if (!device.seek(device.pos() + size + (size & 1)))
            return header;
    }
    return header;
}
