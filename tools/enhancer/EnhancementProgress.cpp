#include "tools/enhancer/EnhancementProgress.h"

#include "tools/enhancer/AudioEnhancementRun.h"

#include <QtGlobal>

#include <algorithm>

void EnhancementProgress::begin(int mode, bool levelling, bool streamed)
{
    m_mode = mode;
    m_levelling = levelling;
    m_streamed = streamed;
    m_begun = true;
    m_started = false;
    m_percent = 0;
    m_shown = -1;
}

void EnhancementProgress::update(Step step, double fraction)
{
    m_started = true;
    const double now = m_begun ? percentOf(m_mode, m_levelling, step, fraction, m_streamed)
                               : 100.0 * qBound(0.0, fraction, 1.0);
    m_percent = qMax(m_percent, now);
}

int EnhancementProgress::shownAt(qint64 ms)
{
    const int work = int(m_percent + 1e-6);
    if (work > m_shown) {
        m_shown = work;
        m_shownSince = ms;
    } else if (ms - m_shownSince >= PaceStepMs && m_shown < work + PaceLead && m_shown < 99) {
        ++m_shown;
        m_shownSince = ms;
    }
    return m_shown;
}

double EnhancementProgress::percentOf(
    int mode, bool levelling, Step step, double fraction, bool streamed)
{
    double shares[StepCount];
    std::copy_n(mode == AudioEnhancementRun::Music ? MusicShares : VoiceShares, StepCount, shares);
    if (!levelling)
        shares[Levelling] = 0;
    if (streamed) {
        shares[Levelling] += shares[Denoise] + shares[Encode] - StreamedEncodeTail;
        shares[Denoise] = 0;
        shares[Encode] = StreamedEncodeTail;
    }
    double total = 0, done = 0;
    for (int s = 0; s < StepCount; ++s) {
        total += shares[s];
        if (s < step)
            done += shares[s];
        else if (s == step)
            done += shares[s] * qBound(0.0, fraction, 1.0);
    }
    return total > 0 ? 100.0 * done / total : 0.0;
}
