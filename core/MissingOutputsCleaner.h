#pragma once

#include "core/DatabaseStore.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

// Finds the history records whose output file is gone and removes them. The files are looked
// up, and the store's file read, off the GUI thread; the removal is one transaction.
class MissingOutputsCleaner : public QObject
{
    Q_OBJECT

public:
    MissingOutputsCleaner(DatabaseStore &store, QObject *parent = nullptr);

    // Starts a check of every record's output file off this thread, unless one is running.
    void check();

signals:
    // The records removed, all at once.
    void sRemoved(QList<int> fileIds);

private:
    // A record's id and its output path as the cleaner checked it.
    using CheckedOutput = QPair<int, QString>;

    // Removes, in one transaction, the records whose output was found missing, each only if it
    // still names the path that was checked (a rename may have come in meanwhile), then tells
    // the lists once.
    void removeMissingOutputs(const QVector<CheckedOutput> &missing);
    DatabaseStore::Outcome deleteUnchanged(
        const QVector<CheckedOutput> &missing, QList<int> *deleted);

    DatabaseStore &m_store;
    QFutureWatcher<QVector<CheckedOutput>> m_missingCheck;
};
