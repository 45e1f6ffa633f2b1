#include "jobs/ActiveWork.h"

#include "jobs/JobManager.h"

#include <QDeadlineTimer>
#include <QDebug>

ActiveWork::Step::Step()
{
    ActiveWork::steps().append(this);
}

ActiveWork::Step::~Step()
{
    ActiveWork::steps().removeOne(this);
}

QList<ActiveWork::Step *> &ActiveWork::steps()
{
    static QList<Step *> list;
    return list;
}

bool ActiveWork::any()
{
    if (JobManager::instance()->hasActiveJobs())
        return true;
    for (const Step *step : qAsConst(steps())) {
        if (step->isWorking())
            return true;
    }
    return false;
}

void ActiveWork::stopAll()
{
    // The steps first: a denoising thread waiting for its extraction job must be let go before
    // the queue deletes that job without a word.
    const QList<Step *> working = [] {
        QList<Step *> list;
        for (Step *step : qAsConst(steps())) {
            if (step->isWorking())
                list.append(step);
        }
        return list;
    }();
    for (Step *step : working)
        step->stopWork();
    JobManager::instance()->stopAll();
    const QDeadlineTimer deadline(kStopWaitMs);
    for (Step *step : working) {
        if (steps().contains(step)
            && !step->waitStopped(int(qMax<qint64>(0, deadline.remainingTime()))))
            qWarning() << "A step of the work did not end within" << kStopWaitMs << "ms";
    }
}
