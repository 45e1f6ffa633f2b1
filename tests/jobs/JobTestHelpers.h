#pragma once

#include "jobs/AbstractJob.h"
#include "jobs/PostJobAction.h"

#include <QFile>
#include <QStringList>

// Records into a shared list when it runs, so tests can see the order of actions and signals.
class RecordingAction : public PostJobAction
{
public:
    RecordingAction(QStringList *events, const QString &name)
        : m_events(events)
        , m_name(name)
    {
    }
    void run() override { m_events->append(m_name); }

private:
    QStringList *m_events;
    QString m_name;
};

// The niceness of a running process, from /proc (field 19 of its stat line).
inline int nicenessOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -100;
    const QByteArray stat = f.readAll();
    // The command name in brackets may hold blanks; fields count from after its ")".
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.value(16).toInt();
}
