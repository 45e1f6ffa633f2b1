#pragma once

#include <QString>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>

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

private:
    std::unique_ptr<FILE, PcmFileCloser> m_file;
    QString m_path;
    int m_channels = 1;
    qint64 m_skip = 0;
    qint64 m_position = 0;
    qint64 m_end = 0;
};

// Makes an empty file of the given size (frames of channels samples); false on failure.
bool makePcmFile(const QString &path, int channels, qint64 frames);
// The length in frames of a raw PCM file.
qint64 pcmFrames(const QString &path, int channels);

// A WAVE file of 16-bit samples from a raw PCM file at the given rate and channels, written by
// blocks; progress is told the share copied now and then (its false stops the copy). False when
// a file cannot be read or written (a part-written WAVE file is removed) or is too long for the
// format.
// copy, when given, is handed every piece written, header first, right after it was written;
// its false stops the copy as well.
bool pcmToWave(const QString &pcmPath, const QString &wavPath, int sampleRate, int channels,
    const std::function<bool(double done)> &progress = {},
    const std::function<bool(const char *data, qint64 size)> &copy = {});
