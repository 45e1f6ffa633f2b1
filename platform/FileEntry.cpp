#include "platform/FileEntry.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString reason(int error)
{
    return qt_error_string(error);
}

// Folders nested deeper than this are not followed: no real collection goes so deep.
const int kMaxDepth = 64;

// Returns false once visit has asked to stop.
bool walk(const QByteArray &folder, const QString &shown, bool inherited, int depth,
    const std::function<bool(const QString &, bool)> &visit)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return true;
    bool goOn = true;
    while (goOn) {
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const QByteArray name(entry->d_name);
        // Hidden names, "." and ".." among them.
        if (name.startsWith('.'))
            continue;
        struct stat info;
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString text = QFile::decodeName(name);
        const bool unnamable = inherited || QFile::encodeName(text) != name;
        const QString shownPath = shown + QLatin1Char('/') + text;
        if (S_ISDIR(info.st_mode) && depth < kMaxDepth)
            goOn = walk(folder + '/' + name, shownPath, unnamable, depth + 1, visit);
        else if (S_ISREG(info.st_mode))
            goOn = visit(shownPath, !unnamable);
    }
    ::closedir(dir);
    return goOn;
}

} // namespace

void walkFiles(const QString &folder, const std::function<bool(const QString &, bool)> &visit)
{
    QString shown = folder;
    while (shown.size() > 1 && shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    walk(QFile::encodeName(shown), shown, false, 0, visit);
}

bool entryExists(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

MoveResult moveNoReplace(const QString &from, const QString &to, QString *error, int *errorNumber)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int result
        = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the flag: a hard link is just as exclusive, and the old name
        // goes once the new one holds the file.
        result = ::link(source.constData(), target.constData());
        if (result == 0 && ::unlink(source.constData()) != 0) {
            const int unlinkError = errno;
            ::unlink(target.constData());
            errno = unlinkError;
            result = -1;
        }
    }
    if (result == 0)
        return MoveResult::Moved;
    const int failure = errno;
    *error = reason(failure);
    if (errorNumber)
        *errorNumber = failure;
    return failure == EEXIST ? MoveResult::Taken : MoveResult::Failed;
}

bool copyToNewFile(const QString &from, const QString &to, QString *error, int *errorNumber)
{
    int unused = 0;
    int &number = errorNumber ? *errorNumber : unused;
    number = 0;
    // Judged by what was opened: a pipe put in the file's place would hold the read for good,
    // a device would never end.
    const int source
        = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info
    {
    };
    if (source < 0 || ::fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
        number = source < 0 ? errno : 0;
        *error = source < 0 ? reason(number) : QStringLiteral("%1 is no regular file").arg(from);
        if (source >= 0)
            ::close(source);
        return false;
    }
    QFile in;
    if (!in.open(source, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = in.errorString();
        ::close(source);
        return false;
    }
    const QByteArray target = QFile::encodeName(to);
    const int fd
        = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        number = errno;
        *error = reason(number);
        return false;
    }
    int failure = 0;
    qint64 copied = 0;
    for (QByteArray block = in.read(1 << 20); !block.isEmpty(); block = in.read(1 << 20)) {
        if (!writeWholeAt(fd, block.constData(), block.size(), copied, &failure))
            break;
        copied += block.size();
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (in.error() != QFileDevice::NoError)
        *error = in.errorString();
    else if (failure != 0) {
        number = failure;
        *error = reason(failure);
    } else if (copied != in.size())
        *error = QStringLiteral("the copy came out shorter than the file");
    else
        return true;
    // The file is this call's own: it created it.
    ::unlink(target.constData());
    return false;
}

bool writeWholeAt(int fd, const char *data, qint64 size, qint64 offset, int *error)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::pwrite(fd, data + done, size_t(size - done), offset + done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *error = written < 0 ? errno : ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace platform
