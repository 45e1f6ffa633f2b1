#include "jobs/PcmDenoise.h"

#include "rnnoise.h"

#include <speex/speex_preprocess.h>

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct FileCloser
{
    void operator()(FILE *f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File openFile(const QString &path, const char *mode)
{
    return File(std::fopen(QFile::encodeName(path).constData(), mode));
}

// A disk that fills up must not pass a truncated file on as a finished one.
bool flushed(FILE *out, const QString &path)
{
    if (std::fflush(out) == 0 && !std::ferror(out))
        return true;
    std::fprintf(stderr, "err: cannot write %s\n", QFile::encodeName(path).constData());
    return false;
}

// Tells the caller how far the loop is, once every so many frames, and passes on its wish to
// stop.
class ProgressTicker
{
public:
    static constexpr int FramesPerTick = 100;

    ProgressTicker(const DenoiseProgress &progress, FILE *in, const QString &inputPath)
        : m_progress(progress)
        , m_in(in)
        , m_total(double(QFileInfo(inputPath).size()))
    {
    }

    // False when the caller wants the loop to stop.
    bool frameDone()
    {
        if (!m_progress || ++m_frames % FramesPerTick != 0)
            return true;
        const long at = std::ftell(m_in);
        return m_progress(m_total > 0 && at > 0 ? qMin(1.0, at / m_total) : 0.0);
    }
    bool finished() { return !m_progress || m_progress(1.0); }

private:
    const DenoiseProgress &m_progress;
    FILE *m_in;
    double m_total;
    long m_frames = 0;
};

constexpr int RnnoiseFrame = 480;
// 20 ms frames: the finer frequency resolution keeps more of music's weak upper harmonics and
// takes out more noise than 10 ms frames do.
constexpr int SpeexFramesPerSecond = 50;
// Long enough for the preprocessor's noise estimate to find the noise floor.
constexpr int SettleSeconds = 2;

// One preprocessor state per channel over interleaved frames.
class SpeexChannels
{
public:
    static constexpr int MaxChannels = 2;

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

bool rnnoiseDenoisePcm(
    const QString &inputPath, const QString &outputPath, const DenoiseProgress &progress)
{
    std::unique_ptr<DenoiseState, void (*)(DenoiseState *)> state(
        rnnoise_create(nullptr), rnnoise_destroy);
    if (!state) {
        std::fprintf(stderr, "err: rnnoise\n");
        return false;
    }
    File in = openFile(inputPath, "rb");
    if (!in) {
        std::fprintf(stderr, "err: %s\n", QFile::encodeName(inputPath).constData());
        return false;
    }
    File out = openFile(outputPath, "wb");
    if (!out) {
        std::fprintf(stderr, "err: %s\n", QFile::encodeName(outputPath).constData());
        return false;
    }

    int16_t samples[RnnoiseFrame];
    float frame[RnnoiseFrame];
    bool first = true;
    ProgressTicker ticker(progress, in.get(), inputPath);
    for (;;) {
        const size_t got = std::fread(samples, sizeof(int16_t), RnnoiseFrame, in.get());
        if (got < size_t(RnnoiseFrame)) {
            if (!std::feof(in.get()))
                std::fprintf(stderr, "err\n");
            break;
        }
        for (int i = 0; i < RnnoiseFrame; ++i)
            frame[i] = samples[i];
        rnnoise_process_frame(state.get(), frame, frame);
        for (int i = 0; i < RnnoiseFrame; ++i)
            samples[i] = pcm16FromFloat(frame[i]);
        if (!first)
            std::fwrite(samples, sizeof(int16_t), RnnoiseFrame, out.get());
        first = false;
        if (!ticker.frameDone())
            return false;
    }
    return flushed(out.get(), outputPath) && ticker.finished();
}

bool speexdspDenoisePcm(const QString &inputPath, const QString &outputPath, int sampleRate,
    int channels, const DenoiseProgress &progress)
{
    File in = openFile(inputPath, "rb");
    if (!in) {
        std::fprintf(stderr, "Err open: %s\n", QFile::encodeName(inputPath).constData());
        return false;
    }
    File out = openFile(outputPath, "wb");
    if (!out) {
        std::fprintf(stderr, "Err open: %s\n", QFile::encodeName(outputPath).constData());
        return false;
    }
    const int frameSize = qMax(1, sampleRate / SpeexFramesPerSecond);
    SpeexChannels speex;
    if (channels < 1 || channels > SpeexChannels::MaxChannels
        || !speex.init(frameSize, sampleRate, channels)) {
        std::fprintf(stderr, "err Speex \n");
        return false;
    }
    const size_t frameSamples = size_t(frameSize) * size_t(channels);
    std::vector<spx_int16_t> frame(frameSamples);

    // Settling run: only the preprocessor's estimates are kept.
    const long settleFrames = long(SettleSeconds) * sampleRate / frameSize;
    for (long i = 0; i < settleFrames; ++i) {
        if (std::fread(frame.data(), sizeof(spx_int16_t), frameSamples, in.get()) != frameSamples)
            break;
        speex.run(frame.data());
    }
    if (std::ferror(in.get()) || std::fseek(in.get(), 0, SEEK_SET) != 0) {
        std::fprintf(stderr, "Err speex read\n");
        return false;
    }

    // The tail of a short last read still holds the previous frame, which the preprocessor
    // sees as context; only the samples actually read are written back.
    int frames = 0;
    size_t got = 0;
    ProgressTicker ticker(progress, in.get(), inputPath);
    for (;;) {
        got = std::fread(frame.data(), sizeof(spx_int16_t), frameSamples, in.get());
        if (got != frameSamples)
            break;
        speex.run(frame.data());
        std::fwrite(frame.data(), sizeof(spx_int16_t), frameSamples, out.get());
        ++frames;
        if (!ticker.frameDone())
            return false;
    }
    if (!std::feof(in.get())) {
        std::fprintf(stderr, "Err speex read\n");
    } else if (got > 0) {
        speex.run(frame.data());
        std::fwrite(frame.data(), sizeof(spx_int16_t), got, out.get());
    }
    std::printf("com %d \n", frames);
    return flushed(out.get(), outputPath) && ticker.finished();
}
