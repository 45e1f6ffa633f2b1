#include "platform/ChildSpawn.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVector>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {

namespace {

constexpr size_t kChildStackBytes = 128 * 1024;

// What the child needs, prepared by the parent: the child may only make system calls (it runs
// on the parent's memory, with no lock of the parent's to be trusted).
struct ChildStart
{
    const char *path = nullptr;
    char *const *argv = nullptr;
    int nullFd = -1;
    int inputFd = -1;
    int outputFd = -1;
    int errorFd = -1;
    // The niceness the child takes, and the one it inherits from the starting thread.
    int nice = 0;
    int inheritedNice = 0;
    pid_t parent = 0;
    sigset_t parentMask;
    // Set by the child when exec failed; read by the parent once the child has gone.
    volatile int execErrno = 0;
};

int childMain(void *data)
{
    auto *start = static_cast<ChildStart *>(data);
    // Handlers of the program would run on its memory: the child takes the default ones before
    // any signal can reach it.
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action;
        if (::sigaction(signal, nullptr, &action) != 0)
            continue;
        // An ignored SIGPIPE is the program's way of hearing of a closed pipe as an error; a tool
        // writing into a reader that has gone ends as tools expect.
        if (action.sa_handler == SIG_DFL || (action.sa_handler == SIG_IGN && signal != SIGPIPE))
            continue;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = SIG_DFL;
        ::sigaction(signal, &action, nullptr);
    }
    followProgramsDeath(start->parent);
    if (start->nice != start->inheritedNice)
        ::setpriority(PRIO_PROCESS, 0, start->nice);
    ::dup2(start->inputFd >= 0 ? start->inputFd : start->nullFd, STDIN_FILENO);
    if (start->outputFd >= 0)
        ::dup2(start->outputFd, STDOUT_FILENO);
    if (start->errorFd >= 0)
        ::dup2(start->errorFd, STDERR_FILENO);
    ::sigprocmask(SIG_SETMASK, &start->parentMask, nullptr);
    ::execve(start->path, start->argv, environ);
    start->execErrno = errno;
    ::_exit(127);
}

QString resolved(const QString &program)
{
    if (program.contains(QLatin1Char('/')))
        return program;
    return QStandardPaths::findExecutable(program);
}

} // namespace

pid_t ChildSpawn::start()
{
    errorText.clear();
    const QString path = resolved(program);
    if (path.isEmpty() || !QFileInfo(path).isExecutable()) {
        errorText = QStringLiteral("no executable program at %1").arg(program);
        return -1;
    }
    const QByteArray encodedPath = QFile::encodeName(path);
    QVector<QByteArray> encoded;
    encoded.reserve(arguments.size() + 1);
    encoded << QFile::encodeName(program);
    for (const QString &argument : arguments)
        encoded << argument.toLocal8Bit();
    QVector<char *> argv;
    for (QByteArray &argument : encoded)
        argv << argument.data();
    argv << nullptr;

    ChildStart child;
    child.path = encodedPath.constData();
    child.argv = argv.data();
    child.inputFd = inputFd;
    child.outputFd = outputFd;
    child.errorFd = errorFd;
    child.inheritedNice = threadNiceness();
    child.nice = childNiceness(priority, child.inheritedNice, programNiceness());
    child.parent = ::getpid();
    child.nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (child.nullFd < 0) {
        errorText = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    void *stack = ::mmap(nullptr, kChildStackBytes, PROT_READ | PROT_WRITE,
        MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) {
        errorText = QString::fromLocal8Bit(std::strerror(errno));
        ::close(child.nullFd);
        return -1;
    }
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &child.parentMask);
    // This thread waits until the child has run the tool or given up.
    const pid_t pid = ::clone(childMain, static_cast<char *>(stack) + kChildStackBytes,
        CLONE_VM | CLONE_VFORK | SIGCHLD, &child);
    const int cloneErrno = errno;
    ::pthread_sigmask(SIG_SETMASK, &child.parentMask, nullptr);
    ::munmap(stack, kChildStackBytes);
    ::close(child.nullFd);
    if (pid < 0) {
        errorText = QString::fromLocal8Bit(std::strerror(cloneErrno));
        return -1;
    }
    if (child.execErrno != 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
        errorText = QStringLiteral("execve: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(child.execErrno)));
        return -1;
    }
    return pid;
}

} // namespace platform
