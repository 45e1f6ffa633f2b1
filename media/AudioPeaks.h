#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

// The lowest and highest sample of each bucket of a run of 16-bit mono samples, fed in pieces
// of any size, with the mean square of all of them. A bucket holds framesPerBucket samples; the
// last one may hold fewer.
class PeakBuckets
{
public:
    explicit PeakBuckets(qint64 framesPerBucket);

    void add(const qint16 *samples, qint64 count);

    // Low and high of each bucket, interleaved, the last (partial) bucket included.
    const QVector<qint16> &values() const { return m_values; }
    int bucketCount() const { return m_values.size() / 2; }
    // Buckets no later sample can change any more.
    int completeBuckets() const { return int(m_frames / m_framesPerBucket); }
    qint64 frames() const { return m_frames; }
    qint64 framesPerBucket() const { return m_framesPerBucket; }
    // Mean square of every sample so far, as a fraction of full scale squared.
    double meanSquare() const;

    // Merges the buckets so far so that each spans the smallest whole multiple of its present
    // span that holds at least atLeast samples; the low and high of a merged bucket stay exact.
    void regroup(qint64 atLeast);

    // Samples per bucket for expectedFrames samples in at most maxBuckets buckets (at least 1).
    static qint64 framesPerBucket(qint64 expectedFrames, int maxBuckets);

private:
    qint64 m_framesPerBucket;
    qint64 m_frames = 0;
    double m_squares = 0;
    QVector<qint16> m_values;
};

// The peaks of an audio file's first audio stream, mixed to one channel, computed while one
// ffmpeg run decodes it at the stream's own rate, on a worker thread of its own; the file's length
// and rate are probed meanwhile. Reports the buckets as they fill, a few
// times a second, then the end; everything arrives on the thread that called start(). Deleting
// the object stops the work: its ffmpeg is ended and nothing more is reported.
class AudioPeaks : public QObject
{
    Q_OBJECT

public:
    // At most this many buckets over the whole file.
    static constexpr int MaxBuckets = 4096;

    explicit AudioPeaks(QObject *parent = nullptr);
    ~AudioPeaks() override;

    // Starts on path; a run already going is stopped first.
    void start(const QString &path);
    void stop();

signals:
    // Buckets from firstBucket on, low and high interleaved, of expectedBuckets in all (the
    // file's announced length; 0 when unknown); each bucket spans bucketSeconds. fraction is
    // the part of the file decoded so far, 0 to 1.
    void sPeaks(int firstBucket, const QVector<qint16> &values, int expectedBuckets,
        double bucketSeconds, double fraction);
    // The run has ended. ok: the whole file was decoded; seconds is its decoded length and rms
    // the root mean square of its samples (0 to 1).
    void sFinished(bool ok, double seconds, double rms);

private:
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};
