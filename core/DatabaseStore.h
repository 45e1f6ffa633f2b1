#pragma once

#include "core/DatabaseChange.h"
#include "core/DatabaseMemory.h"
#include "core/PendingChanges.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

class QSqlError;
class QSqlQuery;

// The store's connection to its file and what it does while another process holds that file, or
// while the file cannot take writes (its file system full, the file not allowed to grow, an I/O
// error): the first statement that finds the file held waits a moment, after that nothing waits
// until the file is free again; settings are answered from memory meanwhile. The changes of the
// history and the settings made meanwhile are kept as rows of a second SQLite file beside the
// store (PendingChanges), which every copy of the program shares: the first copy that finds the
// store free makes all of them, whoever kept them, in the order they were kept, in one
// transaction over both files that also deletes them. A write made while rows are pending makes
// them first. What neither file can take waits in memory and is tried again. Writers take the
// mutex around what they change.
class DatabaseStore
{
public:
    using Outcome = DatabaseMemory::Outcome;

    explicit DatabaseStore(const QString &connectionName);
    ~DatabaseStore();

    // Opens (or creates, owner-only) the file and brings it up to date, or starts out held, and
    // makes the changes kept for it while it was held, unless it still is.
    void open(const QString &filePath);

    QSqlDatabase &db() { return m_db; }
    QMutex &mutex() { return m_mutex; }
    DatabaseMemory &memory() { return m_memory; }
    bool isHeld() const { return m_held; }
    // Whether the file's tables are known to be of the current version: not so while a file
    // found held at the start waits for its upgrade.
    bool isUpToDate() const { return m_upToDate; }
    QString setAsideFile() const { return m_setAsideFile; }
    // Whether an empty setting is really unset: not so while the file is held and its settings
    // were never read, when every setting reads empty.
    bool knowsConfig() const { return !m_held || m_memory.knowsAll(); }

    // Runs statement with values bound by name. A file held elsewhere, or one that cannot take
    // the statement now, makes the store held.
    Outcome run(QSqlQuery &query, const QString &statement, const QVariantMap &values = {});
    // What the failure of statement with error means, said as run() says it.
    Outcome failure(const QString &statement, const QSqlError &error);
    // Runs write at once, or keeps it in memory while the file is held; true when it ran.
    bool write(const DatabaseMemory::Write &write);
    // Makes change at once, after the changes pending, or keeps it as a pending change while
    // the file is held; true when it was made.
    bool write(const DatabaseChange &change);
    // Brings the file up to date and makes every pending change, then the writes kept in
    // memory, in one transaction, once nobody else holds the file; when any of it fails, all of
    // them stay kept. True when none is left.
    bool release();
    // Whether other copies kept changes that the file does not have yet.
    bool hasPendingChanges();
    // The records added while the file was held that it has now, by their provisional number
    // and the file's, since the last call.
    QList<QPair<int, int>> takeNewlyStoredIds();
    // The last chance of the writes kept while the file is held, before the process ends: waits
    // once more and says what could not be stored, where it waits, and what is lost.
    void storeKeptWrites();

    bool readConfig(const QString &key, QString *value);
    // Updates the key's row, or adds one when there is none.
    Outcome storeConfig(const QString &key, const QString &value);

    // Called at each step of making pending changes (begun, each row made, the rows deleted,
    // about to commit, committed), so that a test can end the process there.
    using MakeStep = void (*)(const char *step);
    static void setMakeStepHook(MakeStep hook);

    // Qt binds a null text as SQL NULL, which the NOT NULL columns refuse: the whole row would
    // be lost for one unset field.
    static QString text(const QString &value);

private:
    // Puts the file back in rollback-journal mode where someone changed it: false, said once,
    // while it cannot be, when the pending changes are kept but not made.
    bool keepsRollbackJournal();
    // Makes what lies at the file and beside it fit for SQLite to open, and moves an existing
    // file that is no usable database aside. A file held elsewhere stays and the store starts
    // out held.
    void setAsideIfUnusable(const QString &filePath);
    // The file of pending changes attached to the connection: false when there is none.
    bool attachPending();
    void detachPending();
    // One transaction over the store and the pending changes: every pending row, the changes
    // waiting in memory, change when given, and the writes kept in memory.
    // waited is told whether change, or a change waiting in memory before it, waits on for
    // its record's add, still a pending row not made.
    bool make(const DatabaseChange *change, bool again = false, bool *waited = nullptr);
    // Whether the store, locked by the transaction begun, is in rollback-journal mode.
    bool inRollbackJournal();
    bool waitsForItsRecord(const DatabaseChange &change) const;
    // Whether the pending changes may hold rows, read or not: true where they cannot be read.
    bool olderChangesWaitBeside();
    // The pending rows, each made and deleted; made is told which record each row's add became.
    // distrusted is told why when a row is none the program keeps.
    Outcome makePending(QHash<qint64, int> *made, QString *distrusted);
    Outcome apply(const DatabaseChange &change);
    // Keeps change as a pending row after those waiting in memory, else in memory.
    void keep(const DatabaseChange &change);
    // Moves the changes waiting in memory to pending rows, in order, while the file takes them.
    void keepUnwritten();
    bool keepPending(const DatabaseChange &change, QString *why);
    // Learns the file's numbers of this copy's records added in pending rows that were made.
    Outcome learnStoredIds(const QHash<qint64, int> &made, QString *distrusted);
    // What the failure of a statement on the pending changes means: the store held, the file
    // not the program's (distrusted is told why), or a moment's failure of the file alone.
    Outcome pendingFailure(const QSqlQuery &query, QString *distrusted);
    void hold(const QString &what);
    // The file could not take a write: the writes are kept as while it is held.
    void holdAfterFailure(const QString &what, const QString &cause);
    void rollBack();
    void setBusyTimeout(int ms);

    QSqlDatabase m_db;
    QString m_connectionName;
    QMutex m_mutex;
    QString m_setAsideFile;
    PendingChanges m_pending;
    bool m_pendingAttached = false;
    DatabaseMemory m_memory;
    QList<QPair<int, int>> m_newlyStoredIds;
    // Why the file last failed a write, once said; empty while it takes them.
    QString m_failure;
    // Why the pending changes last refused a change, once said.
    QString m_pendingFailure;
    // The journal mode the file is in when it is not the rollback journal; empty when it is.
    QString m_journalMode;
    // Why the pending changes failed for a moment in the transaction being made.
    QString m_pendingUnusable;
    // Why the pending changes could not be attached, once said.
    QString m_attachFailure;
    // The rows this copy kept since the file was last free, by key.
    QList<qint64> m_keptKeys;
    bool m_held = false;
    bool m_upToDate = false;
};
