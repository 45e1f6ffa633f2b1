#include "core/KeptChangesFile.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const quint32 kMagic = 0x4c4b4348; // "LKCH"
const quint32 kFormat = 1;
const QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

QByteArray encode(const QList<DatabaseChangeRun> &runs)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kFormat << quint32(runs.size());
    for (const DatabaseChangeRun &run : runs) {
        out << run.mark << quint32(run.changes.size());
        for (const DatabaseChange &change : run.changes)
            out << qint32(change.kind) << qint32(change.id) << change.values;
    }
    return bytes;
}

// Every part read whole and well formed, and nothing after the last: else nothing is taken, and
// why may tell which change was not one the program makes.
bool decode(const QByteArray &bytes, QList<DatabaseChangeRun> *runs, QString *why)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint32 format = 0;
    quint32 runCount = 0;
    in >> magic >> format >> runCount;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat)
        return false;
    QList<DatabaseChangeRun> read;
    for (quint32 r = 0; r < runCount && in.status() == QDataStream::Ok; ++r) {
        DatabaseChangeRun run;
        quint32 changeCount = 0;
        in >> run.mark >> changeCount;
        if (run.mark.isEmpty())
            return false;
        for (quint32 c = 0; c < changeCount && in.status() == QDataStream::Ok; ++c) {
            qint32 kind = 0;
            qint32 id = 0;
            DatabaseChange change;
            in >> kind >> id >> change.values;
            change.kind = DatabaseChange::Kind(kind);
            change.id = id;
            if (in.status() != QDataStream::Ok)
                return false;
            QString fault;
            if (!change.isWellFormed(&fault)) {
                *why = QStringLiteral("change %1 of run %2: %3").arg(c + 1).arg(r + 1).arg(fault);
                return false;
            }
            run.changes.append(change);
        }
        read.append(run);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    *runs = read;
    return true;
}

} // namespace

namespace KeptChangesFile {

QString pathFor(const QString &databaseFile)
{
    return databaseFile + QStringLiteral(".kept");
}

QString pathFor(const QString &databaseFile, const QByteArray &mark)
{
    return pathFor(databaseFile) + QLatin1Char('-') + QString::fromLatin1(mark);
}

QString lockPathFor(const QString &path)
{
    return path + QStringLiteral(".lock");
}

QByteArray markOf(const QString &path)
{
    static const QRegularExpression named(
        QStringLiteral("\\.kept-([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})$"));
    const QRegularExpressionMatch match = named.match(QFileInfo(path).fileName());
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

QStringList filesFor(const QString &databaseFile)
{
    QStringList files;
    const QString earlier = pathFor(databaseFile);
    if (QFileInfo::exists(earlier) || QFileInfo(earlier).isSymLink())
        files << earlier;
    const QFileInfo store(databaseFile);
    QFileInfoList runs;
    const QFileInfoList candidates
        = store.dir().entryInfoList({ store.fileName() + QStringLiteral(".kept-*") },
            QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QFileInfo &info : candidates) {
        // Locks and files set aside have longer names, which the pattern leaves out.
        const QByteArray mark = markOf(info.filePath());
        if (!mark.isEmpty() && info.fileName() == QFileInfo(pathFor(databaseFile, mark)).fileName())
            runs << info;
    }
    std::sort(runs.begin(), runs.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo &info : qAsConst(runs))
        files << info.filePath();
    return files;
}

bool save(const QString &path, const QList<DatabaseChangeRun> &runs)
{
    if (runs.isEmpty())
        return !QFileInfo::exists(path) || QFile::remove(path);
    const QByteArray bytes = encode(runs);
    if (bytes.size() > kMaxBytes) {
        qWarning() << "Database: the kept changes would take" << bytes.size() << "bytes, more than"
                   << kMaxBytes << "; not writing them to" << path;
        return false;
    }
    // Written beside the file and put in its place whole: a file cut short by the end of the
    // process would lose every change in it, not only the last. A link in its place goes, not
    // what it points to.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Database: cannot write the kept changes to" << path << file.errorString();
        return false;
    }
    return true;
}

Loaded load(const QString &path, QList<DatabaseChangeRun> *runs)
{
    runs->clear();
    // Opened once and judged by what was opened, so nothing can be put in its place between
    // the check and the read; a link is refused, not followed, and a pipe does not block.
    const int fd = ::open(
        QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Loaded::Nothing;
        qWarning() << "Database: refusing the kept changes in" << path
                   << "as they cannot be opened as a file of their own:" << std::strerror(errno);
        return Loaded::Refused;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        qWarning() << "Database: cannot read the kept changes in" << path << file.errorString();
        return Loaded::Refused;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxBytes) {
        qWarning() << "Database: refusing the kept changes in" << path << "as larger than"
                   << kMaxBytes << "bytes or no file:" << qint64(info.st_size) << "bytes";
        return Loaded::Refused;
    }
    // Changes that someone else could have written are not this user's to make.
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        qWarning().noquote() << "Database: refusing the kept changes in" << path
                             << "as not this user's alone: owner" << info.st_uid << "mode"
                             << QString::number(info.st_mode & 07777, 8);
        return Loaded::Refused;
    }
    const QByteArray bytes = file.read(kMaxBytes + 1);
    QString why;
    if (bytes.size() > kMaxBytes || !decode(bytes, runs, &why)) {
        qWarning().noquote() << "Database: refusing the kept changes in" << path
                             << "as damaged; none of them is made." << why;
        return Loaded::Refused;
    }
    return Loaded::Read;
}

} // namespace KeptChangesFile
