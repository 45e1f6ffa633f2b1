#pragma once

#include "core/DatabaseChange.h"
#include "platform/FileLock.h"

#include <QByteArray>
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
    // This run's mark for the changes it keeps: a new one after each time they are all made.
    QByteArray mark();
    // Replaces this run's file with its own of runs; removes it, and gives up its mark, once
    // there are none.
    void writeDown(const QList<DatabaseChangeRun> &runs);
    // The files taken over whose runs are none of kept go.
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

    QString m_storeFile;
    QByteArray m_mark;
    std::unique_ptr<platform::FileLock> m_markLock;
    struct TakenFile
    {
        QString path;
        QSet<QByteArray> marks;
        std::unique_ptr<platform::FileLock> lock;
    };
    std::vector<TakenFile> m_takenFiles;
    QSet<QByteArray> m_earlierVersionMarks;
};
