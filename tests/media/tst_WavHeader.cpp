/*
 * Holds WavHeader::read() to what FFProbe reports for the same file, and requires it to return
 * nothing for files it must leave to ffprobe. A row gives either arguments for ffmpeg or the bytes
 * of a file; the test makes the file in a shared temporary folder, named after the row, and then
 * reads it. The small builders below put RIFF files together from chunks, so that a row can bend a
 * single detail of an otherwise regular file.
 */
#include "media/FFProbe.h"
#include "media/WavHeader.h"

#include "tests/support/MediaFactory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using testsupport::MediaFactory;

namespace {

// RIFF numbers are little-endian, so the bytes are laid out explicitly and do not depend on the
// machine running the test.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Writes a tag of exactly four characters, a length and the payload. The default size is a marker
// for "use the payload's own length"; other values are written as given, so a row can state a
// false length, but not 0xFFFFFFFE itself.
QByteArray chunk(const char *tag, const QByteArray &payload, quint32 size = 0xFFFFFFFE)
{
    QByteArray bytes = QByteArray(tag, 4) + le32(size == 0xFFFFFFFE ? payload.size() : size);
    bytes += payload;
    // RIFF chunks start at even offsets. The pad byte is not counted in the length: "abc" is
    // stated as 3 and takes 4 bytes.
    if (payload.size() & 1)
        bytes += '\0';
    return bytes;
}

// The outer length counts what follows it, the 4 bytes of "WAVE" and the chunks, but not the 8
// bytes of "RIFF" and the length itself.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray fmt(quint16 tag, int channels, int rate, int bits)
{
    // Bytes per frame across all channels: 2 channels of 16 bits give 4, and at 44100 Hz a byte
    // rate of 176400.
    const int block = channels * bits / 8;
    return le16(tag) + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * block))
        + le16(quint16(block)) + le16(quint16(bits));
}

// The extensible form: valid bits, channel mask, and the subtype GUID of the format tag.
QByteArray extensibleFmt(quint16 tag, int channels, int rate, int bits, int validBits, quint32 mask)
{
    // The first 14 bytes end just before the bit depth, which is written again ahead of the
    // extension. The 22 announced bytes are 2 of valid bits, 4 of mask and 16 of GUID, whose first
    // 4 carry the tag. The literal contains zero bytes, so its length of 12 has to be given.
    return fmt(0xFFFE, channels, rate, bits).left(14) + le16(quint16(bits)) + le16(22)
        + le16(quint16(validBits)) + le32(mask) + le32(tag)
        + QByteArray("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
}

// 16-bit stereo samples of a quiet saw: no sync word of any coded stream in them.
QByteArray quietSamples(int frames)
{
    QByteArray bytes;
    for (int i = 0; i < frames; ++i) {
        // Values run from 100 to 299 and start over, the same in both channels. A frame takes 4
        // bytes, so 4410 frames make 17640 bytes, a tenth of a second at 44100 Hz.
        const QByteArray sample = le16(quint16(100 + (i % 200)));
        bytes += sample + sample;
    }
    return bytes;
}

} // namespace

class tst_WavHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void agreesWithFfprobe_data();
    void agreesWithFfprobe();
    void leavesTheRestToFfprobe_data();
    void leavesTheRestToFfprobe();

private:
    QString write(const QByteArray &bytes)
    {
        // The row's name becomes the file name, so it must be valid as one, and a name used twice
        // would overwrite the earlier file.
        const QString path = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".wav"));
        QFile file(path);
        // A failed open or a short write gives a null string, which the callers catch with
        // isEmpty(). On success the file is closed as it goes out of scope, before anything reads
        // it.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }
    QTemporaryDir m_dir;
};

// Files made by ffmpeg, or written here byte by byte (ffmpegArgs empty).
void tst_WavHeader::agreesWithFfprobe_data()
{
    QTest::addColumn<QStringList>("ffmpegArgs");
    QTest::addColumn<QByteArray>("bytes");

    const QString sine = QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2");
    // Adds a row for ffmpeg to make; the extra options go after the codec, and the test appends
    // the output path last.
    const auto made = [&](const char *name, const QString &rate, const QString &seconds,
                          int channels, const QString &codec, const QStringList &more = {}) {
        QTest::newRow(name) << (QStringList { "-f", "lavfi", "-i", sine.arg(rate, seconds), "-ac",
                                    QString::number(channels), "-c:a", codec }
            + more) << QByteArray();
    };
    made("unsigned 8-bit mono", "8000", "0.5", 1, "pcm_u8");
    made("16-bit stereo, as the folder holds", "44100", "0.5", 2, "pcm_s16le");
    // 1.0000227 s at 44100 Hz is about 44101 samples, one more than a full second, so a duration
    // rounded to milliseconds would show up as different.
    made("16-bit, a length of no whole millisecond", "44100", "1.0000227", 2, "pcm_s16le");
    made("16-bit at 96 kHz, written extensible", "96000", "0.3", 2, "pcm_s16le");
    made("24-bit, written extensible", "48000", "0.7", 2, "pcm_s24le");
    made("32-bit integer", "22050", "0.25", 1, "pcm_s32le");
    made("32-bit float with a fact chunk", "44100", "0.5", 2, "pcm_f32le");
    made("64-bit float", "32000", "0.2", 1, "pcm_f64le");
    made("six channels with a channel mask", "48000", "0.4", 6, "pcm_s16le");
    made("without the encoder's list", "44100", "0.5", 2, "pcm_s16le",
        { "-fflags", "+bitexact", "-flags:a", "+bitexact" });

    const QByteArray samples = quietSamples(4410);
    // "abc" and "x" have odd lengths, so a reader that forgot the pad byte would look for the next
    // chunk one byte too early.
    QTest::newRow("odd chunks before and after the samples")
        << QStringList()
        << riff(chunk("JUNK", "abc") + chunk("fmt ", fmt(1, 2, 44100, 16)) + chunk("data", samples)
               + chunk("cue ", "x") + chunk("LIST", "INFO"));
    QTest::newRow("a format chunk with an empty extension")
        << QStringList()
        << riff(chunk("fmt ", fmt(1, 2, 44100, 16) + le16(0)) + chunk("data", samples));
    // The two extra bytes are half of a 4-byte frame: 17642 bytes hold 4410 whole frames and a
    // remainder.
    QTest::newRow("data that ends short of a whole frame")
        << QStringList()
        << riff(chunk("fmt ", fmt(1, 2, 44100, 16)) + chunk("data", samples + "ab"));
    // Mask 3 has two bits set, matching the two channels, and all 16 bits are valid.
    QTest::newRow("extensible with valid bits and mask")
        << QStringList()
        << riff(chunk("fmt ", extensibleFmt(1, 2, 44100, 16, 16, 3)) + chunk("data", samples));
    QTest::newRow("silence before the sound")
        << QStringList()
        << riff(chunk("fmt ", fmt(1, 2, 44100, 16))
               + chunk("data", QByteArray(20000, '\0') + samples));
}

void tst_WavHeader::agreesWithFfprobe()
{
    QFETCH(QStringList, ffmpegArgs);
    QFETCH(QByteArray, bytes);
    QString path;
    if (ffmpegArgs.isEmpty()) {
        path = write(bytes);
        QVERIFY(!path.isEmpty());
    } else {
        path = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".wav"));
        QVERIFY(MediaFactory::runFfmpeg(ffmpegArgs << path));
    }

    FFProbe probe;
    QVERIFY(probe.probe(path, 30000));
    const MediaInfo told = probe.getMediaInfo();
    const std::optional<MediaInfo> read = WavHeader::read(path);
    QVERIFY(read.has_value());
    // Duration, start and size need their own checks, because MediaInfo's == ignores them. The
    // other fields are compared singly so that a failure names the field, and the final == covers
    // the whole record.
    QCOMPARE(read->format.duration, told.format.duration);
    QCOMPARE(read->format.start, told.format.start);
    QCOMPARE(read->format.size, told.format.size);
    QCOMPARE(read->audio.hasAudio, told.audio.hasAudio);
    QCOMPARE(read->audio.codecName, told.audio.codecName);
    QCOMPARE(read->audio.sampleRate, told.audio.sampleRate);
    QCOMPARE(read->audio.bitRate, told.audio.bitRate);
    QCOMPARE(read->audio.channels, told.audio.channels);
    QCOMPARE(read->video.hasVideo, told.video.hasVideo);
    QCOMPARE(read->video.bitRate, told.video.bitRate);
    QVERIFY(*read == told);
}

// What the header cannot settle, or what ffprobe reads differently or refuses.
void tst_WavHeader::leavesTheRestToFfprobe_data()
{
    QTest::addColumn<QStringList>("ffmpegArgs");
    QTest::addColumn<QByteArray>("bytes");

    const QStringList tone { "-f", "lavfi", "-i", "sine=frequency=440:duration=0.5", "-ac", "2" };
    QTest::newRow("mu-law") << (tone + QStringList { "-c:a", "pcm_mulaw" }) << QByteArray();
    QTest::newRow("ADPCM") << (tone + QStringList { "-c:a", "adpcm_ms" }) << QByteArray();
    QTest::newRow("RF64") << (tone + QStringList { "-rf64", "always" }) << QByteArray();
    QTest::newRow("broadcast extension")
        << (tone + QStringList { "-write_bext", "1" }) << QByteArray();
    // The explicit format overrides the one ffmpeg would choose from the .wav ending of the output
    // path.
    QTest::newRow("mp3 named .wav") << (tone + QStringList { "-f", "mp3" }) << QByteArray();

    // The regular parts shared by the rows below; together they make a file of the kind the other
    // test expects to be read, so a refusal comes from the one thing a row changes.
    const QByteArray format = chunk("fmt ", fmt(1, 2, 44100, 16));
    const QByteArray samples = quietSamples(4410);
    const auto made = [](const char *name, const QByteArray &bytes) {
        QTest::newRow(name) << QStringList() << bytes;
    };
    // Swaps just the first four bytes; the lengths behind them stay little-endian.
    made("not RIFF", "RIFX" + riff(format + chunk("data", samples)).mid(4));
    // The chunk claims 35280 bytes where 17640 follow.
    made("samples the file does not hold",
        riff(format + chunk("data", samples, quint32(samples.size() * 2))));
    made("no length for the samples", riff(format + chunk("data", samples, 0)));
    // This value is not the builder's marker, so it reaches the file as it stands.
    made("the longest length", riff(format + chunk("data", samples, 0xFFFFFFFF)));
    // A frame here takes 4 bytes and the chunk holds one.
    made("less than one sample", riff(format + chunk("data", "a")));
    made("samples before their format", riff(chunk("data", samples) + format));
    made("two format chunks", riff(format + format + chunk("data", samples)));
    made("no samples", riff(format));
    // A LIST chunk begins with a four-character kind, and two bytes cannot hold it.
    made("a list too short to name its kind",
        riff(format + chunk("LIST", "ab") + chunk("data", samples)));
    made("an ID3 tag", riff(format + chunk("data", samples) + chunk("id3 ", "ID3")));
    made("24 valid bits in 32",
        riff(chunk("fmt ", extensibleFmt(1, 2, 44100, 32, 24, 3)) + chunk("data", samples)));
    // Mask 7 names three speakers for two channels.
    made("a channel mask for other channels",
        riff(chunk("fmt ", extensibleFmt(1, 2, 44100, 16, 16, 7)) + chunk("data", samples)));
    // The extension holds 2 bytes here, unlike the empty one that the other test expects to be
    // read.
    made("a format with extra codec bytes",
        riff(chunk("fmt ", fmt(1, 2, 44100, 32) + le16(2) + le16(1)) + chunk("data", samples)));
    QByteArray badRate = fmt(1, 2, 44100, 16);
    // The byte rate sits at offset 8, after the tag (2), the channels (2) and the sample rate (4).
    // 1000 replaces the 176400 that the layout gives.
    qToLittleEndian(quint32(1000), badRate.data() + 8);
    made("a byte rate at odds with the layout",
        riff(chunk("fmt ", badRate) + chunk("data", samples)));
    // Four bytes are replaced at offset 800, a frame boundary, so the length of the data stays the
    // same.
    made("IEC 61937 bursts in the samples",
        riff(format + chunk("data", samples.left(800) + "\x72\xF8\x1F\x4E" + samples.mid(804))));
    // The marker contains a zero byte, so its length is passed; a plain literal would end there.
    made("DTS in the samples",
        riff(format + chunk("data", QByteArray("\xFF\x1F\x00\xE8", 4) + samples)));
    // 64 zero bytes are 16 silent frames, so looking at the very start of the samples is not
    // enough to find the frame header.
    made("an MPEG audio frame after silence",
        riff(format + chunk("data", QByteArray(64, '\0') + "\xFF\xFB\x90\x64" + samples)));
    made("an AC-3 frame at the start", riff(format + chunk("data", "\x77\x0B\x12\x34" + samples)));
}

void tst_WavHeader::leavesTheRestToFfprobe()
{
    QFETCH(QStringList, ffmpegArgs);
    QFETCH(QByteArray, bytes);
    QString path;
    if (ffmpegArgs.isEmpty()) {
        path = write(bytes);
        QVERIFY(!path.isEmpty());
    } else {
        path = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".wav"));
        QVERIFY(MediaFactory::runFfmpeg(ffmpegArgs << path));
    }
    // An empty result is all that is asked for here; ffprobe is not run, as some of these files it
    // may refuse.
    QVERIFY(!WavHeader::read(path).has_value());
}

QTEST_GUILESS_MAIN(tst_WavHeader)
#include "tst_WavHeader.moc"
