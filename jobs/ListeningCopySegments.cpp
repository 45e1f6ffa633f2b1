#include "jobs/ListeningCopy.h"

#include "jobs/JobFailureText.h"
#include "jobs/ListeningCopyPump.h"
#include "jobs/Mp3Frames.h"
#include "media/AudioPeaks.h"
#include "platform/ToolLocator.h"
#include "platform/ToolStream.h"

#include <QFile>

#include <cerrno>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>
#include <vector>

namespace ListeningCopy {

namespace {

constexpr int ReportEveryMs = 100;
// The frames each segment's encoder also encodes of its neighbours' audio on either side of its
// own, and which are then dropped: the encoder's state settles within two, after which its
// frames are nearly always the bytes a single stream of the same audio has there (the slow
// adaptation of its hearing threshold to quiet passages can make a frame differ a little).
constexpr int RollFrames = 4;
// Audio each decoder gives beyond what its encoder needs, for the denoiser's delay.
constexpr double DecodeMarginSeconds = 0.5;
// Audio each decoder gives before its denoisers start: a decoder and a resampler that start
// in the middle of a recording give their first tenth of a second a little differently.
constexpr int DecodeLeadSeconds = 1;
// A share that stays short of the whole until the copy is written.
constexpr double BeforeTheEnd = 0.999;

// One segment's share of the work, in samples (per channel) of the copy.
struct Piece
{
    // Where its decoder starts: a point at which a whole number of the source's samples and of
    // the copy's make whole milliseconds, so the decoded samples fall on the single stream's,
    // somewhat before its denoisers start, so they take the very samples a single decoder gives.
    qint64 decodeFrom = 0;
    qint64 denoiseFrom = 0;
    // Its samples that go to its encoder: from encodeFrom up to encodeTo (-1: the end).
    qint64 encodeFrom = 0;
    qint64 encodeTo = -1;
    // The frames of its encoded stream that go into the copy: from keepFrom on, keepCount of
    // them (-1: all the rest).
    qint64 keepFrom = 0;
    qint64 keepCount = -1;
    // The samples whose peaks it gathers (peaksTo -1: to the end).
    qint64 peaksFrom = 0;
    qint64 peaksTo = -1;
    QString part;
};

// One piece's peaks: the buckets from first on that its samples fall in.
struct PiecePeaks
{
    qint64 first = 0;
    QVector<qint16> values;
    double squares = 0;

    void add(qint64 at, const int16_t *samples, qint64 frames, int channels, qint64 span)
    {
        for (qint64 i = 0; i < frames; ++i) {
            int sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += samples[i * channels + c];
            const auto v = qint16(sum / channels);
            const qint64 bucket = (at + i) / span;
            if (values.isEmpty())
                first = bucket;
            const qint64 slot = 2 * (bucket - first);
            if (slot >= values.size()) {
                values.append(v);
                values.append(v);
            }
            values[int(slot)] = qMin(values[int(slot)], v);
            values[int(slot) + 1] = qMax(values[int(slot) + 1], v);
            squares += double(v) * v;
        }
    }
};

// Whole milliseconds at which both rates have whole samples.
qint64 gridMs(int rate, int sourceRate)
{
    const qint64 a = 1000 / std::gcd(rate, 1000);
    const qint64 b = 1000 / std::gcd(sourceRate, 1000);
    return a / std::gcd(a, b) * b;
}

// Empty when the recording is better copied as one stream.
std::vector<Piece> planOf(const Source &source, const Format &format, const QString &output,
    const rnnoisesegments::Layout &layout)
{
    if (source.sampleRate <= 0 || source.seconds <= 0)
        return {};
    const QVector<qint64> starts = rnnoisesegments::segmentStarts(
        qint64(std::llround(source.seconds * RnnoiseRate)), layout);
    if (starts.size() < 2)
        return {};
    const int rate = format.rate;
    const qint64 spf = mp3frames::samplesPerFrame(rate);
    const qint64 warmUp = qint64(qMax(0, layout.warmUpSeconds)) * rate;
    const qint64 grid = gridMs(rate, source.sampleRate);
    // The first frame of the copy that each segment's encoder gives.
    std::vector<qint64> firstFrames { 0 };
    for (int k = 1; k < starts.size(); ++k) {
        const qint64 frame = starts[k] * rate / RnnoiseRate / spf;
        if (frame < RollFrames || frame <= firstFrames.back() + RollFrames)
            return {};
        firstFrames.push_back(frame);
    }
    std::vector<Piece> pieces;
    const int count = int(firstFrames.size());
    for (int k = 0; k < count; ++k) {
        Piece piece;
        const bool last = k == count - 1;
        if (k > 0) {
            piece.encodeFrom = (firstFrames[k] - RollFrames) * spf;
            piece.keepFrom = RollFrames;
            const qint64 start = starts[k] * rate / RnnoiseRate;
            piece.denoiseFrom = qMax<qint64>(0, qMin(start - warmUp, piece.encodeFrom));
            const qint64 lead = qMax<qint64>(0, piece.denoiseFrom - DecodeLeadSeconds * rate);
            const qint64 ms = lead * 1000 / rate / grid * grid;
            piece.decodeFrom = ms * rate / 1000;
        }
        piece.peaksFrom = firstFrames[k] * spf;
        if (!last) {
            piece.encodeTo = (firstFrames[k + 1] + RollFrames) * spf;
            piece.keepCount = firstFrames[k + 1] - firstFrames[k];
            piece.peaksTo = firstFrames[k + 1] * spf;
        }
        piece.part = output + QStringLiteral(".%1.part").arg(k);
        pieces.push_back(piece);
    }
    return pieces;
}

// What the workers share with the thread that waits for them.
struct Shared
{
    std::atomic<qint64> samplesDone { 0 };
    std::atomic<size_t> next { 0 };
    std::atomic_bool stop { false };
    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by mutex.
    std::vector<char> finished;
    int running = 0;
    bool failed = false;
    bool tooShort = false;
    QString error;
    qint64 samples = 0;
    // Samples per bucket of the peaks; 0 for none.
    qint64 span = 0;
    std::vector<PiecePeaks> peaks;
};

// Decodes, denoises and encodes one piece into its part file.
void runPiece(const Source &source, bool music, const Format &format, const Piece &piece,
    size_t index, bool last, Shared &shared)
{
    const auto fail = [&](const QString &why, bool tooShort = false) {
        std::lock_guard<std::mutex> lock(shared.mutex);
        if (!shared.failed)
            shared.error = why;
        shared.failed = true;
        shared.tooShort = shared.tooShort || tooShort;
        shared.stop = true;
    };
    const int channels = format.channels;
    Denoiser denoiser;
    if (!denoiser.make(music, format.rate, channels))
        return fail(QStringLiteral("the denoiser could not be made"));
    const auto stopped = [&shared] { return bool(shared.stop); };
    platform::ToolStream encoder;
    encoder.setStopCheck(stopped);
    if (!encoder.start(
            platform::ToolLocator::ffmpeg(), encoderArguments(format, piece.part, index == 0)))
        return fail(QStringLiteral("ffmpeg could not be started"));

    const qint64 encodeTo
        = piece.encodeTo < 0 ? std::numeric_limits<qint64>::max() : piece.encodeTo;
    qint64 at = piece.denoiseFrom;
    bool handedOn = true;
    PiecePeaks &piecePeaks = shared.peaks[index];
    // Each segment's preprocessor first settles on the start of its audio, as the single
    // stream's does on the recording's.
    const int settleFrames = music ? SpeexSettleSeconds * format.rate / denoiser.frame() : 0;
    FramePump pump(denoiser, channels, settleFrames, [&](const int16_t *samples, qint64 count) {
        const qint64 frames = count / channels;
        const qint64 from = qMax(at, piece.encodeFrom);
        const qint64 to = qMin(at + frames, encodeTo);
        if (shared.span > 0) {
            const qint64 peaksFrom = qMax(at, piece.peaksFrom);
            const qint64 peaksTo = qMin(at + frames, piece.peaksTo < 0 ? encodeTo : piece.peaksTo);
            if (peaksTo > peaksFrom)
                piecePeaks.add(peaksFrom, samples + (peaksFrom - at) * channels,
                    peaksTo - peaksFrom, channels, shared.span);
        }
        if (to > from) {
            handedOn
                = encoder.write(reinterpret_cast<const char *>(samples + (from - at) * channels),
                    (to - from) * channels * qint64(sizeof(int16_t)));
        }
        at += frames;
        return handedOn;
    });
    platform::ToolStream decoder;
    decoder.setStopCheck(stopped);
    qint64 counted = 0;
    qint64 toSkip = (piece.denoiseFrom - piece.decodeFrom) * channels * qint64(sizeof(int16_t));
    decoder.setOutputHandler([&](const QByteArray &bytes) {
        if (toSkip >= bytes.size()) {
            toSkip -= bytes.size();
            return !shared.stop;
        }
        const bool taken = pump.take(toSkip > 0 ? bytes.mid(int(toSkip)) : bytes);
        toSkip = 0;
        if (!taken)
            return false;
        shared.samplesDone += pump.framesIn() - counted;
        counted = pump.framesIn();
        return !shared.stop;
    });
    const double from = double(piece.decodeFrom) / format.rate;
    // Enough for the preprocessor to settle on, too.
    const qint64 settled = piece.denoiseFrom + (music ? SpeexSettleSeconds * format.rate : 0);
    const double duration = last
        ? -1
        : double(qMax(piece.encodeTo, settled) - piece.decodeFrom) / format.rate
            + DecodeMarginSeconds;
    if (!decoder.start(
            platform::ToolLocator::ffmpeg(), decoderArguments(source.path, format, from, duration)))
        return fail(QStringLiteral("ffmpeg could not be started"));
    decoder.closeInput();
    const platform::ToolResult decoded = decoder.finish(-1);
    const QString encoderStep = QStringLiteral("segment %1's encoder").arg(index + 1);
    // Its encoder could not write, and so stopped the decoder, or another segment failed and
    // stopped them both: the first to fail says why.
    if (!handedOn && !shared.stop)
        return fail(encoderError(encoder, encoderStep, piece.part));
    if (shared.stop)
        return fail(QStringLiteral("stopped"));
    if (!decoded.succeeded()) {
        return fail(
            toolError(QStringLiteral("segment %1's decoder").arg(index + 1), source.path, decoded));
    }
    if (!pump.finish() || !handedOn)
        return fail(encoderError(encoder, encoderStep, piece.part));
    if (!last && at < encodeTo)
        return fail(QStringLiteral("the recording is shorter than its probed length"), true);
    if (last && at <= piece.encodeFrom)
        return fail(QStringLiteral("the recording is shorter than its probed length"), true);
    encoder.closeInput();
    const platform::ToolResult encoded = encoder.finish(-1);
    if (!encoderWrote(encoded))
        return fail(toolError(encoderStep, piece.part, encoded));
    if (last) {
        std::lock_guard<std::mutex> lock(shared.mutex);
        shared.samples = at;
    }
}

// Writes the copy from the parts as they are done, in their order, and removes each part once
// it is in.
class Joiner
{
public:
    Joiner(QFile &output)
        : m_output(output)
    {
    }

    bool append(const Piece &piece, bool first)
    {
        QFile part(piece.part);
        if (!part.open(QIODevice::ReadOnly))
            return failed(QStringLiteral("%1 cannot be read").arg(piece.part));
        const QByteArray bytes = part.readAll();
        part.close();
        QFile::remove(piece.part);
        qint64 at = 0;
        qint64 frame = 0;
        qint64 keptFrom = -1;
        const qint64 keepEnd = piece.keepCount < 0 ? std::numeric_limits<qint64>::max()
                                                   : piece.keepFrom + piece.keepCount;
        while (at + mp3frames::HeaderBytes <= bytes.size()) {
            const int length = mp3frames::frameLength(bytes.constData() + at);
            if (length <= 0 || at + length > bytes.size())
                return failed(QStringLiteral("%1 holds no whole frames").arg(piece.part));
            if (first && m_info.isEmpty()) {
                // The encoder's Info frame, rewritten for the whole copy at the end.
                m_info = bytes.mid(int(at), length);
                if (!write(m_info.constData(), m_info.size()))
                    return false;
            } else {
                if (frame >= piece.keepFrom && frame < keepEnd && keptFrom < 0)
                    keptFrom = at;
                if (frame == keepEnd)
                    break;
                ++frame;
            }
            at += length;
        }
        if (frame < keepEnd && piece.keepCount >= 0)
            return failed(QStringLiteral("%1 holds too few frames").arg(piece.part));
        if (keptFrom < 0)
            return m_info.size() > 0 || failed(QStringLiteral("%1 is empty").arg(piece.part));
        const char *kept = bytes.constData() + keptFrom;
        const qint64 size = at - keptFrom;
        m_crc = mp3frames::crc16(m_crc, kept, size);
        m_frames += qMin(frame, keepEnd) - piece.keepFrom;
        m_audioBytes += size;
        return write(kept, size);
    }

    bool close(qint64 samples)
    {
        if (m_info.isEmpty()
            || !mp3frames::rewriteInfoFrame(m_info, m_frames, m_audioBytes, samples, m_crc))
            return failed(QStringLiteral("the length of %1 could not be told").arg(name()));
        if (!m_output.flush() || !m_output.seek(0))
            return writeFailed();
        return write(m_info.constData(), m_info.size()) && (m_output.flush() || writeFailed());
    }

    // Why the last append or close failed.
    QString error() const { return m_error; }

private:
    QString name() const { return m_output.fileName(); }
    bool failed(const QString &why)
    {
        m_error = why;
        return false;
    }
    // Told in the words a tool would use, so the cause is read from it as from a tool's.
    bool writeFailed()
    {
        const int number = errno;
        return failed(writeFailureText(name(), number));
    }
    bool write(const char *data, qint64 size)
    {
        return m_output.write(data, size) == size || writeFailed();
    }

    QString m_error;
    QFile &m_output;
    QByteArray m_info;
    quint16 m_crc = 0;
    qint64 m_frames = 0;
    qint64 m_audioBytes = 0;
};

} // namespace

bool writeInSegments(const Source &source, bool music, const QString &output, int workers,
    const DenoiseProgress &progress, QString *error, const rnnoisesegments::Layout &layout,
    Peaks *peaks)
{
    const Format format = formatOf(music, source.sampleRate, source.channels);
    const std::vector<Piece> pieces = planOf(source, format, output, layout);
    if (pieces.empty())
        return write(source, music, output, progress, error);

    const auto removeAll = [&] {
        for (const Piece &piece : pieces)
            QFile::remove(piece.part);
        QFile::remove(output);
    };
    QFile file(output);
    // Unbuffered: a write that fails does so at once, with the system's reason still at hand.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const int number = errno;
        if (error)
            *error
                = QStringLiteral("%1 cannot be written: %2").arg(output, systemErrorWords(number));
        return false;
    }
    double work = 0;
    for (const Piece &piece : pieces) {
        work += double((piece.encodeTo < 0 ? qint64(source.seconds * format.rate) : piece.encodeTo)
            - piece.denoiseFrom);
    }

    Shared shared;
    shared.finished.assign(pieces.size(), 0);
    shared.peaks.resize(pieces.size());
    if (peaks) {
        const qint64 expected = qint64(std::ceil(source.seconds * format.rate));
        shared.span = PeakBuckets::framesPerBucket(expected, AudioPeaks::MaxBuckets);
    }
    const int threads = qBound(1, workers, int(pieces.size()));
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        {
            std::lock_guard<std::mutex> lock(shared.mutex);
            ++shared.running;
        }
        const auto work = [&] {
            for (size_t k; (k = shared.next++) < pieces.size() && !shared.stop;) {
                runPiece(source, music, format, pieces[k], k, k + 1 == pieces.size(), shared);
                std::lock_guard<std::mutex> lock(shared.mutex);
                shared.finished[k] = 1;
                shared.changed.notify_all();
            }
            std::lock_guard<std::mutex> lock(shared.mutex);
            --shared.running;
            shared.changed.notify_all();
        };
        try {
            running.emplace_back(work);
        } catch (const std::system_error &) {
            std::lock_guard<std::mutex> lock(shared.mutex);
            --shared.running;
            if (t == 0) {
                shared.failed = true;
                shared.error = QStringLiteral("no thread for the copy");
            }
            break;
        }
    }

    Joiner joiner(file);
    size_t joined = 0;
    bool wanted = true;
    bool joinFailed = false;
    double reported = 0;
    {
        std::unique_lock<std::mutex> lock(shared.mutex);
        while (shared.running > 0 || joined < pieces.size()) {
            if (shared.failed || !wanted || joinFailed)
                shared.stop = true;
            if (shared.stop && shared.running == 0)
                break;
            if (!shared.stop && joined < pieces.size() && shared.finished[joined]) {
                lock.unlock();
                joinFailed = !joiner.append(pieces[joined], joined == 0);
                ++joined;
                lock.lock();
                continue;
            }
            shared.changed.wait_for(lock, std::chrono::milliseconds(ReportEveryMs));
            if (!progress || shared.stop)
                continue;
            const double done = qMin(BeforeTheEnd, shared.samplesDone / work);
            reported = qMax(reported, done);
            lock.unlock();
            wanted = progress(reported);
            lock.lock();
        }
    }
    for (std::thread &thread : running)
        thread.join();

    if (shared.failed || !wanted || joinFailed || !joiner.close(shared.samples)) {
        file.close();
        removeAll();
        if (shared.tooShort && wanted)
            return write(source, music, output, progress, error);
        if (error) {
            *error = !wanted    ? QStringLiteral("stopped")
                : joinFailed    ? joiner.error()
                : shared.failed ? shared.error
                                : joiner.error();
        }
        return false;
    }
    file.close();
    if (peaks) {
        *peaks = Peaks();
        peaks->framesPerBucket = shared.span;
        peaks->frames = shared.samples;
        double squares = 0;
        for (const PiecePeaks &piece : shared.peaks) {
            squares += piece.squares;
            for (int i = 0; i < piece.values.size(); i += 2) {
                const int slot = int(2 * piece.first) + i;
                if (slot >= peaks->values.size()) {
                    peaks->values.resize(slot + 2);
                    peaks->values[slot] = piece.values[i];
                    peaks->values[slot + 1] = piece.values[i + 1];
                }
                peaks->values[slot] = qMin(peaks->values[slot], piece.values[i]);
                peaks->values[slot + 1] = qMax(peaks->values[slot + 1], piece.values[i + 1]);
            }
        }
        peaks->meanSquare
            = shared.samples > 0 ? squares / (32768.0 * 32768.0) / double(shared.samples) : 0;
    }
    if (progress && !progress(1.0)) {
        removeAll();
        if (error)
            *error = QStringLiteral("stopped");
        return false;
    }
    return true;
}

} // namespace ListeningCopy
