#pragma once

#include "jobs/DenoiseThread.h"
#include "jobs/RnnoiseSegments.h"

// Voice mode: rnnoise at the source's own channels, one denoiser each, up to stereo. The model
// works at 48 kHz, so audio at another rate is taken there and back. A long recording is
// denoised in segments on several cores at once.
class RnnoiseMode : public DenoiseThread
{
    Q_OBJECT

public:
    RnnoiseMode(const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item);

    // Before start(): how a long recording is cut into segments (tests cut short ones).
    void setSegmentLayout(const rnnoisesegments::Layout &layout) { m_layout = layout; }

    bool denoisePcm(QString *error) override;

private:
    rnnoisesegments::Layout m_layout;
};
