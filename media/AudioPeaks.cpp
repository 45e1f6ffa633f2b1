#include "media/AudioPeaks.h"

#include "core/FileUtils.h"
#include "media/FFProbe.h"
#include "media/WavHeader.h"
#include "platform/ToolLocator.h"
#include "platform/ToolStream.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <cmath>

namespace {

constexpr int ProbeLimitMs = 10000;
// A decode that gives nothing for this long is taken for stuck.
constexpr int StallLimitMs = 30000;
constexpr int ReportEveryMs = 100;
// Until the probe tells the length, the buckets start a sample wide and are merged whenever they
// grow past this many, so nothing decoded meanwhile is lost and memory stays small.
constexpr int ProvisionalBuckets = 1 << 18;

struct Facts
{
    double duration = 0;
    int rate = 0;
};

Facts probeFacts(const QString &path)
{
    FFProbe probe;
    if (!probe.probe(path, ProbeLimitMs))
        return {};
    return { probe.getDuration(), probe.getSampleRate() };
}

// The length and rate of the input's first audio stream from what ffmpeg says of its input before
// it decodes, gathered as the lines come.
class InputHeader
{
public:
    // Takes a piece of ffmpeg's error output; true once the length and the rate are known.
    bool take(const QByteArray &piece)
    {
        if (known() || m_lines.size() > MaxHeaderBytes)
            return known();
        m_lines += piece;
        const QString text = QString::fromUtf8(m_lines);
        static const QRegularExpression duration(
            QStringLiteral("Duration: (\\d+):(\\d{2}):(\\d{2}(?:\\.\\d+)?)"));
        static const QRegularExpression audio(
            QStringLiteral("Stream #0:\\d+[^\\n]*: Audio: [^\\n]*?, (\\d+) Hz"));
        // Only the input's part: the output's streams follow "Output #0".
        const QString input = text.section(QStringLiteral("Output #0"), 0, 0);
        const QRegularExpressionMatch d = duration.match(input);
        if (d.hasMatch())
            m_facts.duration = d.captured(1).toInt() * 3600.0 + d.captured(2).toInt() * 60.0
                + d.captured(3).toDouble();
        const QRegularExpressionMatch a = audio.match(input);
        if (a.hasMatch())
            m_facts.rate = a.captured(1).toInt();
        return known();
    }
    bool known() const { return m_facts.duration > 0 && m_facts.rate > 0; }
    Facts facts() const { return m_facts; }

private:
    // The header is a few kilobytes; a tool that says more before its streams says no length.
    static constexpr int MaxHeaderBytes = 1 << 16;
    QByteArray m_lines;
    Facts m_facts;
};

// Runs on its own thread: ffmpeg decoding to raw 16-bit mono, read as it comes through the
// streaming tool run. The load is sized from the start: a plain WAV (every file the enhancer
// writes) tells its length in its own header, anything else in what ffmpeg says of its input
// before the first samples. No other tool is started on the way: on a busy machine each start
// can take seconds, during which the load could not tell how far it had got. Waits are bounded
// and see the cancel flag.
class PeaksWorker : public QObject
{
    Q_OBJECT

public:
    PeaksWorker(const QString &path, std::shared_ptr<std::atomic<bool>> cancelled)
        : m_path(path)
        , m_cancelled(std::move(cancelled))
    {
    }

    void run()
    {
        bool ok = false;
        double seconds = 0;
        double rms = 0;
        decode(ok, seconds, rms);
        if (!*m_cancelled)
            emit finished(ok, seconds, rms);
        emit done();
    }

signals:
    void peaks(int firstBucket, const QVector<qint16> &values, int expectedBuckets,
        double bucketSeconds, double fraction);
    void finished(bool ok, double seconds, double rms);
    void done();

private:
    void decode(bool &ok, double &seconds, double &rms)
    {
        PeakBuckets buckets(1);
        Facts facts;
        bool sized = false;
        qint64 expectedFrames = 0;
        int expected = 0;
        double bucketSeconds = 0;
        // Once the length and rate are known the buckets take their final span.
        auto settle = [&](const Facts &known) {
            facts = known;
            sized = true;
            expectedFrames = facts.duration > 0 && facts.rate > 0
                ? qint64(std::ceil(facts.duration * facts.rate))
                : 0;
            // Without a length, a bucket a second; the drawing takes whatever count comes.
            buckets.regroup(expectedFrames > 0
                    ? PeakBuckets::framesPerBucket(expectedFrames, AudioPeaks::MaxBuckets)
                    : qMax(1, facts.rate));
            const qint64 span = buckets.framesPerBucket();
            expected = expectedFrames > 0 ? int((expectedFrames + span - 1) / span) : 0;
            bucketSeconds = facts.rate > 0 ? double(span) / facts.rate : 0;
        };

        int sent = 0;
        QElapsedTimer sinceReport;
        sinceReport.start();
        auto report = [&](int upTo) {
            if (upTo <= sent)
                return;
            const double fraction = expectedFrames > 0
                ? qMin(1.0, double(buckets.frames()) / double(expectedFrames))
                : 0.0;
            emit peaks(sent, buckets.values().mid(2 * sent, 2 * (upTo - sent)), expected,
                bucketSeconds, fraction);
            sent = upTo;
            sinceReport.restart();
        };
        // An odd byte at the end of a piece is the first half of the next piece's first sample.
        QByteArray carry;
        auto take = [&](const QByteArray &piece) {
            const QByteArray whole = carry.isEmpty() ? piece : carry + piece;
            const qint64 count = whole.size() / 2;
            buckets.add(reinterpret_cast<const qint16 *>(whole.constData()), count);
            carry = whole.mid(int(2 * count));
            if (!sized && buckets.bucketCount() > ProvisionalBuckets)
                buckets.regroup(2 * buckets.framesPerBucket());
            if (sized && sinceReport.elapsed() >= ReportEveryMs)
                report(buckets.completeBuckets());
        };

        if (const std::optional<MediaInfo> wav = WavHeader::read(m_path))
            settle({ wav->format.duration, wav->audio.sampleRate });
        InputHeader header;
        platform::ToolStream ffmpeg;
        ffmpeg.setOutputHandler([&take](const QByteArray &piece) {
            take(piece);
            return true;
        });
        ffmpeg.setErrorHandler([&](const QByteArray &piece) {
            if (!sized && header.take(piece))
                settle(header.facts());
        });
        ffmpeg.setStopCheck([this] { return bool(*m_cancelled); });
        // Packets are not flushed one by one: a pipe written in small pieces costs more than
        // the decoding.
        if (!ffmpeg.start(platform::ToolLocator::ffmpeg(),
                { QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                    QStringLiteral("-nostats"), QStringLiteral("-loglevel"), QStringLiteral("info"),
                    QStringLiteral("-i"), absoluteMediaPath(m_path), QStringLiteral("-map"),
                    QStringLiteral("0:a:0"), QStringLiteral("-ac"), QStringLiteral("1"),
                    QStringLiteral("-flush_packets"), QStringLiteral("0"), QStringLiteral("-f"),
                    QStringLiteral("s16le"), QStringLiteral("-") }))
            return;
        ffmpeg.closeInput();
        const platform::ToolResult result = ffmpeg.finish(-1, StallLimitMs);
        if (*m_cancelled)
            return;
        // ffmpeg named no length (a stream without one): the prober may know better.
        if (!sized)
            settle(header.known() ? header.facts() : probeFacts(m_path));
        ok = result.succeeded() && buckets.frames() > 0;
        if (!ok)
            qWarning().noquote() << "peaks of" << m_path << "failed with" << result.exitCode
                                 << platform::errorTail(result.errorOutput);
        report(buckets.bucketCount());
        // Without a rate the length is left to whoever plays the file.
        seconds = facts.rate > 0 ? double(buckets.frames()) / facts.rate : 0;
        rms = std::sqrt(buckets.meanSquare());
    }

    const QString m_path;
    const std::shared_ptr<std::atomic<bool>> m_cancelled;
};

} // namespace

PeakBuckets::PeakBuckets(qint64 framesPerBucket)
    : m_framesPerBucket(qMax<qint64>(1, framesPerBucket))
{
}

void PeakBuckets::add(const qint16 *samples, qint64 count)
{
    qint64 i = 0;
    while (i < count) {
        const qint64 inBucket = m_frames % m_framesPerBucket;
        if (inBucket == 0) {
            m_values.append(samples[i]);
            m_values.append(samples[i]);
        }
        const qint64 take = qMin(count - i, m_framesPerBucket - inBucket);
        qint16 low = m_values[m_values.size() - 2];
        qint16 high = m_values.last();
        // Whole numbers, so the loop runs on vectors: a square fits 31 bits, a sum of 2^32 of
        // them 63.
        qint64 squares = 0;
        for (qint64 j = i; j < i + take; ++j) {
            const qint16 v = samples[j];
            low = qMin(low, v);
            high = qMax(high, v);
            squares += qint32(v) * v;
        }
        m_values[m_values.size() - 2] = low;
        m_values.last() = high;
        m_squares += double(squares);
        m_frames += take;
        i += take;
    }
}

void PeakBuckets::regroup(qint64 atLeast)
{
    const qint64 times = qMax<qint64>(1, (atLeast + m_framesPerBucket - 1) / m_framesPerBucket);
    if (times == 1)
        return;
    const int count = bucketCount();
    int kept = 0;
    for (qint64 from = 0; from < count; from += times, ++kept) {
        const int to = int(qMin<qint64>(count, from + times));
        qint16 low = m_values[2 * from];
        qint16 high = m_values[2 * from + 1];
        for (int b = int(from) + 1; b < to; ++b) {
            low = qMin(low, m_values[2 * b]);
            high = qMax(high, m_values[2 * b + 1]);
        }
        m_values[2 * kept] = low;
        m_values[2 * kept + 1] = high;
    }
    m_values.resize(2 * kept);
    m_framesPerBucket *= times;
}

double PeakBuckets::meanSquare() const
{
    return m_frames > 0 ? m_squares / m_frames / (32768.0 * 32768.0) : 0.0;
}

qint64 PeakBuckets::framesPerBucket(qint64 expectedFrames, int maxBuckets)
{
    if (expectedFrames <= 0 || maxBuckets <= 0)
        return 1;
    return qMax<qint64>(1, (expectedFrames + maxBuckets - 1) / maxBuckets);
}

AudioPeaks::AudioPeaks(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QVector<qint16>>("QVector<qint16>");
}

AudioPeaks::~AudioPeaks()
{
    stop();
}

void AudioPeaks::stop()
{
    if (m_cancelled)
        *m_cancelled = true;
    m_cancelled.reset();
}

void AudioPeaks::start(const QString &path)
{
    stop();
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelled = cancelled;
    auto *thread = new QThread;
    auto *worker = new PeaksWorker(path, cancelled);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &PeaksWorker::run);
    // Reports of a run that was stopped meanwhile may still be queued: they are dropped.
    connect(worker, &PeaksWorker::peaks, this,
        [this, cancelled](
            int first, const QVector<qint16> &values, int expected, double span, double fraction) {
            if (!*cancelled)
                emit sPeaks(first, values, expected, span, fraction);
        });
    connect(worker, &PeaksWorker::finished, this,
        [this, cancelled](bool ok, double seconds, double rms) {
            if (!*cancelled)
                emit sFinished(ok, seconds, rms);
        });
    connect(worker, &PeaksWorker::done, thread, &QThread::quit);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

#include "AudioPeaks.moc"
