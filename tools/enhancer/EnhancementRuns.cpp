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
    return mode == AudioEnhancementRun::Music ? m_musicWorkPath : m_voiceWorkPath;
}

void EnhancementRuns::setLatest(const AudioEnhancementRun &run)
{
    (run.mode() == AudioEnhancementRun::Music ? m_musicWorkPath : m_voiceWorkPath) = run.workPath();
}

bool EnhancementRuns::isCurrent(const AudioEnhancementRun &run, int mode) const
{
    return run.mode() == mode && run.workPath() == workPath(mode);
}

bool EnhancementRuns::busy(int mode) const
{
    for (const AudioEnhancementRun *run : m_owner->findChildren<AudioEnhancementRun *>())
        if (!run->isFinished() && isCurrent(*run, mode))
            return true;
    return false;
}

void EnhancementRuns::discardAll()
{
    qDeleteAll(m_owner->findChildren<AudioEnhancementRun *>());
    for (const QString &work : { m_musicWorkPath, m_voiceWorkPath }) {
        if (!KeptListeningCopies::holds(work))
            AudioEnhancementRun::removeWorkFiles(work);
    }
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
        share = end > 0 ? EnhancementProgress::percentOf(
                              run.mode(), run.autoVolume(), EnhancementProgress::Step(step), done)
                / end
                        : 0;
    }
    share = qBound(0.0, share, 1.0) * RunShareOfWait;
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
