#pragma once

#include "jobs/DenoiseThread.h"

// Music mode: the speexdsp preprocessor at the source's own rate and channels, up to 48 kHz
// stereo, so the music keeps its full band; the output has the same rate and channels.
class SpeexdspMode : public DenoiseThread
{
    Q_OBJECT

public:
    static constexpr int MaxSampleRate = 48000;
    static constexpr int MaxChannels = 2;

    SpeexdspMode(const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item);

    bool denoisePcm() override;

    // The format music of the given rate and channels is processed in; a value below 1 means
    // the source's is not known.
    static DenoiseFormat formatFor(int sourceRate, int sourceChannels);

protected:
    // Probes the source, on the worker thread.
    DenoiseFormat extractionFormat() const override;
};
