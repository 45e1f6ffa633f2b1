#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

namespace testsupport {

// Reads the system's process table, so tests can see which children a process still has:
// running or ended but not yet reaped (a zombie), both count.
class ProcessTable
{
public:
    static QList<qint64> childrenOf(qint64 pid);
    // Children of the test process itself.
    static QList<qint64> ownChildren();
    // True while the process runs: false once it has ended, reaped or not.
    static bool isRunning(qint64 pid);
    // The program name the system shows for a process ("" once it has gone).
    static QByteArray commandName(qint64 pid);
    // The threads of the test process itself, by id, each with the name the system shows for it.
    static QMap<qint64, QByteArray> ownThreads();
};

} // namespace testsupport
