#include "jobs/PcmDenoise.h"

#include "jobs/PcmStream.h"

#include <speex/speex_preprocess.h>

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

// 20 ms frames: the finer frequency resolution keeps more of music's weak upper harmonics and
// takes out more noise than 10 ms frames do.
constexpr int SpeexFramesPerSecond = 50;
// Long enough for the preprocessor's noise estimate to find the noise floor.
constexpr int SettleSeconds = 2;

// One preprocessor state per channel over interleaved frames.
class SpeexChannels
{
public:
    bool init(int frameSize, int sampleRate, int channels)
    {
        m_frameSize = frameSize;
        m_channels = channels;
        m_plane.assign(size_t(frameSize), 0);
        for (int c = 0; c < channels; ++c) {
            State state(
                speex_preprocess_state_init(frameSize, sampleRate), speex_preprocess_state_destroy);
            if (!state)
                return false;
            int on = 1, off = 0, maxGain = 30;
            float agcLevel = 8000.0f, decay = 0.0f, level = 0.0f;
            speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DENOISE, &on);
            speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC, &off);
            speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC_LEVEL, &agcLevel);
            speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB, &on);
            speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB_DECAY, &decay);
            speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB_LEVEL, &level);
            speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC_MAX_GAIN, &maxGain);
            m_states.push_back(std::move(state));
        }
        return true;
    }

    // frame: frameSize interleaved samples of every channel, processed in place.
    void run(spx_int16_t *frame)
    {
        if (m_channels == 1) {
            speex_preprocess_run(m_states.front().get(), frame);
            return;
        }
        for (int c = 0; c < m_channels; ++c) {
            for (int i = 0; i < m_frameSize; ++i)
                m_plane[size_t(i)] = frame[i * m_channels + c];
            speex_preprocess_run(m_states[size_t(c)].get(), m_plane.data());
            for (int i = 0; i < m_frameSize; ++i)
                frame[i * m_channels + c] = m_plane[size_t(i)];
        }
    }

private:
    using State = std::unique_ptr<SpeexPreprocessState, void (*)(SpeexPreprocessState *)>;
    std::vector<State> m_states;
    std::vector<spx_int16_t> m_plane;
    int m_frameSize = 0;
    int m_channels = 1;
};

} // namespace

bool speexdspDenoisePcm(const QString &inputPath, const QString &outputPath, int sampleRate,
    int channels, const DenoiseProgress &progress, WrittenFrames *written)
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
    if (!out.open(outputPath, channels, 0, frameSize, in.frames(), true))
        return false;
    if (written) {
        written->plan({ 0 }, in.frames());
        out.tell(written);
    }
    std::vector<spx_int16_t> frame(size_t(frameSize) * size_t(channels));

    // Settling run: only the preprocessor's estimates are kept.
    const qint64 settleFrames
        = qMin(qint64(SettleSeconds) * sampleRate / frameSize, in.frames() / frameSize);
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
    return out.close() && ticker.finished();
}
