#pragma once

#include "core/DatabaseChange.h"

#include <QList>
#include <QString>

// The file beside the store's that holds the changes kept while another process holds the
// store, so that the program's end, by a signal or a crash included, takes none of them: each
// is written down as it is kept, replacing the file whole, and the next start makes them.
namespace KeptChangesFile {

// Far above what real use keeps: a few thousand finished records with their pictures.
const qint64 kMaxBytes = 64 * 1024 * 1024;

// Where the changes kept for the store at databaseFile wait.
QString pathFor(const QString &databaseFile);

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
