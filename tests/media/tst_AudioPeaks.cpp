/*
 * Checks how a stream of 16-bit samples is reduced to a list of low and high values, and how a
 * whole media file is decoded into such a list. The first tests feed PeakBuckets by hand, with
 * short sample lists whose results can be worked out on paper. The later ones make a file, attach
 * signal spies to an AudioPeaks object, call start() and let the event loop run until sFinished
 * arrives. Only then are the results compared with what is known of the file.
 */
#include "media/AudioPeaks.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/ProcessTable.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using testsupport::FakeTools;
using testsupport::MediaFactory;

using Samples = QVector<qint16>;

class tst_AudioPeaks : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests that write files and removed with the test object, so a file name used
    // twice means the earlier file is overwritten.
    QTemporaryDir m_dir;

private slots:
    // A failure here makes Qt Test skip the test functions, so none goes on to write into a
    // directory that does not exist.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Qt Test calls framesPerBucket() once for each row. The result is the length divided by the
    // bucket limit, rounded up: 8193 / 4096 is just over 2, so a bucket takes 3 frames, as 2 would
    // make 4097 buckets.
    void framesPerBucket_data()
    {
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<int>("maxBuckets");
        QTest::addColumn<qint64>("perBucket");
        QTest::newRow("fewer samples than buckets") << qint64(100) << 4096 << qint64(1);
        QTest::newRow("exactly divisible") << qint64(8192) << 4096 << qint64(2);
        QTest::newRow("rounded up, never more buckets") << qint64(8193) << 4096 << qint64(3);
        // The length is 3600 * 48000 frames; divided by 4096 it gives 42187.5, which is rounded
        // up.
        QTest::newRow("an hour at 48 kHz") << qint64(172800000) << 4096 << qint64(42188);
        // An unknown length still has to give a span of 1, since a bucket of no frames could not
        // take a sample.
        QTest::newRow("unknown length") << qint64(0) << 4096 << qint64(1);
    }
    void framesPerBucket()
    {
        QFETCH(qint64, expected);
        QFETCH(int, maxBuckets);
        QTEST(PeakBuckets::framesPerBucket(expected, maxBuckets), "perBucket");
        if (expected > 0) {
            const qint64 per = PeakBuckets::framesPerBucket(expected, maxBuckets);
            // Counts the buckets with a partial last one included: 8193 frames at 3 a bucket make
            // (8193 + 2) / 3 = 2731.
            QVERIFY((expected + per - 1) / per <= maxBuckets);
        }
    }

    // The values column holds two entries for each bucket, low then high, and includes a last
    // bucket that is not full, while the complete column counts full buckets only. The piece
    // column is how many samples go into one call of add().
    void buckets_data()
    {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<qint64>("perBucket");
        QTest::addColumn<int>("piece");
        QTest::addColumn<Samples>("values");
        QTest::addColumn<int>("complete");
        QTest::newRow("one sample a bucket")
            << Samples { 5, -3, 0 } << qint64(1) << 3 << Samples { 5, 5, -3, -3, 0, 0 } << 3;
        QTest::newRow("low and high of each bucket")
            << Samples { 1, -7, 3, 9, -2, 4 } << qint64(3) << 6 << Samples { -7, 3, -2, 9 } << 2;
        QTest::newRow("partial last bucket")
            << Samples { 1, 2, 3, 4, -5 } << qint64(2) << 5 << Samples { 1, 2, 3, 4, -5, -5 } << 2;
        // Pieces of two against buckets of three: the second piece, 3 and 9, ends the first bucket
        // and opens the next, so add() has to carry an unfinished bucket over to its next call.
        QTest::newRow("pieces across bucket seams")
            << Samples { 1, -7, 3, 9, -2, 4, 8 } << qint64(3) << 2 << Samples { -7, 3, -2, 9, 8, 8 }
            << 2;
        QTest::newRow("one sample at a time") << Samples { 100, -100, 32767, -32768 } << qint64(2)
                                              << 1 << Samples { -100, 100, -32768, 32767 } << 2;
        // A low that started from 0 instead of from the bucket's first sample would come out as 0
        // here, not 10.
        QTest::newRow("all positive keeps its low above zero")
            << Samples { 10, 20, 30 } << qint64(3) << 3 << Samples { 10, 30 } << 1;
        QTest::newRow("nothing") << Samples {} << qint64(4) << 1 << Samples {} << 0;
    }
    void buckets()
    {
        QFETCH(Samples, samples);
        QFETCH(qint64, perBucket);
        QFETCH(int, piece);
        PeakBuckets buckets(perBucket);
        // A piece has to be at least 1 or the loop would not advance. qMin shortens the last piece
        // so that add() is not given samples past the end of the list.
        for (int at = 0; at < samples.size(); at += piece)
            buckets.add(samples.constData() + at, qMin(piece, samples.size() - at));
        QTEST(buckets.values(), "values");
        QTEST(buckets.completeBuckets(), "complete");
        QCOMPARE(buckets.frames(), qint64(samples.size()));
    }

    // Merging keeps each merged bucket's exact low and high, whatever span was asked for.
    void regroup_data()
    {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<qint64>("perBucket");
        QTest::addColumn<qint64>("atLeast");
        QTest::addColumn<qint64>("merged");
        QTest::addColumn<Samples>("values");
        const Samples ramp { 1, -7, 3, 9, -2, 4, 8, -1, 6 };
        QTest::newRow("pairs") << ramp << qint64(1) << qint64(2) << qint64(2)
                               << Samples { -7, 1, 3, 9, -2, 4, -1, 8, 6, 6 };
        // Old buckets are merged whole, so the new span is a multiple of the old one: 5 asked of
        // spans of 2 gives 6, three old buckets to one. Of the nine samples, six fill the first
        // merged bucket and 8, -1 and 6 start the second.
        QTest::newRow("rounded up to a whole multiple")
            << ramp << qint64(2) << qint64(5) << qint64(6) << Samples { -7, 9, -1, 8 };
        QTest::newRow("all in one")
            << ramp << qint64(3) << qint64(100) << qint64(102) << Samples { -7, 9 };
        // Asking for less than the present span changes nothing, since the low and high of three
        // samples do not tell those of two.
        QTest::newRow("no smaller than now")
            << ramp << qint64(3) << qint64(2) << qint64(3) << Samples { -7, 3, -2, 9, -1, 8 };
        // The span changes even with no samples in, so that those added later are grouped by it
        // from the start.
        QTest::newRow("nothing yet")
            << Samples {} << qint64(1) << qint64(4) << qint64(4) << Samples {};
    }
    void regroup()
    {
        QFETCH(Samples, samples);
        QFETCH(qint64, perBucket);
        QFETCH(qint64, atLeast);
        PeakBuckets buckets(perBucket);
        buckets.add(samples.constData(), samples.size());
        buckets.regroup(atLeast);
        QTEST(buckets.framesPerBucket(), "merged");
        QTEST(buckets.values(), "values");
        // Later samples go on filling the merged buckets.
        const qint16 more = 30000;
        // 30000 is above every sample in the rows, so it must be the last high whether it joins a
        // bucket or opens one. It joins the lone 6 in the row of pairs, but starts a fourth bucket
        // where nine samples have filled three.
        buckets.add(&more, 1);
        QCOMPARE(buckets.frames(), qint64(samples.size() + 1));
        QCOMPARE(buckets.values().last(), more);
    }

    void meanSquare()
    {
        const Samples samples { 16384, -16384, 16384, -16384 };
        PeakBuckets buckets(3);
        buckets.add(samples.constData(), samples.size());
        // A sample counts as a fraction of 32768, so 16384 is 0.5 and its square 0.25. The fourth
        // sample sits in an unfinished bucket and has to be in both the sum and the count: three
        // squares divided by four would give 0.1875.
        QCOMPARE(buckets.meanSquare(), 0.25);
    }

    // A mono tone at half scale for two seconds, then silence for one: the peaks follow it over the
    // whole length, and the decoded length is the file's.
    void peaksOfAFile()
    {
        const QString path = m_dir.filePath("half then silence.flac");
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
            "aevalsrc=exprs='0.5*sin(2*PI*441*t)*lt(t,2)':s=44100:d=3", path }));
        AudioPeaks peaks;
        // sPeaks carries the index of its first bucket, the lows and highs, the expected number of
        // buckets and the seconds one bucket spans. sFinished carries success, the length in
        // seconds and the root mean square level. The spies are attached before start() so that no
        // signal is missed.
        QSignalSpy parts(&peaks, &AudioPeaks::sPeaks);
        QSignalSpy finished(&peaks, &AudioPeaks::sFinished);
        peaks.start(path);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(qAbs(finished.at(0).at(1).toDouble() - 3.0) < 0.01);
        // The tone's mean square over the whole file: (0.5^2 / 2) * 2/3.
        QVERIFY2(qAbs(finished.at(0).at(2).toDouble() - std::sqrt(0.25 / 2 * 2 / 3)) < 0.01,
            qPrintable(QString::number(finished.at(0).at(2).toDouble())));

        Samples values;
        int expected = 0;
        for (const QList<QVariant> &part : parts) {
            // Each part has to begin where the one before it ended, without gap or overlap; two
            // values make one bucket.
            QCOMPARE(part.at(0).toInt(), values.size() / 2);
            values += part.at(1).value<Samples>();
            expected = part.at(2).toInt();
        }
        QVERIFY(expected > 0 && expected <= AudioPeaks::MaxBuckets);
        // The count announced with the last part has to be the number of buckets that really came.
        QCOMPARE(values.size() / 2, expected);
        // A bucket spans less than the tone's period: windows of eight do not.
        const int buckets = values.size() / 2;
        // The tone repeats every 44100 / 441 = 100 samples, and a window must cover that many to
        // meet both a crest and a trough. Buckets left over after the last full window are not
        // looked at.
        for (int w = 0; w + 8 <= buckets; w += 8) {
            int low = 0;
            int high = 0;
            for (int b = w; b < w + 8; ++b) {
                low = qMin(low, int(values.at(2 * b)));
                high = qMax(high, int(values.at(2 * b + 1)));
            }
            // The middle of the window in seconds. Windows between 1.9 and 2.1 are left unchecked,
            // since they may hold both tone and silence.
            const double t = (w + 4.0) / buckets * 3.0;
            const QString what = QString("buckets from %1: %2 %3").arg(w).arg(low).arg(high);
            if (t < 1.9)
                QVERIFY2(qAbs(high - 16384) < 700 && qAbs(low + 16384) < 700, qPrintable(what));
            else if (t > 2.1)
                QVERIFY2(high < 40 && low > -40, qPrintable(what));
        }
    }

    // A WAV's length and rate come from its header, so the load is sized and reports how far
    // it has got even when ffprobe gives no answer (here: one that always fails).
    void aWavIsSizedWithoutAProbe()
    {
        const QString path = m_dir.filePath("tone.wav");
        QVERIFY(MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=3", path }));
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(tools.path(), "ffprobe", "exit 1\n"));
        platform::ToolLocator::setSearchDirectory(tools.path());
        AudioPeaks peaks;
        QSignalSpy parts(&peaks, &AudioPeaks::sPeaks);
        QSignalSpy finished(&peaks, &AudioPeaks::sFinished);
        peaks.start(path);
        const bool ended = finished.wait(30000);
        // Put back before the first check on the outcome, because a failed QVERIFY returns at once
        // and would leave the failing ffprobe in place for later tests.
        platform::ToolLocator::setSearchDirectory(QString());
        QVERIFY(ended);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(qAbs(finished.at(0).at(1).toDouble() - 3.0) < 0.01);
        QVERIFY(!parts.isEmpty());
        QVERIFY(parts.last().at(2).toInt() > 0);
    }

    // Noise with single-sample spikes, written sample by sample: every bucket's low and high are
    // those of the samples it spans, exactly, in a file of a few buckets and one of thousands.
    void exactPeaks_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("frames");
        QTest::newRow("short WAV") << "wav" << 8000 << 3000;
        // The extra 17 and 3 frames keep the long files from lasting a whole number of seconds.
        QTest::newRow("long FLAC") << "flac" << 44100 << 44100 * 40 + 17;
        QTest::newRow("long WAV") << "wav" << 22050 << 22050 * 90 + 3;
    }
    void exactPeaks()
    {
        QFETCH(QString, suffix);
        QFETCH(int, rate);
        QFETCH(int, frames);
        Samples samples(frames);
        // A fixed seed gives the same noise on each run. The upper half of the state, 0 to 65535,
        // is folded into -1000 to 999, which leaves the spikes standing well clear of it.
        quint32 state = 12345;
        for (qint16 &v : samples) {
            state = state * 1664525u + 1013904223u;
            v = qint16(int(state >> 16) % 2000 - 1000);
        }
        // Odd positions get a positive spike and even ones a negative: sample 7 becomes 20007, and
        // sample 47684 of the FLAC row -22684. The largest size is 28999, which still fits qint16.
        for (int at = 7; at < frames; at += frames / 37 + 1)
            samples[at] = qint16(at % 2 ? 20000 + at % 9000 : -(20000 + at % 9000));
        const QString raw = m_dir.filePath("samples.raw");
        QFile file(raw);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two bytes a frame, mono. Raw data has no header, so the ffmpeg arguments below must name
        // the same format, rate and channel count.
        file.write(reinterpret_cast<const char *>(samples.constData()), 2 * frames);
        file.close();
        const QString path = m_dir.filePath("exact." + suffix);
        // Both codecs are lossless, without which an exact comparison could not hold. The -y lets
        // the second WAV row overwrite the exact.wav of the first.
        QVERIFY(MediaFactory::runFfmpeg({ "-y", "-f", "s16le", "-ar", QString::number(rate), "-ac",
            "1", "-i", raw, "-c:a", suffix == "wav" ? "pcm_s16le" : "flac", path }));

        AudioPeaks peaks;
        QSignalSpy parts(&peaks, &AudioPeaks::sPeaks);
        QSignalSpy finished(&peaks, &AudioPeaks::sFinished);
        peaks.start(path);
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(finished.at(0).at(1).toDouble(), double(frames) / rate);
        Samples values;
        double bucketSeconds = 0;
        for (const QList<QVariant> &part : parts) {
            QCOMPARE(part.at(0).toInt(), values.size() / 2);
            values += part.at(1).value<Samples>();
            bucketSeconds = part.at(3).toDouble();
        }
        // The span is reported in seconds; times the rate and rounded, it is a whole number of
        // frames again despite floating-point error.
        const qint64 span = qRound64(bucketSeconds * rate);
        // A span of 0 would keep the loop below from advancing.
        QVERIFY(span >= 1);
        QVERIFY2(values.size() / 2 <= AudioPeaks::MaxBuckets, qPrintable(QString::number(span)));
        Samples expected;
        for (int from = 0; from < frames; from += int(span)) {
            const auto begin = samples.cbegin() + from;
            // The last bucket takes whatever frames are left, so its end stops at the end of the
            // list.
            const auto end = samples.cbegin() + qMin<qint64>(frames, from + span);
            expected << *std::min_element(begin, end) << *std::max_element(begin, end);
        }
        QCOMPARE(values, expected);
    }

    void aFileThatIsNotAudioFails()
    {
        const QString path = m_dir.filePath("garbage.wav");
        QVERIFY(MediaFactory::makeGarbage(path));
        AudioPeaks peaks;
        QSignalSpy finished(&peaks, &AudioPeaks::sFinished);
        peaks.start(path);
        // A failed load has to emit sFinished as well, or whoever waits for it would wait for
        // ever.
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
    }

    // A new start drops the first run: only the second one reports.
    void aNewStartReplacesTheRun()
    {
        const QString first = m_dir.filePath("first.wav");
        const QString second = m_dir.filePath("second.wav");
        // The lengths differ, 20 s against 1 s, so that the length in sFinished tells which run
        // reported.
        QVERIFY(MediaFactory::makeAudio(first, 20.0));
        QVERIFY(MediaFactory::makeAudio(second, 1.0));
        const auto runThreads = [] {
            // Qt names a thread it starts after its class unless it is given a name.
            QList<qint64> ids;
            const QMap<qint64, QByteArray> threads = testsupport::ProcessTable::ownThreads();
            for (auto it = threads.cbegin(); it != threads.cend(); ++it)
                if (it.value() == "QThread")
                    ids << it.key();
            return ids;
        };
        const QList<qint64> before = runThreads();
        AudioPeaks peaks;
        QSignalSpy finished(&peaks, &AudioPeaks::sFinished);
        peaks.start(first);
        peaks.start(second);
        QVERIFY(finished.wait(30000));
        // Both runs' threads have ended, and what they sent on their way out has arrived. A run
        // of an earlier test may still be ending beside them: only threads started since count.
        const auto started = [&] {
            QList<qint64> since = runThreads();
            for (qint64 id : before)
                since.removeAll(id);
            return since;
        };
        // Counting signals earlier would prove little, as the first run could still send one while
        // its thread lives. The macro keeps the event loop going while it waits.
        QTRY_COMPARE_WITH_TIMEOUT(started(), QList<qint64>(), 60000);
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(finished.size(), 1);
        QVERIFY(qAbs(finished.at(0).at(1).toDouble() - 1.0) < 0.01);
    }
};

// Supplies main() with a QCoreApplication, which gives the waits above an event loop without
// needing a display.
QTEST_GUILESS_MAIN(tst_AudioPeaks)
#include "tst_AudioPeaks.moc"
