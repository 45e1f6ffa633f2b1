#pragma once

#include <QDateTime>
#include <QFileInfo>

namespace platform {

// Crash reporting for the fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT).
//
// The handler runs on an alternate stack, so a stack overflow on the installing thread is
// reported too. It only uses async-signal-safe calls and fixed buffers: it writes a text
// report (signal, backtrace, memory map) to
//     <dump folder>/<name>_<version>_<yyyyMMdd>_<hhmmss>.dmp
// and prints a message naming that path to stderr, then restores the default action and raises
// the signal again so the process ends as it would have.
//
// dumpFolder is where the dumps go, fixed for the rest of the process; it is created with mode
// 0700 at a crash when missing (its parent must exist). No dump is written into one that is
// not the user's own or that others may write to, and a dump file is always new (created
// exclusively, a counter added to a name already taken). A folder whose path is too long for
// the handler's buffers gets no dumps.
void installFatalSignalHandler(const QString &dumpFolder);

// The folder given at installation, without a final "/"; empty before installation.
QString fatalSignalDumpFolder();

// The name and version parts of the dump file name. Copied into fixed buffers (longer texts
// are cut), because the handler may not touch Qt's heap objects. Call before any other thread
// starts.
void setFatalSignalDumpNameParts(const QByteArray &name, const QByteArray &version);

// When a file came into being. Linux file systems do not reliably keep a creation time and it
// cannot be set, so the last modification stands in: a file still being written is never
// counted as old. Invalid when unknown.
QDateTime fileCreationTime(const QFileInfo &info);

} // namespace platform
