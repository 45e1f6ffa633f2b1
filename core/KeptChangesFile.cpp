#include "core/KeptChangesFile.h"

#include "platform/FileEntry.h"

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
// Every run in one whole file, rewritten for each change.
const quint32 kWholeFormat = 1;
// One run, its changes appended one by one, each with its length in front.
const quint32 kAppendedFormat = 2;
const QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
// The length of a run's mark: a UUID's text.
const int kMarkLength = 36;

QByteArray encode(const QList<DatabaseChangeRun> &runs)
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

bool isWellFormed(const DatabaseChange &change, int number, int run, QString *why)
{
    QString fault;
    if (change.isWellFormed(&fault))
        return true;
    *why = QStringLiteral("change %1 of run %2: %3").arg(number).arg(run).arg(fault);
    return false;
}

// Every part read whole and well formed, and nothing after the last: else nothing is taken, and
// why may tell which change was not one the program makes.
bool decodeWhole(QDataStream &in, QList<DatabaseChangeRun> *runs, QString *why)
{
    quint32 runCount = 0;
    in >> runCount;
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
            if (!isWellFormed(change, int(c + 1), int(r + 1), why))
                return false;
            run.changes.append(change);
        }
        read.append(run);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    *runs = read;
    return true;
}

// The run's mark, then its changes. A change cut short at the very end is one its writer was
// ended in the middle of: it was never kept whole, and the changes before it are taken. Any
// other fault refuses the file whole.
bool decodeAppended(
    const QByteArray &bytes, int at, QList<DatabaseChangeRun> *runs, QString *why, bool *torn)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    in.skipRawData(at);
    DatabaseChangeRun run;
    in >> run.mark;
    if (in.status() != QDataStream::Ok || run.mark.size() != kMarkLength)
        return false;
    qint64 lastOrder = 0;
    while (!in.atEnd()) {
        quint32 length = 0;
        in >> length;
        const qint64 left = bytes.size() - in.device()->pos();
        if (in.status() != QDataStream::Ok || length > left) {
            *torn = true;
            break;
        }
        const QByteArray body = bytes.mid(int(in.device()->pos()), int(length));
        in.skipRawData(int(length));
        QDataStream part(body);
        part.setVersion(kStreamVersion);
        DatabaseChange change;
        qint32 kind = 0;
        qint32 id = 0;
        part >> change.order >> kind >> id >> change.run >> change.values;
        change.kind = DatabaseChange::Kind(kind);
        change.id = id;
        if (part.status() != QDataStream::Ok || !part.atEnd())
            return false;
        // Its writer keeps them in the order it kept them; a record naming a run names one.
        if (change.order < lastOrder || (!change.run.isEmpty() && change.run.size() != kMarkLength))
            return false;
        lastOrder = change.order;
        if (!isWellFormed(change, run.changes.size() + 1, 1, why))
            return false;
        run.changes.append(change);
    }
    runs->append(run);
    return true;
}

bool decode(const QByteArray &bytes, QList<DatabaseChangeRun> *runs, QString *why, bool *torn)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint32 format = 0;
    in >> magic >> format;
    if (in.status() != QDataStream::Ok || magic != kMagic)
        return false;
    if (format == kWholeFormat)
        return decodeWhole(in, runs, why);
    if (format == kAppendedFormat)
        return decodeAppended(bytes, int(in.device()->pos()), runs, why, torn);
    return false;
}

bool writeAt(int fd, const QByteArray &bytes, qint64 offset, QString *why)
{
    int error = 0;
    if (platform::writeWholeAt(fd, bytes.constData(), bytes.size(), offset, &error))
        return true;
    *why = QString::fromLocal8Bit(std::strerror(error));
    return false;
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

bool firstOrderAfter(const QString &path, int skip, qint64 *order)
{
    const int fd = ::open(
        QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint32 format = 0;
    QByteArray mark;
    in >> magic >> format >> mark;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kAppendedFormat)
        return false;
    for (int i = 0;; ++i) {
        quint32 length = 0;
        in >> length;
        if (in.status() != QDataStream::Ok || length < sizeof(qint64))
            return false;
        const qint64 start = file.pos();
        if (i == skip) {
            in >> *order;
            return in.status() == QDataStream::Ok;
        }
        if (!file.seek(start + length) || file.pos() >= file.size())
            return false;
    }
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
    bool torn = false;
    if (bytes.size() > kMaxBytes || !decode(bytes, runs, &why, &torn)) {
        runs->clear();
        qWarning().noquote() << "Database: refusing the kept changes in" << path
                             << "as damaged; none of them is made." << why;
        return Loaded::Refused;
    }
    if (torn)
        qWarning() << "Database: the last of the kept changes in" << path
                   << "was cut short as its writer ended; the" << runs->first().changes.size()
                   << "before it are made";
    return Loaded::Read;
}

QByteArray header(const QByteArray &mark)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kAppendedFormat << mark;
    return bytes;
}

QByteArray record(const DatabaseChange &change)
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

bool Writer::open(const QString &path, const QByteArray &mark)
{
    close();
    m_path = path;
    m_header = header(mark);
    m_size = 0;
    // A link in its place goes, not what it points to.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    m_fd = ::open(QFile::encodeName(path).constData(),
        O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0 || ::fchmod(m_fd, 0600) != 0) {
        qWarning() << "Database: cannot write the kept changes to" << path << std::strerror(errno);
        close();
        return false;
    }
    return true;
}

bool Writer::append(const QByteArray &records, QString *why)
{
    if (m_fd < 0) {
        *why = QStringLiteral("the file could not be opened");
        return false;
    }
    // The header goes with the first change, so that a file of no changes is never half of one.
    const QByteArray bytes = m_size == 0 ? m_header + records : records;
    // On the disk before the change is called kept, as a whole file put in place was.
    if (writeAt(m_fd, bytes, m_size, why) && ::fdatasync(m_fd) == 0) {
        m_size += bytes.size();
        return true;
    }
    if (why->isEmpty())
        *why = QString::fromLocal8Bit(std::strerror(errno));
    // What went in of them would stand between the changes before and those after.
    if (::ftruncate(m_fd, m_size) != 0)
        qWarning() << "Database: cannot cut the kept changes in" << m_path
                   << "back after a failed write:" << std::strerror(errno);
    return false;
}

void Writer::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace KeptChangesFile
