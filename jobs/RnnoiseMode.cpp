#include "jobs/RnnoiseMode.h"

#include "jobs/EnhancerMode.h"
#include "jobs/PcmDenoise.h"

RnnoiseMode::RnnoiseMode(
    const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item)
    : DenoiseThread(sourcePath, outputPath, item)
{
}

bool RnnoiseMode::denoisePcm()
{
    return rnnoiseDenoisePcm(
        driver()->pcmFilePath(), driver()->denoisedPcmFilePath(), progressReport());
}
