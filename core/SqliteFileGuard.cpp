/*
 * Puts a layer under SQLite that refuses to open anything but regular files, and checks a database
 * and its side files before SQLite sees them. The layer is a copy of the default VFS with its open
 * and sleep replaced, so it covers connections opened after install(). prepare() judges the
 * database file, follows a link to the real file, and clears unsuitable companions from beside
 * that file. The file it reports is the place setAside() needs when the whole set has to go. The
 * VFS pointers, the forced failure and the wait counters are shared by the whole process.
 */
#include "core/SqliteFileGuard.h"

#include "core/FileUtils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Static because SQLite keeps a pointer to a registered VFS rather than a copy.
sqlite3_vfs g_guarded {};
sqlite3_vfs *g_plain = nullptr;
QByteArray g_failingPath;
int g_failingCode = SQLITE_OK;
// Atomic because connections on several threads may be waiting at the same moment.
std::atomic<int> g_waits { 0 };
std::atomic<qint64> g_sleptUs { 0 };

// Judges the name itself with lstat, so a link is refused even when it leads to a regular file. A
// name with nothing behind it fails lstat and goes on to the plain layer, which lets SQLite create
// new databases and journals.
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
    // Adds up the time asked for; the time really slept is what the plain layer returns.
    g_sleptUs += microseconds;
    return g_plain->xSleep(g_plain, microseconds);
}

} // namespace

namespace SqliteFileGuard {

void install()
{
    static std::once_flag once;
    // Runs once only: a second pass would find the guarded VFS as the default, and guardedOpen
    // would then call itself without end.
    std::call_once(once, [] {
        g_plain = sqlite3_vfs_find(nullptr);
        if (!g_plain)
            return;
        // The copy keeps the plain layer's file size, private data and remaining methods, so file
        // objects the plain xOpen fills in fit the space SQLite sets aside for them.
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
    // Kept in the file system's encoding because guardedOpen compares it byte for byte with the
    // name SQLite passes.
    g_failingPath = QFile::encodeName(path);
    g_failingCode = code;
}

int waitsForLocks()
{
    return g_waits;
}

qint64 sleptForLocksUs()
{
    return g_sleptUs;
}

} // namespace SqliteFileGuard

namespace {

using SqliteFileGuard::Verdict;

const char *const kCompanions[] = { "-journal", "-wal", "-shm" };

// path, looked at without following it, as a regular file of the user's own; its mode mended
// where it is the user's and others may write it or the user may not.
Verdict lookAtFile(const QString &path, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::lstat(name.constData(), &info) != 0) {
        // Only a missing name counts as absent. Any other failure, such as a folder that may not
        // be searched, leaves the verdict open.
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
    // Ownership comes before the mode, so that only a file of the user's own is ever changed.
    if (info.st_uid != ::geteuid()) {
        *why = QStringLiteral("%1 is not this user's: owner %2").arg(path).arg(info.st_uid);
        return Verdict::Unusable;
    }
    const mode_t mode = info.st_mode & 07777;
    // Drops every group and other permission and adds read and write for the owner: 0664 and 0444
    // both become 0600, and 0755 becomes 0700. A file already at 0600 needs no chmod.
    const mode_t mended = (mode & ~mode_t(S_IRWXG | S_IRWXO)) | S_IRUSR | S_IWUSR;
    if (mended != mode && ::chmod(name.constData(), mended) != 0) {
        *why = QStringLiteral("%1 (mode %2) cannot be made this user's alone to read and write: %3")
                   .arg(path, QString::number(mode, 8), QLatin1String(std::strerror(errno)));
        return Verdict::Unusable;
    }
    return Verdict::Fine;
}

// The database file; file is told what SQLite opens for it.
Verdict lookAtDatabase(const QString &path, QString *file, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    // Anything but a link, a missing file included, is judged directly, and file keeps the value
    // the caller gave it.
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return lookAtFile(path, why);
    char resolved[PATH_MAX];
    if (!::realpath(name.constData(), resolved)) {
        // Saved at once, since building the message may itself change errno.
        const int error = errno;
        *why = QStringLiteral("%1 is a link to nothing that can be reached: %2")
                   .arg(path, QLatin1String(std::strerror(error)));
        // A disk error or a lack of memory or descriptors may pass, so the link is not condemned
        // for it. A missing target or a loop of links is Unusable.
        const bool passing = error == EIO || error == ENOMEM || error == EMFILE || error == ENFILE;
        return passing ? Verdict::Unknown : Verdict::Unusable;
    }
    *file = QFile::decodeName(resolved);
    QString target;
    const Verdict verdict = lookAtFile(*file, &target);
    // For a good target, target is empty and so is why. In both cases file stays the resolved
    // name, beside which SQLite keeps its journal.
    if (verdict == Verdict::Fine || verdict == Verdict::Unknown) {
        *why = target;
        return verdict;
    }
    *file = path;
    *why = verdict == Verdict::Absent ? QStringLiteral("%1 is a link to nothing").arg(path)
                                      : QStringLiteral("%1 is a link: %2").arg(path, target);
    return Verdict::Unusable;
}

} // namespace

namespace SqliteFileGuard {

// Companions are examined whatever the verdict on the database itself, and one that cannot be
// moved does not stop the others.
Place prepare(const QString &databaseFile, Companions companions)
{
    Place place;
    place.file = databaseFile;
    place.verdict = lookAtDatabase(databaseFile, &place.file, &place.why);
    for (const char *side : kCompanions) {
        // Built from the resolved file: for a link /a/x.db to /b/y.db the journal looked for is
        // /b/y.db-journal.
        const QString companion = place.file + QLatin1String(side);
        QString why;
        Verdict verdict = lookAtFile(companion, &why);
        // With JournalOnly even a sound "-wal" or "-shm" is turned into an unusable one, so it
        // takes the same way aside as a link or a FIFO would.
        if (verdict == Verdict::Fine && companions == Companions::JournalOnly
            && std::strcmp(side, "-journal") != 0) {
            verdict = Verdict::Unusable;
            why = QStringLiteral("%1 keeps no such file").arg(databaseFile);
        }
        // A companion that could not be examined is reported but left where it is, as it may be a
        // good journal.
        if (verdict == Verdict::Unknown)
            place.stuck << why;
        if (verdict != Verdict::Unusable)
            continue;
        const QString aside = unreadableAsideName(companion);
        if (QDir().rename(companion, aside)) {
            qWarning().noquote() << "Database: moved" << companion << "aside as" << aside << "("
                                 << why << ");" << databaseFile << "opens without it";
        } else {
            place.stuck << QStringLiteral("%1 (%2) cannot be moved aside: %3")
                               .arg(companion, why, QLatin1String(std::strerror(errno)));
        }
    }
    return place;
}

// The database goes first, and if that fails its companions are left untouched. If databaseFile is
// a link, the link itself is renamed while the companions come from beside place.
QString setAside(const QString &databaseFile, const QString &place)
{
    const QString aside = unreadableAsideName(databaseFile);
    if (!QDir().rename(databaseFile, aside))
        return QString();
    for (const char *side : kCompanions) {
        const QString companion = place + QLatin1String(side);
        // exists() follows links and is false for one that leads nowhere, so links are asked about
        // separately.
        if (QFileInfo::exists(companion) || QFileInfo(companion).isSymLink())
            QDir().rename(companion, aside + QLatin1String(side));
    }
    return aside;
}

} // namespace SqliteFileGuard
