#include "jobs/PcmDenoise.h"

#include "jobs/FrameDenoisers.h"
#include "jobs/PcmStream.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Tells the caller how far the loop is, once every so many frames, and passes on its wish to
// stop.
class ProgressTicker
{
public:
    static constexpr int FramesPerTick = 100;

    explicit ProgressTicker(const DenoiseProgress &progress)
        : m_progress(progress)
    {
    }

    // False when the caller wants the loop to stop.
    bool frameDone(double done)
    {
        if (!m_progress || ++m_frames % FramesPerTick != 0)
            return true;
        return m_progress(done);
    }
    bool finished() { return !m_progress || m_progress(1.0); }

private:
    const DenoiseProgress &m_progress;
    long m_frames = 0;
};

} // namespace

bool speexdspDenoisePcm(const QString &inputPath, const QString &outputPath, int sampleRate,
    int channels, const DenoiseProgress &progress, WrittenFrames *written, QString *error)
{
    PcmReader in;
    if (!in.open(inputPath, channels))
        return false;
    const int frameSize = qMax(1, sampleRate / SpeexFramesPerSecond);
    SpeexChannels speex;
    if (channels < 1 || channels > MaxDenoiseChannels
        || !speex.init(frameSize, sampleRate, channels)) {
        std::fprintf(stderr, "err Speex \n");
        return false;
    }
    // The preprocessor gives each sample out one frame after it took it in.
    PcmWriter out;
    const auto writeFailed = [&out, error] {
        if (error)
            *error = out.error();
        return false;
    };
    if (!out.open(outputPath, channels, 0, frameSize, in.frames(), true))
        return writeFailed();
    if (written) {
        written->plan({ 0 }, in.frames());
        out.tell(written);
    }
    std::vector<int16_t> frame(size_t(frameSize) * size_t(channels));

    // Settling run: only the preprocessor's estimates are kept.
    const qint64 settleFrames
        = qMin(qint64(SpeexSettleSeconds) * sampleRate / frameSize, in.frames() / frameSize);
    for (qint64 i = 0; i < settleFrames; ++i) {
        if (!in.read(frame.data(), frameSize))
            return false;
        speex.run(frame.data());
    }
    if (!in.open(inputPath, channels))
        return false;

    ProgressTicker ticker(progress);
    while (!out.full()) {
        if (!in.read(frame.data(), frameSize))
            return false;
        speex.run(frame.data());
        if (!out.write(frame.data(), frameSize))
            break;
        if (!ticker.frameDone(in.done()))
            return false;
    }
    if (!out.close())
        return writeFailed();
    return ticker.finished();
}
