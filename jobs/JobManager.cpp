/*
 * Starts queued jobs in list order up to a fixed number running at once. Adding a job, or a state
 * change in one, arms a delayed pass that counts the running jobs and fills the free slots. Job
 * signals are passed on with the job's id, and a failed or stopped job still in the list has its
 * temporary output deleted.
 */
#include "jobs/JobManager.h"

#include <QFile>
#include <QMetaObject>
#include <QTimer>

JobManager *JobManager::instance()
{
    // Belongs to the thread that calls this first, which is where the scheduling passes then run.
    static JobManager *manager = new JobManager;
    return manager;
}

void JobManager::addJob(AbstractJob *job)
{
    connect(job, &AbstractJob::jobStateChanged, this, &JobManager::onJobStateChanged);
    connect(job, &AbstractJob::progressUpdated, this,
        [this, job](double percent) { emit jobProgressUpdated(job->getJobId(), percent); });
    m_jobs.append(job);
    scheduleNext();
}

void JobManager::cancelJob(int jobId)
{
    for (int i = m_jobs.size() - 1; i >= 0; --i) {
        AbstractJob *job = m_jobs.at(i);
        if (job->getJobId() != jobId)
            continue;
        // Cleared before stop(), so that stopping cannot set off the action.
        job->setPostJobAction(nullptr);
        job->stop();
        // Removed only after stop(), because onJobStateChanged needs the job in the list to find
        // its temporary file.
        m_jobs.removeAt(i);
        job->deleteLater();
    }
}

AbstractJob *JobManager::job(int jobId) const
{
    for (AbstractJob *job : m_jobs) {
        if (job->getJobId() == jobId)
            return job;
    }
    return nullptr;
}

void JobManager::stopJob(int jobId)
{
    const QList<AbstractJob *> jobs = m_jobs;
    for (AbstractJob *job : jobs) {
        if (job->getJobId() == jobId)
            job->stop();
    }
}

void JobManager::stopAll()
{
    const QList<AbstractJob *> jobs = m_jobs;
    // Emptied first, so a pass armed by the stopping finds nothing to start.
    m_jobs.clear();
    for (AbstractJob *job : jobs) {
        if (job->state() != QProcess::NotRunning) {
            job->stop();
            break;
        }
    }
    qDeleteAll(jobs);
}

bool JobManager::hasActiveJobs() const
{
    for (const AbstractJob *job : m_jobs) {
        if (job->jobState() == AbstractJob::Running || job->jobState() == AbstractJob::Waiting)
            return true;
    }
    return false;
}

void JobManager::scheduleNext()
{
    // Armed on the manager's own thread, so a call from a worker thread still runs the pass on
    // the GUI thread.
    QMetaObject::invokeMethod(this,
        [this] { QTimer::singleShot(kSchedulePauseMs, this, &JobManager::startWaitingJobs); });
}

void JobManager::startWaitingJobs()
{
    if (m_jobs.isEmpty())
        return;
    // Counted afresh in each pass, so overlapping timers do no harm: with one running and four
    // waiting, two start.
    int running = 0;
    for (const AbstractJob *job : qAsConst(m_jobs)) {
        if (running == kMaxRunning)
            break;
        if (job->jobState() == AbstractJob::Running)
            ++running;
    }
    if (running >= kMaxRunning)
        return;
    // start() can change the list through a state signal, so walk a copy.
    const QList<AbstractJob *> jobs = m_jobs;
    for (AbstractJob *job : jobs) {
        if (running >= kMaxRunning)
            break;
        // The list is checked first, so a job removed meanwhile is not dereferenced.
        if (m_jobs.contains(job) && job->jobState() == AbstractJob::Waiting && !job->isHeld()) {
            job->start();
            ++running;
        }
    }
}

void JobManager::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    emit jobStateChanged(jobId, jobState);
    if (jobState == AbstractJob::Failed || jobState == AbstractJob::Stopped) {
        // Looked up only after the signal, since a receiver may have cancelled the job.
        AbstractJob *found = job(jobId);
        if (found && found->objectName().contains(QLatin1String(".pending")))
            QFile::remove(found->objectName());
    }
    scheduleNext();
}
