#pragma once

// Header-only: for tests that link lumtrel_jobs.

#include "jobs/AbstractJob.h"
#include "jobs/JobManager.h"

#include <QList>

namespace testsupport {

// A job without a process that holds one of the job manager's run slots. With every slot held,
// a job set waiting stays in the queue until the test lets it go, whatever scheduling pass comes
// meanwhile (one left over from an earlier case included).
class RunSlotHolder : public AbstractJob
{
public:
    RunSlotHolder()
        : AbstractJob(QStringLiteral("run slot holder"))
    {
    }

    void start() override { }
    void stop() override { setState(Stopped); }

    // Holds every run slot; returns the holders' job ids.
    static QList<int> holdAllSlots()
    {
        QList<int> ids;
        for (int i = 0; i < JobManager::kMaxRunning; ++i) {
            auto *holder = new RunSlotHolder;
            JobManager::instance()->addJob(holder);
            holder->setState(Running);
            ids << holder->getJobId();
        }
        return ids;
    }

    static void release(const QList<int> &ids)
    {
        for (int id : ids)
            JobManager::instance()->cancelJob(id);
    }
};

} // namespace testsupport
