/*
 * Remembers the latest run of each of two modes and how far the page's wait has come. The runs
 * themselves are looked up among the owner's children and matched by mode and work name, so
 * setLatest must be told of a new run before going, busy or isCurrent can recognise it. The wait
 * is one number that starts at -1, is raised by beginWait and advanceWait, and goes back to -1
 * when takeWaitShare reads it.
 */
#include "tools/enhancer/EnhancementRuns.h"

#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/EnhancementProgress.h"
#include "tools/enhancer/KeptListeningCopies.h"

#include <QObject>

namespace {

// The share of the page's wait for a result that the run making it takes; reading the result's
// peaks takes the rest.
constexpr double RunShareOfWait = 0.9;

} // namespace

EnhancementRuns::EnhancementRuns(QObject *owner)
    : m_owner(owner)
{
}

QString EnhancementRuns::workPath(int mode) const
{
    return m_latest[mode == AudioEnhancementRun::Music ? 0 : 1].workPath;
}

void EnhancementRuns::setLatest(const AudioEnhancementRun &run)
{
    // Overwriting the slot is what makes an older run of the same mode stale: isCurrent compares
    // work names, so the older one no longer matches.
    m_latest[run.mode() == AudioEnhancementRun::Music ? 0 : 1]
        = { run.mode(), run.workPath(), run.sourceIdentity() };
}

bool EnhancementRuns::isCurrent(const AudioEnhancementRun &run, int mode) const
{
    return run.mode() == mode && run.workPath() == workPath(mode);
}

AudioEnhancementRun *EnhancementRuns::going(int mode) const
{
    for (AudioEnhancementRun *run : m_owner->findChildren<AudioEnhancementRun *>())
        if (!run->isFinished() && isCurrent(*run, mode))
            return run;
    return nullptr;
}

void EnhancementRuns::discardAll()
{
    // The runs are destroyed at once, before the loop, so none of them is still at work when the
    // remaining files are removed.
    qDeleteAll(m_owner->findChildren<AudioEnhancementRun *>());
    for (const KeptListeningCopies::Finished &latest : m_latest) {
        if (!KeptListeningCopies::holds(latest.workPath))
            AudioEnhancementRun::removeWorkFiles(latest.workPath);
    }
}

QList<KeptListeningCopies::Finished> EnhancementRuns::finishedCopies(int shownMode) const
{
    QList<KeptListeningCopies::Finished> finished;
    for (const KeptListeningCopies::Finished &latest : m_latest) {
        // A run still going takes its files with it.
        if (!AudioEnhancementRun::isListeningCopy(latest.workPath) || busy(latest.mode))
            continue;
        if (latest.mode == shownMode)
            finished.append(latest);
        else
            finished.prepend(latest);
    }
    return finished;
}

void EnhancementRuns::beginWait()
{
    if (m_waitShare < 0)
        m_waitShare = 0;
}

bool EnhancementRuns::advanceWait(
    const AudioEnhancementRun &run, bool loudnessOnly, int step, double done)
{
    double share = done;
    if (!loudnessOnly) {
        // A preview ends before the export's final encode.
        const double end = EnhancementProgress::percentOf(
            run.mode(), run.autoVolume(), EnhancementProgress::Encode, 0);
        // If the encode began at 80 percent, a run standing at 40 would give 0.5 here, and 0.45
        // once RunShareOfWait is applied.
        share = end > 0 ? EnhancementProgress::percentOf(
                              run.mode(), run.autoVolume(), EnhancementProgress::Step(step), done)
                / end
                        : 0;
    }
    share = qBound(0.0, share, 1.0) * RunShareOfWait;
    // A repeated or lower share changes nothing, so the wait never runs backwards.
    if (share <= m_waitShare)
        return false;
    m_waitShare = share;
    return true;
}

double EnhancementRuns::takeWaitShare()
{
    const double share = qMax(0.0, m_waitShare);
    m_waitShare = -1;
    return share;
}
