#pragma once

#include "jobs/PcmDenoise.h"

#include <cstdint>
#include <memory>
#include <vector>

struct DenoiseState;
struct SpeexPreprocessState_;

// The two denoisers frame by frame, with a state of their own for each channel of interleaved
// 16-bit frames, processed in place. The frame loops over files and the stream of a listening
// copy share them, so both sound the same.

// rnnoise: 48 kHz, frames of RnnoiseFrame samples per channel (PcmDenoise.h).
class RnnoiseChannels
{
public:
    RnnoiseChannels();
    ~RnnoiseChannels();
    // False when a state could not be made.
    bool make(int channels);
    void run(int16_t *samples);

private:
    std::vector<std::unique_ptr<DenoiseState, void (*)(DenoiseState *)>> m_states;
    float m_frame[RnnoiseFrame];
};

// The speexdsp preprocessor, as the music mode sets it up, at any rate and frame size.
class SpeexChannels
{
public:
    SpeexChannels();
    ~SpeexChannels();
    // False when a state could not be made.
    bool init(int frameSize, int sampleRate, int channels);
    void run(int16_t *frame);

private:
    using State = std::unique_ptr<SpeexPreprocessState_, void (*)(SpeexPreprocessState_ *)>;
    std::vector<State> m_states;
    std::vector<int16_t> m_plane;
    int m_frameSize = 0;
    int m_channels = 1;
};
