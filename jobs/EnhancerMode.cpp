#include "jobs/EnhancerMode.h"

#include "core/FileUtils.h"
#include "core/StoragePath.h"
#include "jobs/FfmpegJob.h"
#include "jobs/HelperArguments.h"
#include "jobs/IConvertRecord.h"
#include "jobs/JobManager.h"
#include "jobs/PcmStream.h"
#include "jobs/PostJobActions.h"
#include "jobs/SharedArguments.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

EnhancerMode::EnhancerMode(
    const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item)
    : m_item(item)
    , m_outputPath(outputPath)
{
    Q_UNUSED(sourcePath)
    JobManager *manager = JobManager::instance();
    connect(manager, &JobManager::jobProgressUpdated, this, &EnhancerMode::onProgressUpdated);
    connect(manager, &JobManager::jobStateChanged, this, &EnhancerMode::onJobStateChanged);
    m_job = new FfmpegJob;
    m_jobId = m_job->getJobId();
    // Idle until toPcm(), so the scheduler leaves it alone.
    manager->addJob(m_job);
}

EnhancerMode::~EnhancerMode()
{
    // The job's destructor removes the extracted PCM file, so this is the earliest point at
    // which the job may go.
    JobManager::instance()->cancelJob(m_jobId);
}

int EnhancerMode::toPcm(int sampleRate, int channels)
{
    m_sampleRate = sampleRate;
    m_channels = channels;
    if (m_jobState == AbstractJob::Completed || m_jobState == AbstractJob::Failed)
        return -1;
    const QMutexLocker lock(&m_queueMutex);
    if (m_abandoned)
        return -1;
    FfmpegJob *job = m_job.data();
    if (!job || job->jobState() != AbstractJob::Idle)
        return -1;

    QJsonObject settings;
    settings.insert("sampleRate", QString::number(sampleRate));
    settings.insert("channel", QString::number(channels));
    const QString decodeSettings
        = QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact));

    job->setDuration(qint64(m_item->duration()) * 1000);
    m_pcmPath = absoluteMediaPath(StoragePath::tempDir() + job->getPendingName() + ".pcm");
    m_denoisedPcmPath = m_pcmPath + ".out.pcm";
    job->setObjectName(m_pcmPath);
    job->setPostJobAction(new AVPcmPostJobAction(m_pcmPath, m_item, QString()));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(m_pcmPath));
    job->setArguments(enhancerDecodeArguments(m_item->filePath(), m_pcmPath, decodeSettings));
    job->setWaiting();
    // On the manager's next pass rather than the scheduler's second-long wait: a pause here is a
    // pause in the run's progress. Queued, so a caller on the manager's thread can still take the
    // job back before it starts.
    JobManager *manager = JobManager::instance();
    QMetaObject::invokeMethod(
        manager, [manager] { manager->startWaitingJobs(); }, Qt::QueuedConnection);
    return 0;
}

void EnhancerMode::setPriority(platform::ProcessPriority priority)
{
    if (m_job)
        m_job->setPriority(priority);
}

QString EnhancerMode::sourcePath() const
{
    return m_item->filePath();
}

int EnhancerMode::pcmToOutput(const std::function<bool(double)> &progress, QString *error)
{
    bool stopped = false;
    const auto report = [&](double done) {
        stopped = progress && !progress(done);
        return !stopped;
    };
    const bool ok = QFile::exists(m_denoisedPcmPath)
        && pcmToWave(m_denoisedPcmPath, m_outputPath, m_sampleRate, m_channels, report, {}, error);
    // Whoever stopped the writing wants no report.
    if (!stopped)
        emit sRunState(ok ? 1 : 0);
    return 0;
}

void EnhancerMode::abandon()
{
    AbstractJob::JobState state = AbstractJob::Stopped;
    {
        const QMutexLocker lock(&m_queueMutex);
        m_abandoned = true;
        // The job's own state, not the relayed one: its change to waiting reaches this object
        // only later, and a scheduling pass in between would start it. From here on the thread
        // no longer touches the job.
        if (const FfmpegJob *job = m_job.data())
            state = job->jobState();
    }
    // Cancelled outside the lock: the state signals it sends run other code.
    if (state == AbstractJob::Idle || state == AbstractJob::Waiting
        || state == AbstractJob::Running)
        JobManager::instance()->cancelJob(m_jobId);
}

void EnhancerMode::onProgressUpdated(int jobId, double progress)
{
    if (jobId == m_jobId)
        emit sProgress(progress);
}

void EnhancerMode::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId || jobState == m_jobState)
        return;
    // The job is queued once and ends once. The change to waiting, made on the denoising thread,
    // arrives queued and so may come after an end the GUI thread brought about meanwhile (the
    // run abandoned); taken as news, it would leave the thread waiting for ever.
    if (m_jobState == AbstractJob::Completed || m_jobState == AbstractJob::Failed
        || m_jobState == AbstractJob::Stopped)
        return;
    m_jobState = jobState;
    emit sChangeState(jobState);
}
