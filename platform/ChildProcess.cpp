#include "platform/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

// Set on the thread that is starting a ChildProcess, from just before its fork to the fork
// itself. The forked child inherits the thread's copy.
thread_local bool t_startingOwnChild = false;
pid_t g_programPid = 0;

// Runs in every child right after the fork. Qt's start holds a fresh child until the parent
// has recorded it; a program killed in that moment would leave the child waiting for ever,
// holding every descriptor it inherited (the single-instance lock among them) before
// setupChildProcess ever ran. The request is made here, ahead of that wait.
void afterForkInChild()
{
    if (!t_startingOwnChild)
        return;
    // What this child forks in turn (a detached start's grandchild) is no child of the program.
    t_startingOwnChild = false;
    followProgramsDeath(g_programPid);
}

// Only the one fork that follows the announcement is the ChildProcess's own.
void afterForkInParent()
{
    t_startingOwnChild = false;
}

void registerForkHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_programPid = ::getpid();
        ::pthread_atfork(nullptr, &afterForkInParent, &afterForkInChild);
    });
}

} // namespace

ChildProcess::ChildProcess(QObject *parent)
    : QProcess(parent)
{
    registerForkHandler();
    // Starting is announced on the starting thread just before the fork (NotRunning when the
    // start fails before it); direct, so it never waits for this object's own thread.
    connect(
        this, &QProcess::stateChanged, this,
        [](QProcess::ProcessState state) { t_startingOwnChild = state == QProcess::Starting; },
        Qt::DirectConnection);
}

int childNiceness(ProcessPriority priority, int inherited, int program)
{
    const int asked = niceValue(priority);
    if (priority == ProcessPriority::Normal)
        return inherited;
    return asked > 0 ? std::max(asked, inherited) : std::max(asked, program);
}

namespace {

int nicenessOf(id_t who)
{
    // The only failure (-1 with errno set) cannot happen for the program's own threads; 0
    // stands in for it.
    errno = 0;
    const int niceness = ::getpriority(PRIO_PROCESS, who);
    return errno == 0 ? niceness : 0;
}

} // namespace

int threadNiceness()
{
    // On Linux, process 0 is the calling thread.
    return nicenessOf(0);
}

int programNiceness()
{
    // On Linux, the program's id names its first thread.
    return nicenessOf(id_t(::getpid()));
}

int niceValue(ProcessPriority priority)
{
    switch (priority) {
    case ProcessPriority::BelowNormal:
        return 10;
    case ProcessPriority::AboveNormal:
        return -5;
    case ProcessPriority::High:
        return -10;
    case ProcessPriority::Normal:
        break;
    }
    return 0;
}

bool ChildProcess::killAndReap(int limitMs)
{
    if (state() == QProcess::NotRunning)
        return true;
    kill();
    return waitForFinished(limitMs);
}

void ChildProcess::setupChildProcess()
{
    // Runs in the forked child before exec: only async-signal-safe calls here. The fork
    // handler has made the request already unless the start was not announced on this thread;
    // asking twice is harmless. The request outlives the exec (the tools are not set-user-id
    // programs).
    followProgramsDeath(g_programPid);
    // The fork inherited the starting thread's niceness. A refusal leaves it, which is fine.
    if (m_priority != ProcessPriority::Normal) {
        const int inherited = threadNiceness();
        // In the forked child getpid() names the child: the program is read by its own id.
        const int wanted = childNiceness(m_priority, inherited, nicenessOf(id_t(g_programPid)));
        if (wanted != inherited)
            setpriority(PRIO_PROCESS, 0, wanted);
    }
}

void followProgramsDeath(pid_t program)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != program)
        ::_exit(127);
}

} // namespace platform
