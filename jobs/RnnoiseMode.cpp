#include "jobs/RnnoiseMode.h"

#include "jobs/DenoiseCores.h"
#include "jobs/EnhancerMode.h"
#include "jobs/RnnoiseSegments.h"

#include <QFileInfo>

RnnoiseMode::RnnoiseMode(
    const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item)
    : DenoiseThread(sourcePath, outputPath, item)
{
}

bool RnnoiseMode::denoisePcm()
{
    const QString input = driver()->pcmFilePath();
    const qint64 samples = QFileInfo(input).size() / qint64(sizeof(qint16));
    // The run holds one core already; a long recording takes more, up to its share of them.
    const int wanted = rnnoisesegments::threadCount(samples, DenoiseCores::fairShare());
    const int more = DenoiseCores::tryAcquire(wanted - 1);
    const bool ok = rnnoisesegments::denoisePcm(
        input, driver()->denoisedPcmFilePath(), 1 + more, progressReport());
    DenoiseCores::release(more);
    return ok;
}
