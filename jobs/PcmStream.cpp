/*
 * Reads and writes raw 16-bit PCM by whole frames and lets another thread read a file while it is
 * still being written. A PcmWriter flushes first and then tells WrittenFrames how far it is; from
 * the marks of the segments that class works out how much can be read from the file's start
 * without a gap. pcmToWaveFollowing waits on this, copies what is ready into a WAVE file and
 * reports its own position back, which decides which segments may begin. One mutex guards this
 * shared state, and plan has to come before written, since marks for unknown segments are dropped.
 */
#include "jobs/PcmStream.h"

#include "jobs/JobFailureText.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QtGlobal>

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t FileBuffer = 1 << 16;
// A writer that is followed flushes and tells how far it is at least this often (a tenth of a
// second of 48 kHz audio).
constexpr qint64 TellEveryFrames = 4800;
// How long a follower waits for more before it looks at its caller's wish to stop.
constexpr int FollowSliceMs = 100;

// On failure returns null with errno still set, which PcmWriter::open turns into its error text.
FILE *openAt(const QString &path, const char *mode, qint64 offset)
{
    FILE *f = std::fopen(QFile::encodeName(path).constData(), mode);
    if (!f)
        return nullptr;
    std::setvbuf(f, nullptr, _IOFBF, FileBuffer);
    if (offset > 0 && fseeko(f, off_t(offset), SEEK_SET) != 0) {
        // The caller tells the seek's reason, not the close's.
        const int number = errno;
        std::fclose(f);
        errno = number;
        return nullptr;
    }
    return f;
}

qint64 frameBytes(int channels)
{
    return qint64(channels) * qint64(sizeof(int16_t));
}

} // namespace

qint64 pcmFrames(const QString &path, int channels)
{
    // At least one channel is assumed, so the division cannot be by zero. A missing file has size
    // 0 and so counts as 0 frames.
    return QFileInfo(path).size() / frameBytes(qMax(1, channels));
}

bool makePcmFile(const QString &path, int channels, qint64 frames, QString *error)
{
    QFile out(path);
    // The resize gives the file its full length at once, so that writers opening it without
    // truncating can each seek to their own place.
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && out.resize(qMax<qint64>(0, frames) * frameBytes(channels)))
        return true;
    if (error)
        *error = writeFailureText(path, errno);
    return false;
}

bool PcmReader::open(const QString &path, int channels, qint64 firstFrame)
{
    m_path = path;
    m_channels = qMax(1, channels);
    // The length is taken once, here: frames added to the file later are not read.
    m_frames = pcmFrames(path, m_channels);
    m_at = firstFrame;
    // A start past the end seeks only to the end, while m_at keeps the position asked for, so read
    // then gives nothing but silence.
    m_file.reset(openAt(path, "rb", qMin(firstFrame, m_frames) * frameBytes(m_channels)));
    if (!m_file)
        std::fprintf(stderr, "err: %s\n", QFile::encodeName(path).constData());
    return bool(m_file);
}

bool PcmReader::read(int16_t *samples, int count)
{
    // With 1000 frames in the file and m_at at 900, a read of 480 takes 100 frames from the file
    // and fills the other 380 with zeros.
    const qint64 available = qBound<qint64>(0, m_frames - m_at, count);
    const size_t wanted = size_t(available) * size_t(m_channels);
    if (wanted > 0 && std::fread(samples, sizeof(int16_t), wanted, m_file.get()) != wanted) {
        std::fprintf(stderr, "err: cannot read %s\n", QFile::encodeName(m_path).constData());
        return false;
    }
    std::memset(samples + wanted, 0, (size_t(count) * size_t(m_channels) - wanted) * 2);
    // Counts the silence too, so m_at can pass m_frames; done() clamps the share for that reason.
    m_at += count;
    return true;
}

double PcmReader::done() const
{
    return m_frames > 0 ? qBound(0.0, double(m_at) / double(m_frames), 1.0) : 1.0;
}

bool PcmWriter::open(
    const QString &path, int channels, qint64 outputFrom, qint64 skip, qint64 end, bool truncate)
{
    m_path = path;
    m_channels = qMax(1, channels);
    m_skip = skip;
    m_position = outputFrom;
    m_end = end;
    m_error.clear();
    m_file.reset(
        openAt(path, truncate ? "wb" : "r+b", qMin(outputFrom, end) * frameBytes(m_channels)));
    return m_file || fail(errno);
}

bool PcmWriter::fail(int number)
{
    // Only the first failure is kept, since a later one, such as at close, is often just its
    // consequence. The result is false in either case, so callers can return it directly.
    if (m_error.isEmpty()) {
        m_error = number != 0 ? writeFailureText(m_path, number)
                              : QStringLiteral("writing %1 failed").arg(m_path);
        std::fprintf(stderr, "err: %s\n", m_error.toLocal8Bit().constData());
    }
    return false;
}

void WrittenFrames::plan(const QVector<qint64> &starts, qint64 total)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_starts = starts;
    // A segment's mark is a frame of the file, not a count, so a segment with nothing written yet
    // stands at its own start.
    m_upTo = starts;
    m_total = total;
    m_changed.notify_all();
}

void WrittenFrames::written(int segment, qint64 upTo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (segment < 0 || segment >= m_upTo.size())
        return;
    // A mark never moves back, whatever order the reports come in.
    m_upTo[segment] = qMax(m_upTo[segment], upTo);
    m_changed.notify_all();
}

void WrittenFrames::finish(bool ok)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ended = true;
    m_ok = ok;
    m_changed.notify_all();
}

qint64 WrittenFrames::wait(qint64 beyond, int ms)
{
    // Must come before the lock below: readUpTo takes the same mutex, which a thread cannot lock
    // twice.
    readUpTo(beyond);
    std::unique_lock<std::mutex> lock(m_mutex);
    // On a timeout the result may still be no more than beyond, so the caller has to compare it.
    m_changed.wait_for(lock, std::chrono::milliseconds(ms),
        [this, beyond] { return m_ended || readableLocked() > beyond; });
    return readableLocked();
}

bool WrittenFrames::ended() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ended;
}

bool WrittenFrames::succeeded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ended && m_ok;
}

void WrittenFrames::readUpTo(qint64 frames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (frames <= m_read)
        return;
    m_read = frames;
    // Without pacing no writer waits for the reader's position, so nobody needs waking.
    if (m_ahead > 0)
        m_changed.notify_all();
}

void WrittenFrames::pace(int ahead)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ahead = qMax(0, ahead);
    m_changed.notify_all();
}

bool WrittenFrames::mayBegin(int segment, int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (mayBeginLocked(segment))
        return true;
    // Counted only while really waiting; wait_for holds the mutex again when it returns, so the
    // decrement is guarded as well.
    ++m_heldBack;
    const bool may = m_changed.wait_for(
        lock, std::chrono::milliseconds(ms), [this, segment] { return mayBeginLocked(segment); });
    --m_heldBack;
    return may;
}

int WrittenFrames::heldBack() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heldBack;
}

bool WrittenFrames::mayBeginLocked(int segment) const
{
    // Once the writers have ended nothing is held back, so no thread stays waiting for a reader
    // that may have stopped.
    if (m_ahead <= 0 || m_ended)
        return true;
    int reading = 0;
    // Finds the segment the reader is in. With starts 0, 48000 and 96000 and m_read at 50000 that
    // is segment 1, and with m_ahead 1 segments up to 2 may begin. A reader exactly at a start
    // counts as in that segment.
    while (reading + 1 < m_starts.size() && m_starts[reading + 1] <= m_read)
        ++reading;
    return segment <= reading + m_ahead;
}

qint64 WrittenFrames::readableLocked() const
{
    if (m_starts.isEmpty())
        return 0;
    // The first segment not yet complete sets the limit, even when later ones are done. With
    // starts 0, 1000 and 2000, a total of 3000 and marks 1000, 1500 and 3000, the answer is 1500.
    for (int k = 0; k < m_starts.size(); ++k) {
        const qint64 end = k + 1 < m_starts.size() ? m_starts[k + 1] : m_total;
        if (m_upTo[k] < end)
            return m_upTo[k];
    }
    return m_total;
}

bool PcmWriter::write(const int16_t *samples, int count)
{
    // The delay may span several calls: with a skip of 700 and calls of 480 frames, the first is
    // dropped whole and the second loses 220 and writes 260.
    if (m_skip > 0) {
        const int dropped = int(qMin<qint64>(m_skip, count));
        m_skip -= dropped;
        samples += size_t(dropped) * size_t(m_channels);
        count -= dropped;
    }
    // Frames past the end are dropped without an error, so a processor's last block may overshoot.
    const qint64 wanted = qBound<qint64>(0, m_end - m_position, count);
    m_position += wanted;
    const size_t n = size_t(wanted) * size_t(m_channels);
    if (n > 0 && std::fwrite(samples, sizeof(int16_t), n, m_file.get()) != n)
        return fail(errno);
    if (m_written && m_position - m_told >= TellEveryFrames) {
        // The follower reads through a file handle of its own and cannot see what is still in this
        // buffer, so the flush has to come before the telling.
        if (std::fflush(m_file.get()) != 0)
            return fail(errno);
        m_told = m_position;
        m_written->written(m_segment, m_position);
    }
    return true;
}

bool PcmWriter::close()
{
    if (!m_file)
        return false;
    // Cleared so that an old error number is not taken for the reason; if it stays 0, fail uses
    // its general text.
    errno = 0;
    const bool ok = std::fflush(m_file.get()) == 0 && !std::ferror(m_file.get());
    // Saved before the file is closed, which may change errno.
    const int number = errno;
    m_file.reset();
    if (!ok)
        return fail(number);
    // Tells the last stretch, which may be shorter than TellEveryFrames; without this a follower
    // would never see the file complete.
    if (m_written)
        m_written->written(m_segment, m_position);
    return true;
}

namespace {

constexpr int WaveHeaderBytes = 44;
// Small enough that a copy handed on as it goes moves in fine steps.
constexpr qint64 CopyBlockBytes = 1 << 18;

// The sizes go in before any sample does, so the final length must be known at the start. One
// second of 48000 Hz stereo has 192000 data bytes, a RIFF size of 192036, a byte rate of 192000
// and 4 bytes per frame.
QByteArray waveHeader(qint64 dataBytes, int sampleRate, int channels)
{
    char p[WaveHeaderBytes] = {};
    const auto put32 = [](char *at, quint32 v) { qToLittleEndian<quint32>(v, at); };
    const auto put16 = [](char *at, quint16 v) { qToLittleEndian<quint16>(v, at); };
    std::memcpy(p, "RIFF", 4);
    put32(p + 4, quint32(dataBytes + WaveHeaderBytes - 8));
    std::memcpy(p + 8, "WAVEfmt ", 8);
    put32(p + 16, 16);
    put16(p + 20, 1);
    put16(p + 22, quint16(channels));
    put32(p + 24, quint32(sampleRate));
    put32(p + 28, quint32(sampleRate * channels * 2));
    put16(p + 32, quint16(channels * 2));
    put16(p + 34, 16);
    std::memcpy(p + 36, "data", 4);
    put32(p + 40, quint32(dataBytes));
    return QByteArray(p, WaveHeaderBytes);
}

} // namespace

bool pcmToWave(const QString &pcmPath, const QString &wavPath, int sampleRate, int channels,
    const std::function<bool(double done)> &progress,
    const std::function<bool(const char *data, qint64 size)> &copy, QString *error)
{
    // A file that is there is written whole.
    const qint64 frames = pcmFrames(pcmPath, channels);
    WrittenFrames whole;
    whole.plan({ 0 }, frames);
    whole.written(0, frames);
    // A missing file has 0 frames and would otherwise pass for an empty recording; ending as
    // failed makes the copy fail.
    whole.finish(QFileInfo::exists(pcmPath));
    return pcmToWaveFollowing(
        pcmPath, frames, whole, wavPath, sampleRate, channels, progress, copy, error);
}

bool pcmToWaveFollowing(const QString &pcmPath, qint64 frames, WrittenFrames &written,
    const QString &wavPath, int sampleRate, int channels,
    const std::function<bool(double done)> &progress,
    const std::function<bool(const char *data, qint64 size)> &copy, QString *error)
{
    QFile out(wavPath);
    const qint64 bytesPerFrame = frameBytes(channels);
    const qint64 dataBytes = frames * bytesPerFrame;
    // The system's reason for a write that failed, kept at once.
    int writeError = 0;
    const auto put = [&out, &writeError](const char *data, qint64 size) {
        if (out.write(data, size) == size)
            return true;
        writeError = errno;
        return false;
    };
    // Unbuffered, so a write that fails does so at once, with the system's reason at hand; the
    // blocks are large.
    const bool fits = dataBytes + WaveHeaderBytes <= qint64(0xFFFFFFFFu);
    // The length is tested before the file is opened, so a recording too long for the 32-bit sizes
    // leaves a file already at wavPath untouched.
    if (!fits || !out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        // Too long for the format is no reason of the system's.
        const int number = fits ? errno : 0;
        std::fprintf(stderr, "err: %s to %s\n", QFile::encodeName(pcmPath).constData(),
            QFile::encodeName(wavPath).constData());
        if (number != 0 && error)
            *error = writeFailureText(wavPath, number);
        return false;
    }
    const QByteArray header = waveHeader(dataBytes, sampleRate, channels);
    bool ok = put(header.constData(), WaveHeaderBytes)
        && (!copy || copy(header.constData(), WaveHeaderBytes));
    // Unbuffered: what it reads must never run ahead of what the writers have flushed.
    QFile in(pcmPath);
    QByteArray block;
    const auto done = [&](qint64 copied) {
        return !progress || progress(dataBytes > 0 ? double(copied) / double(dataBytes) : 1.0);
    };
    // Goes on after the last byte until the writers have ended, because only then does succeeded()
    // give their verdict.
    for (qint64 copied = 0; ok && (copied < dataBytes || !written.ended());) {
        const qint64 readable = written.wait(copied / bytesPerFrame, FollowSliceMs) * bytesPerFrame;
        if (readable <= copied) {
            // The writers ended short of the whole length, or the caller wants no more.
            ok = !(written.ended() && copied < dataBytes) && done(copied);
            continue;
        }
        // Opened only once there is something to read, as the writers may not have made the file
        // when the copy starts.
        if (!in.isOpen() && !in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            ok = false;
            break;
        }
        while (ok && copied < readable) {
            block = in.read(qMin(CopyBlockBytes, readable - copied));
            // An empty block, from a read error or a file shorter than was told, ends the copy as
            // a failure.
            ok = !block.isEmpty() && put(block.constData(), block.size())
                && (!copy || copy(block.constData(), block.size()));
            copied += block.size();
            // The copy waits for whatever it hands on to take it: the writers pace themselves
            // by where it is.
            written.readUpTo(copied / bytesPerFrame);
            ok = ok && done(copied);
        }
    }
    // Even a complete copy is given up when the writers ended with a failure.
    ok = ok && written.succeeded();
    out.close();
    if (!ok) {
        // Only a failed write to the WAVE file sets error here; a stop by the caller or a failed
        // read leaves it as it was.
        if (writeError != 0 && error)
            *error = writeFailureText(wavPath, writeError);
        std::fprintf(stderr, "err: cannot write %s\n", QFile::encodeName(wavPath).constData());
        QFile::remove(wavPath);
    }
    return ok;
}
