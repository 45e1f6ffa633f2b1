#pragma once

#include "core/DatabaseChange.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// The SQLite file beside the store that holds the changes of the history and the settings made
// while another process holds the store: each is a row, kept in a short transaction of its own,
// keyed in the order the rows were kept by every copy of the program together. The store makes
// them with its own connection, the file attached, in one transaction over both files, and
// deletes them in it; a record added in a row is named by that row's key, and the transaction
// that makes it writes down which record of the store it became.
//
// The file is the user's alone and of the program's own making; one that is not is set aside
// whole, and none of it is made.
class PendingChanges
{
public:
    // The name the store's connection attaches the file under.
    static const QString kSchema;
    // A value larger than this is never kept here: far above any setting, picture or note the
    // program makes, and as much as one row may cost to read.
    static const qint64 kMaxValueBytes = 16 * 1024 * 1024;

    static QString pathFor(const QString &storeFile);

    PendingChanges() = default;
    ~PendingChanges();
    PendingChanges(const PendingChanges &) = delete;
    PendingChanges &operator=(const PendingChanges &) = delete;

    // Opens the file beside storeFile on a connection named after connectionName, first
    // setting aside one that is not to be trusted, and creates it owner-only where there is
    // none. False when there is none to be had: changes then wait in memory only.
    bool open(const QString &storeFile, const QString &connectionName);
    bool isOpen() const { return m_db.isOpen(); }
    // Whether the file, not open now, may hold rows: false when there is none, or it is one
    // judged not the program's that stays where it is, which is never read or kept in.
    bool mayHoldRows() const;
    QString path() const { return m_path; }
    void close();
    // Moves the file and what SQLite would open beside it aside, saying why, and starts an
    // empty one in its place; false, with the file closed, when there is none to be had now.
    // A file another copy of the program has open is left where it is.
    bool setAside(const QString &why);

    // How long keeping a row waits for a copy that is making them; 0 after a wait was in vain.
    void setBusyTimeout(int ms);

    // Keeps change as the next row. A change to a record the store has names it by recordId;
    // one to a record added in a row still kept, by that row's key. key is told the new row's.
    // False, with why, when the file cannot take it now.
    bool keep(
        const DatabaseChange &change, int recordId, qint64 recordKey, qint64 *key, QString *why);
    // How many rows from key on are kept, waiting up to waitMs for a copy making them; -1 when
    // that cannot be read.
    int countFrom(qint64 key, int waitMs);
    // The key of the oldest row kept, waiting up to waitMs; 0 when there is none or it cannot
    // be read.
    qint64 oldestKey(int waitMs);
    // Whether change can be kept here at all.
    static bool fits(const DatabaseChange &change);

    // The rows of the file attached to a connection under kSchema, in their order; the
    // statement's columns are those read() takes.
    static QString selectRows();
    // A row past the sizes the program keeps: not to be read at all.
    static QString selectOversizedRow();
    struct Row
    {
        qint64 key = 0;
        DatabaseChange change;
        int recordId = 0;
        qint64 recordKey = 0;
    };
    // The row query stands on; false, with why, when it is not one the program keeps.
    static bool read(const QSqlQuery &query, Row *row, QString *why);

    // Takes the changes an earlier release kept in files beside storeFile into rows, in one
    // transaction that also writes down each file taken, and removes the files: a file a start
    // took before is only removed. Files that are not to be trusted are set aside.
    void takeEarlierFiles(const QString &storeFile);

private:
    bool createSchema();
    // Makes the file where there is none and connects to it: what distrust() says of it, or
    // "! why" when there is none to be had.
    QString connect();
    // What makes the file not the program's: empty when it is; "! why" when that cannot be
    // known now, which leaves the file where it is.
    QString distrust();
    // The file and its companions as they lie, before SQLite opens any of them.
    QString lookAtFiles();
    // Moves a journal beside the file aside that would not leave it the program's file when
    // played back; "! why" when that cannot be tried now.
    QString journalJudged();
    // The journal played back into a copy of the file made in folder: "! no room" when the
    // copy found the disk full.
    QString trialOfJournal(const QString &journal, const QString &folder);
    void removeFiles(const QStringList &files);
    void sayOpenFailure(const QString &why);

    QSqlDatabase m_db;
    QString m_connectionName;
    QString m_path;
    // What SQLite opens for m_path: the file a link there names, beside which its journal lies.
    QString m_file;
    // How long a statement, and the checks as it is opened, wait for a copy making the rows.
    int m_busyTimeoutMs = 1000;
    QString m_openFailure;
    // The device and inode of a file judged not the program's that could not be set aside, and
    // why: set aside as soon as it can be, and meanwhile neither opened nor kept in.
    QByteArray m_distrusted;
    QString m_distrustedWhy;
    // Held shared while the file is open, so that no copy sets it aside under another.
    int m_lockFd = -1;
    // The last trial of a journal beside the file, kept while the file and journal stay as
    // they were: device, inode, size and time of each.
    struct JournalTrial
    {
        QByteArray signature;
        QString result;
        // The free bytes at which it is made again where it wanted room; 0 when it did not.
        qint64 retryAt = 0;
        // Failed for a moment otherwise, it is made again once this is over, waited longer
        // each time it fails the same way.
        qint64 backOffMs = 0;
        QDeadlineTimer again;
    };
    JournalTrial m_trial;
};
