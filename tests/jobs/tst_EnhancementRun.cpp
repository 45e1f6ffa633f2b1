#include "jobs/DenoiseCores.h"
#include "jobs/EnhancerMode.h"
#include "jobs/IConvertRecord.h"
#include "jobs/JobManager.h"
#include "jobs/RnnoiseMode.h"
#include "jobs/RnnoiseSegments.h"
#include "jobs/SpeexdspMode.h"
#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeAVRecord.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/NoisyPassage.h"
#include "tests/support/NoisySpeech.h"
#include "tests/support/OneCore.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <functional>
#include <sched.h>
#include <sys/resource.h>

using testsupport::FakeAVRecord;
using testsupport::FakeTools;
using testsupport::MediaFactory;
using testsupport::NoisyPassage;
using testsupport::NoisySpeech;

namespace {

// The samples of a 16-bit PCM WAVE file (interleaved, and the first channel alone), with its
// format.
struct Wave
{
    int channels = 0;
    int rate = 0;
    QVector<qint16> samples;
    QVector<qint16> left;
};

Wave readWave(const QString &path)
{
    Wave w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray b = f.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    int at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + at + 4);
        const char *body = b.constData() + at + 8;
        if (id == "fmt ") {
            w.channels = qFromLittleEndian<quint16>(body + 2);
            w.rate = int(qFromLittleEndian<quint32>(body + 4));
        } else if (id == "data" && w.channels > 0) {
            const quint32 usable = qMin<quint32>(size, quint32(b.size() - at - 8));
            const int frames = int(usable / (2 * w.channels));
            w.samples.resize(frames * w.channels);
            for (int i = 0; i < w.samples.size(); ++i)
                w.samples[i] = qFromLittleEndian<qint16>(body + 2 * i);
            w.left.resize(frames);
            for (int i = 0; i < frames; ++i)
                w.left[i] = w.samples[i * w.channels];
            break;
        }
        at += 8 + int(size) + int(size & 1);
    }
    return w;
}

// A click every quarter second over a voiced bed (harmonics of a low pitch, which both modes
// keep as wanted sound), channel by channel: the right channel's clicks fall between the left's
// and its bed has another pitch, so the channels are told apart.
QVector<qint16> clickTrain(int rate, int channels, double seconds)
{
    const int frames = int(seconds * rate);
    QVector<qint16> samples(frames * channels);
    for (int c = 0; c < channels; ++c) {
        const double pitch = c == 0 ? 150.0 : 210.0;
        const int offset = c == 0 ? 101 : rate / 8 + 37;
        for (int i = 0; i < frames; ++i) {
            double v = 0;
            for (int h = 1; h <= 12; ++h)
                v += 1500.0 / h * std::sin(2 * M_PI * pitch * h * i / rate);
            if (i % (rate / 4) == offset)
                v += 20000;
            samples[i * channels + c] = qint16(qBound(-32768.0, v, 32767.0));
        }
    }
    return samples;
}

// One channel of interleaved samples.
QVector<qint16> channelOf(const QVector<qint16> &samples, int channels, int channel)
{
    QVector<qint16> one(samples.size() / channels);
    for (int i = 0; i < one.size(); ++i)
        one[i] = samples[i * channels + channel];
    return one;
}

// The second difference of a signal: its clicks stand out of its bed.
QVector<double> edges(const QVector<qint16> &s)
{
    QVector<double> d(s.size());
    for (int i = 2; i < s.size(); ++i)
        d[i] = double(s[i]) - 2.0 * s[i - 1] + s[i - 2];
    return d;
}

// The lag of b behind a over [from, to), by cross-correlation of their clicks, within maxLag.
int lagOf(const QVector<double> &a, const QVector<double> &b, int from, int to, int maxLag)
{
    int best = 0;
    double bestSum = -1;
    for (int lag = -maxLag; lag <= maxLag; ++lag) {
        double sum = 0;
        for (int i = qMax(from, -lag); i < qMin(to, b.size() - lag); ++i)
            sum += a[i] * b[i + lag];
        if (sum > bestSum) {
            bestSum = sum;
            best = lag;
        }
    }
    return best;
}

// How alike two signals are at lag 0, -1 to 1.
double likeness(const QVector<double> &a, const QVector<double> &b)
{
    double ab = 0, aa = 0, bb = 0;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// How many of this process's threads run at that niceness (Linux keeps one for each thread).
int threadsAtNice(int nice)
{
    int count = 0;
    const QDir tasks("/proc/self/task");
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + "/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // After the name in parentheses, the fields from the third on; the niceness is the 19th.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 16 && fields[16].toInt() == nice)
            ++count;
    }
    return count;
}

// Leaves the calling thread, and the threads and processes it starts meanwhile, only its first
// count cores, as a busy machine or a narrow container would; gives them back when it goes.
class CoreLimit
{
public:
    explicit CoreLimit(int count)
    {
        CPU_ZERO(&m_original);
        if (sched_getaffinity(0, sizeof m_original, &m_original) != 0)
            return;
        cpu_set_t narrow;
        CPU_ZERO(&narrow);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &m_original)) {
                CPU_SET(cpu, &narrow);
                ++taken;
            }
        }
        m_limited = sched_setaffinity(0, sizeof narrow, &narrow) == 0;
    }
    ~CoreLimit()
    {
        if (m_limited)
            sched_setaffinity(0, sizeof m_original, &m_original);
    }
    bool limited() const { return m_limited; }

private:
    cpu_set_t m_original;
    bool m_limited = false;
};

QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Segments short enough that the few seconds of the test recordings are cut into several.
rnnoisesegments::Layout shortSegments()
{
    rnnoisesegments::Layout layout;
    layout.warmUpSeconds = 1;
    layout.minimumSegmentSeconds = 1;
    return layout;
}

bool isFinal(AbstractJob::JobState s)
{
    return s == AbstractJob::Completed || s == AbstractJob::Failed || s == AbstractJob::Stopped;
}

} // namespace

class tst_EnhancementRun : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    NoisySpeech m_voice;
    NoisySpeech m_music;
    QString m_voiceSource;
    QString m_musicSource;
    int m_outputs = 0;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString newOutput() { return path(QString("out%1.wav").arg(++m_outputs)); }

    // The recording plus a 50-sample tail, as a mono WAVE file at its own rate, so the
    // extraction hands the denoiser exactly these samples.
    bool writeSource(const NoisySpeech &rec, const QString &name, QString *source)
    {
        QVector<qint16> samples = rec.noisy();
        samples.resize(samples.size() + 50);
        const QString pcm = path(name + ".pcm");
        *source = path(name + ".wav");
        return NoisySpeech::writePcm(pcm, samples)
            && MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", QString::number(rec.rate()), "-ac",
                "1", "-i", pcm, "-c:a", "pcm_s16le", *source });
    }

    // Runs one mode the way the enhancement dialog does (the thread deletes itself when it has
    // finished) and returns every result it reported.
    QList<int> runMode(bool voice, const QString &source, const QString &output,
        const std::function<void(DenoiseThread *)> &onStart = {})
    {
        FakeAVRecord item(source, 10);
        QList<int> results;
        DenoiseThread *thread = voice
            ? static_cast<DenoiseThread *>(new RnnoiseMode(source, output, &item))
            : new SpeexdspMode(source, output, &item);
        QPointer<DenoiseThread> alive(thread);
        connect(thread, &DenoiseThread::sRunState, this, [&results](int st) { results << st; });
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        if (onStart)
            onStart(thread);
        thread->start();
        // Deletion comes after every report the run has posted.
        if (!QTest::qWaitFor([&] { return alive.isNull(); }, 180000))
            results << -1;
        return results;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_voice.make(m_dir.path(), 48000, 5.0), qPrintable(m_voice.error()));
        QVERIFY(writeSource(m_voice, "voice", &m_voiceSource));
        QVERIFY2(m_music.make(m_dir.path(), 16000, 5.0), qPrintable(m_music.error()));
        QVERIFY(writeSource(m_music, "music", &m_musicSource));
    }

    void cleanup() { platform::ToolLocator::setSearchDirectory(QString()); }

    void modeWritesDenoisedWave_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("minReduction");
        QTest::addColumn<double>("maxSpeechChange");
        // Every sample is written, in the source's own format.
        QTest::newRow("voice") << true << 48000 << 1 << 480050 << 20.0 << 1.0;
        QTest::newRow("music") << false << 16000 << 1 << 160050 << 3.0 << 2.0;
    }
    void modeWritesDenoisedWave()
    {
        QFETCH(bool, voice);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, frames);
        QFETCH(double, minReduction);
        QFETCH(double, maxSpeechChange);
        const NoisySpeech &rec = voice ? m_voice : m_music;
        const QString output = newOutput();

        QCOMPARE(runMode(voice, voice ? m_voiceSource : m_musicSource, output), QList<int> { 1 });

        const Wave w = readWave(output);
        QCOMPARE(w.channels, channels);
        QCOMPARE(w.rate, rate);
        QCOMPARE(w.left.size(), frames);

        auto outLevel = [&](int from, int to) { return NoisySpeech::levelDb(w.left, from, to); };
        const int head = rec.speechBegin() - rate / 10, tail = rec.speechEnd() + rate / 5;
        const int end = rec.noisy().size() - rate / 5;
        const double headCut
            = NoisySpeech::levelDb(rec.noisy(), rate / 2, head) - outLevel(rate / 2, head);
        const double tailCut = NoisySpeech::levelDb(rec.noisy(), tail, end) - outLevel(tail, end);
        const double speech = outLevel(rec.speechBegin(), rec.speechEnd())
            - NoisySpeech::levelDb(rec.clean(), rec.speechBegin(), rec.speechEnd());
        const QString figures
            = QString("noise -%1/-%2 dB, speech %3 dB").arg(headCut).arg(tailCut).arg(speech);
        QVERIFY2(headCut >= minReduction && tailCut >= minReduction, qPrintable(figures));
        QVERIFY2(std::abs(speech) <= maxSpeechChange, qPrintable(figures));
    }

    void musicKeepsTheSourcesRateAndChannels_data()
    {
        QTest::addColumn<int>("sourceRate");
        QTest::addColumn<int>("sourceChannels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("48 kHz stereo") << 48000 << 2 << 48000 << 2;
        QTest::newRow("44.1 kHz stereo") << 44100 << 2 << 44100 << 2;
        QTest::newRow("22.05 kHz mono") << 22050 << 1 << 22050 << 1;
        // At most 48 kHz and two channels.
        QTest::newRow("96 kHz, six channels") << 96000 << 6 << 48000 << 2;
    }
    void musicKeepsTheSourcesRateAndChannels()
    {
        QFETCH(int, sourceRate);
        QFETCH(int, sourceChannels);
        QFETCH(int, rate);
        QFETCH(int, channels);
        const QString source = path(QString("tone-%1-%2.wav").arg(sourceRate).arg(sourceChannels));
        QVERIFY(MediaFactory::makeAudio(source, 2.0, sourceRate, sourceChannels));
        const QString output = newOutput();
        QCOMPARE(runMode(false, source, output), QList<int> { 1 });
        const Wave w = readWave(output);
        QCOMPARE(w.rate, rate);
        QCOMPARE(w.channels, channels);
        QVERIFY2(std::abs(w.left.size() - 2 * rate) <= rate / 100,
            qPrintable(QString::number(w.left.size())));
    }

    void musicRunKeepsTheFullBand()
    {
        // Noise an even match for the music's harmonics above 8 kHz.
        NoisyPassage rec;
        QVERIFY2(
            rec.make(m_dir.path(), NoisyPassage::Music, 48000, 2, 10.0), qPrintable(rec.error()));
        const QString source = path("noisy music.wav");
        QVERIFY(rec.writeWave(source));
        const QString output = newOutput();
        QCOMPARE(runMode(false, source, output), QList<int> { 1 });
        const Wave w = readWave(output);
        QCOMPARE(w.rate, 48000);
        QCOMPARE(w.channels, 2);
        QCOMPARE(w.samples.size(), rec.noisy().size());
        const NoisyPassage::Effect e = rec.measure(w.samples);
        qInfo("%s", qPrintable(e.describe()));
        QVERIFY2(e.headReduction >= 7.0 && e.tailReduction >= 7.0, qPrintable(e.describe()));
        QVERIFY2(std::abs(e.levelChange) <= 1.0, qPrintable(e.describe()));
        QVERIFY2(std::abs(e.highBandChange) <= 3.0, qPrintable(e.describe()));
    }

    // The written file lines up with the source to the sample and has its length, its rate and
    // its channels (kept apart), in both modes, at 48 kHz and at other rates (which voice takes to
    // 48 kHz and back), and across the seams of a voice run split into segments.
    void outputLinesUpWithTheSource_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("segments");
        QTest::newRow("voice, 48 kHz mono") << true << 48000 << 1 << 6.0 << false;
        QTest::newRow("voice, 44.1 kHz stereo") << true << 44100 << 2 << 6.0 << false;
        QTest::newRow("voice, 16 kHz mono") << true << 16000 << 1 << 6.0 << false;
        QTest::newRow("voice, 48 kHz stereo in segments") << true << 48000 << 2 << 6.0 << true;
        QTest::newRow("music, 48 kHz mono") << false << 48000 << 1 << 6.0 << false;
        QTest::newRow("music, 44.1 kHz stereo") << false << 44100 << 2 << 6.0 << false;
    }
    void outputLinesUpWithTheSource()
    {
        QFETCH(bool, voice);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(double, seconds);
        QFETCH(bool, segments);
        const QVector<qint16> clicks = clickTrain(rate, channels, seconds);
        // Not a whole number of any mode's frames.
        const int frames = clicks.size() / channels - 77;
        const QVector<qint16> source = clicks.mid(0, frames * channels);
        const QString name = QString("clicks-%1-%2-%3").arg(voice).arg(rate).arg(channels);
        const QString wave = path(name + ".wav");
        QVERIFY(NoisySpeech::writePcm(path(name + ".pcm"), source));
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", QString::number(rate), "-ac",
            QString::number(channels), "-i", path(name + ".pcm"), "-c:a", "pcm_s16le", wave }));
        const qint64 samples48k = qint64(frames) * 48000 / rate;
        if (segments)
            QVERIFY(rnnoisesegments::segmentStarts(samples48k, shortSegments()).size() >= 3);

        const QString output = newOutput();
        QCOMPARE(runMode(voice, wave, output,
                     [segments](DenoiseThread *thread) {
                         if (segments)
                             static_cast<RnnoiseMode *>(thread)->setSegmentLayout(shortSegments());
                     }),
            QList<int> { 1 });
        const Wave w = readWave(output);
        QCOMPARE(w.rate, rate);
        QCOMPARE(w.channels, channels);
        QCOMPARE(w.samples.size() / channels, frames);

        QVector<QVector<double>> in, out;
        for (int c = 0; c < channels; ++c) {
            in << edges(channelOf(source, channels, c));
            out << edges(channelOf(w.samples, channels, c));
        }
        // Second by second, so every seam is looked at, and the very end.
        for (int c = 0; c < channels; ++c) {
            for (int from = 0; from < frames; from += rate) {
                const int to = qMin(frames, from + rate);
                const int lag = lagOf(in[c], out[c], from, to, rate / 20);
                QVERIFY2(lag == 0,
                    qPrintable(QString("channel %1, %2 s: %3 samples late")
                                   .arg(c)
                                   .arg(double(from) / rate)
                                   .arg(lag)));
            }
        }
        // The last click of each channel comes out as strongly as the one a second before it.
        const auto peak = [](const QVector<double> &d, int from, int to) {
            double most = 0;
            for (int i = from; i < to; ++i)
                most = qMax(most, std::abs(d[i]));
            return most;
        };
        for (int c = 0; c < channels; ++c) {
            const int tail = frames - rate / 4;
            QCOMPARE(lagOf(in[c], out[c], tail, frames, rate / 20), 0);
            const double last = peak(out[c], tail, frames);
            const double before = peak(out[c], tail - rate, frames - rate);
            QVERIFY2(last > before / 2, qPrintable(QString("%1 against %2").arg(last).arg(before)));
        }
        if (channels == 2) {
            const double own = likeness(in[0], out[0]);
            const double other = likeness(in[1], out[0]);
            QVERIFY2(own > 0.5 && std::abs(other) < 0.1,
                qPrintable(QString("left: %1 like the left source, %2 like the right")
                               .arg(own)
                               .arg(other)));
        }
    }

    void failedExtractionReportsFailureOnce_data()
    {
        QTest::addColumn<QString>("fakeFfmpeg");
        QTest::addColumn<bool>("garbageSource");
        QTest::newRow("source is not media") << QString() << true;
        QTest::newRow("ffmpeg fails") << "exit 1\n" << false;
        // An interpreter that does not exist: the process cannot even start.
        QTest::newRow("ffmpeg cannot start") << "#!/no/such/interpreter\n" << false;
    }
    void failedExtractionReportsFailureOnce()
    {
        QFETCH(QString, fakeFfmpeg);
        QFETCH(bool, garbageSource);
        QTemporaryDir tools;
        if (!fakeFfmpeg.isEmpty()) {
            QVERIFY(FakeTools::write(tools.path(), "ffmpeg", fakeFfmpeg));
            platform::ToolLocator::setSearchDirectory(tools.path());
        }
        QString source = m_voiceSource;
        if (garbageSource) {
            source = path("garbage.wav");
            QVERIFY(MediaFactory::makeGarbage(source));
        }
        for (bool voice : { true, false }) {
            const QString output = newOutput();
            QCOMPARE(runMode(voice, source, output), QList<int> { 0 });
            QVERIFY(!QFile::exists(output));
        }
    }

    // The run is written in the source's format, so a source whose sound the probe cannot
    // describe fails rather than coming out in a guessed one (48 kHz stereo for this 16 kHz
    // mono source).
    void unprobedSourceIsFailureNotAGuess_data()
    {
        QTest::addColumn<QString>("fakeFfprobe");
        QTest::newRow("ffprobe fails") << "exit 1\n";
        QTest::newRow("ffprobe cannot start") << "#!/no/such/interpreter\n";
        // It runs out the run's whole wait for the probe.
        QTest::newRow("ffprobe does not end") << "exec sleep 600\n";
    }
    void unprobedSourceIsFailureNotAGuess()
    {
        QFETCH(QString, fakeFfprobe);
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(tools.path(), "ffprobe", fakeFfprobe));
        platform::ToolLocator::setSearchDirectory(tools.path());
        for (bool voice : { true, false }) {
            const QString output = newOutput();
            QCOMPARE(runMode(voice, m_musicSource, output), QList<int> { 0 });
            QVERIFY(!QFile::exists(output));
        }
    }

    // The run's probe is a step it waits on: it keeps the program's priority, not the one the
    // run's thread lowers itself to for its frame loops.
    void probeKeepsTheProgramsPriority()
    {
        const QString real = QStandardPaths::findExecutable("ffprobe");
        QVERIFY(!real.isEmpty());
        QTemporaryDir tools;
        const QString seen = tools.filePath("niceness");
        // The niceness is the 19th field of the process's stat line.
        QVERIFY(FakeTools::write(tools.path(), "ffprobe",
            QString("cut -d' ' -f19 /proc/$$/stat >> '%1'\nexec '%2' \"$@\"").arg(seen, real)));
        platform::ToolLocator::setSearchDirectory(tools.path());
        for (bool voice : { true, false }) {
            QFile::remove(seen);
            QCOMPARE(runMode(voice, m_musicSource, newOutput()), QList<int> { 1 });
            QFile f(seen);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QList<QByteArray> probes = f.readAll().trimmed().split('\n');
            QVERIFY(!probes.isEmpty());
            for (const QByteArray &nice : probes)
                QCOMPARE(nice.toInt(), platform::programNiceness());
        }
    }

    void stoppedExtractionReportsFailureOnce_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("stopped") << false;
        QTest::newRow("cancelled") << true;
    }
    void stoppedExtractionReportsFailureOnce()
    {
        QFETCH(bool, cancel);
        // A stand-in extraction that never ends by itself.
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(tools.path(), "ffmpeg", "exec sleep 600\n"));
        platform::ToolLocator::setSearchDirectory(tools.path());
        const QString output = newOutput();
        const QList<int> results = runMode(true, m_voiceSource, output, [&](DenoiseThread *t) {
            const int id = t->driver()->jobId();
            connect(JobManager::instance(), &JobManager::jobStateChanged, t,
                [id, cancel](int jobId, AbstractJob::JobState state) {
                    if (jobId != id || state != AbstractJob::Running)
                        return;
                    if (cancel)
                        JobManager::instance()->cancelJob(id);
                    else
                        JobManager::instance()->stopJob(id);
                });
        });
        QCOMPARE(results, QList<int> { 0 });
        QVERIFY(!QFile::exists(output));
    }

    void unwritableOutputIsFailure()
    {
        // Extraction and denoise work; the WAVE file cannot be made.
        for (bool voice : { true, false }) {
            const QString output = path("no/such/folder/out.wav");
            QCOMPARE(
                runMode(voice, voice ? m_voiceSource : m_musicSource, output), QList<int> { 0 });
            QVERIFY(!QFile::exists(output));
        }
    }

    // The run's owner may let it go the moment it hears of the file, as the enhancement dialog
    // deletes a finished run: a cancel that comes after the report leaves the reported file
    // alone. On one core the owner hears of it before the run's thread has gone on.
    void cancelAfterTheReportKeepsTheFile()
    {
        for (bool voice : { true, false }) {
            const QString output = newOutput();
            FakeAVRecord item(voice ? m_voiceSource : m_musicSource, 10);
            DenoiseThread *thread = voice
                ? static_cast<DenoiseThread *>(new RnnoiseMode(item.filePath(), output, &item))
                : new SpeexdspMode(item.filePath(), output, &item);
            QList<int> results;
            connect(thread, &DenoiseThread::sRunState, thread, [thread, &results](int st) {
                results << st;
                thread->cancel();
            });
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            // An event loop that wakes for the report, as the program's does.
            QEventLoop loop;
            connect(thread, &QObject::destroyed, &loop, &QEventLoop::quit);
            QTimer::singleShot(180000, &loop, &QEventLoop::quit);
            QVERIFY(testsupport::onOneCore([&] {
                thread->start();
                loop.exec();
            }));
            QCOMPARE(results, QList<int> { 1 });
            QVERIFY2(QFile::exists(output), voice ? "voice" : "music");
        }
    }

    // Whatever else runs, a source comes out as the same bytes: two runs of it at once write
    // what one alone writes, whole or cut into segments.
    void twoRunsAtOnceMatchOneAlone_data()
    {
        QTest::addColumn<bool>("segments");
        QTest::newRow("whole") << false;
        QTest::newRow("in segments") << true;
    }
    void twoRunsAtOnceMatchOneAlone()
    {
        QFETCH(bool, segments);
        const rnnoisesegments::Layout layout
            = segments ? shortSegments() : rnnoisesegments::Layout();
        const qint64 samples = readWave(m_voiceSource).left.size();
        QCOMPARE(rnnoisesegments::segmentStarts(samples, layout).size() > 1, segments);
        const QString alone = newOutput();
        QCOMPARE(runMode(true, m_voiceSource, alone,
                     [&](DenoiseThread *thread) {
                         static_cast<RnnoiseMode *>(thread)->setSegmentLayout(layout);
                     }),
            QList<int> { 1 });

        FakeAVRecord item(m_voiceSource, 10);
        const QString first = newOutput(), second = newOutput();
        QList<int> results;
        int finished = 0;
        for (const QString &output : { first, second }) {
            auto *thread = new RnnoiseMode(m_voiceSource, output, &item);
            thread->setSegmentLayout(layout);
            connect(thread, &DenoiseThread::sRunState, this, [&results](int st) { results << st; });
            connect(thread, &QThread::finished, this, [&finished] { ++finished; });
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            thread->start();
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished, 2, 180000);
        QTRY_COMPARE(results.size(), 2);
        QCOMPARE(results, (QList<int> { 1, 1 }));

        const QByteArray expected = contentsOf(alone);
        QVERIFY(!expected.isEmpty());
        QVERIFY(contentsOf(first) == expected);
        QVERIFY(contentsOf(second) == expected);
    }

    // However many cores a run may take (a busy machine, other runs, a narrow container leave
    // it fewer), it writes the same bytes: a voice recording is cut into the same segments
    // whether one thread or several denoise them.
    void runWritesTheSameBytesOnAnyCores_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::newRow("voice in segments") << true;
        QTest::newRow("music") << false;
    }
    void runWritesTheSameBytesOnAnyCores()
    {
        QFETCH(bool, voice);
        const QString source = voice ? m_voiceSource : m_musicSource;
        if (voice) {
            const qint64 samples = readWave(source).left.size();
            QVERIFY(rnnoisesegments::segmentStarts(samples, shortSegments()).size() >= 3);
        }
        // The process's core budget is sized when it is first used: with every core.
        DenoiseCores::release(DenoiseCores::tryAcquire(1));
        const int all = DenoiseCores::total();
        QByteArray expected;
        for (int cores : { 1, 2, all }) {
            if (cores > all)
                continue;
            const QString output = newOutput();
            {
                CoreLimit limit(cores);
                QVERIFY(limit.limited());
                QCOMPARE(DenoiseCores::total(), cores);
                QCOMPARE(runMode(voice, source, output,
                             [](DenoiseThread *thread) {
                                 if (auto *rnnoise = qobject_cast<RnnoiseMode *>(thread))
                                     rnnoise->setSegmentLayout(shortSegments());
                             }),
                    QList<int> { 1 });
            }
            const QByteArray bytes = contentsOf(output);
            QVERIFY(!bytes.isEmpty());
            if (expected.isEmpty())
                expected = bytes;
            QVERIFY2(bytes == expected, qPrintable(QString("on %1 core(s)").arg(cores)));
        }
    }

    // A voice recording denoised in segments on several threads: the run's progress still rises
    // to the end, and a cancel in the middle leaves no thread and no file.
    void longVoiceRunOnSeveralThreads_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("to the end") << false;
        QTest::newRow("cancelled") << true;
    }
    void longVoiceRunOnSeveralThreads()
    {
        QFETCH(bool, cancel);
        if (DenoiseCores::total() < 2)
            QSKIP("one core: long recordings are denoised on one thread");
        const QString source = path("long-voice.wav");
        if (!QFile::exists(source)) {
            QVERIFY(MediaFactory::runFfmpeg({ "-stream_loop", "-1", "-i", m_voiceSource, "-t", "70",
                "-c:a", "pcm_s16le", source }));
        }
        const QString output = newOutput();
        const int threadsBefore = threadCount();
        QVector<double> reports;
        int mostThreads = 0;
        const int toolNice = platform::niceValue(platform::ProcessPriority::BelowNormal);
        if (getpriority(PRIO_PROCESS, 0) >= toolNice)
            QSKIP("the tests run at the tools' priority or below already");
        const int niceBefore = threadsAtNice(toolNice);
        int mostNice = 0;
        QString denoised;
        const QList<int> results = runMode(true, source, output, [&](DenoiseThread *thread) {
            static_cast<RnnoiseMode *>(thread)->setSegmentLayout(shortSegments());
            connect(thread, &DenoiseThread::sDenoiseProgress, this, [&, thread](double done) {
                reports << done;
                mostThreads = qMax(mostThreads, threadCount());
                mostNice = qMax(mostNice, threadsAtNice(toolNice));
                denoised = thread->driver()->denoisedPcmFilePath();
                if (cancel && done >= 0.2 && reports.size() >= 2)
                    thread->cancel();
            });
        });
        // The run's own thread and at least two denoising threads, all at the priority of the
        // tools, which they would otherwise keep from their share of a busy machine's cores.
        QVERIFY2(mostThreads >= threadsBefore + 3, qPrintable(QString::number(mostThreads)));
        QVERIFY2(mostNice >= niceBefore + 3, qPrintable(QString::number(mostNice)));
        QVERIFY(reports.size() >= 2);
        for (int i = 1; i < reports.size(); ++i)
            QVERIFY(reports[i] >= reports[i - 1]);
        QTRY_COMPARE(threadCount(), threadsBefore);
        QVERIFY(!denoised.isEmpty());
        if (cancel) {
            QCOMPARE(results, QList<int>());
            QVERIFY(reports.last() < 1.0);
            QVERIFY(!QFile::exists(denoised));
            QVERIFY(!QFile::exists(output));
        } else {
            QCOMPARE(results, QList<int> { 1 });
            QCOMPARE(reports.last(), 1.0);
            QCOMPARE(readWave(output).left.size(), 70 * 48000);
        }
    }

    void abandonedDriverLetsItsExtractionGo_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("before the thread queues it") << "thread";
        QTest::newRow("queued") << "queued";
        QTest::newRow("ended") << "ended";
    }
    void abandonedDriverLetsItsExtractionGo()
    {
        QFETCH(QString, when);
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        int id = -1;
        const auto reported = [&](AbstractJob::JobState state) {
            for (const QList<QVariant> &args : qAsConst(states))
                if (args.at(0).toInt() == id && args.at(1).value<AbstractJob::JobState>() == state)
                    return true;
            return false;
        };
        if (when == "thread") {
            // Given up before its thread runs: the thread's toPcm() is refused.
            const QList<int> results
                = runMode(false, m_musicSource, newOutput(), [&id](DenoiseThread *t) {
                      id = t->driver()->jobId();
                      t->driver()->abandon();
                      QVERIFY(!JobManager::instance()->job(id));
                  });
            QCOMPARE(results, QList<int> { 0 });
            QVERIFY(reported(AbstractJob::Stopped));
            QVERIFY(!reported(AbstractJob::Waiting));
            QVERIFY(!reported(AbstractJob::Running));
            return;
        }
        FakeAVRecord item(m_musicSource, 10);
        EnhancerMode driver(m_musicSource, newOutput(), &item);
        id = driver.jobId();
        QCOMPARE(driver.toPcm(16000), 0);
        if (when == "ended")
            QTRY_COMPARE_WITH_TIMEOUT(driver.jobState(), AbstractJob::Completed, 60000);
        driver.abandon();
        if (when == "ended") {
            // The thread may be reading the PCM file: the job keeps it.
            QVERIFY(JobManager::instance()->job(id));
            QVERIFY(QFile::exists(driver.pcmFilePath()));
            QVERIFY(!reported(AbstractJob::Stopped));
            return;
        }
        // Out of the queue before any scheduling pass could start it.
        QVERIFY(!JobManager::instance()->job(id));
        QVERIFY(reported(AbstractJob::Stopped));
        QVERIFY(!reported(AbstractJob::Running));
        QCOMPARE(driver.jobState(), AbstractJob::Stopped);
        // The news of the queueing, posted by the thread, may arrive after that: it changes
        // nothing, or the thread would wait for an end that has already come.
        QSignalSpy changes(&driver, &EnhancerMode::sChangeState);
        driver.onJobStateChanged(id, AbstractJob::Waiting);
        QCOMPARE(driver.jobState(), AbstractJob::Stopped);
        QCOMPARE(changes.size(), 0);
    }

    void driverQueuesOneExtraction()
    {
        FakeAVRecord item(m_musicSource, 90);
        QString pcm;
        {
            EnhancerMode driver(m_musicSource, newOutput(), &item);
            QCOMPARE(driver.jobState(), AbstractJob::Idle);
            QVERIFY(JobManager::instance()->job(driver.jobId()));
            QCOMPARE(driver.toPcm(16000), 0);
            pcm = driver.pcmFilePath();
            QCOMPARE(driver.denoisedPcmFilePath(), pcm + ".out.pcm");
            AbstractJob *job = JobManager::instance()->job(driver.jobId());
            QVERIFY(job);
            QCOMPARE(job->objectName(), pcm);
            // The source's 90 s are the measure of progress from the first "time=" line on.
            QVERIFY(job->getLog().contains("duration set to: 90000 ms"));
            QTRY_VERIFY_WITH_TIMEOUT(isFinal(driver.jobState()), 60000);
            QCOMPARE(driver.jobState(), AbstractJob::Completed);
            QCOMPARE(QFileInfo(pcm).size(), qint64(160050 * 2));
            // One driver, one extraction.
            QCOMPARE(driver.toPcm(16000), -1);

            // Nothing denoised yet: failure, and no ffmpeg is started for it.
            QSignalSpy result(&driver, &EnhancerMode::sRunState);
            QCOMPARE(driver.pcmToOutput(), 0);
            QCOMPARE(result.count(), 1);
            QCOMPARE(result.at(0).at(0).toInt(), 0);
        }
        // Releasing the driver releases its job, and the job takes its PCM file with it.
        QTRY_VERIFY(!QFile::exists(pcm));
    }
};

QTEST_GUILESS_MAIN(tst_EnhancementRun)
#include "tst_EnhancementRun.moc"
