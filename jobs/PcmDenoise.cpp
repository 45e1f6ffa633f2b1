#include "jobs/PcmDenoise.h"

#include "rnnoise.h"

#include <speex/speex_preprocess.h>

#include <QFile>

#include <cstdio>
#include <memory>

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

constexpr int RnnoiseFrame = 480;
constexpr int SpeexFrame = 160;

} // namespace

bool rnnoiseDenoisePcm(const QString &inputPath, const QString &outputPath)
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
    }
    return flushed(out.get(), outputPath);
}

bool speexdspDenoisePcm(const QString &inputPath, const QString &outputPath, int sampleRate)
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
    std::unique_ptr<SpeexPreprocessState, void (*)(SpeexPreprocessState *)> state(
        speex_preprocess_state_init(SpeexFrame, sampleRate), speex_preprocess_state_destroy);
    if (!state) {
        std::fprintf(stderr, "err Speex \n");
        return false;
    }

    int on = 1, off = 0, maxGain = 30;
    float agcLevel = 8000.0f, decay = 0.0f, level = 0.0f;
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DENOISE, &on);
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC, &off);
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC_LEVEL, &agcLevel);
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB, &on);
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB_DECAY, &decay);
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB_LEVEL, &level);
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC_MAX_GAIN, &maxGain);

    // The tail of a short last read still holds the previous frame, which the preprocessor
    // sees as context; only the samples actually read are written back.
    spx_int16_t frame[SpeexFrame] = {};
    int frames = 0;
    size_t got = 0;
    for (;;) {
        got = std::fread(frame, sizeof(spx_int16_t), SpeexFrame, in.get());
        if (got != size_t(SpeexFrame))
            break;
        speex_preprocess_run(state.get(), frame);
        std::fwrite(frame, sizeof(spx_int16_t), SpeexFrame, out.get());
        ++frames;
    }
    if (!std::feof(in.get())) {
        std::fprintf(stderr, "Err speex read\n");
    } else if (got > 0) {
        speex_preprocess_run(state.get(), frame);
        std::fwrite(frame, sizeof(spx_int16_t), got, out.get());
    }
    std::printf("com %d \n", frames);
    return flushed(out.get(), outputPath);
}
