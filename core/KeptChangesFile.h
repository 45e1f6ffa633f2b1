#pragma once

#include "core/DatabaseChange.h"

#include <QList>
#include <QString>
#include <QStringList>

// The files beside the store's that hold the changes kept while another process holds the
// store, so that the program's end, by a signal or a crash included, takes none of them: each
// is written down as it is kept, appended to its run's file, and the next start makes them.
//
// Each run of changes has a file of its own, named by the run's mark, which only the copy of the
// program that keeps it writes; a lock beside it tells the copies still running from those that
// ended, whose files a later start takes over. Earlier versions kept every change in one file,
// and the last one rewrote a run's file whole for every change; both are still read.
namespace KeptChangesFile {

// A file read is refused past this: far above what real use keeps, a few thousand finished
// records with their pictures. A run whose file would grow past it goes on in a file of a new
// mark, so that nothing the program keeps is ever refused.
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

// Replaces the file at path with runs, owner-only, in the whole-file form of earlier versions;
// an empty list removes it.
bool save(const QString &path, const QList<DatabaseChangeRun> &runs);

// A change as it is appended to its run's file, and the file's start before the first one.
QByteArray record(const DatabaseChange &change);
QByteArray header(const QByteArray &mark);

// The file of the run this copy keeps, written only at its end: a change is appended whole or,
// when the file cannot take it, the file is cut back to the changes before.
class Writer
{
public:
    Writer() = default;
    ~Writer() { close(); }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Starts the file at path afresh, owner-only, for the run marked mark.
    bool open(const QString &path, const QByteArray &mark);
    bool isOpen() const { return m_fd >= 0; }
    // Appends records (whole ones, one after another); false, with why, when they could not
    // all be written, and then none of them is in the file.
    bool append(const QByteArray &records, QString *why);
    qint64 size() const { return m_size; }
    QString path() const { return m_path; }
    void close();

private:
    QString m_path;
    QByteArray m_header;
    int m_fd = -1;
    qint64 m_size = 0;
};

// When the first change after the first skip ones in the appended file at path was kept; false
// when there is none or the file is of another form. Only the changes' lengths and times are
// read: this is for files other copies are writing.
bool firstOrderAfter(const QString &path, int skip, qint64 *order);

enum class Loaded {
    Nothing, // no file
    Read,
    // Too large, damaged, holding what the program never writes, a run's file holding another
    // run, or another's or open to others' writes: nothing of it is taken.
    Refused,
};
// The runs of changes in the file at path, of either form. A run's file whose last change was
// cut short, as its writer's end in the middle of writing it leaves it, is Read with the changes
// before that one.
Loaded load(const QString &path, QList<DatabaseChangeRun> *runs);

} // namespace KeptChangesFile
