#pragma once

#include "core/DatabaseChange.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QList>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The files in which earlier releases kept the changes made while another process held the
// store, written as those releases wrote them: one whole file of every run (format 1, the file
// "<store>.kept"), or one run's file of appended changes (format 2, "<store>.kept-<mark>").
namespace testsupport::legacykept {

const quint32 kMagic = 0x4c4b4348;
const quint32 kWholeFormat = 1;
const quint32 kAppendedFormat = 2;
const QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

inline QByteArray wholeFile(const QList<DatabaseChangeRun> &runs)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kWholeFormat << quint32(runs.size());
    for (const DatabaseChangeRun &run : runs) {
        out << run.mark << quint32(run.changes.size());
        for (const DatabaseChange &change : run.changes)
            out << qint32(change.kind) << qint32(change.id) << change.values;
    }
    return bytes;
}

inline QByteArray appendedHeader(const QByteArray &mark)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kAppendedFormat << mark;
    return bytes;
}

// One change as format 2 appends it: its length, then its body.
inline QByteArray appendedRecord(const DatabaseChange &change)
{
    QByteArray body;
    QDataStream part(&body, QIODevice::WriteOnly);
    part.setVersion(kStreamVersion);
    part << change.order << qint32(change.kind) << qint32(change.id) << change.run << change.values;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << quint32(body.size());
    return bytes + body;
}

inline QByteArray appendedFile(const QByteArray &mark, const QList<DatabaseChange> &changes)
{
    QByteArray bytes = appendedHeader(mark);
    for (const DatabaseChange &change : changes)
        bytes += appendedRecord(change);
    return bytes;
}

// Where format 1 kept the changes for the store at databaseFile, and where format 2 kept the
// run marked mark.
inline QString wholePath(const QString &databaseFile)
{
    return databaseFile + QStringLiteral(".kept");
}
inline QString runPath(const QString &databaseFile, const QByteArray &mark)
{
    return wholePath(databaseFile) + QLatin1Char('-') + QString::fromLatin1(mark);
}

// Writes bytes to path, owner-only, as the releases did.
inline bool write(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
        O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0;
    for (qint64 at = 0; ok && at < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        ok = wrote > 0;
        at += ok ? wrote : 0;
    }
    return ::close(fd) == 0 && ok;
}

} // namespace testsupport::legacykept
