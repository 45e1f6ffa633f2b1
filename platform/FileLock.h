#pragma once

#include <QString>

namespace platform {

// An exclusive lock on a file, held for as long as this object lives or until it is given up.
// The kernel lets go of it when the process ends, however it ends, so the lock of a copy that was
// killed never stands in the way of the next one.
class FileLock
{
public:
    enum class State {
        Taken,
        HeldByAnother,
        Unavailable, // the file cannot be opened or the file system has no locks
    };

    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Opens (or creates, owner-only) the file and tries to lock it without waiting.
    State tryLock();
    bool isTaken() const { return m_fd >= 0; }
    // Whether the locked file is still the one at the path: another holder that was done with
    // it may have removed it between this one opening and locking it.
    bool isStillAtPath() const;
    // Removes the file, then lets go of it: a copy waiting for it then finds it gone.
    void removeAndUnlock();
    void unlock();

    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace platform
