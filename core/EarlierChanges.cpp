/*
 * Turns files of kept changes into pending rows inside a transaction that can span several files.
 * take() loads a file, opens the transaction if none is open, drops the changes that later ones
 * already taken have overtaken, and keeps the rest through PendingChanges. What it learns goes
 * into m_known, which rollBack() resets to m_knownCommitted and commit() copies there, so the
 * memory and the rows move together. A caller has to call commit() after its last take(), and only
 * then ask committed() which files it may remove.
 */
#include "core/EarlierChanges.h"

#include "core/KeptChangesFile.h"
#include "core/PendingChanges.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString valueOf(const DatabaseChange &change, const char *parameter)
{
    return change.values.value(QLatin1String(parameter)).toString();
}

// An add carries an id too, but that is the provisional number it introduces, so it needs no
// lookup.
bool namesRecord(const DatabaseChange &change)
{
    return change.kind == DatabaseChange::DeleteHistory
        || change.kind == DatabaseChange::UpdateDestPath;
}

} // namespace

EarlierChanges::EarlierChanges(PendingChanges &pending, const QSqlDatabase &db)
    : m_pending(pending)
    , m_db(db)
{
}

// Rows not committed by now are dropped with their taken_files notes, so a later start can take
// their files again.
EarlierChanges::~EarlierChanges()
{
    rollBack();
}

bool EarlierChanges::begin(QString *why)
{
    if (m_inTransaction)
        return true;
    QSqlQuery query(m_db);
    // IMMEDIATE asks for the write lock here, so a file locked by another connection shows up
    // before any row is kept.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *why = query.lastError().text();
        return false;
    }
    m_inTransaction = true;
    return true;
}

void EarlierChanges::rollBack()
{
    if (!m_inTransaction)
        return;
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("ROLLBACK"));
    m_inTransaction = false;
    // Keys learned since the last commit belong to rows that are gone; a later change resolved
    // through one would point at the wrong record or at none.
    m_known = m_knownCommitted;
    m_uncommitted.clear();
    m_uncommittedBytes = 0;
    m_uncommittedKept = 0;
}

bool EarlierChanges::commit(QString *why)
{
    // Cleared before anything can fail, so a failed or empty commit names no file for removal; it
    // also leaves an empty list for the swap below.
    m_committed.clear();
    if (!m_inTransaction)
        return true;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("COMMIT"))) {
        *why = query.lastError().text();
        rollBack();
        return false;
    }
    m_inTransaction = false;
    m_knownCommitted = m_known;
    m_committed.swap(m_uncommitted);
    m_uncommittedBytes = 0;
    m_kept += m_uncommittedKept;
    m_uncommittedKept = 0;
    return true;
}

EarlierChanges::Taken EarlierChanges::take(const QString &path, QString *why)
{
    QList<DatabaseChangeRun> runs;
    QByteArray digest;
    const KeptChangesFile::Loaded loaded = KeptChangesFile::load(path, &runs, &digest);
    if (loaded == KeptChangesFile::Loaded::Nothing)
        return Taken::Missing;
    if (loaded == KeptChangesFile::Loaded::Refused)
        return Taken::Refused;
    if (loaded == KeptChangesFile::Loaded::NotNow) {
        *why = QStringLiteral("it cannot be read now");
        return Taken::NotNow;
    }
    // Undoes every file taken since the last commit, not just this one, as they share the
    // transaction.
    const auto notNow = [this, why](const QString &cause) {
        *why = cause;
        rollBack();
        return Taken::NotNow;
    };
    if (!begin(why))
        return notNow(*why);
    const QString name = QFileInfo(path).fileName();
    QSqlQuery known(m_db);
    known.prepare(
        QStringLiteral("SELECT 1 FROM taken_files WHERE name = :name AND digest = :digest"));
    known.bindValue(QStringLiteral(":name"), name);
    known.bindValue(QStringLiteral(":digest"), digest);
    if (!known.exec())
        return notNow(known.lastError().text());
    // The digest is matched with the name, so a file of the same name with other contents is still
    // taken. The transaction stays open here, and the path does not get into committed().
    if (known.next())
        return Taken::Before;
    known.finish();

    // A file holds the runs of one start, whose records go by that start's numbers, or by those
    // of the run a change names.
    const QByteArray fileMark = runs.isEmpty() ? QByteArray() : runs.first().mark;
    for (DatabaseChangeRun &run : runs) {
        // Let go of as it is kept: of one file, only what is not yet a row is held.
        while (!run.changes.isEmpty()) {
            const DatabaseChange change = run.changes.takeFirst();
            // Provisional numbers can repeat between runs, so each is paired with a mark: the
            // change's own run if it names one, else that of the file's first run.
            const QByteArray mark = change.run.isEmpty() ? fileMark : change.run;
            int recordId = 0;
            qint64 recordKey = 0;
            if (!isToBeMade(change, mark, &recordId, &recordKey))
                continue;
            // A change left out here is not remembered either: if it is an add, later changes
            // naming its provisional number find no row and are dropped too.
            if (!PendingChanges::fits(change)) {
                qWarning() << "Database: a change an earlier release kept in" << path
                           << "is too large to take; it is left out";
                continue;
            }
            qint64 key = 0;
            QString cause;
            if (!m_pending.keep(change, recordId, recordKey, &key, &cause))
                return notNow(cause);
            ++m_uncommittedKept;
            remember(change, mark, recordId, recordKey, key);
        }
    }
    QSqlQuery note(m_db);
    note.prepare(
        QStringLiteral("INSERT OR IGNORE INTO taken_files(name, digest) VALUES (:name, :digest)"));
    note.bindValue(QStringLiteral(":name"), name);
    note.bindValue(QStringLiteral(":digest"), digest);
    // Written in the same transaction as the rows, so neither can be committed without the other.
    if (!note.exec())
        return notNow(note.lastError().text());
    m_uncommitted << path;
    m_uncommittedBytes += QFileInfo(path).size();
    return Taken::Now;
}

bool EarlierChanges::isToBeMade(
    const DatabaseChange &change, const QByteArray &mark, int *recordId, qint64 *recordKey) const
{
    if (namesRecord(change)) {
        // A positive id is the record's number in the store and is used as it is; any other is
        // provisional and is looked up as a row key, where 0 means not found.
        if (change.id > 0) {
            *recordId = change.id;
        } else {
            *recordKey = m_known.rows.value({ mark, change.id });
            // A record none of the files adds was never the store's: nothing to change.
            if (*recordKey == 0)
                return false;
        }
    }
    // Only a strictly older change is overtaken: with a setting last set at order 12, one of order
    // 9 is dropped, while 12 or 15 is made. Something not yet recorded overtakes nothing.
    const auto changedSince = [&change](const auto &last, const auto &what) {
        const auto it = last.constFind(what);
        return it != last.cend() && change.order < it.value();
    };
    switch (change.kind) {
    case DatabaseChange::AddHistory:
        return !changedSince(m_known.lastCleared, valueOf(change, ":convert_type"));
    case DatabaseChange::UpdateDestPath:
        return !changedSince(m_known.lastRenamed, qMakePair(*recordId, *recordKey));
    case DatabaseChange::SetConfig:
        return !changedSince(m_known.lastSet, valueOf(change, ":key"));
    case DatabaseChange::DeleteHistory:
    case DatabaseChange::ClearHistory:
        break;
    }
    return true;
}

void EarlierChanges::remember(const DatabaseChange &change, const QByteArray &mark, int recordId,
    qint64 recordKey, qint64 key)
{
    // The maximum matters for clearings, which are never dropped for being old: after one of order
    // 20, another of order 14 must leave 20 standing, or an add of order 17 would be made again.
    const auto latest = [&change](qint64 &last) { last = qMax(last, change.order); };
    switch (change.kind) {
    case DatabaseChange::AddHistory:
        // The key that keep() gave the add's row, which later deletes and path updates use to name
        // the record.
        m_known.rows.insert({ mark, change.id }, key);
        break;
    case DatabaseChange::UpdateDestPath:
        latest(m_known.lastRenamed[{ recordId, recordKey }]);
        break;
    case DatabaseChange::SetConfig:
        latest(m_known.lastSet[valueOf(change, ":key")]);
        break;
    case DatabaseChange::ClearHistory:
        latest(m_known.lastCleared[valueOf(change, ":convert_type")]);
        break;
    case DatabaseChange::DeleteHistory:
        break;
    }
}
