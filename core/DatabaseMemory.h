#pragma once

#include "core/DatabaseChange.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// What the store keeps in memory for the times another process holds its file: the settings as
// last read or written, the writes that wait for the file in the order they were made (with the
// change each makes, where it is one that can be written down), and the numbers given to history
// records that are not in the file yet.
class DatabaseMemory
{
public:
    enum class Outcome {
        Done,
        Busy, // the file is held elsewhere; nothing was changed
        Failed,
    };
    using Write = std::function<Outcome()>;

    void remember(const QString &key, const QString &value);
    void rememberUnset(const QString &key);
    // The whole settings table was read: a key not in it is unset.
    void rememberAll(const QHash<QString, QString> &values);
    bool knowsAll() const { return m_knowsAll; }
    bool knows(const QString &key) const;
    // The value last read or written; a null string for an unset or unknown key.
    QString value(const QString &key) const { return m_values.value(key); }
    bool has(const QString &key) const { return m_values.contains(key); }

    void keep(const Write &write) { m_writes.append({ write, QByteArray(), DatabaseChange() }); }
    // Keeps a write that makes change, one of the changes of the run marked mark.
    void keep(const Write &write, const QByteArray &mark, const DatabaseChange &change)
    {
        m_writes.append({ write, mark, change });
    }
    // The changes of the kept writes, by run, in order.
    QList<DatabaseChangeRun> changeRuns() const;
    // Forgets the kept changes up to the last one of the run marked mark: the file has them.
    void dropThrough(const QByteArray &mark);
    bool hasWrites() const { return !m_writes.isEmpty(); }
    int writeCount() const { return m_writes.size(); }
    // Runs the kept writes in order. One that finds the file busy stays, with all after it;
    // one that fails for good is dropped, as a write made at once would have been.
    Outcome flush();

    // A number for a history record whose write is kept; the record's own once it is written.
    int provisionalId();
    // The numbers of a run kept by an earlier start are that start's: each record added in
    // changes gets one of this start's, and the changes to it follow.
    void renumber(QList<DatabaseChange> *changes);
    void setStoredId(int provisionalId, int storedId);
    // The record's number in the file: id itself unless it is provisional; 0 while that
    // record is not written.
    int storedId(int id) const;

private:
    QHash<QString, QString> m_values;
    QSet<QString> m_unset;
    bool m_knowsAll = false;
    struct Kept
    {
        Write write;
        QByteArray mark; // empty for a write that is no change to write down
        DatabaseChange change;
    };
    QList<Kept> m_writes;
    int m_lastProvisionalId = 0;
    QHash<int, int> m_storedIds;
};
