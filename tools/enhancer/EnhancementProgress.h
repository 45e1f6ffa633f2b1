#pragma once

#include <QtGlobal>

// The one percentage of an enhancer export, from the start of the extraction to the end of the
// final encode. Each step counts by its share of the time a whole run takes, so the figure moves
// at an even pace; the figure never goes back.
class EnhancementProgress
{
public:
    enum Step { Extraction, Denoise, Levelling, Encode, StepCount };

    // Shares of a run's time, measured by bench/enhance on 1- and 3-minute 48 kHz recordings
    // (mono for voice, stereo for music) exported to MP3. Denoise includes writing its WAV. The
    // extraction's start (the probe, the queue, the tool's own start) takes a part that does not
    // grow with the recording: with three 5-minute MP3 rows at once (bench/enhance-page) it was
    // 5 to 8% of a row's time on a busy machine, where the bare decode is 2%.
    static constexpr double VoiceShares[StepCount] = { 0.05, 0.54, 0.30, 0.11 };
    static constexpr double MusicShares[StepCount] = { 0.05, 0.17, 0.58, 0.20 };

    // The share of a streamed run's time that its encoder takes after the last audio was
    // handed on.
    static constexpr double StreamedEncodeTail = 0.02;

    // A new export in the given mode (AudioEnhancementRun::Mode), with or without levelling:
    // nothing done, no step started. Without it, the export is its final encode alone (the
    // enhanced file was ready before it started). A streamed export denoises, levels and encodes
    // side by side, each step taking what the one before has written: its Denoise step counts
    // the audio denoised, in whatever order its segments are done; its Levelling step is the
    // stretch where the levelling (with or without it) and the encoder take the audio handed
    // on, and counts what has been handed on; its Encode step is only the encoder's last
    // moments.
    void begin(int mode, bool levelling, bool streamed = false);
    // fraction (0 to 1) of step is done; every step before it is done, but in a streamed export
    // the audio handed on says nothing of the denoise, which goes on beside it.
    void update(Step step, double fraction);

    // Whether any step has started.
    bool started() const { return m_started; }
    // 0 to 100.
    double percent() const { return m_percent; }

    // The whole percent to show at ms on a steady clock. It is the work's own figure, rounded
    // down, as soon as a report raises it. Between reports it moves on by one at a time, never
    // to 100 before the work is done: after PaceStepMs while the work is silent, at most
    // PaceLead ahead of the work; and to the percent the work is in, once it has stood as long
    // as a percent has taken of late (over the last PaceWindowMs or more, or since the first
    // report once three PaceStepMs have passed).
    int shownAt(qint64 ms);
    static constexpr qint64 PaceStepMs = 1000;
    static constexpr qint64 PaceWindowMs = 10000;
    static constexpr int PaceLead = 5;

    // The percentage once every step before step is done, fraction of step and nothing after
    // it; a run without levelling spreads that step's share over the others.
    static double percentOf(
        int mode, bool levelling, Step step, double fraction, bool streamed = false);

private:
    // Each step's share of the whole run; they add up to 1.
    static void sharesOf(int mode, bool levelling, bool streamed, double shares[StepCount]);

    int m_mode = 1;
    bool m_levelling = false;
    bool m_streamed = false;
    bool m_begun = false;
    bool m_started = false;
    // How far each step is, 0 to 1.
    double m_done[StepCount] = {};
    double m_percent = 0;
    // What shownAt last gave, and when it changed; -1 before it is first asked.
    int m_shown = -1;
    qint64 m_shownSince = 0;
    // The work's figure as shownAt last saw it, and when it last rose.
    double m_seenPercent = -1;
    qint64 m_workSince = 0;
    // Where the work's figure stood at two times, the second one a PaceWindowMs or more after
    // the first: the recent pace is measured from the first.
    struct PaceMark
    {
        qint64 ms = -1;
        double percent = 0;
    };
    PaceMark m_paceMarks[2];
};
