#include "media/AudioPeaks.h"

#include "core/FileUtils.h"
#include "media/FFProbe.h"
#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>

namespace {

constexpr int ProbeLimitMs = 10000;
// A decode that gives nothing for this long is taken for stuck.
constexpr int StallLimitMs = 30000;
constexpr int ReportEveryMs = 100;
constexpr int FallbackRate = 48000;

// Runs on its own thread: one probe for the length and rate, then one ffmpeg decoding to raw
// 16-bit mono that is read as it comes. Waits are bounded and see the cancel flag.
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
        FFProbe probe;
        double duration = 0;
        int rate = 0;
        if (probe.probe(m_path, ProbeLimitMs)) {
            duration = probe.getDuration();
            rate = probe.getSampleRate();
        }
        if (*m_cancelled)
            return;
        if (rate <= 0)
            rate = FallbackRate;
        const qint64 expectedFrames = duration > 0 ? qint64(std::ceil(duration * rate)) : 0;
        // Without a length, a bucket a second; the drawing takes whatever count comes.
        PeakBuckets buckets(expectedFrames > 0
                ? PeakBuckets::framesPerBucket(expectedFrames, AudioPeaks::MaxBuckets)
                : rate);
        const int expected = expectedFrames > 0
            ? int((expectedFrames + buckets.framesPerBucket() - 1) / buckets.framesPerBucket())
            : 0;
        const double bucketSeconds = double(buckets.framesPerBucket()) / rate;

        platform::ChildProcess ffmpeg;
        ffmpeg.start(platform::ToolLocator::ffmpeg(),
            { QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                QStringLiteral("-nostats"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                QStringLiteral("-i"), absoluteMediaPath(m_path), QStringLiteral("-map"),
                QStringLiteral("0:a:0"), QStringLiteral("-ac"), QStringLiteral("1"),
                QStringLiteral("-ar"), QString::number(rate), QStringLiteral("-f"),
                QStringLiteral("s16le"), QStringLiteral("-") });
        ffmpeg.closeWriteChannel();
        if (!ffmpeg.waitForStarted(ProbeLimitMs)) {
            qWarning() << "peaks of" << m_path << "could not start ffmpeg:" << ffmpeg.errorString();
            return;
        }

        int sent = 0;
        QByteArray carry;
        QElapsedTimer sinceReport;
        sinceReport.start();
        QElapsedTimer sinceData;
        sinceData.start();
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
        auto feed = [&](QByteArray block) {
            if (block.isEmpty())
                return;
            sinceData.restart();
            if (!carry.isEmpty()) {
                block.prepend(carry);
                carry.clear();
            }
            const qint64 whole = block.size() / 2;
            buckets.add(reinterpret_cast<const qint16 *>(block.constData()), whole);
            if (block.size() % 2)
                carry = block.right(1);
        };
        while (!*m_cancelled) {
            if (ffmpeg.waitForReadyRead(200)) {
                feed(ffmpeg.readAllStandardOutput());
                if (sinceReport.elapsed() >= ReportEveryMs)
                    report(buckets.completeBuckets());
                continue;
            }
            if (ffmpeg.state() == QProcess::NotRunning)
                break;
            if (sinceData.elapsed() > StallLimitMs) {
                qWarning() << "peaks of" << m_path << "stopped: ffmpeg gave nothing for"
                           << StallLimitMs / 1000 << "s";
                break;
            }
        }
        if (*m_cancelled || ffmpeg.state() != QProcess::NotRunning) {
            ffmpeg.endWithin(1000, 1000);
            return;
        }
        feed(ffmpeg.readAllStandardOutput());
        ok = ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0
            && buckets.frames() > 0;
        if (!ok)
            qWarning().noquote()
                << "peaks of" << m_path << "failed with" << ffmpeg.exitCode()
                << QString::fromLocal8Bit(ffmpeg.readAllStandardError()).right(400);
        report(buckets.bucketCount());
        seconds = double(buckets.frames()) / rate;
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
        double squares = 0;
        for (qint64 j = i; j < i + take; ++j) {
            const qint16 v = samples[j];
            low = qMin(low, v);
            high = qMax(high, v);
            squares += double(v) * v;
        }
        m_values[m_values.size() - 2] = low;
        m_values.last() = high;
        m_squares += squares;
        m_frames += take;
        i += take;
    }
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
