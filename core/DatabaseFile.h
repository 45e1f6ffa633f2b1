#pragma once

#include <QString>

class QSqlError;

// What the store's file is before the store opens it, and how SQLite's errors tell a file that
// is bad from one that only could not be used this time.
namespace DatabaseFile {

enum class Check {
    Usable,
    Unusable, // not a database, or damaged: to be set aside
    Busy, // held by another process longer than the check waits; not known to be bad
};

// Reads the file on a connection of its own, waiting up to busyWaitMs for another's lock.
Check check(const QString &filePath, int busyWaitMs);

// Another connection holds a lock that the statement needed.
bool isBusy(const QSqlError &error);

// The file or the system failed the statement, through no fault of its own: the file system is
// full, the file may not grow, cannot be written or opened, or an I/O error, a damaged page or
// too little memory stopped it. The same statement may go in later. Unlike a statement refused
// for what it binds (a constraint, a type, a size), or one the file's tables do not fit.
bool isStoreFailure(const QSqlError &error);

// The failure says nothing of what the file holds: a moment without a descriptor, room or
// memory, an I/O error, a file that could not be opened or written this time. Unlike a damaged
// page, a file that is no database, or a value too large.
bool isPassingFailure(const QSqlError &error);

} // namespace DatabaseFile
