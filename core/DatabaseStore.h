#pragma once

#include "core/DatabaseChange.h"
#include "core/DatabaseMemory.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

class QSqlQuery;

// The store's connection to its file and what it does while another process holds that file:
// the first statement that finds the file held waits a moment, after that nothing waits until
// the file is free again; settings are answered from memory and writes are kept, in order,
// until they can reach the file. The changes of the history and the settings among them are
// also written down beside the file as they are kept, so that the end of the process loses
// none: the next start makes those it finds there, once each. Writers take the mutex around what
// they change.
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

    // Runs statement with values bound by name. A file held elsewhere makes the store held.
    Outcome run(QSqlQuery &query, const QString &statement, const QVariantMap &values = {});
    // Runs write at once, or keeps it while the file is held; true when it ran.
    bool write(const DatabaseMemory::Write &write);
    // Makes change at once, or keeps it, written down beside the file, while the file is held;
    // true when it was made.
    bool write(const DatabaseChange &change);
    // Brings the file up to date and runs the kept writes once nobody else holds it.
    bool release();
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
    // Keeps the changes written down by an earlier run, in order, before any of this one's, and
    // makes them at once when the file is free.
    void takeKeptChanges();
    // Replaces what is written down with the changes kept now.
    void writeDownKeptChanges();
    Outcome apply(const DatabaseChange &change);
    // The mark of the run whose kept changes were made last, stored in the file with them: it
    // tells a later start that changes of that run still written down are in the file already.
    Outcome changesMade(QByteArray *mark);
    void hold(const QString &what);
    void setBusyTimeout(int ms);

    QSqlDatabase m_db;
    QString m_connectionName;
    QMutex m_mutex;
    QString m_setAsideFile;
    // Beside the store's file; empty for a store in memory, whose changes go with the process.
    QString m_keptFile;
    // This run's mark for the changes it keeps; a new one after each time they are all made.
    QByteArray m_mark;
    DatabaseMemory m_memory;
    bool m_held = false;
    bool m_upToDate = false;
};
