#pragma once

#include "jobs/PostJobAction.h"
#include "platform/ChildProcess.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QMetaType>
#include <QTime>
#include <memory>

// One run of an outside tool as a child process. The job object is the process object.
class AbstractJob : public platform::ChildProcess
{
    Q_OBJECT
public:
    enum JobState { Idle = 0, Waiting = 1, Running = 2, Completed = 3, Failed = 4, Stopped = 5 };

    static constexpr int kLogCap = 104857600;
    // How long stop() gives the tool after asking, and then after terminating it.
    static constexpr int kTerminateAfterMs = 1000;
    static constexpr int kKillAfterMs = 3000;
    // How long a job being deleted waits for its killed tool to end.
    static constexpr int kEndWaitMs = 5000;

    explicit AbstractJob(const QString &name);
    ~AbstractJob() override;

    int getJobId() const { return m_jobId; }
    JobState jobState() const { return m_state; }
    void setWaiting();
    // A waiting job whose arguments are still being made: the queue passes over it until they
    // are set and the hold is lifted.
    void setHeld(bool held) { m_held = held; }
    bool isHeld() const { return m_held; }

    // Takes ownership; null clears the slot.
    void setPostJobAction(PostJobAction *action);
    void setPostJobFailedAction(PostJobAction *action);
    void setHighPriority(bool high)
    {
        m_priority = high ? platform::ProcessPriority::AboveNormal
                          : platform::ProcessPriority::BelowNormal;
    }
    // The tool's priority; below normal unless set.
    void setPriority(platform::ProcessPriority priority) { m_priority = priority; }

    // After a run whose success action could not finish its work for a reason the system named
    // (ENOSPC: the output folder's disk is full), that error number, or the program's own cause
    // (SourceFailureCause); 0 otherwise.
    int systemError() const { return m_systemError; }

    // A file the run reads that nothing needs afterwards (a list or picture made for it): removed
    // when the run has ended for good, or with the job.
    void addTemporaryFile(const QString &path);
    QStringList temporaryFiles() const { return m_temporaryFiles; }

    QString getLog() const { return m_log; }
    void appendLog(const QString &text);
    QElapsedTimer elapsedTimer() const { return m_runTimer; }
    QTime getRemainingTime(int percent) const;

signals:
    void jobStateChanged(int jobId, AbstractJob::JobState state);
    void progressUpdated(double percent);

public slots:
    virtual void start();
    virtual void stop();
    virtual void onFinished(int exitCode, QProcess::ExitStatus exitStatus = QProcess::NormalExit);
    virtual void onReadyRead();
    virtual void onStarted();
    void onProgressUpdated(int percent);

protected:
    void setState(JobState state);
    // Every job's destructor calls this first: nothing hears the job any more, and a tool still
    // running is killed and waited for, so it cannot write its output or its work files again
    // after they have been removed.
    void endProcessForGood();
    // Starts the tool; a tool that cannot be started ends the run as a failure, later.
    void startProcess(const QString &program, const QStringList &arguments);

private:
    void onErrorOccurred(QProcess::ProcessError error);
    void onPrepared();
    void finishSuccessfully();
    void removeTemporaryFiles();

    QElapsedTimer m_estimateTimer;
    QElapsedTimer m_runTimer;
    QString m_log;
    int m_progressBase = 0;
    // Shared with a preparation in flight on a worker thread, which may outlive the job.
    std::shared_ptr<PostJobAction> m_successAction;
    QFutureWatcher<void> m_preparation;
    QString m_runTimeText;
    std::unique_ptr<PostJobAction> m_failureAction;
    JobState m_state = Idle;
    int m_jobId;
    int m_runCount = 0;
    platform::ProcessPriority m_priority = platform::ProcessPriority::BelowNormal;
    bool m_held = false;
    int m_systemError = 0;
    QStringList m_temporaryFiles;
};

Q_DECLARE_METATYPE(AbstractJob::JobState)
