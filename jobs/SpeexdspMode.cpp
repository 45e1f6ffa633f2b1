#include "jobs/SpeexdspMode.h"

#include "jobs/EnhancerMode.h"
#include "jobs/PcmDenoise.h"
#include "media/FFProbe.h"

#include <QDebug>

namespace {

// Off the GUI thread, so a busy machine may take its time.
constexpr int ProbeTimeoutMs = 10000;

} // namespace

SpeexdspMode::SpeexdspMode(
    const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item)
    : DenoiseThread(sourcePath, outputPath, item)
{
}

bool SpeexdspMode::denoisePcm()
{
    return speexdspDenoisePcm(driver()->pcmFilePath(), driver()->denoisedPcmFilePath(),
        driver()->sampleRate(), driver()->channels(), progressReport());
}

DenoiseFormat SpeexdspMode::formatFor(int sourceRate, int sourceChannels)
{
    DenoiseFormat format;
    format.sampleRate = sourceRate > 0 ? qMin(sourceRate, MaxSampleRate) : MaxSampleRate;
    format.channels = sourceChannels > 0 ? qMin(sourceChannels, MaxChannels) : MaxChannels;
    format.outputChannels = format.channels;
    return format;
}

DenoiseFormat SpeexdspMode::extractionFormat() const
{
    FFProbe probe;
    if (probe.probe(driver()->sourcePath(), ProbeTimeoutMs) && probe.hasAudio())
        return formatFor(probe.getSampleRate(), probe.getChannels());
    // The extraction will tell whether there is sound at all; if there is, full band stereo
    // loses nothing.
    qWarning() << "SpeexdspMode: could not probe the audio of" << driver()->sourcePath();
    return formatFor(0, 0);
}
