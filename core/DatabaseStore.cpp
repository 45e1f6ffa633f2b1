#include "core/DatabaseStore.h"

#include "core/DatabaseFile.h"
#include "core/DatabaseSchema.h"
#include "core/FileUtils.h"
#include "core/KeptChangesFile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// How long a statement waits for a file another process holds before the store takes it as
// held. Another copy's write takes milliseconds; a longer hold is someone else's long write,
// which start-up does not wait out.
const int kBusyWaitMs = 1000;

// The setting that holds the mark of the run whose kept changes were made last.
const QString kChangesMadeKey = QStringLiteral("keptChangesMade");

// A name beside filePath that nothing has: where a file of it that cannot be used goes.
QString asideName(const QString &filePath)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath + QStringLiteral(".unreadable-") + stamp;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = filePath + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    return aside;
}

} // namespace

DatabaseStore::DatabaseStore(const QString &connectionName)
    : m_connectionName(connectionName)
{
}

DatabaseStore::~DatabaseStore()
{
    storeKeptWrites();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString DatabaseStore::text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

void DatabaseStore::setAsideIfUnusable(const QString &filePath)
{
    const QFileInfo info(filePath);
    // A link in the store's place would have SQLite write wherever it points, dangling or not,
    // outside the program's folder and with the umask's mode.
    const bool link = info.isSymLink();
    if (!link && !info.exists())
        return;
    const DatabaseFile::Check check
        = link ? DatabaseFile::Check::Unusable : DatabaseFile::check(filePath, kBusyWaitMs);
    if (check == DatabaseFile::Check::Busy) {
        // The check has had the one wait; the connection is not open yet to be told.
        m_held = true;
        qWarning() << "Database:" << filePath
                   << "is held by another process; keeping writes until it is free";
        return;
    }
    if (check == DatabaseFile::Check::Usable)
        return;
    const QString aside = asideName(filePath);
    if (!QDir().rename(filePath, aside)) {
        qWarning() << "Database: cannot move the unusable file" << filePath << "aside";
        return;
    }
    // A journal left beside the old file belongs to it; next to a fresh file SQLite would try
    // to play it back.
    for (const char *side : { "-journal", "-wal", "-shm" }) {
        const QString sideFile = filePath + QLatin1String(side);
        if (QFileInfo::exists(sideFile))
            QDir().rename(sideFile, aside + QLatin1String(side));
    }
    qWarning() << "Database: moved the unusable file" << filePath << "to" << aside;
    m_setAsideFile = aside;
}

void DatabaseStore::open(const QString &filePath)
{
    setAsideIfUnusable(filePath);
    const bool existed = QFile::exists(filePath);
    // SQLite would create the file by the umask, readable by every account; its journals take
    // the file's mode.
    if (!filePath.isEmpty() && !filePath.startsWith(QLatin1Char(':'))) {
        if (!existed) {
            // Owner-only from its first moment; never through a link put there meanwhile.
            const int fd = ::open(QFile::encodeName(filePath).constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd >= 0)
                ::close(fd);
            else
                qWarning() << "Database: cannot create" << filePath << std::strerror(errno);
        }
        restrictToOwner(filePath);
        m_keptFile = KeptChangesFile::pathFor(filePath);
    }

    // The SQLite driver has no notion of users, so no user name or password is set.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(filePath);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
    if (!m_db.open())
        qWarning() << "Open DataBase Failed:" << filePath << m_db.lastError();

    if (m_held)
        setBusyTimeout(0);
    else
        m_upToDate = DatabaseSchema::bringUpToDate(*this);
    takeKeptChanges();
}

void DatabaseStore::takeKeptChanges()
{
    if (m_keptFile.isEmpty())
        return;
    QList<DatabaseChangeRun> runs;
    const KeptChangesFile::Loaded loaded = KeptChangesFile::load(m_keptFile, &runs);
    if (loaded == KeptChangesFile::Loaded::Refused) {
        // Out of the way of this run's changes, and kept for whoever wants to look into it.
        const QString aside = asideName(m_keptFile);
        if (QDir().rename(m_keptFile, aside))
            qWarning() << "Database: moved the refused kept changes to" << aside;
        else
            qWarning() << "Database: cannot move the refused kept changes" << m_keptFile << "aside";
        return;
    }
    if (loaded != KeptChangesFile::Loaded::Read)
        return;
    int count = 0;
    for (DatabaseChangeRun &run : runs) {
        m_memory.renumber(&run.changes);
        for (const DatabaseChange &change : qAsConst(run.changes))
            m_memory.keep([this, change] { return apply(change); }, run.mark, change);
        count += run.changes.size();
    }
    qInfo() << "Database:" << count << "changes kept by an earlier run for" << m_db.databaseName()
            << "are to be made";
    if (!m_held)
        release();
}

void DatabaseStore::writeDownKeptChanges()
{
    if (!m_keptFile.isEmpty())
        KeptChangesFile::save(m_keptFile, m_memory.changeRuns());
}

DatabaseStore::Outcome DatabaseStore::apply(const DatabaseChange &change)
{
    if (change.kind == DatabaseChange::SetConfig) {
        return storeConfig(change.values.value(QStringLiteral(":key")).toString(),
            change.values.value(QStringLiteral(":value")).toString());
    }
    QVariantMap values = change.values;
    if (change.kind == DatabaseChange::DeleteHistory
        || change.kind == DatabaseChange::UpdateDestPath)
        values.insert(QStringLiteral(":id"), m_memory.storedId(change.id));
    QSqlQuery query(m_db);
    const Outcome done = run(query, DatabaseChange::statement(change.kind), values);
    if (done == Outcome::Done && change.kind == DatabaseChange::AddHistory)
        m_memory.setStoredId(change.id, query.lastInsertId().toInt());
    return done;
}

DatabaseStore::Outcome DatabaseStore::changesMade(QByteArray *mark)
{
    QSqlQuery query(m_db);
    const Outcome read = run(query, QStringLiteral("SELECT value FROM config WHERE param = :key"),
        { { QStringLiteral(":key"), kChangesMadeKey } });
    mark->clear();
    if (read == Outcome::Done && query.next())
        *mark = query.value(0).toString().toLatin1();
    return read;
}

DatabaseStore::Outcome DatabaseStore::run(
    QSqlQuery &query, const QString &statement, const QVariantMap &values)
{
    bool ok = query.prepare(statement);
    if (ok) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bindValue(it.key(), it.value());
        ok = query.exec();
    }
    if (ok)
        return Outcome::Done;
    if (DatabaseFile::isBusy(query.lastError())) {
        hold(statement);
        return Outcome::Busy;
    }
    qWarning() << "Database: statement failed:" << statement << "lastError:" << query.lastError();
    return Outcome::Failed;
}

void DatabaseStore::hold(const QString &what)
{
    if (m_held)
        return;
    m_held = true;
    qWarning() << "Database:" << m_db.databaseName()
               << "is held by another process; keeping writes until it is free. Waited on:" << what;
    // Waited once; until the file is free, statements fail at once instead of waiting each.
    setBusyTimeout(0);
}

void DatabaseStore::setBusyTimeout(int ms)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms)))
        qWarning() << "Database: cannot set the busy timeout" << query.lastError();
}

bool DatabaseStore::write(const DatabaseMemory::Write &write)
{
    if (!m_held && write() != Outcome::Busy)
        return true;
    m_memory.keep(write);
    return false;
}

bool DatabaseStore::write(const DatabaseChange &change)
{
    const DatabaseMemory::Write write = [this, change] { return apply(change); };
    if (!m_held && write() != Outcome::Busy)
        return true;
    if (m_mark.isEmpty())
        m_mark = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    m_memory.keep(write, m_mark, change);
    // Written down now: however the process ends from here on, the change is not lost.
    writeDownKeptChanges();
    return false;
}

bool DatabaseStore::release()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    // A lock of our own is only had when nobody else holds one. The kept writes go in under
    // it at once and all together; no reader can then keep their commit out.
    const Outcome locked = run(query, QStringLiteral("BEGIN EXCLUSIVE"));
    if (locked == Outcome::Busy)
        return false;
    bool done = m_upToDate || (m_upToDate = DatabaseSchema::bringUpToDate(*this));
    const QList<DatabaseChangeRun> runs = m_memory.changeRuns();
    if (done && !runs.isEmpty()) {
        // An earlier start may have made the changes it left written down and ended before it
        // could remove them: those are not made twice.
        QByteArray made;
        done = changesMade(&made) != Outcome::Busy;
        m_memory.dropThrough(made);
    }
    done = done && m_memory.flush() != Outcome::Busy;
    // In the same transaction as the changes: the mark is in the file exactly when they are.
    if (done && !runs.isEmpty())
        done = storeConfig(kChangesMadeKey, QString::fromLatin1(runs.last().mark)) != Outcome::Busy;
    // Without the lock (a transaction of the caller's was open) a part may have found the file
    // busy again; the rest stays kept.
    bool committed = true;
    if (locked == Outcome::Done && run(query, QStringLiteral("COMMIT")) != Outcome::Done) {
        committed = false;
        run(query, QStringLiteral("ROLLBACK"));
    }
    // Rolled back, the changes are still all written down.
    if (!runs.isEmpty() && committed) {
        writeDownKeptChanges();
        // The mark is spent: what this run keeps from now on is told apart by a new one.
        if (done)
            m_mark.clear();
    }
    if (!done)
        return false;
    m_held = false;
    setBusyTimeout(kBusyWaitMs);
    qInfo() << "Database:" << m_db.databaseName() << "is free again; kept writes are in it";
    return true;
}

void DatabaseStore::storeKeptWrites()
{
    if (!m_memory.hasWrites())
        return;
    // One more wait, as for any statement while the file is not known to be held.
    setBusyTimeout(kBusyWaitMs);
    if (!release()) {
        setBusyTimeout(0);
        qWarning() << "Database:" << m_db.databaseName() << "is still held by another process;"
                   << m_memory.writeCount() << "writes made meanwhile could not be stored";
        if (!m_keptFile.isEmpty() && !m_memory.changeRuns().isEmpty())
            qWarning() << "Database: the changes of the history and the settings among them"
                       << "wait in" << m_keptFile << "for the next start";
    }
}

DatabaseStore::Outcome DatabaseStore::storeConfig(const QString &key, const QString &value)
{
    QSqlQuery query(m_db);
    const QVariantMap values { { QStringLiteral(":key"), text(key) },
        { QStringLiteral(":value"), text(value) } };
    const Outcome updated
        = run(query, QStringLiteral("UPDATE config SET value = :value WHERE param = :key"), values);
    if (updated != Outcome::Done || query.numRowsAffected() > 0)
        return updated;
    return run(
        query, QStringLiteral("INSERT INTO config(param, value) VALUES (:key, :value)"), values);
}

bool DatabaseStore::readConfig(const QString &key, QString *value)
{
    // While writes are kept, the file may not have the latest value yet.
    if (!m_held || !m_memory.knows(key)) {
        QSqlQuery query(m_db);
        const Outcome read
            = run(query, QStringLiteral("SELECT value FROM config WHERE param = :key;"),
                { { QStringLiteral(":key"), key } });
        if (read == Outcome::Failed)
            return false;
        if (read == Outcome::Done) {
            if (!query.next()) {
                m_memory.rememberUnset(key);
                return false;
            }
            *value = query.value(0).toString();
            m_memory.remember(key, *value);
            return true;
        }
    }
    // Held: the value as last read or written, if there is one.
    if (!m_memory.has(key))
        return false;
    *value = m_memory.value(key);
    return true;
}
