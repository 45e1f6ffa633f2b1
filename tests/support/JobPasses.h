#pragma once

// Header-only: for tests that link lumtrel_jobs.

#include "jobs/JobManager.h"
#include "tests/support/PostedEvents.h"

#include <QTimer>
#include <QtTest>

#include <memory>

namespace testsupport {

// Waits until every pass of the job queue armed so far has run, at most timeoutMs: a marker
// armed now on the queue's thread for the queue's own pause fires after each of them. For a
// check that a pass started nothing, or a start that no earlier pass may take.
inline bool armedJobPassesHaveRun(int timeoutMs = 120000)
{
    JobManager *manager = JobManager::instance();
    auto ran = std::make_shared<bool>(false);
    // Queued, so that it is armed after a pass another thread has asked for too.
    QMetaObject::invokeMethod(
        manager,
        [manager, ran] {
            QTimer::singleShot(JobManager::kSchedulePauseMs, manager, [ran] { *ran = true; });
        },
        Qt::QueuedConnection);
    return QTest::qWaitFor([ran] { return *ran; }, timeoutMs);
}

// Waits until what was under way when it was called can no longer reach the program: every pass
// of the job queue armed so far has run, and then every event posted so far has been delivered.
// The bound of a check that a job stopped, failed or removed starts, reports or adds nothing more,
// once its tools and threads are gone.
inline bool jobQueueAtRest(int timeoutMs = 120000)
{
    return armedJobPassesHaveRun(timeoutMs) && postedEventsDelivered(timeoutMs);
}

} // namespace testsupport
