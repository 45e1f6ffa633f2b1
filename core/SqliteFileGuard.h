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

// The files SQLite may open for databaseFile, the file itself first.
QStringList filesOf(const QString &databaseFile);

enum class Verdict {
    Absent,
    Fine,
    Unusable, // no regular file of the user's own: never to be opened
    Unknown, // could not be looked at now (an I/O error, say): not known to be bad
};
// Looks at path without following it. why is told what is wrong, or why it cannot be known.
// A file of the user's own that the user may not write is made writable to its owner first, as
// SQLite cannot play a journal back into, or keep rows in, a file it can only read.
Verdict look(const QString &path, QString *why);

// For tests: every open SQLite makes of path fails with the SQLite result code, as when the
// system has no descriptor, memory or working disk for it; an empty path ends that.
void failOpensOf(const QString &path, int code);
// For tests: how many times a connection of the process has slept waiting for a lock that
// another connection held.
int waitsForLocks();

} // namespace SqliteFileGuard
