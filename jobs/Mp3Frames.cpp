/*
 * Reads MPEG layer III frame headers and reads or rewrites the Info frame at the front of a
 * stream. readHeader() is the base: it turns four bytes into version, channels, sample rate and
 * frame length, and the other functions that take stream bytes rely on it to reject foreign data.
 * decodedSamples() and rewriteInfoFrame() then find the encoder's tag by the same walk: past the
 * side information, past the optional fields that the flags announce. All numbers in the Info
 * frame are big-endian.
 */
#include "jobs/Mp3Frames.h"

#include <vector>

namespace mp3frames {

namespace {

// Kilobits per second by bitrate index, for MPEG-1 and for MPEG-2 and 2.5 layer III.
constexpr int Mpeg1Rates[16]
    = { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0 };
// The zeros at both ends of the two tables mark indexes that give no usable rate; readHeader()
// rejects them, which also keeps the frame length from being computed as nothing but padding.
constexpr int Mpeg2Rates[16] = { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0 };
// The MPEG-1 rates; the other versions use a half or a quarter of them.
constexpr int SampleRates[3] = { 44100, 48000, 32000 };

// Flag bits telling which optional fields follow the flags. Those present stand in this order
// without gaps, so the place of each, and of the tag after them, depends on the flags.
constexpr int XingFrames = 0x1;
constexpr int XingBytes = 0x2;
constexpr int XingToc = 0x4;
constexpr int XingQuality = 0x8;
constexpr int TocSize = 100;
// The encoder's tag after the Info fields: version text (9), revision (1), low pass (1), peak
// (4), two gains (2 + 2), flags (1), bitrate (1), priming and padding (3), misc (1), gain (1),
// preset (2), music length (4), music CRC (2), tag CRC (2).
constexpr int TagDelays = 21;
constexpr int TagMusicLength = 28;
constexpr int TagMusicCrc = 32;
constexpr int TagCrc = 34;
constexpr int TagSize = 36;
// The tag's CRC covers this much of the frame from its start, its own field counted as zero.
constexpr int TagCrcCovers = 190;

struct Header
{
    bool mpeg1 = false;
    bool mono = false;
    int rate = 0;
};

// Needs four readable bytes at h. On false, header and length are left untouched.
bool readHeader(const uchar *h, Header *header, int *length)
{
    // Sync, then layer III.
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0 || (h[1] & 0x06) != 0x02)
        return false;
    const int version = (h[1] >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int rateIndex = (h[2] >> 2) & 3;
    const int bitrateIndex = h[2] >> 4;
    // Version 1 and rate index 3 are reserved values; the latter would also read past the end of
    // SampleRates.
    if (version == 1 || rateIndex == 3)
        return false;
    const bool mpeg1 = version == 3;
    const int kbps = (mpeg1 ? Mpeg1Rates : Mpeg2Rates)[bitrateIndex];
    if (kbps == 0)
        return false;
    // Index 0 gives 44100 for MPEG-1, 22050 for MPEG-2 and 11025 for MPEG-2.5.
    const int rate = SampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    // The length counts the header and is rounded down before the padding byte is added: 128
    // kbit/s at 44100 Hz gives 144 * 128000 / 44100 = 417, or 418 with padding.
    const int padding = (h[2] >> 1) & 1;
    *length = (mpeg1 ? 144 : 72) * kbps * 1000 / rate + padding;
    header->mpeg1 = mpeg1;
    // Mode 3 is the single-channel one; the other three all carry two channels.
    header->mono = (h[3] >> 6) == 3;
    header->rate = rate;
    return true;
}

} // namespace

int frameLength(const char *data)
{
    Header header;
    int length = 0;
    return readHeader(reinterpret_cast<const uchar *>(data), &header, &length) ? length : 0;
}

bool streamFormat(const QByteArray &bytes, int *sampleRate, int *channels)
{
    Header header;
    int length = 0;
    if (bytes.size() < HeaderBytes
        || !readHeader(reinterpret_cast<const uchar *>(bytes.constData()), &header, &length))
        return false;
    *sampleRate = header.rate;
    *channels = header.mono ? 1 : 2;
    return true;
}

int samplesPerFrame(int sampleRate)
{
    // The rate alone tells the version: MPEG-1 starts at 32000, while the highest MPEG-2 rate is
    // 24000.
    return sampleRate >= 32000 ? 1152 : 576;
}

// Passing the result of one call as crc to the next continues the sum, so audio can be summed
// piece by piece.
quint16 crc16(quint16 crc, const char *data, qint64 size)
{
    for (qint64 i = 0; i < size; ++i) {
        crc ^= uchar(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xa001) : quint16(crc >> 1);
    }
    return crc;
}

qint64 decodedSamples(const QByteArray &bytes)
{
    Header header;
    int length = 0;
    if (bytes.size() < HeaderBytes
        || !readHeader(reinterpret_cast<const uchar *>(bytes.constData()), &header, &length)
        || length > bytes.size())
        return -1;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    const auto get = [b](int at, int count) {
        quint32 value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | b[at + i];
        return value;
    };
    // For MPEG-1 stereo the Info mark is at byte 4 + 32 = 36, for MPEG-1 mono at 4 + 17 = 21.
    const int sideInfo = header.mpeg1 ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
    int at = HeaderBytes + sideInfo;
    // Twelve bytes are the mark, the flags and the frame count, which this function cannot do
    // without.
    if (at + 12 > length
        || (bytes.mid(at, 4) != QByteArrayLiteral("Info")
            && bytes.mid(at, 4) != QByteArrayLiteral("Xing")))
        return -1;
    const quint32 flags = get(at + 4, 4);
    if (!(flags & XingFrames))
        return -1;
    const qint64 frames = get(at + 8, 4);
    at += 8;
    // With all four fields present the tag starts 112 bytes after the flags: at 44 + 112 = 156 for
    // MPEG-1 stereo.
    const int tag = at + ((flags & XingFrames) ? 4 : 0) + ((flags & XingBytes) ? 4 : 0)
        + ((flags & XingToc) ? TocSize : 0) + ((flags & XingQuality) ? 4 : 0);
    if (tag + TagSize > length)
        return -1;
    // Three bytes hold two 12-bit numbers, priming above padding. 100 MPEG-1 frames with 576 and
    // 1104 give 115200 - 1680 = 113520 samples.
    const quint32 delays = get(tag + TagDelays, 3);
    return frames * (header.mpeg1 ? 1152 : 576) - (delays >> 12) - (delays & 0xfff);
}

bool rewriteInfoFrame(
    QByteArray &frame, qint64 audioFrames, qint64 audioBytes, qint64 samples, quint16 audioCrc)
{
    Header header;
    int length = 0;
    if (frame.size() < HeaderBytes
        || !readHeader(reinterpret_cast<const uchar *>(frame.constData()), &header, &length)
        || length != frame.size())
        return false;
    // All changes go into this copy, and frame is assigned only at the end, so each return of
    // false leaves it as it was.
    std::vector<uchar> bytes(frame.begin(), frame.end());
    const auto get = [&bytes](int at, int count) {
        quint32 value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | bytes[size_t(at + i)];
        return value;
    };
    const auto put = [&bytes](int at, int count, quint32 value) {
        for (int i = count - 1; i >= 0; --i, value >>= 8)
            bytes[size_t(at + i)] = uchar(value);
    };
    // The Info fields follow the side information, whose size depends on the version and the
    // channels.
    const int sideInfo = header.mpeg1 ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
    int at = HeaderBytes + sideInfo;
    // Only the mark and the flags are required here, since a missing frame count is simply not
    // written.
    if (at + 8 > frame.size()
        || (frame.mid(at, 4) != QByteArrayLiteral("Info")
            && frame.mid(at, 4) != QByteArrayLiteral("Xing")))
        return false;
    const quint32 flags = get(at + 4, 4);
    at += 8;
    const int fields = ((flags & XingFrames) ? 4 : 0) + ((flags & XingBytes) ? 4 : 0)
        + ((flags & XingToc) ? TocSize : 0) + ((flags & XingQuality) ? 4 : 0);
    const int tag = at + fields;
    if (tag + TagSize > frame.size())
        return false;
    const int spf = header.mpeg1 ? 1152 : 576;
    // The priming is kept from the encoder and the padding takes up the rest: 100 frames of 1152,
    // priming 576 and 113520 samples leave 1104.
    const qint64 priming = get(tag + TagDelays, 3) >> 12;
    const qint64 padding = audioFrames * spf - priming - samples;
    // The padding has 12 bits; a larger value would spill into the priming next to it.
    if (padding < 0 || padding > 4095)
        return false;
    // The byte counts written below include the Info frame itself.
    const qint64 fileBytes = frame.size() + audioBytes;
    if (flags & XingFrames) {
        put(at, 4, quint32(audioFrames));
        at += 4;
    }
    if (flags & XingBytes) {
        put(at, 4, quint32(fileBytes));
        at += 4;
    }
    if (flags & XingToc) {
        // Frames are of (nearly) one size: the share of the file before each hundredth of the
        // audio, in 256ths.
        for (int i = 0; i < TocSize; ++i) {
            // With a frame of 417 bytes and 41700 bytes of audio, entry 50 is (417 + 20850) * 256
            // / 42117 = 129.
            const qint64 before = frame.size() + audioBytes * i / TocSize;
            bytes[size_t(at + i)]
                = uchar(qMin<qint64>(255, before * 256 / qMax<qint64>(1, fileBytes)));
        }
    }
    put(tag + TagDelays, 3, quint32(priming << 12 | padding));
    put(tag + TagMusicLength, 4, quint32(fileBytes));
    put(tag + TagMusicCrc, 2, audioCrc);
    // In shorter layouts the CRC field lies within the bytes summed, at 175 for MPEG-1 mono with
    // all fields, so it must be zero first. The sum comes last because it covers the fields
    // written above.
    put(tag + TagCrc, 2, 0);
    const quint16 tagCrc = crc16(
        0, reinterpret_cast<const char *>(bytes.data()), qMin(TagCrcCovers, int(bytes.size())));
    put(tag + TagCrc, 2, tagCrc);
    frame = QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
    return true;
}

} // namespace mp3frames
