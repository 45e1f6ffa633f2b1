#include "core/DatabaseFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// SQLite's primary result codes that tell a file which is no database, or a damaged one, from
// one that only could not be read this time (busy, locked, read-only, out of memory ...).
constexpr int kSqlitePerm = 3;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteNoMem = 7;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoErr = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteProtocol = 15;
constexpr int kSqliteNoLfs = 22;
constexpr int kSqliteNotADatabase = 26;

int primaryCode(const QSqlError &error)
{
    bool ok = false;
    // The low byte is the primary code, should the driver ever pass an extended one.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok ? code : -1;
}

bool isNoDatabaseOrDamaged(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

} // namespace

namespace DatabaseFile {

bool isBusy(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

bool isStoreFailure(const QSqlError &error)
{
    switch (primaryCode(error)) {
    case kSqlitePerm:
    case kSqliteNoMem:
    case kSqliteReadOnly:
    case kSqliteIoErr:
    case kSqliteCorrupt:
    case kSqliteFull:
    case kSqliteCantOpen:
    case kSqliteProtocol:
    case kSqliteNoLfs:
    case kSqliteNotADatabase:
        return true;
    default:
        return false;
    }
}

bool isPassingFailure(const QSqlError &error)
{
    return isStoreFailure(error) && !isNoDatabaseOrDamaged(error);
}

// Reads the file on a connection of its own. The connection may write, so a journal that a
// killed writer left is played back by the first read, as SQLite does on every normal open;
// the check then judges the recovered file. An empty file becomes a fresh database and is
// fine; something that is not a database, or one whose pages are damaged, is not (what the file
// is in itself, a link or a folder say, SqliteFileGuard::prepare has judged before).
// A file that cannot be read for any other reason (held by another process, no rights) is left
// where it is: it is not known to be bad.
Check check(const QString &filePath, int busyWaitMs)
{
    const QFileInfo info(filePath);
    if (info.isFile() && info.size() == 0)
        return Check::Usable;
    const QString name = QStringLiteral("check-") + QUuid::createUuid().toString();
    Check result = Check::Usable;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyWaitMs));
        db.setDatabaseName(filePath);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA quick_check"))) {
                if (!query.next() || query.value(0).toString() != QLatin1String("ok")) {
                    qWarning() << "Database: damaged file" << filePath << query.value(0);
                    result = Check::Unusable;
                }
            } else if (isNoDatabaseOrDamaged(query.lastError())) {
                qWarning() << "Database: unreadable file" << filePath << query.lastError();
                result = Check::Unusable;
            } else if (isBusy(query.lastError())) {
                result = Check::Busy;
            } else {
                qWarning() << "Database: could not check" << filePath << query.lastError();
            }
        } else {
            qWarning() << "Database: cannot open" << filePath << db.lastError();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace DatabaseFile
