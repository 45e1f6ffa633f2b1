#pragma once

#include "core/DatabaseChange.h"

#include <QList>
#include <QString>
#include <QStringList>

// The files beside the store's in which earlier releases kept the changes made while another
// process held the store, so that the next start made them: every run's changes in one file
// rewritten whole for each change (the file of the store's name and ".kept", and, in one
// release, a run's file), or a run's changes appended one by one to a file named by the run's
// mark. They are only read now, once each, by a start that finds them.
namespace KeptChangesFile {

// A file read is refused past this: far above what real use kept, a few thousand finished
// records with their pictures. A run whose file would have grown past it went on in a file of a
// new mark, so no change of a run's file ends past it either.
const qint64 kMaxBytes = 64 * 1024 * 1024;

// Where an earlier version kept the changes for the store at databaseFile.
QString pathFor(const QString &databaseFile);
// Where the run of changes marked mark waits.
QString pathFor(const QString &databaseFile, const QByteArray &mark);
// The lock a copy of the program keeping changes in the file at path holds while it does.
QString lockPathFor(const QString &path);
// The files of kept changes beside the store at databaseFile: an earlier version's first, then
// each run's, oldest first.
QStringList filesFor(const QString &databaseFile);
// The mark a run's file is named by; empty for the file of an earlier version.
QByteArray markOf(const QString &path);
// The files of filesFor() in the order their changes are to be taken when they are taken one
// file at a time: those that kept no order first, then each run's by its first change, but
// after the files of the runs whose records its changes name, where no two files name each
// other's. Only the head of each change is read; a file that cannot be read so comes last.
QStringList takingOrder(const QString &databaseFile);

enum class Loaded {
    Nothing, // no file
    Read,
    // Too large, damaged, holding what the program never writes, a run's file holding another
    // run, or another's or open to others' writes: nothing of it is taken.
    Refused,
    // Could not be opened or read this time (no descriptor, memory or working disk): left as
    // it is, for a later start.
    NotNow,
};
// The runs of changes in the file at path, of either form. A run's file whose last change was
// cut short, as its writer's end in the middle of writing it leaves it, is Read with the changes
// before that one. digest, when given, is told the SHA-256 of the bytes read, which names the
// file whenever it is found again.
Loaded load(const QString &path, QList<DatabaseChangeRun> *runs, QByteArray *digest = nullptr);

} // namespace KeptChangesFile
