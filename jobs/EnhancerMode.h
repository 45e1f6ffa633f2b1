#pragma once

#include "jobs/AbstractJob.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class FfmpegJob;
class IAVConvertRecord;

// Carries one enhancement of one enhancer row from the source file to raw samples and back:
// extracts the source's audio as raw 16-bit PCM through a queued ffmpeg job, and once a
// denoising thread has written the cleaned samples, turns them into the output WAVE file.
//
// Lives on the GUI thread with its job; toPcm() and pcmToOutput() are called from the
// denoising thread.
class EnhancerMode : public QObject
{
    Q_OBJECT

public:
    // item is the enhancer row, not owned; it must outlive the run. sourcePath is not used: the
    // source is always the item's own file.
    EnhancerMode(const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item);
    ~EnhancerMode() override;

    // Queues the extraction at sampleRate Hz with channels interleaved channels. Returns 0, or
    // -1 when this driver's job has already completed or failed (or is gone), or the run was
    // abandoned.
    int toPcm(int sampleRate, int channels = 1);
    // Writes the output WAVE file from the denoised PCM, at its rate and channels, and reports
    // the run's result by sRunState. progress is told the share written now and then; its false
    // stops the writing, which then removes what it wrote and reports nothing. error, when
    // given, is told why the file could not be written (writeFailureText) before the report.
    int pcmToOutput(
        const std::function<bool(double done)> &progress = {}, QString *error = nullptr);
    // GUI thread: nobody wants the run any more. An extraction that is queued or running is
    // cancelled at once, and one the denoising thread has not queued yet never will be: its
    // toPcm() is refused. An extraction that has ended is left alone.
    void abandon();
    // GUI thread, before toPcm(): the extraction's priority; below normal unless set.
    void setPriority(platform::ProcessPriority priority);

    QString sourcePath() const;
    QString outputPath() const { return m_outputPath; }
    QString pcmFilePath() const { return m_pcmPath; }
    QString denoisedPcmFilePath() const { return m_denoisedPcmPath; }
    AbstractJob::JobState jobState() const { return m_jobState; }
    int jobId() const { return m_jobId; }
    // The PCM's format, as toPcm() asked for it.
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }

signals:
    void sChangeState(AbstractJob::JobState jobState);
    // 1 success, 0 failure.
    void sRunState(int st);
    // The extraction's progress in percent, as its job reports it.
    void sProgress(double percent);

public slots:
    void onProgressUpdated(int jobId, double progress);
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);

private:
    QString m_pcmPath;
    QString m_denoisedPcmPath;
    int m_jobId = -1;
    AbstractJob::JobState m_jobState = AbstractJob::Idle;
    IAVConvertRecord *m_item;
    QString m_outputPath;
    QPointer<FfmpegJob> m_job;
    int m_sampleRate = 16000;
    int m_channels = 1;
    // Held while toPcm() readies and queues the job and while abandon() looks at it, so the job
    // is never cancelled half-way through being queued, nor queued after being given up.
    QMutex m_queueMutex;
    bool m_abandoned = false;
};
