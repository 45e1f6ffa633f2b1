#include "media/WavHeader.h"

#include <QFile>
#include <QtEndian>

#include <climits>

namespace {

// ffprobe reads at most this much of the sample data to decide whether 16-bit PCM really is
// PCM (32 packets of 4 KiB); the same span is looked at here for the marks of coded streams.
constexpr qint64 kLookedAtData = 128 * 1024;
// A real file has a handful of chunks; a walk longer than this is left to ffprobe.
constexpr int kMostChunks = 256;
constexpr int kMostChannels = 8;

constexpr quint16 kIntegerPcm = 0x0001;
constexpr quint16 kFloatPcm = 0x0003;
constexpr quint16 kExtensible = 0xFFFE;

quint16 le16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 le32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

bool isTag(const char *at, const char (&tag)[5])
{
    return memcmp(at, tag, 4) == 0;
}

struct SampleFormat
{
    quint16 tag = 0;
    int channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    int bits = 0;
    QString codecName;
};

// ffmpeg's names for the PCM layouts; empty for anything else.
QString pcmCodec(quint16 tag, int bits)
{
    if (tag == kIntegerPcm) {
        switch (bits) {
        case 8:
            return QStringLiteral("pcm_u8");
        case 16:
            return QStringLiteral("pcm_s16le");
        case 24:
            return QStringLiteral("pcm_s24le");
        case 32:
            return QStringLiteral("pcm_s32le");
        }
    } else if (tag == kFloatPcm) {
        if (bits == 32)
            return QStringLiteral("pcm_f32le");
        if (bits == 64)
            return QStringLiteral("pcm_f64le");
    }
    return QString();
}

// The 'fmt ' chunk, when it describes plain PCM with nothing ffmpeg would read more into (extra
// codec bytes, valid bits narrower than the container, a channel mask at odds with the count).
std::optional<SampleFormat> readFormat(const QByteArray &chunk)
{
    if (chunk.size() < 16)
        return std::nullopt;
    const char *at = chunk.constData();
    SampleFormat format;
    format.tag = le16(at);
    format.channels = le16(at + 2);
    format.sampleRate = le32(at + 4);
    format.byteRate = le32(at + 8);
    const int blockAlign = le16(at + 12);
    format.bits = le16(at + 14);
    const int extraBytes = chunk.size() >= 18 ? qMin(int(le16(at + 16)), chunk.size() - 18) : 0;
    if (format.tag == kExtensible) {
        static const char kSubtypeTail[] = "\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
        if (chunk.size() != 40 || extraBytes != 22 || memcmp(at + 28, kSubtypeTail, 12) != 0)
            return std::nullopt;
        const int validBits = le16(at + 18);
        const quint32 channelMask = le32(at + 20);
        if ((validBits != 0 && validBits != format.bits)
            || (channelMask != 0 && int(qPopulationCount(channelMask)) != format.channels))
            return std::nullopt;
        const quint32 subtype = le32(at + 24);
        if (subtype > 0xFFFF)
            return std::nullopt;
        format.tag = quint16(subtype);
    } else if (extraBytes != 0) {
        return std::nullopt;
    }
    format.codecName = pcmCodec(format.tag, format.bits);
    const bool consistent = format.channels >= 1 && format.channels <= kMostChannels
        && format.sampleRate > 0 && format.sampleRate <= quint32(INT_MAX)
        && blockAlign == format.channels * format.bits / 8
        && quint64(format.byteRate) == quint64(format.sampleRate) * quint64(blockAlign)
        && quint64(format.byteRate) * 8 <= quint64(INT_MAX);
    if (format.codecName.isEmpty() || !consistent)
        return std::nullopt;
    return format;
}

bool holdsAnyOf(const QByteArray &bytes, std::initializer_list<const char *> marks)
{
    for (const char *mark : marks) {
        if (bytes.contains(QByteArray::fromRawData(mark, 4)))
            return true;
    }
    return false;
}

// Whether a coded stream (IEC 61937 bursts, DTS, AC-3, MPEG audio, AAC, TrueHD) may be carried
// as integer PCM here, which ffprobe would name instead. The four-byte sync words are looked for
// anywhere; the two-byte ones, which plain 16-bit samples hold all the time, only where ffmpeg
// looks for a stream's first frame: at the very start and after leading silence.
bool mayCarryCodedStream(const QByteArray &data, int bits)
{
    if (holdsAnyOf(data,
            { "\x72\xF8\x1F\x4E", "\xF8\x72\x4E\x1F", "\x7F\xFE\x80\x01", "\xFE\x7F\x01\x80",
                "\x1F\xFF\xE8\x00", "\xFF\x1F\x00\xE8", "\x64\x58\x20\x25", "\xF8\x72\x6F\xBA",
                "\xF8\x72\x6F\xBB", "\x72\xF8\xBA\x6F", "\x72\xF8\xBB\x6F" }))
        return true;
    if (bits != 16)
        return false;
    const auto startsFrame = [&data](int at) {
        if (at + 1 >= data.size())
            return false;
        const quint8 first = quint8(data.at(at));
        const quint8 second = quint8(data.at(at + 1));
        return (first == 0x0B && second == 0x77) || (first == 0x77 && second == 0x0B)
            || ((first == 0xFF || first == 0x56) && (second & 0xE0) == 0xE0);
    };
    int firstSound = 0;
    while (firstSound < data.size() && data.at(firstSound) == 0)
        ++firstSound;
    return startsFrame(0) || startsFrame(firstSound);
}

} // namespace

namespace WavHeader {

std::optional<MediaInfo> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return read(file);
}

std::optional<MediaInfo> read(QIODevice &device)
{
    const qint64 fileSize = device.size();
    const QByteArray top = device.read(12);
    if (top.size() != 12 || !isTag(top.constData(), "RIFF") || !isTag(top.constData() + 8, "WAVE"))
        return std::nullopt;

    // ffmpeg walks every chunk up to the end of the file, chunks after the samples included,
    // and pads each to an even offset.
    std::optional<SampleFormat> format;
    qint64 dataAt = -1;
    qint64 dataSize = 0;
    qint64 at = 12;
    for (int chunks = 0;; ++chunks) {
        if (chunks == kMostChunks || !device.seek(at))
            return std::nullopt;
        const QByteArray head = device.read(8);
        if (head.size() < 8)
            break;
        const char *tag = head.constData();
        const quint32 size = le32(tag + 4);
        const qint64 next = at + 8 + size;
        if (isTag(tag, "fmt ")) {
            if (format || dataAt >= 0 || size > 64)
                return std::nullopt;
            format = readFormat(device.read(size));
            if (!format)
                return std::nullopt;
        } else if (isTag(tag, "data")) {
            // A length of zero or all ones leaves the length to guessing.
            if (!format || dataAt >= 0 || size == 0 || size == 0xFFFFFFFF)
                return std::nullopt;
            dataAt = at + 8;
            dataSize = size;
        } else if (isTag(tag, "LIST")) {
            // ffprobe refuses a file with a list too short to name its kind.
            if (size < 4)
                return std::nullopt;
        } else if (isTag(tag, "bext") || isTag(tag, "id3 ") || isTag(tag, "ID3 ")
            || isTag(tag, "SMV0") || isTag(tag, "XMA2")) {
            // Read further by ffmpeg: a picture, video or codec of their own, or a refusal.
            return std::nullopt;
        }
        if (next >= fileSize)
            break;
        at = next + (next & 1);
    }
    if (!format || dataAt < 0 || dataAt + dataSize > fileSize)
        return std::nullopt;

    if (format->tag == kIntegerPcm) {
        device.seek(dataAt);
        const QByteArray data = device.read(qMin(dataSize, kLookedAtData));
        if (data.size() != qMin(dataSize, kLookedAtData) || mayCarryCodedStream(data, format->bits))
            return std::nullopt;
    }

    // ffprobe tells the length in whole microseconds, rounded to the nearest.
    const quint64 samples = quint64(dataSize) * 8 / quint64(format->channels * format->bits);
    // Without a whole sample ffprobe guesses a length from the bit rate.
    if (samples == 0)
        return std::nullopt;
    const quint64 micros = (samples * 1000000 + format->sampleRate / 2) / format->sampleRate;
    MediaInfo info;
    info.format.duration = double(micros) / 1e6;
    info.format.size = fileSize <= INT_MAX ? int(fileSize) : 0;
    info.audio.hasAudio = true;
    info.audio.sampleRate = int(format->sampleRate);
    info.audio.bitRate = int(format->byteRate * 8);
    info.audio.channels = format->channels;
    info.audio.codecName = format->codecName;
    return info;
}

} // namespace WavHeader
