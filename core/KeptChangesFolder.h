#pragma once

#include "core/DatabaseChange.h"
#include "core/KeptChangesFile.h"
#include "platform/FileLock.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The files of kept changes beside one store, as this run of the program sees them: its own run
// of changes, written down as they are kept and locked for as long as it keeps them, and the
// files of earlier runs that ended, which it takes over, locked until their changes are made.
// Files that another copy of the program still keeps or took first are left to it.
class KeptChangesFolder
{
public:
    // Beside storeFile; none for a store in memory, whose changes go with the process.
    void setStoreFile(const QString &storeFile) { m_storeFile = storeFile; }
    bool isNone() const { return m_storeFile.isEmpty(); }

    // The runs in the files of earlier runs that ended, one list for each file, in order.
    QList<QList<DatabaseChangeRun>> takeEnded();
    // The mark of the run the next change of recordBytes is kept in: this copy's, a new one
    // after each time they are all made, and after its file grew as large as one is read.
    QByteArray markFor(qint64 recordBytes);
    // Whether a change of recordBytes can be written down at all.
    static bool fits(qint64 recordBytes);
    // Appends change, kept in the run markFor gave, to that run's file. A change the file
    // cannot take now is said and tried again with the next one.
    void writeDown(const DatabaseChange &change);
    // When the first change was kept that another copy still running keeps, or took over, and
    // the store does not have yet: made tells how many of each run's changes it has. The
    // largest time there is when there is none. A copy whose first such change stays the same
    // through kPatience of these questions (stopped, or failing its own writes) is not waited
    // for any longer: it must not keep every other copy's changes out of the store.
    qint64 firstOrderOfOthers(const QHash<QByteArray, int> &made);
    static const int kPatience = 5;
    // The files whose runs are none of kept go: this run's own and those taken over; this run
    // then gives up its mark.
    void removeMade(const QList<DatabaseChangeRun> &kept);

    // A run of the one file an earlier version kept every change in.
    bool isOfEarlierVersion(const QByteArray &mark) const
    {
        return m_earlierVersionMarks.contains(mark);
    }
    bool hasEarlierVersionRuns() const { return !m_earlierVersionMarks.isEmpty(); }
    // Whether a file of the run marked mark is there to be read.
    bool hasFileOf(const QByteArray &mark) const;
    // Where the changes kept now wait.
    QStringList files() const;

private:
    QList<DatabaseChangeRun> take(const QString &path);
    void setAside(const QString &path);

    // Puts this run's file with those whose changes wait to be made, and gives up its mark.
    void setOwnFileAside();

    QString m_storeFile;
    QByteArray m_mark;
    std::unique_ptr<platform::FileLock> m_markLock;
    KeptChangesFile::Writer m_writer;
    // Changes kept in this run that its file could not take yet, in order.
    QByteArray m_unwritten;
    int m_unwrittenCount = 0;
    struct TakenFile
    {
        QString path;
        QSet<QByteArray> marks;
        std::unique_ptr<platform::FileLock> lock;
    };
    std::vector<TakenFile> m_takenFiles;
    QSet<QByteArray> m_earlierVersionMarks;
    struct Waited
    {
        qint64 order = 0;
        int times = 0;
    };
    QHash<QString, Waited> m_waitedOn;
};
