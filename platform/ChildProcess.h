#pragma once

#include <QProcess>

#include <sys/types.h>

namespace platform {

// How much CPU a child process gets next to the program. Lowering is always allowed; raising
// usually needs privileges the program does not have, and a refusal is ignored.
enum class ProcessPriority { Normal, BelowNormal, AboveNormal, High };

// A QProcess for every child the program owns (the tools, the companion). Before it runs the
// program, the child takes its priority, so every thread the program later creates inherits it,
// and asks to be killed when the program dies: a killed program leaves no tool running.
//
// The kernel sends that signal when the thread that started the child ends, not only the whole
// process. A child must therefore be started from a thread that lasts as long as the child is
// wanted: the GUI thread, or a worker that waits for the child's end (ToolRun::run) before it
// goes on. Starts the program does not own (the installer, what the desktop opens) are detached
// and do not come through here.
class ChildProcess : public QProcess
{
    Q_OBJECT
public:
    explicit ChildProcess(QObject *parent = nullptr);

    void setChildPriority(ProcessPriority priority) { m_priority = priority; }
    // Kills a child that still runs and waits until it has ended, at most limitMs. True when no
    // child runs any more.
    bool killAndReap(int limitMs);

protected:
    void setupChildProcess() override;

private:
    ProcessPriority m_priority = ProcessPriority::Normal;
};

// The niceness-style value the child is given for a priority (0 for Normal).
int niceValue(ProcessPriority priority);
// The niceness a child takes for a priority, given the one it inherited from the thread that
// starts it and the program's own (its first thread's, the window's): lowered as asked, and
// raised at most to the program's, so that no tool can take the processor from the window
// waiting for it (a privileged program could otherwise raise its probes above its own window),
// while a probe started from a lowered worker may come back to the window's level.
int childNiceness(ProcessPriority priority, int inherited, int program);
// The calling thread's niceness, and the program's first thread's (on Linux each thread has its
// own).
int threadNiceness();
int programNiceness();

// For a freshly started child, before it runs its tool: asks the kernel to kill it when the
// program dies, and ends it at once when the program (process `program`) has died already, for a
// dead parent sends no signal any more and its child has been handed to another parent.
// Async-signal-safe: it may run between fork or clone and exec.
void followProgramsDeath(pid_t program);

} // namespace platform
