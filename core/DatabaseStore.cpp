#include "core/DatabaseStore.h"

#include "core/DatabaseFile.h"
#include "core/DatabaseSchema.h"
#include "core/SqliteFileGuard.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// How long a statement waits for a file another process holds before the store takes it as
// held. Another copy's write takes milliseconds; a longer hold is someone else's long write,
// which start-up does not wait out.
const int kBusyWaitMs = 1000;
// At the end another copy making the rows is waited for longer: what this copy cannot keep
// beside the store by then is lost.
const int kLastWaitMs = 10000;
// How many later changes the number a pending add became stays written down for a copy that
// never came to learn it (one killed, say): far more than any hold keeps. A copy that learns it
// removes it then.
const int kMadeRecordsKept = 1000000;

DatabaseStore::MakeStep g_makeStep = nullptr;

void madeStep(const char *step)
{
    if (g_makeStep)
        g_makeStep(step);
}

// Not a store in memory (":memory:") or a temporary one (no name), which have no file beside.
bool isOnDisk(const QString &file)
{
    return !file.isEmpty() && !file.startsWith(QLatin1Char(':'));
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

void DatabaseStore::setMakeStepHook(MakeStep hook)
{
    g_makeStep = hook;
}

DatabaseStore::DatabaseStore(const QString &connectionName)
    : m_connectionName(connectionName)
{
}

DatabaseStore::~DatabaseStore()
{
    storeKeptWrites();
    detachPending();
    m_pending.close();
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
    // A FIFO in a journal's place would hold SQLite's first read for good, and a link in the
    // store's place to no file of the user's own would have SQLite write wherever it points.
    const SqliteFileGuard::Place place
        = SqliteFileGuard::prepare(filePath, SqliteFileGuard::Companions::Any);
    for (const QString &stuck : place.stuck)
        qWarning().noquote() << "Database:" << stuck
                             << "; the store cannot be read while it lies there";
    if (place.verdict == SqliteFileGuard::Verdict::Absent)
        return;
    if (place.verdict == SqliteFileGuard::Verdict::Unknown) {
        qWarning().noquote() << "Database:" << place.why;
        return;
    }
    const DatabaseFile::Check check = place.verdict == SqliteFileGuard::Verdict::Unusable
        ? DatabaseFile::Check::Unusable
        : DatabaseFile::check(filePath, kBusyWaitMs);
    if (check == DatabaseFile::Check::Busy) {
        // The check has had the one wait; the connection is not open yet to be told.
        m_held = true;
        qWarning() << "Database:" << filePath
                   << "is held by another process; keeping writes until it is free";
        return;
    }
    if (check == DatabaseFile::Check::Usable)
        return;
    const QString aside = SqliteFileGuard::setAside(filePath, place.file);
    if (aside.isEmpty()) {
        qWarning() << "Database: cannot move the unusable file" << filePath << "aside";
        return;
    }
    qWarning().noquote() << "Database: moved the unusable file" << filePath << "to" << aside
                         << (place.why.isEmpty() ? QString()
                                                 : QStringLiteral("(%1)").arg(place.why));
    m_setAsideFile = aside;
}

bool DatabaseStore::inRollbackJournal()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM main.sqlite_master")))
        return false;
    query.finish();
    return query.exec(QStringLiteral("PRAGMA main.journal_mode")) && query.next()
        && query.value(0).toString() == QLatin1String("delete");
}

bool DatabaseStore::keepsRollbackJournal()
{
    // A store in memory has no file beside it to keep changes in.
    const QString file = m_db.databaseName();
    if (!isOnDisk(file))
        return false;
    QSqlQuery query(m_db);
    // Unknown while another process holds the file: judged again at the next write.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next())
        return m_journalMode.isEmpty();
    QString mode = query.value(0).toString();
    query.finish();
    if (mode != QLatin1String("delete")) {
        // Only a rollback journal beside each file makes one transaction over both whole.
        if (query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) && query.next())
            mode = query.value(0).toString();
        query.finish();
        if (mode == QLatin1String("delete"))
            qInfo() << "Database: put" << m_db.databaseName() << "back in rollback-journal mode";
    }
    if (mode == QLatin1String("delete")) {
        m_journalMode.clear();
        return true;
    }
    if (mode != m_journalMode) {
        detachPending();
        qWarning().noquote() << "Database:" << m_db.databaseName() << "is in" << mode
                             << "mode and cannot be put back in rollback-journal mode now: the "
                                "changes kept in"
                             << PendingChanges::pathFor(file) << "are made once it is";
    }
    m_journalMode = mode;
    return false;
}

void DatabaseStore::open(const QString &filePath)
{
    SqliteFileGuard::install();
    const bool onDisk = isOnDisk(filePath);
    if (onDisk)
        setAsideIfUnusable(filePath);
    // SQLite would create the file by the umask, readable by every account; its journals take
    // the file's mode.
    if (onDisk) {
        if (!QFile::exists(filePath)) {
            // Owner-only from its first moment; never through a link put there meanwhile.
            const int fd = ::open(QFile::encodeName(filePath).constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd >= 0)
                ::close(fd);
            else
                qWarning() << "Database: cannot create" << filePath << std::strerror(errno);
        }
        // Past a file-size limit a write is to fail with an error the store keeps its changes
        // through, not end the process.
        std::signal(SIGXFSZ, SIG_IGN);
    }

    // The SQLite driver has no notion of users, so no user name or password is set.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(filePath);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
    if (!m_db.open())
        qWarning() << "Open DataBase Failed:" << filePath << m_db.lastError();

    if (onDisk && m_pending.open(filePath, m_connectionName)) {
        m_pending.takeEarlierFiles(filePath);
        // Held, the file's mode cannot be read without another wait: it is judged at the next
        // write.
        if (m_held || keepsRollbackJournal())
            attachPending();
    }

    if (m_held) {
        setBusyTimeout(0);
        return;
    }
    m_upToDate = DatabaseSchema::bringUpToDate(*this);
    if (m_held || !hasPendingChanges())
        return;
    qInfo() << "Database: changes kept while" << m_db.databaseName() << "was held are to be made";
    release();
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

bool DatabaseStore::attachPending()
{
    if (m_pendingAttached)
        return true;
    if (!m_pending.isOpen())
        return false;
    // Not inside a transaction, and not while another process holds the store against its
    // readers: tried again with the next transaction.
    sqlite3 *handle = handleOf(m_db);
    if (handle && sqlite3_get_autocommit(handle) == 0)
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("ATTACH DATABASE :path AS %1").arg(PendingChanges::kSchema));
    query.bindValue(QStringLiteral(":path"), m_pending.path());
    if (!query.exec()) {
        // Tried again with every transaction while it fails: said once for each cause.
        const QString why = query.lastError().text();
        if (!DatabaseFile::isBusy(query.lastError()) && why != m_attachFailure)
            qWarning().noquote() << "Database: cannot attach" << m_pending.path() << ":" << why;
        m_attachFailure = why;
        return false;
    }
    m_attachFailure.clear();
    m_pendingAttached = true;
    return true;
}

void DatabaseStore::detachPending()
{
    if (!m_pendingAttached)
        return;
    QSqlQuery query(m_db);
    // Still attached inside a transaction of a caller's: the file stays open and locked with it.
    if (!query.exec(QStringLiteral("DETACH DATABASE %1").arg(PendingChanges::kSchema))) {
        qWarning() << "Database: cannot detach" << m_pending.path() << query.lastError();
        return;
    }
    m_pendingAttached = false;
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
    if (done == Outcome::Done && change.kind == DatabaseChange::AddHistory && change.id < 0)
        m_memory.setStoredId(change.id, query.lastInsertId().toInt());
    return done;
}

DatabaseStore::Outcome DatabaseStore::pendingFailure(const QSqlQuery &query, QString *distrusted)
{
    const QSqlError error = query.lastError();
    if (DatabaseFile::isBusy(error))
        return failure(query.lastQuery(), error);
    // The file failed for a moment: it is left as it is, and the store goes on without it.
    if (DatabaseFile::isPassingFailure(error)) {
        m_pendingUnusable = error.text();
        return Outcome::Failed;
    }
    *distrusted = error.text();
    return Outcome::Failed;
}

DatabaseStore::Outcome DatabaseStore::makePending(QHash<qint64, int> *made, QString *distrusted)
{
    const auto pendingFailure = [this, distrusted](const QSqlQuery &query) {
        return this->pendingFailure(query, distrusted);
    };
    QSqlQuery oversized(m_db);
    if (!oversized.exec(PendingChanges::selectOversizedRow()))
        return pendingFailure(oversized);
    if (oversized.next()) {
        *distrusted = QStringLiteral("a picture in it is larger than the program keeps");
        return Outcome::Failed;
    }
    oversized.finish();

    // No value read from the file may be larger than the program keeps there: a text past it
    // is refused as it is read, before it takes the memory.
    sqlite3 *handle = handleOf(m_db);
    // Only while the rows are read: a text read in UTF-8 is bound again in UTF-16, which may
    // take twice its bytes.
    const int limit = handle ? sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, -1) : -1;
    const auto limitReads = [handle, limit](bool reading) {
        if (handle && limit > 0)
            sqlite3_limit(
                handle, SQLITE_LIMIT_LENGTH, reading ? int(PendingChanges::kMaxValueBytes) : limit);
    };
    const auto unlimit = qScopeGuard([limitReads] { limitReads(false); });
    limitReads(true);

    QSqlQuery rows(m_db);
    rows.setForwardOnly(true);
    if (!rows.exec(PendingChanges::selectRows()))
        return pendingFailure(rows);
    QSqlQuery madeRecord(m_db);
    madeRecord.prepare(QStringLiteral("INSERT OR REPLACE INTO %1.made_records(key, id) VALUES "
                                      "(:key, :id)")
                           .arg(PendingChanges::kSchema));
    QSqlQuery storedRecord(m_db);
    storedRecord.prepare(QStringLiteral("SELECT id FROM %1.made_records WHERE key = :key")
                             .arg(PendingChanges::kSchema));
    qint64 last = 0;
    for (limitReads(true); rows.next(); limitReads(true)) {
        limitReads(false);
        PendingChanges::Row row;
        if (!PendingChanges::read(rows, &row, distrusted))
            return Outcome::Failed;
        last = row.key;
        DatabaseChange change = row.change;
        QVariantMap values = change.values;
        if (row.recordKey > 0) {
            // Added in this transaction, or by one before it, of whichever copy.
            int id = made->value(row.recordKey);
            if (id == 0) {
                storedRecord.bindValue(QStringLiteral(":key"), row.recordKey);
                if (!storedRecord.exec())
                    return pendingFailure(storedRecord);
                id = storedRecord.next() ? storedRecord.value(0).toInt() : 0;
                storedRecord.finish();
            }
            change.id = id;
        }
        if (change.kind == DatabaseChange::AddHistory) {
            change.id = 0;
            QSqlQuery add(m_db);
            const Outcome outcome = run(add, DatabaseChange::statement(change.kind), change.values);
            if (outcome == Outcome::Busy)
                return outcome;
            if (outcome == Outcome::Done) {
                const int id = add.lastInsertId().toInt();
                made->insert(row.key, id);
                madeRecord.bindValue(QStringLiteral(":key"), row.key);
                madeRecord.bindValue(QStringLiteral(":id"), id);
                if (!madeRecord.exec())
                    return pendingFailure(madeRecord);
            }
            madeStep("row made");
            continue;
        }
        // A record that was never the store's, or is gone from what is known of it, is
        // named by a number no record has.
        if (apply(change) == Outcome::Busy)
            return Outcome::Busy;
        madeStep("row made");
    }
    if (rows.lastError().isValid())
        return pendingFailure(rows);
    rows.finish();
    if (last == 0)
        return Outcome::Done;
    QSqlQuery remove(m_db);
    remove.prepare(
        QStringLiteral("DELETE FROM %1.changes WHERE seq <= :last").arg(PendingChanges::kSchema));
    remove.bindValue(QStringLiteral(":last"), last);
    if (!remove.exec())
        return pendingFailure(remove);
    madeStep("rows deleted");
    // What no row names any more and no copy came to learn in a long while, nobody asks for.
    const QString prune = QStringLiteral(
        "DELETE FROM %1.made_records WHERE key < (SELECT max(seq) FROM %1.sqlite_sequence) - %2 "
        "AND key NOT IN (SELECT record_key FROM %1.changes WHERE record_key IS NOT NULL)")
                              .arg(PendingChanges::kSchema)
                              .arg(kMadeRecordsKept);
    if (!remove.exec(prune))
        return pendingFailure(remove);
    return Outcome::Done;
}

DatabaseStore::Outcome DatabaseStore::learnStoredIds(
    const QHash<qint64, int> &made, QString *distrusted)
{
    const QHash<int, qint64> records = m_memory.unstoredPendingRecords();
    if (records.isEmpty())
        return Outcome::Done;
    QSqlQuery stored(m_db);
    stored.prepare(QStringLiteral("SELECT id FROM %1.made_records WHERE key = :key")
                       .arg(PendingChanges::kSchema));
    QSqlQuery waiting(m_db);
    waiting.prepare(
        QStringLiteral("SELECT 1 FROM %1.changes WHERE seq = :key").arg(PendingChanges::kSchema));
    // Learnt, the number is nobody else's to ask for, unless a row still waiting names it.
    QSqlQuery learnt(m_db);
    learnt.prepare(
        QStringLiteral("DELETE FROM %1.made_records WHERE key = :key AND key NOT IN "
                       "(SELECT record_key FROM %1.changes WHERE record_key IS NOT NULL)")
            .arg(PendingChanges::kSchema));
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        int id = made.value(it.value());
        if (id == 0) {
            stored.bindValue(QStringLiteral(":key"), it.value());
            if (!stored.exec())
                return pendingFailure(stored, distrusted);
            id = stored.next() ? stored.value(0).toInt() : 0;
            stored.finish();
        }
        if (id > 0) {
            m_memory.setStoredId(it.key(), id);
            learnt.bindValue(QStringLiteral(":key"), it.value());
            if (!learnt.exec())
                return pendingFailure(learnt, distrusted);
            continue;
        }
        waiting.bindValue(QStringLiteral(":key"), it.value());
        if (!waiting.exec())
            return pendingFailure(waiting, distrusted);
        const bool stillPending = waiting.next();
        waiting.finish();
        if (!stillPending) {
            // Made and forgotten, or set aside with its file: no number can be learnt.
            qWarning() << "Database: the number of a record kept as change" << it.value()
                       << "cannot be learnt; changes to it are not made";
            m_memory.setStoredId(it.key(), 0);
        }
    }
    return Outcome::Done;
}

bool DatabaseStore::waitsForItsRecord(const DatabaseChange &change) const
{
    // A change to a record whose add is a pending row not made yet goes after that row.
    return (change.kind == DatabaseChange::DeleteHistory
               || change.kind == DatabaseChange::UpdateDestPath)
        && change.id < 0 && m_memory.storedId(change.id) <= 0 && m_memory.pendingKey(change.id) > 0;
}

bool DatabaseStore::make(const DatabaseChange *change, bool again, bool *waited)
{
    const bool attached = keepsRollbackJournal() && attachPending();
    // Rows that cannot be made now are older than anything made here: nothing goes in before
    // them.
    if (!attached && olderChangesWaitBeside())
        return false;
    sqlite3 *handle = handleOf(m_db);
    // Inside a transaction of the caller's a write goes in with it; what waits, waits for it
    // to end.
    const bool nested = handle && sqlite3_get_autocommit(handle) == 0;
    if (nested && !change)
        return false;
    QSqlQuery query(m_db);
    // Held by nobody, the store is taken at once for the whole of it: no reader can then keep
    // its commit out. A single write waits for a reader to finish, as a statement of its own
    // would.
    const QString begin = nested ? QStringLiteral("SAVEPOINT kept_changes")
        : change                 ? QStringLiteral("BEGIN IMMEDIATE")
                                 : QStringLiteral("BEGIN EXCLUSIVE");
    if (run(query, begin) != Outcome::Done) {
        if (!nested)
            rollBack();
        return false;
    }
    // Read once the file is locked: only then can nobody change its mode before the commit.
    if (attached && !nested && !inRollbackJournal()) {
        rollBack();
        detachPending();
        keepsRollbackJournal();
        return again ? false : make(change, true, waited);
    }
    madeStep("begun");
    const DatabaseMemory::Snapshot before = m_memory.snapshot();
    const bool wasUpToDate = m_upToDate;
    bool done = m_upToDate || (m_upToDate = DatabaseSchema::bringUpToDate(*this));
    QHash<qint64, int> made;
    QString distrusted;
    m_pendingUnusable.clear();
    if (done && attached)
        done = makePending(&made, &distrusted) == Outcome::Done;
    // The numbers of the records the rows added are known before any change to them is made.
    if (done && attached)
        done = learnStoredIds(made, &distrusted) == Outcome::Done;
    int unwritten = 0;
    bool waits = false;
    for (; done && unwritten < m_memory.unwritten().size(); ++unwritten) {
        if ((waits = waitsForItsRecord(m_memory.unwritten().at(unwritten))))
            break;
        done = apply(m_memory.unwritten().at(unwritten)) != Outcome::Busy;
    }
    waits = waits || (change && waitsForItsRecord(*change));
    if (done && change && !waits)
        done = apply(*change) != Outcome::Busy;
    int ran = 0;
    if (done) {
        bool busy = false;
        ran = m_memory.runWrites(&busy);
        done = !busy;
    }
    if (done)
        madeStep("to commit");
    const bool committed = done
        && run(query, nested ? QStringLiteral("RELEASE kept_changes") : QStringLiteral("COMMIT"))
            == Outcome::Done;
    if (!committed) {
        // Nothing of it is in either file: every change stays where it was kept.
        if (nested) {
            query.exec(QStringLiteral("ROLLBACK TO kept_changes"));
            query.exec(QStringLiteral("RELEASE kept_changes"));
        } else {
            rollBack();
        }
        m_memory.restore(before);
        m_upToDate = wasUpToDate;
        if (!distrusted.isEmpty() || !m_pendingUnusable.isEmpty()) {
            detachPending();
            // Inside a caller's transaction it stays attached: tried again once that has ended.
            if (m_pendingAttached)
                return false;
            if (!distrusted.isEmpty()) {
                m_pending.setAside(distrusted);
            } else {
                // Left as it is: its rows are made once it can be read again, and the changes
                // made meanwhile after them.
                qWarning().noquote()
                    << "Database: cannot read" << m_pending.path() << "now:" << m_pendingUnusable
                    << "; its rows, and the changes made meanwhile after them, "
                       "are made once it can be";
                m_pending.close();
            }
            if (!again)
                return make(change, true, waited);
        }
        if (!m_held)
            holdAfterFailure(
                QStringLiteral("the kept writes"), QStringLiteral("a statement failed"));
        return false;
    }
    madeStep("committed");
    m_memory.dropUnwritten(unwritten);
    m_memory.dropFirst(ran);
    for (auto it = m_memory.storedIds().cbegin(); it != m_memory.storedIds().cend(); ++it) {
        if (!before.storedIds.contains(it.key()) && it.value() > 0)
            m_newlyStoredIds.append({ it.key(), it.value() });
    }
    // What waits for a record's add waits on, after it; the store is free all the same.
    if (waited)
        *waited = waits;
    return true;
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
    // A record added while the file was held and stored since goes by the file's number.
    DatabaseChange named = change;
    if (named.kind != DatabaseChange::AddHistory)
        named.id = m_memory.knownId(named.id);
    bool waited = false;
    if (!m_held && make(&named, false, &waited) && !waited)
        return true;
    keep(named);
    return false;
}

void DatabaseStore::keep(const DatabaseChange &change)
{
    // After those waiting in memory, never before them.
    keepUnwritten();
    QString why;
    if (m_memory.unwritten().isEmpty() && keepPending(change, &why))
        return;
    m_memory.keepUnwritten(change);
    if (!why.isEmpty() && why != m_pendingFailure)
        qWarning().noquote() << "Database: cannot keep changes in" << m_pending.path()
                             << "now:" << why << "; they wait in memory and are tried again";
    if (!why.isEmpty())
        m_pendingFailure = why;
}

void DatabaseStore::keepUnwritten()
{
    int kept = 0;
    QString why;
    for (; kept < m_memory.unwritten().size(); ++kept) {
        if (!keepPending(m_memory.unwritten().at(kept), &why))
            break;
    }
    m_memory.dropUnwritten(kept);
    if (kept > 0 && m_memory.unwritten().isEmpty()) {
        qInfo() << "Database:" << kept << "changes that waited in memory are kept in"
                << m_pending.path() << "now";
        m_pendingFailure.clear();
    }
}

bool DatabaseStore::keepPending(const DatabaseChange &change, QString *why)
{
    // One that could not be opened before, with no descriptor free at that moment say, is
    // opened as soon as it can be.
    const QString storeFile = m_db.databaseName();
    if (!m_pending.isOpen()
        && (!isOnDisk(storeFile) || !m_pending.open(storeFile, m_connectionName))) {
        // Another copy making the rows holds it for the whole make: tried again on the store's
        // timer, not waited for again with every change.
        m_pending.setBusyTimeout(0);
        *why = QFileInfo::exists(PendingChanges::pathFor(storeFile))
            ? QStringLiteral("it cannot be opened now")
            : QStringLiteral("there is no file for them beside the store");
        return false;
    }
    int recordId = 0;
    qint64 recordKey = 0;
    if (change.kind == DatabaseChange::DeleteHistory
        || change.kind == DatabaseChange::UpdateDestPath) {
        recordId = m_memory.storedId(change.id);
        if (recordId <= 0 && change.id < 0)
            recordKey = m_memory.pendingKey(change.id);
        // A record whose add waits in memory: the change waits after it.
        if (recordId <= 0 && recordKey <= 0 && change.id < 0
            && !m_memory.storedIds().contains(change.id))
            return false;
        // No record of the store has that number.
        if (recordId <= 0 && recordKey <= 0)
            return true;
    }
    if (!PendingChanges::fits(change)) {
        *why = QStringLiteral("a change is larger than is kept beside the store");
        return false;
    }
    // Every row is read back as the program keeps it; one it would refuse is not written.
    if (!change.isWellFormed(why))
        return false;
    qint64 key = 0;
    if (!m_pending.keep(change, recordId, recordKey, &key, why)) {
        // Tried again on the store's timer, without holding up the window each time.
        m_pending.setBusyTimeout(0);
        return false;
    }
    m_pending.setBusyTimeout(kBusyWaitMs);
    if (change.kind == DatabaseChange::AddHistory)
        m_memory.setPendingKey(change.id, key);
    m_keptKeys.append(key);
    return true;
}

bool DatabaseStore::hasPendingChanges()
{
    if (!m_memory.unwritten().isEmpty())
        return true;
    // One that could not be read before is looked at again while it lies there.
    const QString storeFile = m_db.databaseName();
    if (!m_pending.isOpen() && isOnDisk(storeFile)
        && QFileInfo(PendingChanges::pathFor(storeFile)).exists())
        m_pending.open(storeFile, m_connectionName);
    const bool waiting = olderChangesWaitBeside();
    // Made by another copy meanwhile: none of this copy's waits any more.
    if (!waiting && !m_held)
        m_keptKeys.clear();
    return waiting;
}

bool DatabaseStore::olderChangesWaitBeside()
{
    if (!isOnDisk(m_db.databaseName()))
        return false;
    // Not to be read now, it may hold any: only a count of none says none wait.
    if (m_pending.isOpen())
        return m_pending.countFrom(1, 0) != 0;
    return m_pending.mayHoldRows();
}

bool DatabaseStore::release()
{
    QMutexLocker lock(&m_mutex);
    if (!make(nullptr)) {
        // Not free yet: what waits in memory goes beside it, if it can now.
        keepUnwritten();
        return false;
    }
    m_keptKeys.clear();
    m_pendingFailure.clear();
    if (!m_held)
        return true;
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
    if (!m_memory.hasWrites() && m_memory.unwritten().isEmpty() && m_keptKeys.isEmpty())
        return;
    // One more wait, as for any statement while the file is not known to be held.
    setBusyTimeout(kBusyWaitMs);
    m_pending.setBusyTimeout(kLastWaitMs);
    if (release())
        return;
    setBusyTimeout(0);
    m_pending.setBusyTimeout(0);
    const QString store = m_db.databaseName();
    if (!m_keptKeys.isEmpty()) {
        // Counted in the file, and only this copy's: another copy may have made some of them
        // meanwhile, always the oldest first.
        const qint64 oldest = m_pending.oldestKey(kBusyWaitMs);
        const auto left = oldest > 0 ? std::count_if(m_keptKeys.cbegin(), m_keptKeys.cend(),
                              [oldest](qint64 key) { return key >= oldest; })
                                     : 0;
        if (left > 0)
            qWarning().noquote() << "Database:" << store << "cannot take writes now;" << left
                                 << "changes of the history and the settings made meanwhile could "
                                    "not be stored in it and wait in"
                                 << m_pending.path() << "for the next start";
    }
    if (!m_memory.unwritten().isEmpty()) {
        QString cause = m_pendingFailure.isEmpty() ? m_failure : m_pendingFailure;
        if (cause.isEmpty())
            cause = m_pending.isOpen() ? QStringLiteral("they wait for a record not made yet")
                                       : QStringLiteral("there is no file for them beside it");
        qWarning().noquote() << "Database:" << m_memory.unwritten().size()
                             << "changes of the history and the settings made meanwhile are lost:"
                             << "neither" << store << "nor" << m_pending.path()
                             << "could take them (" << cause << ")";
    }
    if (m_memory.hasWrites())
        qWarning().noquote() << "Database:" << m_memory.writeCount()
                             << "removals of records whose outputs are gone could not be stored;"
                             << "the next start finds them again";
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
    const bool kept = m_held || !m_memory.unwritten().isEmpty() || !m_keptKeys.isEmpty();
    if (!kept || !m_memory.knows(key)) {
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
