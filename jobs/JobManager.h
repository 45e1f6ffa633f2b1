#pragma once

#include "jobs/AbstractJob.h"

#include <QList>
#include <QObject>

// The process-wide queue: owns the jobs handed to it, starts waiting ones in the order they were
// added while fewer than three run, and re-announces every job's state and progress with its id.
class JobManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRunning = 3;
    static constexpr int kSchedulePauseMs = 1000;

    static JobManager *instance();

    void addJob(AbstractJob *job);
    void cancelJob(int jobId);
    AbstractJob *job(int jobId) const;
    void stopJob(int jobId);
    void stopAll();
    bool hasActiveJobs() const;
    // Safe from any thread: the pass itself runs on the manager's thread.
    void scheduleNext();
    void startWaitingJobs();

signals:
    void jobStateChanged(int jobId, AbstractJob::JobState jobState);
    void jobProgressUpdated(int jobId, double percent);

public slots:
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);

private:
    JobManager() = default;

    QList<AbstractJob *> m_jobs;
};
