#pragma once

#include <QString>

// What a job does once its process has ended: move the output into place, record it, or clean up.
// A job owns its actions and runs the right one once, before it announces its final state.
class PostJobAction
{
public:
    virtual ~PostJobAction() = default;
    virtual void run() = 0;

    // Empty unless run() could not do its work; a success action that reports an error turns
    // the job's end into a failure, so a finished output is never lost without a word.
    QString error() const { return m_error; }

protected:
    void setError(const QString &error) { m_error = error; }

private:
    QString m_error;
};
