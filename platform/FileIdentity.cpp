/*
 * Takes a snapshot of a file's stat data for later comparison; the strict comparison is the loose
 * one plus the change time.
 */
#include "platform/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

namespace {

qint64 nanoseconds(const timespec &time)
{
    // Widened to 64 bits before scaling, so 2 s and 5 ns give 2000000005.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

bool FileIdentity::operator==(const FileIdentity &other) const
{
    return sameContent(other) && changedNs == other.changedNs;
}

bool FileIdentity::sameContent(const FileIdentity &other) const
{
    return known == other.known && size == other.size && modifiedNs == other.modifiedNs
        && device == other.device && inode == other.inode;
}

FileIdentity fileIdentity(const QString &path)
{
    FileIdentity identity;
    struct stat info;
    // On failure the default identity goes back, so two paths that name nothing compare equal,
    // with known false in both.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return identity;
    identity.known = true;
    identity.size = info.st_size;
    identity.modifiedNs = nanoseconds(info.st_mtim);
    identity.changedNs = nanoseconds(info.st_ctim);
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    return identity;
}

} // namespace platform
