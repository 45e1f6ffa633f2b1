/*
 * Cleans interleaved 16-bit frames by giving each channel its own denoiser state: a channel's
 * samples are picked out, processed and written back to the same places. The states carry what
 * they learnt from one frame to the next, so frames must come in order and from one stream. make()
 * or init() must have returned true before run() is called.
 */
#include "jobs/FrameDenoisers.h"

#include "rnnoise.h"

#include <speex/speex_preprocess.h>

RnnoiseChannels::RnnoiseChannels() = default;
RnnoiseChannels::~RnnoiseChannels() = default;

bool RnnoiseChannels::make(int channels)
{
    for (int c = 0; c < channels; ++c) {
        // States are appended, and run() takes their number as the channel count, so make() is
        // meant for one call per object.
        m_states.emplace_back(rnnoise_create(nullptr), rnnoise_destroy);
        if (!m_states.back())
            return false;
    }
    return true;
}

void RnnoiseChannels::run(int16_t *samples)
{
    const size_t channels = m_states.size();
    for (size_t c = 0; c < channels; ++c) {
        // Sample s of channel c lies at s * channels + c: in stereo, sample 2 of the second
        // channel is at index 5.
        for (int s = 0; s < RnnoiseFrame; ++s)
            m_frame[s] = samples[size_t(s) * channels + c];
        rnnoise_process_frame(m_states[c].get(), m_frame, m_frame);
        for (int s = 0; s < RnnoiseFrame; ++s)
            samples[size_t(s) * channels + c] = pcm16FromFloat(m_frame[s]);
    }
}

SpeexChannels::SpeexChannels() = default;
SpeexChannels::~SpeexChannels() = default;

bool SpeexChannels::init(int frameSize, int sampleRate, int channels)
{
    m_frameSize = frameSize;
    m_channels = channels;
    m_plane.assign(size_t(frameSize), 0);
    for (int c = 0; c < channels; ++c) {
        State state(
            speex_preprocess_state_init(frameSize, sampleRate), speex_preprocess_state_destroy);
        if (!state)
            return false;
        // The control call takes untyped pointers, so each variable must have the type its request
        // reads: int for the switches and the maximum gain, float for the levels and the decay.
        int on = 1, off = 0, maxGain = 30;
        float agcLevel = 8000.0f, decay = 0.0f, level = 0.0f;
        speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DENOISE, &on);
        speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC, &off);
        speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC_LEVEL, &agcLevel);
        speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB, &on);
        speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB_DECAY, &decay);
        speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB_LEVEL, &level);
        speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC_MAX_GAIN, &maxGain);
        m_states.push_back(std::move(state));
    }
    return true;
}

void SpeexChannels::run(int16_t *frame)
{
    // A mono frame is already one unbroken channel, so it needs no copy through m_plane.
    if (m_channels == 1) {
        speex_preprocess_run(m_states.front().get(), frame);
        return;
    }
    for (int c = 0; c < m_channels; ++c) {
        for (int i = 0; i < m_frameSize; ++i)
            m_plane[size_t(i)] = frame[i * m_channels + c];
        speex_preprocess_run(m_states[size_t(c)].get(), m_plane.data());
        for (int i = 0; i < m_frameSize; ++i)
            frame[i * m_channels + c] = m_plane[size_t(i)];
    }
}
