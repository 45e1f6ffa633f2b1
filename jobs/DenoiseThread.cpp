#include "jobs/DenoiseThread.h"

#include "jobs/EnhancerMode.h"

namespace {

bool isFinal(AbstractJob::JobState state)
{
    return state == AbstractJob::Completed || state == AbstractJob::Failed
        || state == AbstractJob::Stopped;
}

} // namespace

DenoiseThread::DenoiseThread(
    const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item)
    : m_driver(std::make_unique<EnhancerMode>(sourcePath, outputPath, item))
{
    connect(m_driver.get(), &EnhancerMode::sChangeState, this, &DenoiseThread::onChangeState);
    connect(m_driver.get(), &EnhancerMode::sRunState, this, &DenoiseThread::sRunState);
}

DenoiseThread::~DenoiseThread()
{
    // Normally the thread has finished (its owner deletes it on finished()). If it is still
    // waiting for its job, let it go rather than destroy a running thread.
    {
        QMutexLocker lock(&m_mutex);
        m_abandoned = true;
        m_wait.wakeAll();
    }
    wait();
}

void DenoiseThread::onChangeState(AbstractJob::JobState jobState)
{
    QMutexLocker lock(&m_mutex);
    m_jobState = jobState;
    if (isFinal(jobState))
        m_wait.wakeOne();
}

void DenoiseThread::run()
{
    const DenoiseFormat format = extractionFormat();
    if (m_driver->toPcm(format.sampleRate, format.channels) != 0) {
        emit sRunState(0);
        return;
    }
    {
        // The state is tested under the mutex, so an end announced before this point is seen.
        QMutexLocker lock(&m_mutex);
        while (!isFinal(m_jobState) && !m_abandoned)
            m_wait.wait(&m_mutex);
        // The owner is being destroyed: nobody is left to tell.
        if (m_abandoned)
            return;
    }
    if (m_driver->jobState() != AbstractJob::Completed || !denoisePcm()) {
        emit sRunState(0);
        return;
    }
    m_driver->pcmToOutput(format.outputChannels);
}
