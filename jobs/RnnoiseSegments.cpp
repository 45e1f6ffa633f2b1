#include "jobs/RnnoiseSegments.h"

#include "jobs/FrameDenoisers.h"
#include "jobs/PcmStream.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace rnnoisesegments {

namespace {

constexpr int ReportEveryMs = 100;

// One worker's share: output frames [begin, end), its denoisers first run over the input from
// warmFrom on. Output frame i is what the denoisers give out after taking input frame
// i + RnnoiseDelayFrames.
struct Segment
{
    qint64 warmFrom;
    qint64 begin;
    qint64 end;
};

// What the workers share with the thread that waits for them.
struct Shared
{
    std::atomic<qint64> framesDone { 0 };
    std::atomic<size_t> next { 0 };
    std::atomic_bool stop { false };
    std::atomic_bool failed { false };
    std::mutex mutex;
    // Told when a worker or a segment ends.
    std::condition_variable ended;
    int running = 0;
    // The frames done when each segment ended since the last report, in the order they ended.
    std::vector<qint64> segmentEnds;
    // Why the first segment that could not be written failed.
    QString error;
};

// Runs one segment; frameDone is told of every frame and stops the run with false. The output
// file exists at its full length, or with newFile is made by the segment, which is then the
// whole output written front to back. error is told why the output could not be written.
bool runSegment(const QString &inputPath, const QString &outputPath, int channels, qint64 samples,
    const Segment &segment, const std::function<bool()> &frameDone, QString *error,
    bool newFile = false, WrittenFrames *written = nullptr, int index = 0)
{
    RnnoiseChannels denoisers;
    PcmReader in;
    PcmWriter out;
    const auto writeFailed = [&out, error] {
        if (error)
            *error = out.error();
        return false;
    };
    const qint64 skip = (segment.begin - segment.warmFrom + RnnoiseDelayFrames) * RnnoiseFrame;
    if (!denoisers.make(channels) || !in.open(inputPath, channels, segment.warmFrom * RnnoiseFrame)
        || !out.open(outputPath, channels, segment.begin * RnnoiseFrame, skip,
            qMin(samples, segment.end * RnnoiseFrame), newFile)) {
        std::fprintf(stderr, "err: rnnoise segment at frame %lld\n", qlonglong(segment.begin));
        return writeFailed();
    }
    if (written)
        out.tell(written, index);
    std::vector<int16_t> frame(size_t(RnnoiseFrame) * size_t(channels));
    while (!out.full()) {
        if (!in.read(frame.data(), RnnoiseFrame))
            return false;
        denoisers.run(frame.data());
        if (!out.write(frame.data(), RnnoiseFrame))
            return writeFailed();
        if (!frameDone())
            return false;
    }
    return out.close() || writeFailed();
}

qint64 framesOf(qint64 samples)
{
    return (samples + RnnoiseFrame - 1) / RnnoiseFrame;
}

// As many segments of at least the minimum length as fit, up to the maximum; the threads take
// them in turn, so a thread slowed down by other work on the machine does less of the recording
// instead of holding up the end.
std::vector<Segment> segmentsOf(qint64 samples, const Layout &layout)
{
    const qint64 frames = framesOf(samples);
    const qint64 perSecond = RnnoiseRate / RnnoiseFrame;
    const qint64 minimum = qMax<qint64>(1, qint64(layout.minimumSegmentSeconds) * perSecond);
    const int count = int(qBound<qint64>(1, frames / minimum, qMax(1, layout.maxSegments)));
    const qint64 warm = qMax<qint64>(0, qint64(layout.warmUpSeconds) * perSecond);
    std::vector<Segment> segments;
    for (int k = 0; k < count; ++k) {
        const qint64 begin = frames * k / count;
        segments.push_back({ qMax<qint64>(0, begin - warm), begin, frames * (k + 1) / count });
    }
    return segments;
}

// Every segment's work: its warm-up, its own frames and the delay's.
qint64 workOf(const std::vector<Segment> &segments)
{
    qint64 total = 0;
    for (const Segment &s : segments)
        total += s.end - s.warmFrom + RnnoiseDelayFrames;
    return total;
}

bool runOnThisThread(const QString &inputPath, const QString &outputPath, int channels,
    qint64 samples, const DenoiseProgress &progress, WrittenFrames *written, QString *error)
{
    const Segment whole { 0, 0, framesOf(samples) };
    const double total = double(workOf({ whole }));
    qint64 done = 0;
    constexpr int FramesPerReport = 100;
    const auto frameDone
        = [&] { return !progress || ++done % FramesPerReport != 0 || progress(done / total); };
    if (written)
        written->plan({ 0 }, samples);
    return runSegment(
               inputPath, outputPath, channels, samples, whole, frameDone, error, true, written)
        && (!progress || progress(1.0));
}

// threads of the segments run at once.
bool runSegments(const QString &inputPath, const QString &outputPath, int channels, qint64 samples,
    const std::vector<Segment> &segments, int threads, const DenoiseProgress &progress,
    WrittenFrames *written, QString *error)
{
    const qint64 totalFrames = workOf(segments);
    if (written) {
        QVector<qint64> starts;
        for (const Segment &s : segments)
            starts << s.begin * RnnoiseFrame;
        written->plan(starts, samples);
        // The reader takes the output no faster than what it hands the output on to: running
        // further ahead of it only takes the cores that tool wants at the same time.
        written->pace(threads);
    }

    Shared shared;
    const auto frameDone = [&shared] {
        ++shared.framesDone;
        return !shared.stop;
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        {
            std::lock_guard<std::mutex> lock(shared.mutex);
            ++shared.running;
        }
        const auto work = [&] {
            for (size_t k; (k = shared.next++) < segments.size() && !shared.stop;) {
                while (written && !shared.stop && !written->mayBegin(int(k), ReportEveryMs))
                    continue;
                if (shared.stop)
                    break;
                QString why;
                if (!runSegment(inputPath, outputPath, channels, samples, segments[k], frameDone,
                        &why, false, written, int(k))) {
                    // A worker that fails stops the others: the output is lost anyway.
                    if (!shared.stop.exchange(true))
                        shared.failed = true;
                    std::lock_guard<std::mutex> lock(shared.mutex);
                    if (shared.error.isEmpty())
                        shared.error = why;
                } else {
                    std::lock_guard<std::mutex> lock(shared.mutex);
                    shared.segmentEnds.push_back(shared.framesDone);
                    shared.ended.notify_all();
                }
            }
            std::lock_guard<std::mutex> lock(shared.mutex);
            --shared.running;
            shared.ended.notify_all();
        };
        try {
            workers.emplace_back(work);
        } catch (const std::system_error &) {
            std::fprintf(stderr, "err: no thread for an rnnoise segment\n");
            shared.failed = true;
            shared.stop = true;
            std::lock_guard<std::mutex> lock(shared.mutex);
            --shared.running;
            break;
        }
    }

    // Each segment's end is told as it comes, whichever segment it is, besides the frames done
    // now and then: the segments run side by side, and what they have done is the progress.
    bool wanted = true;
    {
        std::unique_lock<std::mutex> lock(shared.mutex);
        while (shared.running > 0) {
            shared.ended.wait_for(lock, std::chrono::milliseconds(ReportEveryMs),
                [&shared] { return shared.running == 0 || !shared.segmentEnds.empty(); });
            std::vector<qint64> ends;
            ends.swap(shared.segmentEnds);
            if (!progress || !wanted)
                continue;
            lock.unlock();
            for (size_t i = 0; i < ends.size() && wanted; ++i)
                wanted = progress(double(ends[i]) / double(totalFrames));
            wanted = wanted && progress(double(shared.framesDone) / double(totalFrames));
            if (!wanted)
                shared.stop = true;
            lock.lock();
        }
    }
    for (std::thread &worker : workers)
        worker.join();
    if (error)
        *error = shared.error;
    return wanted && !shared.failed && (!progress || progress(1.0));
}

} // namespace

int threadCount(qint64 samples, int workers, const Layout &layout)
{
    return qBound(1, int(segmentsOf(samples, layout).size()), qMax(1, workers));
}

QVector<qint64> segmentStarts(qint64 samples, const Layout &layout)
{
    QVector<qint64> starts;
    for (const Segment &s : segmentsOf(samples, layout))
        starts << s.begin * RnnoiseFrame;
    return starts;
}

bool denoisePcm(const QString &inputPath, const QString &outputPath, int channels, int workers,
    const DenoiseProgress &progress, WrittenFrames *written, const Layout &layout, QString *error)
{
    const qint64 samples = pcmFrames(inputPath, channels);
    const std::vector<Segment> segments = segmentsOf(samples, layout);
    bool ok = false;
    if (segments.size() < 2) {
        ok = rnnoiseDenoisePcm(inputPath, outputPath, channels, progress, written, error);
    } else if (channels >= 1 && channels <= MaxDenoiseChannels && QFileInfo::exists(inputPath)
        && makePcmFile(outputPath, channels, samples, error)) {
        ok = runSegments(inputPath, outputPath, channels, samples, segments,
            threadCount(samples, workers, layout), progress, written, error);
    } else {
        std::fprintf(stderr, "err: %s\n", QFile::encodeName(outputPath).constData());
    }
    if (!ok)
        QFile::remove(outputPath);
    return ok;
}

} // namespace rnnoisesegments

bool rnnoiseDenoisePcm(const QString &inputPath, const QString &outputPath, int channels,
    const DenoiseProgress &progress, WrittenFrames *written, QString *error)
{
    if (channels < 1 || channels > MaxDenoiseChannels)
        return false;
    return rnnoisesegments::runOnThisThread(
        inputPath, outputPath, channels, pcmFrames(inputPath, channels), progress, written, error);
}
