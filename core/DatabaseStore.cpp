#include "core/DatabaseStore.h"

#include "core/DatabaseFile.h"
#include "core/DatabaseSchema.h"
#include "core/FileUtils.h"
#include "core/KeptChangesFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// How long a statement waits for a file another process holds before the store takes it as
// held. Another copy's write takes milliseconds; a longer hold is someone else's long write,
// which start-up does not wait out.
const int kBusyWaitMs = 1000;

// The setting in which an earlier version kept the mark of the run whose kept changes it made
// last: every run before it in its one file was made too.
const QString kChangesMadeKey = QStringLiteral("keptChangesMade");
// The setting that tells, for each run of kept changes the file has, how many of its changes
// (from its front) it has: "mark count" lines.
const QString kRunsMadeKey = QStringLiteral("keptChangesMadeRuns");
// What naming another run's record adds to a change written down, at most.
const int kRunNameBytes = 64;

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
    const QString aside = unreadableAsideName(filePath);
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
        m_keptFiles.setStoreFile(filePath);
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
    const int count = takeEndedFiles();
    if (count == 0)
        return;
    qInfo() << "Database:" << count << "changes kept by an earlier run for" << m_db.databaseName()
            << "are to be made";
    if (!m_held)
        release();
}

int DatabaseStore::takeEndedFiles()
{
    QList<QList<DatabaseChangeRun>> files = m_keptFiles.takeEnded();
    m_memory.renumber(&files);
    // The runs of several copies are made in the order their changes were kept; an earlier
    // version's, which kept no such order, first, as they are.
    QList<QPair<QByteArray, DatabaseChange>> changes;
    for (const QList<DatabaseChangeRun> &runs : qAsConst(files)) {
        for (const DatabaseChangeRun &run : runs) {
            for (const DatabaseChange &change : run.changes)
                changes.append({ run.mark, change });
        }
    }
    std::stable_sort(changes.begin(), changes.end(),
        [](const auto &a, const auto &b) { return a.second.order < b.second.order; });
    for (const auto &[mark, change] : qAsConst(changes))
        m_memory.keepInOrder([this, change = change] { return apply(change); }, mark, change);
    return changes.size();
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

DatabaseStore::Outcome DatabaseStore::dropChangesMade(QHash<QByteArray, int> *made)
{
    made->clear();
    QSqlQuery query(m_db);
    const QString read = QStringLiteral("SELECT value FROM config WHERE param = :key");
    Outcome outcome = run(query, read, { { QStringLiteral(":key"), kRunsMadeKey } });
    if (outcome != Outcome::Done)
        return outcome;
    if (query.next()) {
        const QStringList lines
            = query.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList parts = line.split(QLatin1Char(' '));
            const int count = parts.size() == 2 ? parts.at(1).toInt() : 0;
            if (count > 0)
                made->insert(parts.at(0).toLatin1(), count);
        }
    }
    m_memory.dropMade(*made);
    if (!m_keptFiles.hasEarlierVersionRuns())
        return Outcome::Done;
    outcome = run(query, read, { { QStringLiteral(":key"), kChangesMadeKey } });
    if (outcome == Outcome::Done && query.next()) {
        const QByteArray mark = query.value(0).toString().toLatin1();
        if (m_keptFiles.isOfEarlierVersion(mark))
            m_memory.dropThrough(mark);
    }
    return outcome;
}

DatabaseStore::Outcome DatabaseStore::storeChangesMade(
    QHash<QByteArray, int> made, const QList<DatabaseChangeRun> &runs)
{
    QSet<QByteArray> making;
    QByteArray lastOfEarlierVersion;
    for (const DatabaseChangeRun &run : runs) {
        making.insert(run.mark);
        if (m_keptFiles.isOfEarlierVersion(run.mark))
            lastOfEarlierVersion = run.mark;
    }
    // A run whose file is gone can be read by nobody any more.
    for (auto it = made.begin(); it != made.end();) {
        if (making.contains(it.key()) || m_keptFiles.hasFileOf(it.key()))
            ++it;
        else
            it = made.erase(it);
    }
    for (const DatabaseChangeRun &run : runs)
        made[run.mark] += run.changes.size();
    QStringList lines;
    for (auto it = made.cbegin(); it != made.cend(); ++it)
        lines << QStringLiteral("%1 %2").arg(QString::fromLatin1(it.key())).arg(it.value());
    lines.sort();
    Outcome outcome = storeConfig(kRunsMadeKey, lines.join(QLatin1Char('\n')));
    // An earlier version still running reads only its own setting.
    if (outcome == Outcome::Done && !lastOfEarlierVersion.isEmpty())
        outcome = storeConfig(kChangesMadeKey, QString::fromLatin1(lastOfEarlierVersion));
    return outcome;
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
    return ok ? Outcome::Done : failure(statement, query.lastError());
}

DatabaseStore::Outcome DatabaseStore::failure(const QString &statement, const QSqlError &error)
{
    if (DatabaseFile::isBusy(error)) {
        hold(statement);
        return Outcome::Busy;
    }
    if (DatabaseFile::isStoreFailure(error)) {
        holdAfterFailure(statement, error.text());
        return Outcome::Busy;
    }
    qWarning() << "Database: statement failed:" << statement << "lastError:" << error;
    return Outcome::Failed;
}

void DatabaseStore::hold(const QString &what)
{
    // Said once, and again when the file held it after failing a write.
    if (m_held && m_failure.isEmpty())
        return;
    m_failure.clear();
    m_held = true;
    qWarning() << "Database:" << m_db.databaseName()
               << "is held by another process; keeping writes until it is free. Waited on:" << what;
    // Waited once; until the file is free, statements fail at once instead of waiting each.
    setBusyTimeout(0);
}

void DatabaseStore::holdAfterFailure(const QString &what, const QString &cause)
{
    // Tried again on every tick until the file takes the writes: said once for each cause.
    if (!m_held || cause != m_failure)
        qWarning() << "Database:" << m_db.databaseName() << "cannot take writes now:" << cause
                   << "; keeping writes until it can. Failed:" << what;
    m_failure = cause;
    if (m_held)
        return;
    m_held = true;
    // A write tried again on every tick must not wait on the window's thread for a lock.
    setBusyTimeout(0);
}

void DatabaseStore::rollBack()
{
    // A failed write may have rolled the transaction back already: nothing to say then.
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("ROLLBACK"));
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
    // A record added while the file was held and stored since goes by the file's number: kept
    // and written down, the change must name it for the next start too.
    DatabaseChange named = change;
    if (named.kind != DatabaseChange::AddHistory)
        named.id = m_memory.knownId(named.id);
    named.order = m_memory.nextOrder();
    const DatabaseMemory::Write write = [this, named] { return apply(named); };
    if (!m_held && write() != Outcome::Busy)
        return true;
    // A record added in a run taken over is named as that run's file names it: the file of this
    // run must tell a later start which record the change is of.
    const qint64 size = KeptChangesFile::record(named).size();
    const QByteArray mark = m_keptFiles.markFor(size + kRunNameBytes);
    const DatabaseChange written = m_memory.fileForm(named, mark);
    if (!KeptChangesFolder::fits(KeptChangesFile::record(written).size())) {
        qWarning() << "Database: a kept change of" << size << "bytes is too large to write down;"
                   << "it waits in memory only";
        m_memory.keep(write);
        return false;
    }
    if (named.kind == DatabaseChange::AddHistory)
        m_memory.noteRecord(named.id, mark);
    m_memory.keep(write, mark, named);
    // Written down now: however the process ends from here on, the change is not lost.
    m_keptFiles.writeDown(written);
    return false;
}

bool DatabaseStore::release()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    // A lock of our own is only had when nobody else holds one. The kept writes go in under
    // it at once and all together; no reader can then keep their commit out. Inside a
    // transaction of the caller's they wait for it to end.
    if (run(query, QStringLiteral("BEGIN EXCLUSIVE")) != Outcome::Done)
        return false;
    // Copies that ended while this one kept its changes left theirs, to be made in order.
    takeEndedFiles();
    const DatabaseMemory::Snapshot before = m_memory.snapshot();
    const bool wasUpToDate = m_upToDate;
    bool done = m_upToDate || (m_upToDate = DatabaseSchema::bringUpToDate(*this));
    // An earlier start, or another copy, may have made some of the changes kept here and ended
    // before it could remove them: those are not made twice.
    QHash<QByteArray, int> made;
    if (done && !m_memory.changeRuns().isEmpty())
        done = dropChangesMade(&made) == Outcome::Done;
    int ran = 0;
    if (done) {
        bool busy = false;
        ran = m_memory.runWrites(m_keptFiles.firstOrderOfOthers(made), &busy);
        done = !busy;
    }
    const QList<DatabaseChangeRun> runs = m_memory.changeRuns(ran);
    // In the same transaction as the changes: the marks are in the file exactly when they are.
    if (done && !runs.isEmpty())
        done = storeChangesMade(made, runs) == Outcome::Done;
    const bool committed = done && run(query, QStringLiteral("COMMIT")) == Outcome::Done;
    if (!committed) {
        // Nothing of it is in the file: every kept write stays kept, in memory and written
        // down, and is tried again on the next tick.
        rollBack();
        m_memory.restore(before);
        m_upToDate = wasUpToDate;
        if (!m_held)
            holdAfterFailure(
                QStringLiteral("the kept writes"), QStringLiteral("a statement failed"));
        return false;
    }
    m_memory.dropFirst(ran);
    for (auto it = m_memory.storedIds().cbegin(); it != m_memory.storedIds().cend(); ++it) {
        if (!before.storedIds.contains(it.key()))
            m_newlyStoredIds.append({ it.key(), it.value() });
    }
    m_keptFiles.removeMade(m_memory.changeRuns());
    if (m_memory.hasWrites()) {
        if (!m_saidWaiting)
            qInfo() << "Database:" << m_memory.writeCount() << "kept writes for"
                    << m_db.databaseName() << "wait for changes another copy kept before them";
        m_saidWaiting = true;
        return false;
    }
    m_saidWaiting = false;
    m_held = false;
    m_failure.clear();
    setBusyTimeout(kBusyWaitMs);
    qInfo() << "Database:" << m_db.databaseName() << "is free again; kept writes are in it";
    return true;
}

QList<QPair<int, int>> DatabaseStore::takeNewlyStoredIds()
{
    QList<QPair<int, int>> ids;
    ids.swap(m_newlyStoredIds);
    return ids;
}

void DatabaseStore::storeKeptWrites()
{
    if (!m_memory.hasWrites())
        return;
    // One more wait, as for any statement while the file is not known to be held.
    setBusyTimeout(kBusyWaitMs);
    if (!release()) {
        setBusyTimeout(0);
        qWarning() << "Database:" << m_db.databaseName() << "cannot take writes now;"
                   << m_memory.writeCount() << "writes made meanwhile could not be stored";
        const QStringList files = m_keptFiles.files();
        if (!files.isEmpty())
            qWarning() << "Database: the changes of the history and the settings among them"
                       << "wait in" << files << "for the next start";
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
