/*
 * Runs the speexdsp denoiser from the driver's PCM file into its denoised one, passing on its
 * result and any error text.
 */
#include "jobs/SpeexdspMode.h"

#include "jobs/EnhancerMode.h"
#include "jobs/PcmDenoise.h"

SpeexdspMode::SpeexdspMode(
    const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item)
    : DenoiseThread(sourcePath, outputPath, item)
{
}

bool SpeexdspMode::denoisePcm(QString *error)
{
    return speexdspDenoisePcm(driver()->pcmFilePath(), driver()->denoisedPcmFilePath(),
        driver()->sampleRate(), driver()->channels(), progressReport(), writtenFrames(), error);
}
