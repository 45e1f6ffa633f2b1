#pragma once

#include "core/DatabaseChange.h"
#include "core/DatabaseMemory.h"
#include "core/KeptChangesFolder.h"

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
// until the file is free again; settings are answered from memory and writes are kept, in order,
// until they can reach the file. The changes of the history and the settings among them are
// also written down beside the file as they are kept, so that the end of the process loses
// none: the next start makes those it finds there. A kept change leaves the memory and its file
// only once the file has it, and every change is made once, however many copies of the program
// keep, make, end or start. Writers take the mutex around what they change.
class DatabaseStore
{
public:
    using Outcome = DatabaseMemory::Outcome;

    explicit DatabaseStore(const QString &connectionName);
    ~DatabaseStore();

    // Opens (or creates, owner-only) the file and brings it up to date, or starts out held, and
    // makes the changes an earlier run kept for it, or keeps them while it is held.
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
    // Runs write at once, or keeps it while the file is held; true when it ran.
    bool write(const DatabaseMemory::Write &write);
    // Makes change at once, or keeps it, written down beside the file, while the file is held;
    // true when it was made.
    bool write(const DatabaseChange &change);
    // Brings the file up to date and runs the kept writes once nobody else holds it, in one
    // transaction; when any of it fails, all of them stay kept. Changes that another copy
    // still running kept before some of these are made first, by that copy: the writes from
    // there on stay kept, and the store held, until it has. True when none is left.
    bool release();
    // The records added while the file was held that it has now, by their provisional number
    // and the file's, since the last call.
    QList<QPair<int, int>> takeNewlyStoredIds();
    // The last chance of the writes kept while the file is held, before the process ends: waits
    // once more and says what could not be stored, and where the changes of it wait.
    void storeKeptWrites();

    bool readConfig(const QString &key, QString *value);
    // Updates the key's row, or adds one when there is none.
    Outcome storeConfig(const QString &key, const QString &value);

    // Qt binds a null text as SQL NULL, which the NOT NULL columns refuse: the whole row would
    // be lost for one unset field.
    static QString text(const QString &value);

private:
    // Moves an existing file that is no usable database aside. A file held elsewhere stays
    // and the store starts out held.
    void setAsideIfUnusable(const QString &filePath);
    // Keeps the changes written down by earlier runs that ended, in order, before any of this
    // one's, and makes them at once when the file is free.
    void takeKeptChanges();
    // Keeps the changes in the files of runs that ended among those kept, by when each was
    // kept; says how many.
    int takeEndedFiles();
    Outcome apply(const DatabaseChange &change);
    // How many changes of each run are in the file already, stored in it with them: a later
    // start, or another copy, that finds them still written down does not make them again.
    // Forgets the kept changes the file has.
    Outcome dropChangesMade(QHash<QByteArray, int> *made);
    Outcome storeChangesMade(QHash<QByteArray, int> made, const QList<DatabaseChangeRun> &runs);
    void hold(const QString &what);
    // The file could not take a write: the writes are kept as while it is held.
    void holdAfterFailure(const QString &what, const QString &cause);
    void rollBack();
    void setBusyTimeout(int ms);

    QSqlDatabase m_db;
    QString m_connectionName;
    QMutex m_mutex;
    QString m_setAsideFile;
    KeptChangesFolder m_keptFiles;
    DatabaseMemory m_memory;
    QList<QPair<int, int>> m_newlyStoredIds;
    // Why the file last failed a write, once said; empty while it takes them.
    QString m_failure;
    bool m_held = false;
    bool m_upToDate = false;
    bool m_saidWaiting = false;
};
