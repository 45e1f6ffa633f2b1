#include "core/SqliteFileGuard.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

sqlite3_vfs g_guarded {};
sqlite3_vfs *g_plain = nullptr;
QByteArray g_failingPath;
int g_failingCode = SQLITE_OK;
std::atomic<int> g_waits { 0 };

int guardedOpen(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    // A name SQLite made up itself (a temporary file) is no file beside a database.
    struct stat info
    {
    };
    if (name && ::lstat(name, &info) == 0 && !S_ISREG(info.st_mode)) {
        // The plain layer is never reached, so the file must say it has no methods to close.
        file->pMethods = nullptr;
        sqlite3_log(SQLITE_CANTOPEN, "refused to open %s: no regular file", name);
        return SQLITE_CANTOPEN;
    }
    if (name && !g_failingPath.isEmpty() && g_failingPath == name) {
        file->pMethods = nullptr;
        return g_failingCode;
    }
    return g_plain->xOpen(g_plain, name, file, flags, outFlags);
}

// SQLite sleeps only in the wait for a lock another connection holds.
int guardedSleep(sqlite3_vfs *, int microseconds)
{
    ++g_waits;
    return g_plain->xSleep(g_plain, microseconds);
}

} // namespace

namespace SqliteFileGuard {

void install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_plain = sqlite3_vfs_find(nullptr);
        if (!g_plain)
            return;
        g_guarded = *g_plain;
        g_guarded.zName = "lumtrel-guarded";
        g_guarded.pNext = nullptr;
        g_guarded.xOpen = guardedOpen;
        g_guarded.xSleep = guardedSleep;
        // Every connection opened from now on goes through it.
        sqlite3_vfs_register(&g_guarded, 1);
    });
}

void failOpensOf(const QString &path, int code)
{
    install();
    g_failingPath = QFile::encodeName(path);
    g_failingCode = code;
}

int waitsForLocks()
{
    return g_waits;
}

QStringList filesOf(const QString &databaseFile)
{
    return { databaseFile, databaseFile + QStringLiteral("-journal"),
        databaseFile + QStringLiteral("-wal"), databaseFile + QStringLiteral("-shm") };
}

Verdict look(const QString &path, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::lstat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return Verdict::Absent;
        *why = QStringLiteral("%1 cannot be looked at: %2").arg(path, std::strerror(errno));
        return Verdict::Unknown;
    }
    if (!S_ISREG(info.st_mode)) {
        const char *what = S_ISLNK(info.st_mode) ? "a link"
            : S_ISFIFO(info.st_mode)             ? "a FIFO"
            : S_ISSOCK(info.st_mode)             ? "a socket"
            : S_ISDIR(info.st_mode)              ? "a folder"
                                                 : "a device";
        *why = QStringLiteral("%1 is %2, no file of its own").arg(path, QLatin1String(what));
        return Verdict::Unusable;
    }
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *why = QStringLiteral("%1 is not this user's alone: owner %2 mode %3")
                   .arg(path)
                   .arg(info.st_uid)
                   .arg(QString::number(info.st_mode & 07777, 8));
        return Verdict::Unusable;
    }
    if ((info.st_mode & S_IWUSR) == 0
        && ::chmod(name.constData(), (info.st_mode & 07777) | S_IWUSR) != 0) {
        *why = QStringLiteral("%1 cannot be written and cannot be made writable: %2")
                   .arg(path, std::strerror(errno));
        return Verdict::Unusable;
    }
    return Verdict::Fine;
}

} // namespace SqliteFileGuard
