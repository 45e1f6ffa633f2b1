#pragma once

#include <QString>
#include <QtGlobal>

// Crash dumps, the log folder and the removal of old files from both.

// Reports fatal signals with a dump file in the "dmp/" folder of the per-user application data
// folder, beside "logs/", whatever the current folder (see platform/FatalSignals.h for what
// the handler does and may do). The application name must be set first: it names that folder.
void installCrashHandler();
void setCrashDumpVersion(const QString &version);
void setCrashDumpName(const QString &name);
QString crashDumpVersion();
QString crashDumpName();
// The folder the dumps are written to, ending in "/"; known once the handler is installed. It
// is the only folder the start-up clean-up of dumps touches.
QString crashDumpDirectory();

// The per-user log folder, ending in "/logs/".
QString logDirectory();

// Deletes files older than 90 days from folder: files with the given suffix or none; in
// subfolders (at any depth) only files without a suffix. Folders stay, and symbolic links are
// neither followed nor removed. Returns false when the folder does not exist.
bool removeExpiredFiles(const QString &folder, const QString &suffix);

// Appends every Qt message to "<logDirectory><name>_<yyyy-MM-dd>.log". Not installed by default:
// diagnostics normally go to Qt's own output.
void installLogFileHandler(const QString &name);
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
