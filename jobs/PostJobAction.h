#pragma once

#include <QString>

// What a job does once its process has ended: move the output into place, record it, or clean up.
// A job owns its actions and runs the right one once, before it announces its final state.
class PostJobAction
{
public:
    virtual ~PostJobAction() = default;

    // Slow work that must not hold up the GUI thread, such as probing the finished file. A job
    // runs it on a worker thread before run(); it may touch only the action's own members, and
    // the action may outlive its job while it runs.
    virtual bool hasPreparation() const { return false; }
    virtual void prepare() { }

    // Runs on the GUI thread, after prepare() where there is one.
    virtual void run() = 0;

    // Empty unless run() could not do its work; a success action that reports an error turns
    // the job's end into a failure, so a finished output is never lost without a word.
    QString error() const { return m_error; }
    // The system's error number behind error() (ENOSPC for a full disk), or a cause of the
    // program's own (SourceFailureCause); 0 when none.
    int systemError() const { return m_systemError; }

protected:
    void setError(const QString &error, int systemError = 0)
    {
        m_error = error;
        m_systemError = systemError;
    }
    // Moves a finished output from tempPath to finalPath; false, with the error set, when it
    // could not be moved.
    bool moveIntoPlace(const QString &tempPath, const QString &finalPath);

private:
    QString m_error;
    int m_systemError = 0;
};
