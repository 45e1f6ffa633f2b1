#include "jobs/LoudnorMmode.h"

#include "jobs/FfmpegJob.h"
#include "jobs/HelperArguments.h"

#include <QFileInfo>

LoudnorMmode::LoudnorMmode(QObject *parent)
    : QObject(parent)
{
}

LoudnorMmode::~LoudnorMmode() = default;

void LoudnorMmode::setFilePath(const QString &inputPath, const QString &outputPath)
{
    m_inputPath = inputPath;
    m_outputPath = outputPath;
}

void LoudnorMmode::start()
{
    if (!m_job) {
        m_job = std::make_unique<FfmpegJob>();
        connect(
            m_job.get(), &AbstractJob::jobStateChanged, m_job.get(),
            [this](int jobId, AbstractJob::JobState state) { onJobStateChanged(jobId, state); },
            Qt::DirectConnection);
        connect(m_job.get(), &AbstractJob::progressUpdated, this, &LoudnorMmode::sProgress);
    }
    if (m_job->jobState() == AbstractJob::Running)
        return;
    m_runInputPath = m_inputPath;
    m_job->setArguments(loudnormArguments(m_inputPath, m_outputPath));
    m_job->start();
}

bool LoudnorMmode::isWorking() const
{
    return m_job && m_job->jobState() == AbstractJob::Running;
}

void LoudnorMmode::stopWork()
{
    if (m_job)
        m_job->stop();
}

bool LoudnorMmode::waitStopped(int ms)
{
    // The job's own timers would end a tool that ignores the request, but the program may not
    // get back to its event loop: the same steps, here and bounded.
    return !m_job || m_job->endWithin(ms, AbstractJob::kKillAfterMs);
}

void LoudnorMmode::onJobStateChanged(int jobId, AbstractJob::JobState state)
{
    Q_UNUSED(jobId)
    if (state == AbstractJob::Completed)
        emit finish(m_runInputPath, true);
    else if (state == AbstractJob::Failed)
        emit finish(m_runInputPath, false);
}
