#include "jobs/WaveHeader.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

namespace {

// Chunks looked at before the format and data chunks: writers put them first or after a few
// small ones.
constexpr int MaxChunks = 16;
// Writers that stream leave the data chunk's size at its largest until they know it: no length.
constexpr quint32 UnknownSize = 0xFFFFFFFFu;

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
            if (!header.valid || !device.seek(device.pos() - 16))
                return header;
        } else if (chunk.startsWith("data") && header.valid) {
            if (size != UnknownSize)
                header.dataBytes = size;
            return header;
        }
        // Chunks are padded to an even size.
        if (!device.seek(device.pos() + size + (size & 1)))
            return header;
    }
    return header;
}

double WaveHeader::promisedSeconds(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const WaveHeader header = read(file);
    const qint64 frameBytes = qint64(header.channels) * ((header.bitsPerSample + 7) / 8);
    if (!header.valid || header.dataBytes <= 0 || frameBytes <= 0)
        return 0;
    return double(header.dataBytes / frameBytes) / header.sampleRate;
}
