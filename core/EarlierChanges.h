#pragma once

#include "core/DatabaseChange.h"

#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class PendingChanges;

// The changes earlier releases kept in files of their own, taken into the file of pending
// changes at a start one file at a time: each file is read, made rows and let go of before the
// next is read, so that no more than one file's changes are ever held at once. Rows are
// committed with the files they came from written down as taken, so that a start ended between
// two commits takes none of them twice; small files are committed together, a large one alone.
//
// What the files taken before tell of those after is kept from one file to the next: which row
// each record added became, for the changes of later files that name it, and when each setting,
// record and kind of record was last changed, so that a change a later file kept before that is
// not made after it. The files of several runs of one hold are so taken as their changes were
// kept, but for one thing: a kind of record cleared in a file taken later clears the records of
// that kind that files taken before it added after the clearing.
class EarlierChanges
{
public:
    enum class Taken {
        Now, // its rows wait for commit()
        Before, // a start took it and was ended before it could remove it
        Missing,
        Refused,
        NotNow, // the file of pending changes cannot take them now: nothing uncommitted is taken
    };
    // Past this many bytes of files taken since the last commit, they are due to be committed:
    // one sync for many small files, and a large file's rows committed before the next is read.
    static const qint64 kBytesPerCommit = 4 * 1024 * 1024;

    // db is pending's own connection.
    EarlierChanges(PendingChanges &pending, const QSqlDatabase &db);
    ~EarlierChanges();
    EarlierChanges(const EarlierChanges &) = delete;
    EarlierChanges &operator=(const EarlierChanges &) = delete;

    // Takes the changes of the file at path into rows; why is told why when it cannot now.
    Taken take(const QString &path, QString *why);
    bool isDueToCommit() const { return m_uncommittedBytes >= kBytesPerCommit; }
    // Commits the rows taken since the last commit; false, with why, when they cannot be, and
    // none of them is taken. The files committed are then told by committed().
    bool commit(QString *why);
    // The files whose rows the last commit() committed, to be removed.
    QStringList committed() const { return m_committed; }
    // How many changes were committed into rows so far.
    int kept() const { return m_kept; }

private:
    bool begin(QString *why);
    void rollBack();
    // Whether change, of the run mark, is still to be made after those taken before it, and
    // the record it names as keep() takes it.
    bool isToBeMade(const DatabaseChange &change, const QByteArray &mark, int *recordId,
        qint64 *recordKey) const;
    void remember(const DatabaseChange &change, const QByteArray &mark, int recordId,
        qint64 recordKey, qint64 key);

    PendingChanges &m_pending;
    QSqlDatabase m_db;
    struct Known
    {
        // (run, provisional number) of each record added: its row.
        QHash<QPair<QByteArray, int>, qint64> rows;
        // When each setting, record (by its number in the store or its row) and kind of record
        // was last changed, by the order the changes were kept in.
        QHash<QString, qint64> lastSet;
        QHash<QPair<int, qint64>, qint64> lastRenamed;
        QHash<QString, qint64> lastCleared;
    };
    // With the rows taken since the last commit, and as it was at that commit: a key rolled
    // back is given again.
    Known m_known;
    Known m_knownCommitted;
    bool m_inTransaction = false;
    qint64 m_uncommittedBytes = 0;
    QStringList m_uncommitted;
    QStringList m_committed;
    int m_uncommittedKept = 0;
    int m_kept = 0;
};
