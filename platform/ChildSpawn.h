#pragma once

#include "platform/ChildProcess.h"

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace platform {

// Starts a child without copying the program: the child borrows the program's memory until it
// runs the tool, and the starting thread waits that long. A fork would mark every page of a
// large program copy-on-write and hold every memory lock while it copies the page tables, so
// each thread of the program would stall on its next allocation or write; with tools started
// many times a second (probes of a long list of files), the window would stop answering.
//
// The child takes the priority, asks to be killed when the starting thread's program dies (as a
// ChildProcess does), has its standard input, output and error output on the given descriptors
// (input -1: the null device; output and error -1: the program's own), and SIGPIPE at its
// default, whatever the program does with it. Like a QProcess child, it keeps only
// the program's descriptors that are not marked close-on-exec.
struct ChildSpawn
{
    QString program; // a path, or a name looked up on PATH
    QStringList arguments;
    ProcessPriority priority = ProcessPriority::Normal;
    int inputFd = -1;
    int outputFd = -1;
    int errorFd = -1;

    // The child's id, or -1 with errorText set when it could not be started.
    pid_t start();
    QString errorText;
};

} // namespace platform
