/*
 * Keeps a one-line record of a started process and, in a later run, kills that process if the line
 * still describes it. remember() writes the process id, start time and executable; endStale()
 * reads them back, deletes the file and compares them with what /proc says now. Both take the
 * start time from startTime(), so the two numbers can be compared as they stand.
 */
#include "platform/CompanionRecord.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <signal.h>

namespace platform {

CompanionRecord::CompanionRecord(const QString &recordFile)
    : m_file(recordFile)
{
}

namespace {

// The fields of /proc/<pid>/stat after the process name, which is in parentheses and may hold
// blanks; empty when the process is gone.
QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    // The name may itself hold a ')', so only the last one ends it: "7 (a) b) S 1" gives "S" and
    // "1".
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

} // namespace

quint64 CompanionRecord::startTime(qint64 pid)
{
    const QList<QByteArray> fields = statFields(pid);
    // A process that has ended but is not yet collected by its parent counts as gone.
    if (fields.size() < 20 || fields.at(0) == "Z")
        return 0;
    // Field 22 of the file, the 20th after the name.
    return fields.at(19).toULongLong();
}

QString CompanionRecord::executable(qint64 pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

bool CompanionRecord::remember(qint64 pid, const QString &executable) const
{
    const quint64 started = startTime(pid);
    if (started == 0)
        return false;
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QFile file(m_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The exe link in /proc names the resolved file, and endStale() compares the strings exactly,
    // so links are resolved here.
    const QString canonical = QFileInfo(executable).canonicalFilePath();
    file.write(QStringLiteral("%1 %2 %3\n").arg(pid).arg(started).arg(canonical).toUtf8());
    return true;
}

bool CompanionRecord::endStale(int timeoutMs) const
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
    file.close();
    // Removed before any check, so a record is tried once, however that ends.
    QFile::remove(m_file);

    const int first = line.indexOf(QLatin1Char(' '));
    const int second = line.indexOf(QLatin1Char(' '), first + 1);
    if (first < 0 || second < 0)
        return false;
    bool pidOk = false;
    bool timeOk = false;
    const qint64 pid = line.left(first).toLongLong(&pidOk);
    const quint64 started = line.mid(first + 1, second - first - 1).toULongLong(&timeOk);
    // The path is all that follows the second blank, so it may hold blanks itself.
    const QString recordedExecutable = line.mid(second + 1);
    // For kill(), 0 and negative numbers mean groups of processes, and 1 is the init process.
    if (!pidOk || !timeOk || pid <= 1)
        return false;
    if (startTime(pid) != started || executable(pid) != recordedExecutable)
        return false;

    qDebug() << "companion: ending the copy left by an earlier run, process" << pid;
    if (::kill(pid_t(pid), SIGKILL) != 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    // If the id is given to a new process meanwhile, the start time differs and the wait ends too.
    while (startTime(pid) == started) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace platform
