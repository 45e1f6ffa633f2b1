#include "jobs/RnnoiseSegments.h"

#include "rnnoise.h"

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

constexpr int SampleRate = 48000;
constexpr int Frame = 480;
constexpr qint64 FrameBytes = Frame * qint64(sizeof(int16_t));
constexpr int ReportEveryMs = 100;
constexpr size_t FileBuffer = 1 << 16;

struct FileCloser
{
    void operator()(FILE *f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File openAt(const QString &path, const char *mode, qint64 offset)
{
    File f(std::fopen(QFile::encodeName(path).constData(), mode));
    if (f) {
        std::setvbuf(f.get(), nullptr, _IOFBF, FileBuffer);
        if (fseeko(f.get(), off_t(offset), SEEK_SET) != 0)
            f.reset();
    }
    return f;
}

// One worker's share: frames [begin, end) of the input, its denoiser first run over
// [warmFrom, begin). Frame i of the input comes out as frame i - 1 of the output.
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
    std::condition_variable ended;
    int running = 0;
};

bool runSegment(
    const QString &inputPath, const QString &outputPath, const Segment &segment, Shared &shared)
{
    std::unique_ptr<DenoiseState, void (*)(DenoiseState *)> state(
        rnnoise_create(nullptr), rnnoise_destroy);
    File in = openAt(inputPath, "rb", segment.warmFrom * FrameBytes);
    // The first frame of the recording is not written, so segments after it start at their
    // own frame less one.
    File out = openAt(outputPath, "r+b", qMax<qint64>(0, segment.begin - 1) * FrameBytes);
    if (!state || !in || !out) {
        std::fprintf(stderr, "err: rnnoise segment at frame %lld\n", qlonglong(segment.begin));
        return false;
    }
    int16_t samples[Frame];
    float frame[Frame];
    for (qint64 i = segment.warmFrom; i < segment.end; ++i) {
        if (shared.stop)
            return false;
        if (std::fread(samples, sizeof(int16_t), Frame, in.get()) != size_t(Frame)) {
            std::fprintf(stderr, "err: %s\n", QFile::encodeName(inputPath).constData());
            return false;
        }
        for (int s = 0; s < Frame; ++s)
            frame[s] = samples[s];
        rnnoise_process_frame(state.get(), frame, frame);
        if (i >= segment.begin && i > 0) {
            for (int s = 0; s < Frame; ++s)
                samples[s] = pcm16FromFloat(frame[s]);
            if (std::fwrite(samples, sizeof(int16_t), Frame, out.get()) != size_t(Frame))
                return false;
        }
        ++shared.framesDone;
    }
    if (std::fflush(out.get()) != 0 || std::ferror(out.get())) {
        std::fprintf(stderr, "err: cannot write %s\n", QFile::encodeName(outputPath).constData());
        return false;
    }
    return true;
}

// Each thread takes the next segment when it is done with one, so a thread slowed down by other
// work on the machine does less of the recording instead of holding up the end.
int segmentCountFor(qint64 frames, int threads)
{
    const qint64 minimum = qint64(MinimumSegmentSeconds) * SampleRate / Frame;
    return int(qBound<qint64>(1, frames / minimum, qint64(threads) * SegmentsPerThread));
}

std::vector<Segment> segmentsOf(qint64 frames, int count)
{
    const qint64 warm = qint64(WarmUpSeconds) * SampleRate / Frame;
    std::vector<Segment> segments;
    for (int k = 0; k < count; ++k) {
        const qint64 begin = frames * k / count;
        segments.push_back({ qMax<qint64>(0, begin - warm), begin, frames * (k + 1) / count });
    }
    return segments;
}

bool runSegments(const QString &inputPath, const QString &outputPath, qint64 frames, int threads,
    const DenoiseProgress &progress)
{
    // The whole output at its final length, so each worker can write into its own stretch.
    {
        QFile out(outputPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !out.resize(qMax<qint64>(0, frames - 1) * FrameBytes)) {
            std::fprintf(stderr, "err: %s\n", QFile::encodeName(outputPath).constData());
            return false;
        }
    }
    const std::vector<Segment> segments = segmentsOf(frames, segmentCountFor(frames, threads));
    qint64 totalFrames = 0;
    for (const Segment &s : segments)
        totalFrames += s.end - s.warmFrom;

    Shared shared;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        {
            std::lock_guard<std::mutex> lock(shared.mutex);
            ++shared.running;
        }
        const auto work = [&] {
            for (size_t k; (k = shared.next++) < segments.size() && !shared.stop;) {
                if (!runSegment(inputPath, outputPath, segments[k], shared)) {
                    // A worker that fails stops the others: the output is lost anyway.
                    if (!shared.stop.exchange(true))
                        shared.failed = true;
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

    bool wanted = true;
    {
        std::unique_lock<std::mutex> lock(shared.mutex);
        while (shared.running > 0) {
            shared.ended.wait_for(lock, std::chrono::milliseconds(ReportEveryMs));
            if (!progress || !wanted || shared.running == 0)
                continue;
            lock.unlock();
            wanted = progress(double(shared.framesDone) / double(totalFrames));
            if (!wanted)
                shared.stop = true;
            lock.lock();
        }
    }
    for (std::thread &worker : workers)
        worker.join();
    return wanted && !shared.failed && (!progress || progress(1.0));
}

} // namespace

int threadCount(qint64 samples, int workers)
{
    const qint64 minimum = qint64(MinimumSegmentSeconds) * SampleRate;
    return int(qBound<qint64>(1, samples / minimum, qMax(1, workers)));
}

QVector<qint64> segmentStarts(qint64 samples, int workers)
{
    const qint64 frames = samples / Frame;
    QVector<qint64> starts;
    for (const Segment &s :
        segmentsOf(frames, segmentCountFor(frames, threadCount(samples, workers))))
        starts << s.begin;
    return starts;
}

bool denoisePcm(const QString &inputPath, const QString &outputPath, int workers,
    const DenoiseProgress &progress)
{
    const qint64 samples = QFileInfo(inputPath).size() / qint64(sizeof(int16_t));
    const int threads = threadCount(samples, workers);
    const bool ok = threads > 1
        ? runSegments(inputPath, outputPath, samples / Frame, threads, progress)
        : rnnoiseDenoisePcm(inputPath, outputPath, progress);
    if (!ok)
        QFile::remove(outputPath);
    return ok;
}

} // namespace rnnoisesegments
