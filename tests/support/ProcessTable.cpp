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

QList<qint64> ProcessTable::ownChildren()
{
    return childrenOf(QCoreApplication::applicationPid());
}

} // namespace testsupport
