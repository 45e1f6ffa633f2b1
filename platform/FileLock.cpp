/*
 * Holds an flock lock through an open descriptor: m_fd is 0 or above exactly while the lock is
 * held, and closing it gives the lock up.
 */
#include "platform/FileLock.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileLock::FileLock(const QString &path)
    : m_path(path)
{
}

FileLock::~FileLock()
{
    unlock();
}

FileLock::State FileLock::tryLock()
{
    if (m_fd >= 0)
        return State::Taken;
    // Not inherited across exec: a child that outlives the program (the installer, a program
    // the desktop opened) must not keep holding the lock.
    const int fd = ::open(
        QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qWarning() << "cannot open the lock file" << m_path << std::strerror(errno);
        return State::Unavailable;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_fd = fd;
        return State::Taken;
    }
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return State::HeldByAnother;
    qWarning() << "cannot lock" << m_path << std::strerror(error);
    return State::Unavailable;
}

bool FileLock::isStillAtPath() const
{
    struct stat held = {};
    struct stat atPath = {};
    // Device and inode together tell one file from another; lstat does not follow a link, so a
    // link now at the path counts as a different file.
    return m_fd >= 0 && ::fstat(m_fd, &held) == 0
        && ::lstat(QFile::encodeName(m_path).constData(), &atPath) == 0
        && held.st_dev == atPath.st_dev && held.st_ino == atPath.st_ino;
}

void FileLock::removeAndUnlock()
{
    // Unlinked while the lock is still held, and left alone when the name was found to belong to
    // another file.
    if (m_fd >= 0 && isStillAtPath())
        ::unlink(QFile::encodeName(m_path).constData());
    unlock();
}

void FileLock::unlock()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Reset so that a second call, such as the destructor's after removeAndUnlock, closes nothing.
    m_fd = -1;
}

} // namespace platform
