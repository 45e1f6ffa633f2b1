#pragma once

#include <QString>
#include <QStringList>

// What SQLite may open beside a database file, and the one rule by which the program lets it:
// a regular file of the user's own that no other account can write. A FIFO would have SQLite's
// open wait for a writer for ever, a link would have it read or create whatever the link names,
// a device or a folder is nobody's journal.
namespace SqliteFileGuard {

// Makes every SQLite connection of the process refuse to open what is no regular file, at
// every open SQLite makes of a file (the database, its journals), not only at the start: the
// statement then fails with SQLITE_CANTOPEN rather than hang. Safe to call more than once.
void install();

enum class Verdict {
    Absent,
    Fine,
    Unusable, // no regular file of the user's own: never to be opened
    Unknown, // could not be looked at now (an I/O error, say): not known to be bad
};

// Which files beside a database are its own: one the program keeps only in rollback-journal
// mode never has a write-ahead log or its index, and SQLite would take one lying there as its.
enum class Companions { Any, JournalOnly };

struct Place
{
    // Of the database file itself.
    Verdict verdict = Verdict::Unknown;
    // What SQLite opens: the file a link names, else the file itself. SQLite follows a link
    // to its end and keeps the journal, log and index beside that file.
    QString file;
    // What is wrong with the database file, or why that cannot be known now.
    QString why;
    // The files beside it that ought to have been moved aside and could not be: SQLite cannot
    // open the database while they lie there.
    QStringList stuck;
};

// The one rule for what lies at databaseFile and beside it, applied before SQLite opens any
// of it. The database file is a regular file of the user's own, or a link to one; anything
// else is Unusable. A file of the user's own that others may write is made the user's alone,
// one the user may not write is made writable to its owner (SQLite can neither play a journal
// back into a file it can only read nor keep rows in it). A file beside it that is no regular
// file of the user's own, or none of its companions, is moved aside alone and said; the
// database is then to be judged by what it holds.
Place prepare(const QString &databaseFile, Companions companions);

// Moves databaseFile and whatever lies beside place (where SQLite keeps its companions) aside
// together, since they belong together. The name databaseFile has now, empty when it could not
// be moved.
QString setAside(const QString &databaseFile, const QString &place);

// For tests: every open SQLite makes of path fails with the SQLite result code, as when the
// system has no descriptor, memory or working disk for it; an empty path ends that.
void failOpensOf(const QString &path, int code);
// For tests: how many times a connection of the process has slept waiting for a lock that
// another connection held.
int waitsForLocks();
// For tests: how long, in microseconds, those waits asked to sleep in all.
qint64 sleptForLocksUs();

} // namespace SqliteFileGuard
