#pragma once

#include "core/DatabaseChange.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <limits>

// What the store keeps in memory for the times another process holds its file: the settings as
// last read or written, the writes that wait for the file in the order they were made (with the
// change each makes, where it is one that can be written down), and the numbers given to history
// records that are not in the file yet.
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

    void keep(const Write &write) { m_writes.append({ write, QByteArray(), DatabaseChange() }); }
    // Keeps a write that makes change, one of the changes of the run marked mark.
    void keep(const Write &write, const QByteArray &mark, const DatabaseChange &change)
    {
        m_writes.append({ write, mark, change });
    }
    // Keeps a write of a change taken over from another run's file among those kept, by when
    // the change was kept.
    void keepInOrder(const Write &write, const QByteArray &mark, const DatabaseChange &change);
    // The changes of the first count kept writes (all when count is negative), by run, in order.
    QList<DatabaseChangeRun> changeRuns(int count = -1) const;
    // Forgets the kept changes up to the last one of the run marked mark: the file has them.
    void dropThrough(const QByteArray &mark);
    // Forgets of each run marked in made as many changes from its front as made says: the file
    // has them.
    void dropMade(const QHash<QByteArray, int> &made);
    bool hasWrites() const { return !m_writes.isEmpty(); }
    int writeCount() const { return m_writes.size(); }
    // Runs the kept writes in order, forgetting none, and says how many of them are done with:
    // all, or those before the first that the file could not take. One refused for what it is
    // counts as done with, as a write made at once would have.
    // A change kept at or after before is not run, nor anything after it: another copy keeps
    // a change from before it that is to be made first; nor a record's addition that a change
    // left so names.
    // busy, when given, tells whether they stopped at one the file could not take.
    int runWrites(qint64 before = std::numeric_limits<qint64>::max(), bool *busy = nullptr);
    // Forgets the first count kept writes once the file has them.
    void dropFirst(int count);

    // What a write made in a transaction that is rolled back may have taught the memory.
    struct Snapshot
    {
        QHash<QString, QString> values;
        QSet<QString> unset;
        bool knowsAll = false;
        QHash<int, int> storedIds;
    };
    Snapshot snapshot() const { return { m_values, m_unset, m_knowsAll, m_storedIds }; }
    void restore(const Snapshot &snapshot);

    // A number for a history record whose write is kept; the record's own once it is written.
    int provisionalId();
    // The numbers in the files of runs kept by earlier starts are those starts': each record
    // added in them gets one of this start's, and the changes to it follow, whichever of the
    // files the change is in. Each file holds the runs of one start.
    void renumber(QList<QList<DatabaseChangeRun>> *files);
    // The record numbered id was added in the run marked mark.
    void noteRecord(int id, const QByteArray &mark);
    // change, kept in the run marked mark, as it is written down: a record added in another
    // run is named by that run's mark and the number its file gave it.
    DatabaseChange fileForm(const DatabaseChange &change, const QByteArray &mark) const;
    // When the next change is kept: later than the last one, and comparable with the times of
    // other copies' changes.
    qint64 nextOrder();
    void setStoredId(int provisionalId, int storedId);
    // The record's number in the file: id itself unless it is provisional; 0 while that
    // record is not written.
    int storedId(int id) const;
    // The number a change to the record goes by: the file's once it has the record.
    int knownId(int id) const;
    const QHash<int, int> &storedIds() const { return m_storedIds; }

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
    // How many changes from the front of each run the memory has let go of already.
    QHash<QByteArray, int> m_droppedOfRun;
    int m_lastProvisionalId = 0;
    QHash<int, int> m_storedIds;
    // A record whose add is kept, by the run that added it and the number it has in that run's
    // file, and back.
    using RecordOfRun = QPair<QByteArray, int>;
    QHash<int, RecordOfRun> m_recordOfRun;
    QHash<RecordOfRun, int> m_numberOfRecord;
    qint64 m_lastOrder = 0;
};
