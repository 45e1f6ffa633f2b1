/*
 * Converts 16-bit PCM from one sample rate to another, block by block, through a single speexdsp
 * resampler fed by a PcmReader and emptied into a PcmWriter. The output's length ends the loop,
 * not the input's end: the reader goes on with silence until the writer is full. A follower gets
 * its plan before the first sample is written and then hears from the writer how far the file is.
 */
#include "jobs/PcmResample.h"

#include "jobs/PcmStream.h"

#include <speex/speex_resampler.h>

#include <QtGlobal>

#include <memory>
#include <vector>

namespace {

constexpr int BlockFrames = 4096;
constexpr int BlocksPerReport = 16;

} // namespace

qint64 framesAtRate(qint64 frames, int fromRate, int toRate)
{
    if (fromRate <= 0 || toRate <= 0)
        return 0;
    // Adding fromRate - 1 before the division rounds up: 1000 frames from 48000 to 44100 are
    // 918.75, and 44147999 / 48000 gives 919.
    return (frames * toRate + fromRate - 1) / fromRate;
}

bool resamplePcm(const QString &inputPath, const QString &outputPath, int channels, int fromRate,
    int toRate, qint64 outputFrames, const DenoiseProgress &progress, WrittenFrames *written,
    QString *error)
{
    if (channels < 1 || channels > MaxDenoiseChannels || fromRate <= 0 || toRate <= 0)
        return false;
    PcmReader in;
    if (!in.open(inputPath, channels))
        return false;
    const qint64 wanted
        = outputFrames >= 0 ? outputFrames : framesAtRate(in.frames(), fromRate, toRate);
    int made = 0;
    std::unique_ptr<SpeexResamplerState, void (*)(SpeexResamplerState *)> state(
        speex_resampler_init(spx_uint32_t(channels), spx_uint32_t(fromRate), spx_uint32_t(toRate),
            SPEEX_RESAMPLER_QUALITY_DESKTOP, &made),
        speex_resampler_destroy);
    if (!state || made != RESAMPLER_ERR_SUCCESS) {
        std::fprintf(stderr, "err: resampler %d to %d\n", fromRate, toRate);
        return false;
    }
    // Without the filter's own delay in front, output sample 0 is input sample 0.
    speex_resampler_skip_zeros(state.get());
    PcmWriter out;
    const auto writeFailed = [&out, error] {
        if (error)
            *error = out.error();
        return false;
    };
    // The skip is 0 because the resampler has already dropped its delay; the writer only cuts the
    // stream off at wanted.
    if (!out.open(outputPath, channels, 0, 0, wanted, true))
        return writeFailed();
    if (written) {
        written->plan({ 0 }, wanted);
        out.tell(written);
    }

    const size_t blockSamples = size_t(BlockFrames) * size_t(channels);
    std::vector<spx_int16_t> input(blockSamples);
    // Room for one whole block at the new rate and 16 frames to spare: from 16000 to 48000 that is
    // 12288 + 16 frames.
    std::vector<spx_int16_t> output(
        size_t(framesAtRate(BlockFrames, fromRate, toRate) + 16) * size_t(channels));
    // Past the input's end the reader gives silence, which flushes the filter's tail out.
    for (long block = 0; !out.full(); ++block) {
        if (!in.read(input.data(), BlockFrames))
            return false;
        // The resampler may take less than it is offered. The call changes inFrames and outFrames
        // to what it took and gave, and the rest of the block is offered again, so no input is
        // lost.
        for (spx_uint32_t used = 0; used < spx_uint32_t(BlockFrames);) {
            spx_uint32_t inFrames = spx_uint32_t(BlockFrames) - used;
            spx_uint32_t outFrames = spx_uint32_t(output.size() / size_t(channels));
            speex_resampler_process_interleaved_int(state.get(),
                input.data() + size_t(used) * size_t(channels), &inFrames, output.data(),
                &outFrames);
            used += inFrames;
            if (!out.write(output.data(), int(outFrames))) {
                out.close();
                return writeFailed();
            }
        }
        if (progress && block % BlocksPerReport == 0 && !progress(in.done()))
            return false;
    }
    if (!out.close())
        return writeFailed();
    return !progress || progress(1.0);
}
