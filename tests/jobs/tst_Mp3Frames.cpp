#include "jobs/ListeningCopy.h"

#include "tests/support/MediaFactory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;

namespace {

// An MP3 file as a player reads it, by this test's own reading of the format: its frames, and
// the fields of the Info frame at its front.
struct Mp3
{
    QByteArray bytes;
    // Where each frame begins, the Info frame first; the file's size last.
    QVector<int> starts;
    bool whole = false;
    quint32 frames = 0;
    quint32 fileBytes = 0;
    QByteArray toc;
    int priming = 0;
    int padding = 0;
    quint32 musicLength = 0;
    quint16 musicCrc = 0;
    quint16 tagCrc = 0;
    // Where the byte count, the table and the tag are.
    int bytesAt = 0;
    int tocAt = 0;
    int tagAt = 0;

    int audioFrames() const { return starts.size() - 2; }
    QByteArray infoFrame() const { return bytes.left(starts.value(1)); }
    QByteArray audio() const { return bytes.mid(starts.value(1)); }
};

quint32 bigEndian(const QByteArray &b, int at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | uchar(b[at + i]);
    return value;
}

Mp3 readMp3(const QString &path)
{
    Mp3 mp3;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return mp3;
    mp3.bytes = file.readAll();
    const QByteArray &b = mp3.bytes;
    static const int mpeg1[] = { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 };
    static const int mpeg2[] = { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 };
    static const int rates[] = { 44100, 48000, 32000 };
    bool mono = false;
    bool isMpeg1 = false;
    int at = 0;
    while (at + 4 <= b.size()) {
        const auto h = [&](int i) { return uchar(b[at + i]); };
        const int version = (h(1) >> 3) & 3;
        if (h(0) != 0xff || (h(1) & 0xe6) != 0xe2 || version == 1 || (h(2) >> 4) == 15
            || ((h(2) >> 2) & 3) == 3)
            return mp3;
        isMpeg1 = version == 3;
        mono = h(3) >> 6 == 3;
        const int rate = rates[(h(2) >> 2) & 3] / (isMpeg1 ? 1 : version == 2 ? 2 : 4);
        const int kbps = (isMpeg1 ? mpeg1 : mpeg2)[h(2) >> 4];
        mp3.starts << at;
        at += (isMpeg1 ? 144 : 72) * kbps * 1000 / rate + ((h(2) >> 1) & 1);
    }
    mp3.starts << at;
    mp3.whole = at == b.size() && mp3.starts.size() > 2;
    int info = 4 + (isMpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    if (!mp3.whole || b.mid(info, 4) != "Info" || bigEndian(b, info + 4, 4) != 0xf)
        return mp3;
    mp3.frames = bigEndian(b, info + 8, 4);
    mp3.bytesAt = info + 12;
    mp3.fileBytes = bigEndian(b, mp3.bytesAt, 4);
    mp3.tocAt = info + 16;
    mp3.toc = b.mid(mp3.tocAt, 100);
    // After the table, a quality field.
    const int tag = info + 120;
    mp3.tagAt = tag;
    const quint32 delays = bigEndian(b, tag + 21, 3);
    mp3.priming = int(delays >> 12);
    mp3.padding = int(delays & 0xfff);
    mp3.musicLength = bigEndian(b, tag + 28, 4);
    mp3.musicCrc = quint16(bigEndian(b, tag + 32, 2));
    mp3.tagCrc = quint16(bigEndian(b, tag + 34, 2));
    return mp3;
}

// CRC-16 with the polynomial 0x8005, bits reflected, from 0, as the Info frame's tag keeps it.
quint16 crc16(const QByteArray &data)
{
    quint16 crc = 0;
    for (const char c : data) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xa001) : quint16(crc >> 1);
    }
    return crc;
}

// Segments of a second; warm-ups longer than the recording, so every segment's denoisers run
// over all the audio before it and give the samples a single stream gives.
rnnoisesegments::Layout segmentsOfASecond()
{
    rnnoisesegments::Layout layout;
    layout.warmUpSeconds = 10;
    layout.minimumSegmentSeconds = 1;
    return layout;
}

} // namespace

// A listening copy joined from segments encoded apart is the file a whole encode of the same
// audio is: the same frames, and an Info frame that tells a player the same length, size and
// places, with the CRCs of what it holds.
class tst_Mp3Frames : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void joinedCopyIsTheWholeEncode_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        // Frames of one size.
        QTest::newRow("voice, mono") << false << 48000 << 1;
        QTest::newRow("voice, stereo") << false << 48000 << 2;
        // Frames of two sizes, one byte apart.
        QTest::newRow("music, 44.1 kHz mono") << true << 44100 << 1;
        QTest::newRow("music, 22.05 kHz stereo") << true << 22050 << 2;
        // Half-length frames, at the lowest rates' own header.
        QTest::newRow("music, 8 kHz mono") << true << 8000 << 1;
    }
    void joinedCopyIsTheWholeEncode()
    {
        QFETCH(bool, music);
        QFETCH(int, rate);
        QFETCH(int, channels);
        const QString name = QString("%1-%2-%3").arg(music).arg(rate).arg(channels);
        const QString source = m_dir.filePath(name + ".wav");
        const double seconds = 3;
        // A voiced sound of gliding pitch in syllables, over noise: both modes keep the voice, so
        // the frames hold sound that differs from one to the next.
        const QString voice = "0.15*(0.5+0.5*sin(8*PI*t))*(sin(280*PI*t+2*sin(6*PI*t))"
                              "+0.6*sin(560*PI*t+4*sin(6*PI*t))+0.4*sin(840*PI*t+6*sin(6*PI*t)))";
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
            QString("aevalsrc=%1:s=%2:d=%3").arg(voice).arg(rate).arg(seconds), "-f", "lavfi", "-i",
            QString("anoisesrc=r=%1:a=0.02:d=%2:c=pink:seed=7").arg(rate).arg(seconds),
            "-filter_complex", "[0][1]amix=inputs=2,asplit[l][r];[r]adelay=7[d];[l][d]join", "-ac",
            QString::number(channels), "-c:a", "pcm_s16le", source }));
        const ListeningCopy::Source info { source, seconds, rate, channels };
        const QString whole = m_dir.filePath(name + "-whole.mp3");
        const QString joined = m_dir.filePath(name + "-joined.mp3");
        QString error;
        QVERIFY2(ListeningCopy::write(info, music, whole, {}, &error), qPrintable(error));
        QVERIFY2(
            ListeningCopy::writeInSegments(info, music, joined, 3, {}, &error, segmentsOfASecond()),
            qPrintable(error));

        const Mp3 w = readMp3(whole);
        const Mp3 j = readMp3(joined);
        QVERIFY(w.whole);
        QVERIFY2(j.whole, "the joined copy is not frame after frame to its end");
        const int seams
            = rnnoisesegments::segmentStarts(qint64(seconds * 48000), segmentsOfASecond()).size()
            - 1;
        QCOMPARE(seams, 2);

        // The Info frame tells the frames and bytes that follow, and the samples to cut off.
        for (const Mp3 *mp3 : { &w, &j }) {
            QCOMPARE(mp3->frames, quint32(mp3->audioFrames()));
            QCOMPARE(mp3->fileBytes, quint32(mp3->bytes.size()));
            QCOMPARE(mp3->musicLength, quint32(mp3->bytes.size()));
        }
        QCOMPARE(j.audioFrames(), w.audioFrames());
        QCOMPARE(j.priming, w.priming);
        QCOMPARE(j.padding, w.padding);

        // Frame by frame the whole encode's, nearly all to the byte. Where the rate gives frames
        // of two sizes, the encoder pads them in a cycle that each segment's encoder starts
        // afresh: a frame may then be a byte longer or shorter, and the copy, over each segment,
        // at most a byte.
        int sameFrames = 0;
        bool twoSizes = false;
        for (int f = 1; f <= w.audioFrames(); ++f) {
            const int wLength = w.starts[f + 1] - w.starts[f];
            const int jLength = j.starts[f + 1] - j.starts[f];
            twoSizes = twoSizes || wLength != w.starts[2] - w.starts[1];
            QVERIFY2(qAbs(jLength - wLength) <= 1, qPrintable(QString::number(f)));
            sameFrames += w.bytes.mid(w.starts[f], wLength) == j.bytes.mid(j.starts[f], jLength);
        }
        QVERIFY2(sameFrames >= w.audioFrames() * 9 / 10,
            qPrintable(QString("%1 of %2").arg(sameFrames).arg(w.audioFrames())));
        QVERIFY2(qAbs(j.bytes.size() - w.bytes.size()) <= (twoSizes ? seams : 0),
            qPrintable(QString("%1, whole %2").arg(j.bytes.size()).arg(w.bytes.size())));

        // The CRC of the audio, and the tag's own over the frame's first 190 bytes with its field
        // counted as zero, as the encoder keeps them.
        for (const Mp3 *mp3 : { &w, &j }) {
            QCOMPARE(mp3->musicCrc, crc16(mp3->audio()));
            QByteArray covered = mp3->bytes;
            covered.replace(mp3->tagAt + 34, 2, QByteArray(2, 0));
            QCOMPARE(mp3->tagCrc, crc16(covered.left(190)));
        }

        // Each hundredth of the table of contents lies within a frame of the whole encode's
        // (whose entries point a frame on), and the table never goes back.
        const int frameShare = 256 * (w.starts[2] - w.starts[1]) / w.bytes.size() + 1;
        for (int i = 0; i < 100; ++i) {
            const int entry = uchar(j.toc[i]);
            QVERIFY2(qAbs(entry - uchar(w.toc[i])) <= frameShare,
                qPrintable(QString("%1: %2, whole %3").arg(i).arg(entry).arg(uchar(w.toc[i]))));
            QVERIFY(i == 0 || entry >= uchar(j.toc[i - 1]));
        }

        // Everything else the Info frame holds is as the whole encode wrote it.
        const auto rest = [](const Mp3 &mp3) {
            QByteArray frame = mp3.infoFrame();
            frame.replace(mp3.bytesAt, 4, QByteArray(4, 0));
            frame.replace(mp3.tocAt, 100, QByteArray(100, 0));
            // The music length and both CRCs.
            frame.replace(mp3.tagAt + 28, 8, QByteArray(8, 0));
            return frame;
        };
        QCOMPARE(rest(j).toHex(), rest(w).toHex());
    }
};

QTEST_GUILESS_MAIN(tst_Mp3Frames)
#include "tst_Mp3Frames.moc"
