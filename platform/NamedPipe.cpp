#include "platform/NamedPipe.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSliceMs = 100;

} // namespace

bool NamedPipe::make(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool NamedPipe::open(const QString &path, const StopCheck &stopped)
{
    close();
    // A reader that goes away must be a failed write, never the end of the program.
    struct sigaction current = {};
    if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGPIPE, SIG_IGN);
    const QByteArray name = QFile::encodeName(path);
    // Without a reader a non-blocking open is refused (ENXIO) instead of waiting in the kernel,
    // where no stop could reach it.
    while (!(stopped && stopped())) {
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            m_fd = fd;
            return true;
        }
        if (errno != ENXIO && errno != EINTR)
            return false;
        QThread::msleep(kSliceMs / 2);
    }
    return false;
}

bool NamedPipe::write(const char *data, qint64 size, const StopCheck &stopped)
{
    while (m_fd >= 0 && size > 0) {
        if (stopped && stopped())
            return false;
        pollfd ready { m_fd, POLLOUT, 0 };
        const int polled = ::poll(&ready, 1, kSliceMs);
        if (polled < 0 && errno != EINTR)
            return false;
        if (polled <= 0)
            continue;
        if (ready.revents & (POLLERR | POLLHUP))
            return false;
        const ssize_t written = ::write(m_fd, data, size_t(size));
        if (written < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return m_fd >= 0;
}

void NamedPipe::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace platform
