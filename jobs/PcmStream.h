#pragma once

#include <QString>

#include <QVector>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>

// Buffered reading and writing of raw interleaved 16-bit PCM files by whole sample frames (one
// sample of every channel), as the frame loops and the resampler use them.

// Closes a stream file when its reader or writer goes.
struct PcmFileCloser
{
    void operator()(FILE *f) const { std::fclose(f); }
};

// Reads frames from a position on; past the end of the file it gives silence, which is what a
// processor with a delay is flushed with.
class PcmReader
{
public:
    // false when the file cannot be opened or that position not reached.
    bool open(const QString &path, int channels, qint64 firstFrame = 0);
    // The file's whole length in frames (a trailing part of a frame does not count).
    qint64 frames() const { return m_frames; }
    // count frames into samples; false on a read error (reported on the error stream).
    bool read(int16_t *samples, int count);
    // The share of the file read so far, 0 to 1.
    double done() const;

private:
    std::unique_ptr<FILE, PcmFileCloser> m_file;
    QString m_path;
    int m_channels = 1;
    qint64 m_frames = 0;
    qint64 m_at = 0;
};

// How much of a file that is being written can be read from its start on: its writers (one, or
// one per segment of the file, each writing front to back) tell how far they have written and
// flushed, and a reader on another thread waits for more. Shared by the threads of one run.
class WrittenFrames
{
public:
    // The file is written in segments starting at these frames (the first at 0) and ending at
    // total; until this is called nothing counts as written.
    void plan(const QVector<qint64> &starts, qint64 total);
    // Segment segment's frames up to upTo (a frame of the file) are in the file.
    void written(int segment, qint64 upTo);
    // The writers have ended; with ok false, what was written is not to be used.
    void finish(bool ok);
    // Waits up to ms until more than beyond frames can be read or the writers have ended; the
    // frames that can be read. The reader has read beyond frames (see readUpTo).
    qint64 wait(qint64 beyond, int ms);
    // The reader has read and handed on the file up to that frame.
    void readUpTo(qint64 frames);
    bool ended() const;
    bool succeeded() const;

    // Pacing, for segment writers that could run far ahead of the reader: a segment is not to
    // begin more than ahead segments past the one the reader is in. 0 (the start): no pacing.
    void pace(int ahead);
    // Waits up to ms until segment may begin; false when it may not yet.
    bool mayBegin(int segment, int ms);
    // Writers waiting now in mayBegin for a segment they may not begin yet.
    int heldBack() const;

private:
    qint64 readableLocked() const;
    bool mayBeginLocked(int segment) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QVector<qint64> m_starts;
    QVector<qint64> m_upTo;
    qint64 m_total = 0;
    bool m_ended = false;
    bool m_ok = false;
    qint64 m_read = 0;
    int m_ahead = 0;
    int m_heldBack = 0;
};

// Writes a stretch of a processed stream into its place in a file: the stream's first skip frames
// are a processor's delay and are dropped, and nothing past end (the output's length) is
// written.
class PcmWriter
{
public:
    // The stream's frame skip lands at the file's frame outputFrom. With truncate the file is
    // made anew, else it must exist (the segment writers share one file made at its length).
    bool open(const QString &path, int channels, qint64 outputFrom, qint64 skip, qint64 end,
        bool truncate);
    // The next count frames of the stream; false when writing failed.
    bool write(const int16_t *samples, int count);
    // Everything that is to be written is.
    bool full() const { return m_position >= m_end; }
    // Flushes; false when anything could not be written (a full disk).
    bool close();
    // Why the first open, write or close that failed did, as a tool would say it
    // (writeFailureText); empty while none has failed.
    QString error() const { return m_error; }
    // From here on, what this writer has written is told to written as segment segment, now and
    // then and at close(), each time flushed first.
    void tell(WrittenFrames *written, int segment = 0)
    {
        m_written = written;
        m_segment = segment;
    }

private:
    // Keeps the first failure's reason, the system's error number (0 when it named none).
    bool fail(int number);

    std::unique_ptr<FILE, PcmFileCloser> m_file;
    QString m_path;
    QString m_error;
    int m_channels = 1;
    qint64 m_skip = 0;
    qint64 m_position = 0;
    qint64 m_end = 0;
    WrittenFrames *m_written = nullptr;
    int m_segment = 0;
    qint64 m_told = 0;
};

// Makes an empty file of the given size (frames of channels samples); false on failure, with
// error (when given) told why as a tool would say it (writeFailureText).
bool makePcmFile(const QString &path, int channels, qint64 frames, QString *error = nullptr);
// The length in frames of a raw PCM file.
qint64 pcmFrames(const QString &path, int channels);

// A WAVE file of 16-bit samples from a raw PCM file at the given rate and channels, written by
// blocks; progress is told the share copied now and then (its false stops the copy). False when
// a file cannot be read or written (a part-written WAVE file is removed) or is too long for the
// format.
// copy, when given, is handed every piece written, header first, right after it was written;
// its false stops the copy as well. error, when given, is told why the WAVE file could not be
// written, as a tool would say it (writeFailureText).
bool pcmToWave(const QString &pcmPath, const QString &wavPath, int sampleRate, int channels,
    const std::function<bool(double done)> &progress = {},
    const std::function<bool(const char *data, qint64 size)> &copy = {}, QString *error = nullptr);
// The same while the PCM file of frames frames is still being written: the header comes first,
// and each stretch follows as soon as written says it is there. False as well when the writers
// fail or do not write the whole length.
bool pcmToWaveFollowing(const QString &pcmPath, qint64 frames, WrittenFrames &written,
    const QString &wavPath, int sampleRate, int channels,
    const std::function<bool(double done)> &progress,
    const std::function<bool(const char *data, qint64 size)> &copy, QString *error = nullptr);
