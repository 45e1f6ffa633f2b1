// Voice denoising of a long recording in segments on several threads, against the same
// recording denoised by one thread.
#include "jobs/DenoiseCores.h"
#include "jobs/PcmDenoise.h"
#include "jobs/PcmStream.h"
#include "jobs/RnnoiseSegments.h"

#include "tests/support/MediaFactory.h"
#include "tests/support/NoisySpeech.h"
#include "tests/support/OneCore.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <sched.h>
#include <thread>

using testsupport::MediaFactory;
using testsupport::NoisySpeech;

namespace {

constexpr int Rate = 48000;
constexpr int Frame = 480;
constexpr int Seconds = 150;
constexpr int Workers = 4;

// The recording cut into five segments of 30 s: after the program's warm-up, the later ones are
// as far from the one-thread recording as the program's segments are; after a short one, for
// what does not depend on that.
rnnoisesegments::Layout cut(int warmUpSeconds)
{
    rnnoisesegments::Layout layout;
    layout.warmUpSeconds = warmUpSeconds;
    layout.minimumSegmentSeconds = 30;
    return layout;
}
const rnnoisesegments::Layout Measured = cut(rnnoisesegments::WarmUpSeconds);
const rnnoisesegments::Layout Short = cut(5);

double rms(const QVector<qint16> &s, int from, int to)
{
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0;
}

double rmsOfDifference(const QVector<qint16> &a, const QVector<qint16> &b, int from, int to)
{
    double sum = 0;
    for (int i = from; i < to; ++i) {
        const double d = double(a[i]) - b[i];
        sum += d * d;
    }
    return to > from ? std::sqrt(sum / (to - from)) : 0;
}

double db(double ratio)
{
    return ratio > 0 ? 20.0 * std::log10(ratio) : -200.0;
}

// The largest step from one sample to the next in [from, to).
int largestStep(const QVector<qint16> &s, int from, int to)
{
    int step = 0;
    for (int i = from + 1; i < to; ++i)
        step = qMax(step, std::abs(int(s[i]) - int(s[i - 1])));
    return step;
}

int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

class tst_RnnoiseSegments : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_input;
    QVector<qint16> m_oneThread;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // A process pinned to fewer cores (taskset, a container) plans its threads for those.
    void coreBudgetFollowsTheAffinityMask()
    {
        cpu_set_t original;
        CPU_ZERO(&original);
        QCOMPARE(sched_getaffinity(0, sizeof original, &original), 0);
        QCOMPARE(DenoiseCores::total(), CPU_COUNT(&original));
        if (CPU_COUNT(&original) < 2)
            QSKIP("one core only: nothing to narrow");
        int pinned = 0;
        QVERIFY(testsupport::onOneCore([&pinned] { pinned = DenoiseCores::total(); }));
        QCOMPARE(pinned, 1);
    }

    // Real speech (the alsa-utils announcements, one after another, looped) with some noise.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QStringList args;
        QString inputs;
        int n = 0;
        for (const char *name : { "Front_Center", "Front_Left", "Front_Right", "Rear_Center",
                 "Rear_Left", "Rear_Right", "Side_Left", "Side_Right" }) {
            const QString file = QString("/usr/share/sounds/alsa/%1.wav").arg(name);
            if (!QFileInfo::exists(file))
                QSKIP("the alsa-utils recordings are not installed");
            args << "-i" << file;
            inputs += QString("[%1:a]").arg(n++);
        }
        const QString speech = path("speech.wav");
        QVERIFY(MediaFactory::runFfmpeg(args
            + QStringList { "-filter_complex",
                QString("%1concat=n=%2:v=0:a=1,aresample=%3").arg(inputs).arg(n).arg(Rate), "-ac",
                "1", speech }));
        m_input = path("long.pcm");
        QVERIFY(MediaFactory::runFfmpeg({ "-stream_loop", "-1", "-i", speech, "-filter_complex",
            QString("[0:a]aresample=%1[s];anoisesrc=c=pink:r=%1:a=0.02:s=3[n];"
                    "[s][n]amix=inputs=2:duration=first")
                .arg(Rate),
            "-t", QString::number(Seconds), "-ac", "1", "-ar", QString::number(Rate), "-f", "s16le",
            "-c:a", "pcm_s16le", m_input }));
        QVERIFY(rnnoiseDenoisePcm(m_input, path("one-thread.pcm")));
        m_oneThread = NoisySpeech::readPcm(path("one-thread.pcm"));
        QCOMPARE(m_oneThread.size(), Seconds * Rate);
    }

    void threadCount_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("threads");
        QTest::newRow("under a minute stays whole") << qint64(59) << 8 << 1;
        QTest::newRow("under fifteen minutes stays whole") << qint64(899) << 8 << 1;
        QTest::newRow("fifteen minutes in two") << qint64(900) << 8 << 2;
        QTest::newRow("half an hour in four") << qint64(1800) << 8 << 4;
        QTest::newRow("an hour on eight") << qint64(3600) << 8 << 8;
        QTest::newRow("an hour on one") << qint64(3600) << 1 << 1;
        QTest::newRow("empty") << qint64(0) << 8 << 1;
    }
    void threadCount()
    {
        QFETCH(qint64, seconds);
        QFETCH(int, workers);
        QFETCH(int, threads);
        QCOMPARE(rnnoisesegments::threadCount(seconds * Rate, workers), threads);
    }

    // Whatever its length, a recording cut into segments costs one thread at most 15% more work
    // than one pass over it: the warm-ups of its segments stay that small a part of it.
    void warmUpsCostLittle_data()
    {
        QTest::addColumn<qint64>("seconds");
        for (qint64 seconds :
            { 60, 899, 900, 1349, 1350, 2000, 3599, 3600, 4049, 7200, 10800, 10801, 36000, 72000 })
            QTest::newRow(qPrintable(QString("%1 s").arg(seconds))) << seconds;
    }
    void warmUpsCostLittle()
    {
        QFETCH(qint64, seconds);
        const qint64 samples = seconds * Rate;
        const QVector<qint64> starts = rnnoisesegments::segmentStarts(samples);
        QCOMPARE(starts.value(0), qint64(0));
        const qint64 warmUp = qint64(rnnoisesegments::WarmUpSeconds) * Rate;
        qint64 work = 0;
        for (int k = 0; k < starts.size(); ++k) {
            const qint64 end = k + 1 < starts.size() ? starts[k + 1] : samples;
            work += end - qMax<qint64>(0, starts[k] - warmUp);
        }
        QVERIFY2(double(work) <= 1.15 * double(samples),
            qPrintable(QString("%1 segments: %2 times one pass")
                           .arg(starts.size())
                           .arg(double(work) / double(samples))));
    }

    // The same recording as one thread makes: the same length, the difference 40 dB or more
    // below the speech in every second after the first, around the seams too, and no click at a
    // seam.
    void segmentsJoinIntoTheOneThreadRecording()
    {
        const QString output = path("segments.pcm");
        QVector<double> reports;
        QVERIFY(rnnoisesegments::denoisePcm(
            m_input, output, 1, Workers,
            [&](double done) {
                reports << done;
                return true;
            },
            nullptr, Measured));
        const QVector<qint16> out = NoisySpeech::readPcm(output);
        QCOMPARE(out.size(), m_oneThread.size());

        const double signal = rms(m_oneThread, Rate, out.size());
        const double overall = db(rmsOfDifference(out, m_oneThread, Rate, out.size()) / signal);
        qInfo("difference %.1f dB below the speech", -overall);
        QVERIFY2(overall <= -40.0, qPrintable(QString::number(overall)));
        double worst = -200;
        for (int from = Rate; from + Rate <= out.size(); from += Rate) {
            const double near = db(rmsOfDifference(out, m_oneThread, from, from + Rate) / signal);
            worst = qMax(worst, near);
            QVERIFY2(near <= -40.0, qPrintable(QString("%1 s: %2 dB").arg(from / Rate).arg(near)));
        }
        qInfo("at most %.1f dB below the speech over any second", -worst);

        const QVector<qint64> starts
            = rnnoisesegments::segmentStarts(qint64(Seconds) * Rate, Measured);
        QVERIFY(starts.size() > Workers);
        for (int k = 1; k < starts.size(); ++k) {
            const int seam = int(starts[k]);
            const int step = largestStep(out, seam - Frame, seam + Frame);
            const int oneThreadStep = largestStep(m_oneThread, seam - Frame, seam + Frame);
            QVERIFY2(step <= oneThreadStep + 100,
                qPrintable(QString("seam %1: a step of %2 against %3")
                               .arg(k)
                               .arg(step)
                               .arg(oneThreadStep)));
        }

        // The share of frames done rises to the end and never goes back.
        QVERIFY(reports.size() >= 2);
        for (int i = 1; i < reports.size(); ++i)
            QVERIFY2(reports[i] >= reports[i - 1], qPrintable(QString::number(i)));
        QCOMPARE(reports.last(), 1.0);
        QVERIFY(
            std::any_of(reports.begin(), reports.end(), [](double d) { return d > 0 && d < 1; }));
    }

    // However fast the segments go, the progress hears of each one's end as it comes: a
    // recording whose segments are all done within one of the regular reports still moves
    // segment by segment.
    void progressHearsOfEachSegmentsEnd()
    {
        const QString input = path("eight-seconds.pcm");
        QVERIFY(NoisySpeech::writePcm(input, NoisySpeech::readPcm(m_input).mid(0, 8 * Rate)));
        rnnoisesegments::Layout layout;
        layout.warmUpSeconds = 1;
        layout.minimumSegmentSeconds = 1;
        const int segments = rnnoisesegments::segmentStarts(8 * Rate, layout).size();
        QCOMPARE(segments, 8);
        QVector<double> reports;
        QVERIFY(rnnoisesegments::denoisePcm(
            input, path("eight-seconds.out.pcm"), 1, 1,
            [&](double done) {
                reports << done;
                return true;
            },
            nullptr, layout));
        QVector<double> between;
        for (double done : qAsConst(reports)) {
            if (done > 0 && done < 1 && (between.isEmpty() || done > between.last()))
                between << done;
        }
        QVERIFY2(between.size() >= segments - 1,
            qPrintable(QString("%1 reports: %2").arg(reports.size()).arg(between.size())));
    }

    void cancelLeavesNoThreadAndNoFile()
    {
        const QString output = path("cancelled.pcm");
        const int threadsBefore = ::threadCount();
        int maxThreads = 0;
        QVERIFY(!rnnoisesegments::denoisePcm(
            m_input, output, 1, Workers,
            [&](double done) {
                maxThreads = qMax(maxThreads, ::threadCount());
                return done < 0.2;
            },
            nullptr, Short));
        QCOMPARE(maxThreads, threadsBefore + Workers);
        // A joined thread can stay listed under /proc for a moment: the kernel wakes the joiner
        // before it takes the finished thread off the list. On a busy machine that moment shows.
        QTRY_COMPARE(::threadCount(), threadsBefore);
        QVERIFY(!QFile::exists(output));
    }

    // A run whose output is read as it is written (and handed on to a slower tool) begins no
    // segment more segments past the one the reader is in than it runs threads, and writes the
    // same bytes as a run on more threads that nobody follows.
    void aFollowedRunKeepsNoFurtherAheadThanItsThreads()
    {
        constexpr int Running = 2;
        const qint64 samples = qint64(Seconds) * Rate;
        const QVector<qint64> starts = rnnoisesegments::segmentStarts(samples, Short);
        QVERIFY(starts.size() >= Running + 3);
        WrittenFrames written;
        bool ok = false;
        std::thread run([&] {
            ok = rnnoisesegments::denoisePcm(
                m_input, path("followed.pcm"), 1, Running, {}, &written, Short);
            written.finish(ok);
        });
        // However the test ends, the reader lets the run through to its end.
        const auto finishRun = qScopeGuard([&] {
            written.wait(samples, 0);
            if (run.joinable())
                run.join();
        });
        // Once each thread that still has a segment to take waits for the reader, nothing more
        // can begin until the reader moves on.
        const auto heldWhileReading = [&](int segment) {
            return int(std::min<qint64>(Running, starts.size() - (segment + Running + 1)));
        };
        // The reader at the start: the segments from the one past Running more wait.
        QTRY_COMPARE_WITH_TIMEOUT(written.wait(0, 100), starts[Running + 1], 60000);
        QTRY_COMPARE_WITH_TIMEOUT(written.heldBack(), heldWhileReading(0), 60000);
        QCOMPARE(written.wait(0, 0), starts[Running + 1]);
        // The reader in the second segment: one more begins.
        QTRY_COMPARE_WITH_TIMEOUT(written.wait(starts[1], 100), starts[Running + 2], 60000);
        QTRY_COMPARE_WITH_TIMEOUT(written.heldBack(), heldWhileReading(1), 60000);
        QCOMPARE(written.wait(starts[1], 0), starts[Running + 2]);
        // The reader at the end: all of it.
        written.wait(samples, 0);
        QTRY_VERIFY_WITH_TIMEOUT(written.ended(), 60000);
        run.join();
        QVERIFY(ok);
        QVERIFY(rnnoisesegments::denoisePcm(
            m_input, path("unfollowed.pcm"), 1, Workers, {}, nullptr, Short));
        QFile followed(path("followed.pcm")), unfollowed(path("unfollowed.pcm"));
        QVERIFY(followed.open(QIODevice::ReadOnly) && unfollowed.open(QIODevice::ReadOnly));
        QCOMPARE(followed.size(), samples * 2);
        QVERIFY(followed.readAll() == unfollowed.readAll());
    }

    void unusableFilesLeaveNothing_data()
    {
        QTest::addColumn<bool>("inputExists");
        QTest::addColumn<QString>("output");
        QTest::newRow("missing input") << false << "x.out.pcm";
        QTest::newRow("output folder missing") << true << "no/such/dir/x.out.pcm";
    }
    void unusableFilesLeaveNothing()
    {
        QFETCH(bool, inputExists);
        QFETCH(QString, output);
        const QString input = inputExists ? m_input : path("missing.pcm");
        QVERIFY(!rnnoisesegments::denoisePcm(input, path(output), 1, Workers, {}, nullptr, Short));
        QVERIFY(!QFile::exists(path(output)));
    }

    // However many runs ask, no more cores are handed out than there are.
    void coresAreNeverOverbooked()
    {
        const int total = DenoiseCores::total();
        QVERIFY(DenoiseCores::acquireOne({}));
        const int more = DenoiseCores::tryAcquire(total * 3);
        QCOMPARE(more, total - 1);
        QCOMPARE(DenoiseCores::tryAcquire(1), 0);
        QVERIFY(!DenoiseCores::acquireOne([] { return true; }));
        DenoiseCores::release(1 + more);
        QCOMPARE(DenoiseCores::tryAcquire(total), total);
        DenoiseCores::release(total);
    }
};

QTEST_GUILESS_MAIN(tst_RnnoiseSegments)
#include "tst_RnnoiseSegments.moc"
