#pragma once

#include "core/DatabaseChange.h"

#include <QList>
#include <QString>
#include <QStringList>

// The files beside the store's that hold the changes kept while another process holds the
// store, so that the program's end, by a signal or a crash included, takes none of them: each
// is written down as it is kept, replacing its file whole, and the next start makes them.
//
// Each run of changes has a file of its own, named by the run's mark, which only the copy of the
// program that keeps it writes; a lock beside it tells the copies still running from those that
// ended, whose files a later start takes over. Earlier versions kept every change in one file.
namespace KeptChangesFile {

// Far above what real use keeps: a few thousand finished records with their pictures.
const qint64 kMaxBytes = 64 * 1024 * 1024;

// Where an earlier version kept the changes for the store at databaseFile.
QString pathFor(const QString &databaseFile);
// Where the run of changes marked mark waits.
QString pathFor(const QString &databaseFile, const QByteArray &mark);
// The lock its keeper holds on the file at path for as long as it keeps the changes in it.
QString lockPathFor(const QString &path);
// The files of kept changes beside the store at databaseFile: an earlier version's first, then
// each run's, oldest first.
QStringList filesFor(const QString &databaseFile);
// The mark a run's file is named by; empty for the file of an earlier version.
QByteArray markOf(const QString &path);

// Replaces the file at path with runs, owner-only; an empty list removes it.
bool save(const QString &path, const QList<DatabaseChangeRun> &runs);

enum class Loaded {
    Nothing, // no file
    Read,
    // Too large, damaged, holding what the program never writes, or another's or open to
    // others' writes: nothing of it is taken.
    Refused,
};
Loaded load(const QString &path, QList<DatabaseChangeRun> *runs);

} // namespace KeptChangesFile
