#pragma once

#include "jobs/ActiveWork.h"
#include "platform/ChildProcess.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class QThread;

// Normalises the loudness of one WAVE file into another with one ffmpeg run outside the job
// queue. The run, its start included, happens on a worker thread that hands the file to ffmpeg
// through a pipe, so a click that starts it returns at once, and the share handed over is the
// pass's progress, reported at an even pace of audio whatever ffmpeg prints. A run counts as work
// in progress from start() until its end is reported.
class LoudnorMmode : public QObject, public ActiveWork::Step
{
    Q_OBJECT

public:
    explicit LoudnorMmode(QObject *parent = nullptr);
    // Ends a run still going; it reports nothing and its output is removed.
    ~LoudnorMmode() override;

    void setFilePath(const QString &inputPath, const QString &outputPath);
    // Does nothing while a run is still going.
    void start();

    bool isWorking() const override { return m_working; }
    // Ends the run's ffmpeg; a stopped run reports nothing and leaves no output.
    void stopWork() override;
    bool waitStopped(int ms) override;

    // Why the last pass that failed did, when it is a cause the user can set right
    // (toolFailureCause); 0 when not known.
    int failureCause() const { return m_failureCause; }
    // The pass's priority; below normal unless set.
    void setPriority(platform::ProcessPriority priority) { m_priority = priority; }

signals:
    // inFile is the run's input path.
    void finish(QString inFile, bool sucess);
    // The running pass's progress in percent, in steps of a tenth of a percent at the finest.
    void sProgress(double percent);

private:
    using StopFlag = std::shared_ptr<std::atomic_bool>;

    // On a run's worker thread: true when the output was written whole.
    // cause is set to why it failed (toolFailureCause).
    bool level(
        const QString &inputPath, const QString &outputPath, const StopFlag &stop, int *cause);

    QString m_inputPath;
    int m_failureCause = 0;
    platform::ProcessPriority m_priority = platform::ProcessPriority::BelowNormal;
    QString m_outputPath;
    // Every run's thread until it has ended: a stopped run may still be ending its ffmpeg
    // while the next one starts.
    std::vector<std::unique_ptr<QThread>> m_threads;
    // The current run's; each run has its own, so an old run ending late is never taken for it.
    StopFlag m_stop;
    bool m_working = false;
};
