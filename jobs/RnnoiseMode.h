#pragma once

#include "jobs/DenoiseThread.h"

// Voice mode: rnnoise on 48 kHz mono audio, written to both sides of a stereo file. A long
// recording is denoised in segments on several cores at once.
class RnnoiseMode : public DenoiseThread
{
    Q_OBJECT

public:
    static constexpr int SampleRate = 48000;

    RnnoiseMode(const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item);

    bool denoisePcm() override;

protected:
    DenoiseFormat extractionFormat() const override { return { SampleRate, 1, 2 }; }
};
