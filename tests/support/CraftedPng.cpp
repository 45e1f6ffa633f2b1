#include "tests/support/CraftedPng.h"

namespace testsupport {

namespace {

quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(value >> shift));
}

int channelsOf(int colourType)
{
    switch (colourType) {
    case 2:
        return 3; // red, green, blue
    case 4:
        return 2; // grey and alpha
    case 6:
        return 4; // red, green, blue and alpha
    default:
        return 1; // grey, or a palette's index
    }
}

// Deflate's bits go out from the lowest of each byte up; a Huffman code, from its highest bit.
class BitWriter
{
public:
    void put(quint32 value, int bits)
    {
        m_pending |= quint64(value) << m_bits;
        m_bits += bits;
        while (m_bits >= 8) {
            m_out.append(char(m_pending & 0xff));
            m_pending >>= 8;
            m_bits -= 8;
        }
    }
    void putCode(quint32 code, int bits)
    {
        quint32 reversed = 0;
        for (int i = 0; i < bits; ++i)
            reversed |= ((code >> i) & 1u) << (bits - 1 - i);
        put(reversed, bits);
    }
    QByteArray finish()
    {
        if (m_bits > 0)
            m_out.append(char(m_pending & 0xff));
        m_pending = 0;
        m_bits = 0;
        return m_out;
    }
    void reserve(qint64 bytes) { m_out.reserve(int(bytes)); }

private:
    QByteArray m_out;
    quint64 m_pending = 0;
    int m_bits = 0;
};

} // namespace

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk;
    appendBigEndian(chunk, quint32(data.size()));
    const QByteArray body = QByteArray(type) + data;
    chunk += body;
    appendBigEndian(chunk, crc32Of(body));
    return chunk;
}

QByteArray zlibOfZeros(qint64 length)
{
    BitWriter bits;
    bits.reserve(length / 150 + 64);
    bits.put(0x0178, 16); // the zlib header (78 01), lowest byte first
    bits.put(1, 1); // the last block
    bits.put(1, 2); // of fixed codes
    const quint32 literalZero = 0x30; // 8 bits
    bits.putCode(literalZero, 8);
    qint64 left = length - 1;
    for (; left >= 258; left -= 258) {
        bits.putCode(0xc5, 8); // length 258
        bits.putCode(0, 5); // distance 1
    }
    for (; left > 0; --left)
        bits.putCode(literalZero, 8);
    bits.putCode(0, 7); // end of block
    QByteArray out = bits.finish();
    // Adler-32 of zeros: the sum stays 1, the sum of sums counts the bytes.
    appendBigEndian(out, quint32((length % 65521) << 16 | 1));
    return out;
}

qint64 CraftedPng::neededBytes() const
{
    const qint64 bitsPerPixel = qint64(depth) * channelsOf(colourType);
    const auto passBytes = [bitsPerPixel](qint64 columns, qint64 rows) {
        return columns > 0 && rows > 0 ? rows * (1 + (columns * bitsPerPixel + 7) / 8) : 0;
    };
    if (!interlaced)
        return passBytes(width, height);
    // Adam7's seven passes: where each starts, and its step, across and down.
    static const int passes[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 },
        { 2, 0, 4, 4 }, { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
    qint64 total = 0;
    for (const auto &pass : passes) {
        total += passBytes(
            (width - pass[0] + pass[2] - 1) / pass[2], (height - pass[1] + pass[3] - 1) / pass[3]);
    }
    return total;
}

QByteArray CraftedPng::bytes() const
{
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    header += char(depth);
    header += char(colourType);
    header += QByteArray(2, '\0'); // deflate, the one filter method
    header += char(interlaced ? 1 : 0);
    QByteArray png
        = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + chunksBeforePixels;
    const QByteArray data = zlibOfZeros(unpackedBytes < 0 ? neededBytes() : unpackedBytes);
    for (qint64 at = 0; at < data.size(); at += chunkBytes)
        png += pngChunk("IDAT", data.mid(int(at), chunkBytes));
    return png + pngChunk("IEND", QByteArray());
}

} // namespace testsupport
