#pragma once

// Header-only: for tests that link lumtrel_jobs.

#include "jobs/JobManager.h"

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

} // namespace testsupport
