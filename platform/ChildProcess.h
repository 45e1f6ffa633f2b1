#pragma once

#include <QProcess>

namespace platform {

// How much CPU a child process gets next to the program. Lowering is always allowed; raising
// usually needs privileges the program does not have, and a refusal is ignored.
enum class ProcessPriority { Normal, BelowNormal, AboveNormal, High };

// A QProcess whose child takes its priority before it runs the program, so every thread the
// program later creates inherits it.
class ChildProcess : public QProcess
{
    Q_OBJECT
public:
    explicit ChildProcess(QObject *parent = nullptr);

    void setChildPriority(ProcessPriority priority) { m_priority = priority; }
    ProcessPriority childPriority() const { return m_priority; }

protected:
    void setupChildProcess() override;

private:
    ProcessPriority m_priority = ProcessPriority::Normal;
};

// The niceness-style value the child is given for a priority (0 for Normal).
int niceValue(ProcessPriority priority);

} // namespace platform
