#pragma once

#include "core/DatabaseChange.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// What the store keeps in memory for the times another process holds its file: the settings as
// last read or written, the writes that can only wait in memory (the clean-up of records whose
// outputs are gone, and changes that nothing beside the file could take either), and the
// numbers given to history records that are not in the file yet.
class DatabaseMemory
{
public:
    enum class Outcome {
        Done,
        // The file cannot take it now: another process holds it, or the file or its file system
        // failed the write (full, not allowed to grow, read-only, an I/O error). Nothing was
        // changed, and it is tried again later.
        Busy,
        Failed, // refused for what it is; trying it again would not help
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

    // Writes that wait in memory only, in the order they were made.
    void keep(const Write &write) { m_writes.append(write); }
    bool hasWrites() const { return !m_writes.isEmpty(); }
    int writeCount() const { return m_writes.size(); }
    // Runs the kept writes in order, forgetting none, and says how many of them are done with:
    // all, or those before the first that the file could not take. One refused for what it is
    // counts as done with, as a write made at once would have. busy, when given, tells whether
    // they stopped at one the file could not take.
    int runWrites(bool *busy = nullptr);
    // Forgets the first count kept writes once the file has them.
    void dropFirst(int count);

    // Changes that nothing beside the file could take when they were made, in order: they wait
    // here until the file or the file of pending changes can take them.
    void keepUnwritten(const DatabaseChange &change) { m_unwritten.append(change); }
    const QList<DatabaseChange> &unwritten() const { return m_unwritten; }
    void dropUnwritten(int count)
    {
        m_unwritten.erase(
            m_unwritten.begin(), m_unwritten.begin() + qBound(0, count, m_unwritten.size()));
    }

    // What a write made in a transaction that is rolled back may have taught the memory.
    struct Snapshot
    {
        QHash<QString, QString> values;
        QSet<QString> unset;
        bool knowsAll = false;
        QHash<int, int> storedIds;
        QHash<int, qint64> pendingKeys;
    };
    Snapshot snapshot() const
    {
        return { m_values, m_unset, m_knowsAll, m_storedIds, m_pendingKeys };
    }
    void restore(const Snapshot &snapshot);

    // A number for a history record whose write is kept; the record's own once it is written.
    int provisionalId();
    void setStoredId(int provisionalId, int storedId);
    // The record's number in the file: id itself unless it is provisional; 0 while that
    // record is not written.
    int storedId(int id) const;
    // The number a change to the record goes by: the file's once it has the record.
    int knownId(int id) const;
    const QHash<int, int> &storedIds() const { return m_storedIds; }
    // The record numbered provisionalId is added by the pending change of key.
    void setPendingKey(int provisionalId, qint64 key) { m_pendingKeys.insert(provisionalId, key); }
    // 0 while the record's add is in no pending change.
    qint64 pendingKey(int provisionalId) const { return m_pendingKeys.value(provisionalId); }
    // The records added in pending changes whose number in the file is not known here yet.
    QHash<int, qint64> unstoredPendingRecords() const;

private:
    QHash<QString, QString> m_values;
    QSet<QString> m_unset;
    bool m_knowsAll = false;
    QList<Write> m_writes;
    QList<DatabaseChange> m_unwritten;
    int m_lastProvisionalId = 0;
    QHash<int, int> m_storedIds;
    QHash<int, qint64> m_pendingKeys;
};
