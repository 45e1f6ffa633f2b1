#pragma once

#include "jobs/DenoiseThread.h"

// Music mode: the speexdsp preprocessor on 16 kHz mono audio.
class SpeexdspMode : public DenoiseThread
{
    Q_OBJECT

public:
    static constexpr int SampleRate = 16000;

    SpeexdspMode(const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item);

    bool denoisePcm() override;

protected:
    int extractionRate() const override { return SampleRate; }
};
