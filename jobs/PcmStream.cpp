#include "jobs/PcmStream.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QtGlobal>

#include <cstring>

namespace {

constexpr size_t FileBuffer = 1 << 16;

FILE *openAt(const QString &path, const char *mode, qint64 offset)
{
    FILE *f = std::fopen(QFile::encodeName(path).constData(), mode);
    if (!f)
        return nullptr;
    std::setvbuf(f, nullptr, _IOFBF, FileBuffer);
    if (offset > 0 && fseeko(f, off_t(offset), SEEK_SET) != 0) {
        std::fclose(f);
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
    return QFileInfo(path).size() / frameBytes(qMax(1, channels));
}

bool makePcmFile(const QString &path, int channels, qint64 frames)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && out.resize(qMax<qint64>(0, frames) * frameBytes(channels));
}

bool PcmReader::open(const QString &path, int channels, qint64 firstFrame)
{
    m_path = path;
    m_channels = qMax(1, channels);
    m_frames = pcmFrames(path, m_channels);
    m_at = firstFrame;
    m_file.reset(openAt(path, "rb", qMin(firstFrame, m_frames) * frameBytes(m_channels)));
    if (!m_file)
        std::fprintf(stderr, "err: %s\n", QFile::encodeName(path).constData());
    return bool(m_file);
}

bool PcmReader::read(int16_t *samples, int count)
{
    const qint64 available = qBound<qint64>(0, m_frames - m_at, count);
    const size_t wanted = size_t(available) * size_t(m_channels);
    if (wanted > 0 && std::fread(samples, sizeof(int16_t), wanted, m_file.get()) != wanted) {
        std::fprintf(stderr, "err: cannot read %s\n", QFile::encodeName(m_path).constData());
        return false;
    }
    std::memset(samples + wanted, 0, (size_t(count) * size_t(m_channels) - wanted) * 2);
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
    m_file.reset(
        openAt(path, truncate ? "wb" : "r+b", qMin(outputFrom, end) * frameBytes(m_channels)));
    if (!m_file)
        std::fprintf(stderr, "err: %s\n", QFile::encodeName(path).constData());
    return bool(m_file);
}

bool PcmWriter::write(const int16_t *samples, int count)
{
    if (m_skip > 0) {
        const int dropped = int(qMin<qint64>(m_skip, count));
        m_skip -= dropped;
        samples += size_t(dropped) * size_t(m_channels);
        count -= dropped;
    }
    const qint64 wanted = qBound<qint64>(0, m_end - m_position, count);
    m_position += wanted;
    const size_t n = size_t(wanted) * size_t(m_channels);
    return n == 0 || std::fwrite(samples, sizeof(int16_t), n, m_file.get()) == n;
}

bool PcmWriter::close()
{
    if (!m_file)
        return false;
    const bool ok = std::fflush(m_file.get()) == 0 && !std::ferror(m_file.get());
    m_file.reset();
    if (!ok)
        std::fprintf(stderr, "err: cannot write %s\n", QFile::encodeName(m_path).constData());
    return ok;
}

namespace {

constexpr int WaveHeaderBytes = 44;
// Small enough that a copy handed on as it goes moves in fine steps.
constexpr qint64 CopyBlockBytes = 1 << 18;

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
    const std::function<bool(const char *data, qint64 size)> &copy)
{
    QFile in(pcmPath);
    QFile out(wavPath);
    const qint64 dataBytes = pcmFrames(pcmPath, channels) * frameBytes(channels);
    if (dataBytes + WaveHeaderBytes > qint64(0xFFFFFFFFu) || !in.open(QIODevice::ReadOnly)
        || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "err: %s to %s\n", QFile::encodeName(pcmPath).constData(),
            QFile::encodeName(wavPath).constData());
        return false;
    }
    const QByteArray header = waveHeader(dataBytes, sampleRate, channels);
    bool ok = out.write(header) == WaveHeaderBytes
        && (!copy || copy(header.constData(), WaveHeaderBytes));
    QByteArray block;
    for (qint64 copied = 0; ok && copied < dataBytes;) {
        block = in.read(qMin(CopyBlockBytes, dataBytes - copied));
        ok = !block.isEmpty() && out.write(block) == block.size()
            && (!copy || copy(block.constData(), block.size()));
        copied += block.size();
        if (ok && progress)
            ok = progress(double(copied) / double(dataBytes));
    }
    ok = ok && out.flush();
    out.close();
    if (!ok) {
        std::fprintf(stderr, "err: cannot write %s\n", QFile::encodeName(wavPath).constData());
        QFile::remove(wavPath);
    }
    return ok;
}
