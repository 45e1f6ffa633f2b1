// A WAVE file written from a PCM file while that file is still being written, by one writer or
// by several writing segments of it, against the WAVE file of the finished PCM.
#include "jobs/PcmStream.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

constexpr int Channels = 2;
constexpr qint64 Frames = 96000;
// Written in small pieces, so the follower catches up with the writers again and again.
constexpr int PieceFrames = 1200;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The samples of frame f: different in every frame and channel, never zero.
void fill(std::vector<int16_t> &samples, qint64 from, int count)
{
    samples.resize(size_t(count) * Channels);
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < Channels; ++c)
            samples[size_t(i) * Channels + size_t(c)]
                = int16_t(((from + i) * 7 + c * 3) % 30000 + 1);
}

// Writes frames [begin, end) of the file as segment index, piece by piece.
bool writeSegment(const QString &path, WrittenFrames &written, int index, qint64 begin, qint64 end,
    bool newFile, qint64 failAt = -1)
{
    PcmWriter out;
    if (!out.open(path, Channels, begin, 0, end, newFile))
        return false;
    out.tell(&written, index);
    std::vector<int16_t> samples;
    for (qint64 at = begin; at < end; at += PieceFrames) {
        if (failAt >= 0 && at >= failAt)
            return false;
        const int count = int(qMin<qint64>(PieceFrames, end - at));
        fill(samples, at, count);
        if (!out.write(samples.data(), count))
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return out.close();
}

} // namespace

class tst_PcmStream : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Whatever order the segments are written in, the followed file and what was handed on are
    // the bytes of the finished PCM's WAVE file: nothing is read before it was written.
    void followsWhatIsWritten_data()
    {
        QTest::addColumn<int>("segments");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("one writer") << 1 << false;
        QTest::newRow("segments in order") << 4 << false;
        QTest::newRow("segments backwards") << 4 << true;
    }
    void followsWhatIsWritten()
    {
        QFETCH(int, segments);
        QFETCH(bool, backwards);
        const QString pcm = path("followed.pcm");
        QVector<qint64> starts;
        for (int k = 0; k < segments; ++k)
            starts << Frames * k / segments;
        if (segments > 1)
            QVERIFY(makePcmFile(pcm, Channels, Frames));
        WrittenFrames written;
        written.plan(starts, Frames);
        std::thread writer([&] {
            bool ok = true;
            for (int i = 0; i < segments && ok; ++i) {
                const int k = backwards ? segments - 1 - i : i;
                const qint64 end = k + 1 < segments ? starts[k + 1] : Frames;
                ok = writeSegment(pcm, written, k, starts[k], end, segments == 1);
            }
            written.finish(ok);
        });
        QByteArray handedOn;
        int reports = 0;
        const bool ok = pcmToWaveFollowing(
            pcm, Frames, written, path("followed.wav"), 48000, Channels,
            [&](double) {
                ++reports;
                return true;
            },
            [&](const char *data, qint64 size) {
                handedOn.append(data, int(size));
                return true;
            });
        writer.join();
        QVERIFY(ok);
        QVERIFY(pcmToWave(pcm, path("whole.wav"), 48000, Channels));
        const QByteArray whole = contents(path("whole.wav"));
        QCOMPARE(whole.size(), int(44 + Frames * Channels * 2));
        QVERIFY(contents(path("followed.wav")) == whole);
        QVERIFY(handedOn == whole);
        QVERIFY(reports > 1);
    }

    // Writers that fail, or end short of the length, leave no WAVE file, and what was handed on
    // never reaches the end.
    void aWriterThatFailsLeavesNothing_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("fails half-way") << true;
        QTest::newRow("ends short") << false;
    }
    void aWriterThatFailsLeavesNothing()
    {
        QFETCH(bool, fails);
        const QString pcm = path("failed.pcm");
        WrittenFrames written;
        written.plan({ 0 }, Frames);
        std::thread writer([&] {
            const bool ok
                = writeSegment(pcm, written, 0, 0, Frames / 2, true, fails ? Frames / 4 : -1);
            written.finish(fails ? false : ok);
        });
        qint64 handedOn = 0;
        const bool ok = pcmToWaveFollowing(pcm, Frames, written, path("failed.wav"), 48000,
            Channels, {}, [&](const char *, qint64 size) {
                handedOn += size;
                return true;
            });
        writer.join();
        QVERIFY(!ok);
        QVERIFY(!QFile::exists(path("failed.wav")));
        QVERIFY(handedOn < 44 + Frames * Channels * 2);
    }

    // Paced writers see the reader move on while it hands on what they wrote, not only once it
    // has caught up with them: else they would wait while it copies, and leave it nothing when
    // it is through.
    void pacedWritersSeeTheReaderMoveOn()
    {
        // Segments longer than the reader's blocks.
        constexpr qint64 Segment = 100000;
        const QString pcm = path("paced.pcm");
        QVERIFY(makePcmFile(pcm, Channels, 3 * Segment));
        WrittenFrames written;
        written.plan({ 0, Segment, 2 * Segment }, 3 * Segment);
        written.pace(1);
        QVERIFY(writeSegment(pcm, written, 0, 0, Segment, false));
        QVERIFY(writeSegment(pcm, written, 1, Segment, 2 * Segment, false));
        QVERIFY(!written.mayBegin(2, 0));
        std::thread last([&] {
            while (!written.mayBegin(2, 100))
                continue;
            written.finish(writeSegment(pcm, written, 2, 2 * Segment, 3 * Segment, false));
        });
        qint64 handedOn = 0;
        bool openInTheSecond = false;
        const bool ok = pcmToWaveFollowing(pcm, 3 * Segment, written, path("paced.wav"), 48000,
            Channels, {}, [&](const char *, qint64 size) {
                const qint64 frames = (handedOn - 44) / (Channels * 2);
                if (frames > Segment && frames < 2 * Segment)
                    openInTheSecond = openInTheSecond || written.mayBegin(2, 0);
                handedOn += size;
                return true;
            });
        last.join();
        QVERIFY(ok);
        QVERIFY(openInTheSecond);
        QCOMPARE(handedOn, 44 + 3 * Segment * Channels * 2);
    }

    // A stop asked while the follower waits for the writers ends it at once.
    void aStopEndsTheWait()
    {
        WrittenFrames written;
        written.plan({ 0 }, Frames);
        const bool ok = pcmToWaveFollowing(path("never.pcm"), Frames, written, path("never.wav"),
            48000, Channels, [](double) { return false; }, {});
        QVERIFY(!ok);
        QVERIFY(!QFile::exists(path("never.wav")));
    }
};

QTEST_GUILESS_MAIN(tst_PcmStream)
#include "tst_PcmStream.moc"
