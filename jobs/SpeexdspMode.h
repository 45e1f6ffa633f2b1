#pragma once

#include "jobs/DenoiseThread.h"

// Music mode: the speexdsp preprocessor at the source's own rate and channels, up to 48 kHz
// stereo, so the music keeps its full band.
class SpeexdspMode : public DenoiseThread
{
    Q_OBJECT

public:
    SpeexdspMode(const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item);

    bool denoisePcm(QString *error) override;
};
