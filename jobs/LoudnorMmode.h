#pragma once

#include "jobs/AbstractJob.h"
#include "jobs/ActiveWork.h"

#include <QObject>
#include <QString>

#include <memory>

class FfmpegJob;

// Normalises the loudness of one audio file into another with one ffmpeg run, started at once
// outside the job queue. The one job is reused by every start. A run counts as work in
// progress.
class LoudnorMmode : public QObject, public ActiveWork::Step
{
    Q_OBJECT

public:
    explicit LoudnorMmode(QObject *parent = nullptr);
    ~LoudnorMmode() override;

    void setFilePath(const QString &inputPath, const QString &outputPath);
    // Does nothing while a run is still going.
    void start();

    bool isWorking() const override;
    // Ends the run's ffmpeg; a stopped run reports nothing.
    void stopWork() override;
    bool waitStopped(int ms) override;

signals:
    // inFile is the run's input path.
    void finish(QString inFile, bool sucess);
    // The running pass's progress in percent.
    void sProgress(double percent);

private:
    void onJobStateChanged(int jobId, AbstractJob::JobState state);

    QString m_inputPath;
    QString m_outputPath;
    QString m_runInputPath;
    std::unique_ptr<FfmpegJob> m_job;
};
