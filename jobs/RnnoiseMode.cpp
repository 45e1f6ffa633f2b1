#include "jobs/RnnoiseMode.h"

#include "jobs/DenoiseCores.h"
#include "jobs/EnhancerMode.h"
#include "jobs/PcmResample.h"
#include "jobs/PcmStream.h"

#include <QFile>

namespace {

// Shares of a resampled run's time (resampling there, denoising, resampling back), so its
// progress moves evenly: on a 5-minute 44.1 kHz stereo recording each resampling takes 2 s of
// CPU, and the denoise on one thread 10.5 s.
constexpr double ResampleShare = 0.14;

// Reports a part of a run as a stretch [from, from + share) of the whole.
DenoiseProgress partOf(const DenoiseProgress &whole, double from, double share)
{
    return [whole, from, share](double done) { return !whole || whole(from + share * done); };
}

} // namespace

RnnoiseMode::RnnoiseMode(
    const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item)
    : DenoiseThread(sourcePath, outputPath, item)
{
}

bool RnnoiseMode::denoisePcm(QString *error)
{
    const EnhancerMode *mode = driver();
    const int rate = mode->sampleRate();
    const int channels = mode->channels();
    const QString input = mode->pcmFilePath();
    const QString output = mode->denoisedPcmFilePath();
    const DenoiseProgress progress = progressReport();
    const bool resampled = rate != RnnoiseRate;
    const QString there = resampled ? input + QStringLiteral(".48k.pcm") : input;
    const QString denoised = resampled ? output + QStringLiteral(".48k.pcm") : output;
    const double denoiseShare = resampled ? 1 - 2 * ResampleShare : 1;

    bool ok = !resampled
        || resamplePcm(input, there, channels, rate, RnnoiseRate, -1,
            partOf(progress, 0, ResampleShare), nullptr, error);
    if (ok) {
        // The run holds one core already; a long recording takes more, up to its share of them.
        // The output does not depend on how many it gets.
        const int wanted
            = rnnoisesegments::threadCount(pcmFrames(there, channels), denoiseCores(), m_layout);
        const int more = DenoiseCores::tryAcquire(wanted - 1);
        ok = rnnoisesegments::denoisePcm(there, denoised, channels, 1 + more,
            partOf(progress, resampled ? ResampleShare : 0, denoiseShare),
            resampled ? nullptr : writtenFrames(), m_layout, error);
        DenoiseCores::release(more);
    }
    // Back at the source's rate, with exactly the source's length.
    if (ok && resampled) {
        ok = resamplePcm(denoised, output, channels, RnnoiseRate, rate, pcmFrames(input, channels),
            partOf(progress, 1 - ResampleShare, ResampleShare), writtenFrames(), error);
    }
    if (resampled) {
        QFile::remove(there);
        QFile::remove(denoised);
    }
    if (!ok)
        QFile::remove(output);
    return ok;
}
