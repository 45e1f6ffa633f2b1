#pragma once

#include "jobs/DenoiseThread.h"

// Voice mode: rnnoise at the source's own channels, one denoiser each, up to stereo. The model
// works at 48 kHz, so audio at another rate is taken there and back. A long recording is
// denoised in segments on several cores at once.
class RnnoiseMode : public DenoiseThread
{
    Q_OBJECT

public:
    RnnoiseMode(const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item);

    bool denoisePcm() override;
};
