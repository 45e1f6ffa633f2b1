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
    std::fill_n(m_done, StepCount, 0.0);
    m_percent = 0;
    m_shown = -1;
    m_seenPercent = -1;
    m_paceMarks[0] = m_paceMarks[1] = PaceMark();
}

void EnhancementProgress::update(Step step, double fraction)
{
    m_started = true;
    fraction = qBound(0.0, fraction, 1.0);
    if (!m_begun) {
        m_percent = qMax(m_percent, 100.0 * fraction);
        return;
    }
    for (int s = 0; s < step; ++s) {
        if (!(m_streamed && step == Levelling && s == Denoise))
            m_done[s] = 1;
    }
    m_done[step] = qMax(m_done[step], fraction);
    double shares[StepCount];
    sharesOf(m_mode, m_levelling, m_streamed, shares);
    double done = 0;
    for (int s = 0; s < StepCount; ++s)
        done += shares[s] * m_done[s];
    m_percent = qMax(m_percent, qMin(100.0, 100.0 * done));
}

int EnhancementProgress::shownAt(qint64 ms)
{
    const int work = int(m_percent + 1e-6);
    // The work's recent pace: from a mark between one and two PaceWindowMs ago, or from the
    // first report while the export is younger.
    if (m_paceMarks[0].ms < 0) {
        m_paceMarks[0] = { ms, m_percent };
        m_paceMarks[1] = m_paceMarks[0];
    } else if (ms - m_paceMarks[1].ms >= PaceWindowMs) {
        m_paceMarks[0] = m_paceMarks[1];
        m_paceMarks[1] = { ms, m_percent };
    }
    if (m_percent > m_seenPercent) {
        m_seenPercent = m_percent;
        m_workSince = ms;
    }
    if (work > m_shown) {
        m_shown = work;
        m_shownSince = ms;
        return m_shown;
    }
    if (m_shown >= 99 || m_shown >= work + PaceLead)
        return m_shown;
    const qint64 stood = ms - m_shownSince;
    // A silence of the work (a tool that starts slowly on a busy machine reports nothing for
    // seconds) is covered a percent a second.
    bool step = ms - m_workSince >= PaceStepMs && stood >= PaceStepMs;
    // Work that reports at an uneven pace (a busy machine gives its tools their turns unevenly)
    // is shown the percent it is in once the figure has stood as long as a percent has taken
    // of late: one whole percent ahead at most, so a slow stretch is not run through early.
    const PaceMark &mark = m_paceMarks[0];
    if (!step && m_shown < m_percent - 1e-6 && ms - mark.ms >= PaceStepMs * 3
        && m_percent > mark.percent)
        step = stood * (m_percent - mark.percent) >= double(ms - mark.ms);
    if (step) {
        ++m_shown;
        m_shownSince = ms;
    }
    return m_shown;
}

void EnhancementProgress::sharesOf(int mode, bool levelling, bool streamed, double shares[])
{
    std::copy_n(mode == AudioEnhancementRun::Music ? MusicShares : VoiceShares, StepCount, shares);
    if (!levelling)
        shares[Levelling] = 0;
    if (streamed) {
        shares[Levelling] += shares[Encode] - StreamedEncodeTail;
        shares[Encode] = StreamedEncodeTail;
    }
    double total = 0;
    for (int s = 0; s < StepCount; ++s)
        total += shares[s];
    for (int s = 0; s < StepCount; ++s)
        shares[s] = total > 0 ? shares[s] / total : 0;
}

double EnhancementProgress::percentOf(
    int mode, bool levelling, Step step, double fraction, bool streamed)
{
    double shares[StepCount];
    sharesOf(mode, levelling, streamed, shares);
    double done = 0;
    for (int s = 0; s < step; ++s)
        done += shares[s];
    done += shares[step] * qBound(0.0, fraction, 1.0);
    return qMin(100.0, 100.0 * done);
}
