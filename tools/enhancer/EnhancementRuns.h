#pragma once

#include "tools/enhancer/KeptListeningCopies.h"

#include <QList>
#include <QString>

class AudioEnhancementRun;
class QObject;

// What an enhancement dialog keeps of its runs: the work name of the latest run of each mode,
// which runs still belong to the mode chosen now, and how far the wait for the result its page
// is to show has got. The runs themselves are children of the dialog.
class EnhancementRuns
{
public:
    explicit EnhancementRuns(QObject *owner);

    // The work name of the latest run of a mode; empty while none ran.
    QString workPath(int mode) const;
    // run becomes the latest of its mode.
    void setLatest(const AudioEnhancementRun &run);
    // Whether run is the latest of mode.
    bool isCurrent(const AudioEnhancementRun &run, int mode) const;
    // The run of mode's latest work name that has not ended yet; null when there is none.
    AudioEnhancementRun *going(int mode) const;
    bool busy(int mode) const { return going(mode) != nullptr; }
    // Stops the runs still going, which take their own files with them, and removes the files
    // of the finished ones but a listening copy that is kept (KeptListeningCopies).
    void discardAll();
    // The listening copies whose runs have ended, to be kept once the dialog goes: the one of
    // shownMode last.
    QList<KeptListeningCopies::Finished> finishedCopies(int shownMode) const;

    // The wait for the result the page is to show, from 0 to 1; below 0 while nothing is
    // awaited.
    double waitShare() const { return m_waitShare; }
    bool awaiting() const { return m_waitShare >= 0; }
    // A wait begins, unless one is under way already.
    void beginWait();
    void dropWait() { m_waitShare = -1; }
    // A preview run of the awaited result has moved on: true when the wait got further.
    bool advanceWait(const AudioEnhancementRun &run, bool loudnessOnly, int step, double done);
    // The share of the wait the making of the awaited result took; no wait is under way after.
    double takeWaitShare();

private:
    QObject *m_owner;
    // Of each mode, by its number: the latest work name, and its source when the run began.
    KeptListeningCopies::Finished m_latest[2];
    double m_waitShare = -1;
};
