#include "ProcessTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace testsupport {

QList<qint64> ProcessTable::childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isNumber = false;
        const qint64 candidate = entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        const QByteArray line = stat.readAll();
        // The command name in brackets may hold blanks; fields count from after its ")": the
        // state, then the parent's id.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1).toLongLong() == pid)
            children.append(candidate);
    }
    return children;
}

bool ProcessTable::isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const char state = line.mid(line.lastIndexOf(')') + 2, 1).at(0);
    // A zombie or a dead process waits only for its parent to read its status.
    return state != 'Z' && state != 'X' && state != 'x';
}

QByteArray ProcessTable::commandName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QByteArray();
    return comm.readAll().trimmed();
}

QMap<qint64, QByteArray> ProcessTable::ownThreads()
{
    QMap<qint64, QByteArray> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        // A thread that ended meanwhile is gone.
        if (comm.open(QIODevice::ReadOnly))
            threads.insert(task.toLongLong(), comm.readAll().trimmed());
    }
    return threads;
}

QList<qint64> ProcessTable::ownChildren()
{
    return childrenOf(QCoreApplication::applicationPid());
}

} // namespace testsupport
