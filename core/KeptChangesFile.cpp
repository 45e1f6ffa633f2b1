#include "core/KeptChangesFile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const quint32 kMagic = 0x4c4b4348; // "LKCH"
// Every run in one whole file, rewritten for each change.
const quint32 kWholeFormat = 1;
// One run, its changes appended one by one, each with its length in front.
const quint32 kAppendedFormat = 2;
// The length of a run's mark: a UUID's text.
const int kMarkLength = 36;

// The name of a value a statement binds as one text for every change that binds it: a file of
// many small changes would otherwise hold a copy of each name for each change, as much as the
// changes' own values.
QString sharedName(const QString &name)
{
    static const QStringList names = [] {
        QStringList all;
        static const QRegularExpression parameter(QStringLiteral(":[a-z_]+"));
        for (int kind = DatabaseChange::AddHistory; kind <= DatabaseChange::SetConfig; ++kind) {
            const QString statement = DatabaseChange::statement(DatabaseChange::Kind(kind));
            for (auto it = parameter.globalMatch(statement); it.hasNext();) {
                const QString found = it.next().captured();
                if (!all.contains(found))
                    all << found;
            }
        }
        return all;
    }();
    for (const QString &known : names) {
        if (known == name)
            return known;
    }
    return name;
}

// The forms QDataStream writes at version Qt_5_15, read by hand: every count and length is
// weighed against the bytes left before anything is made of it, and of the values a QVariant
// can hold only the few the program binds are taken. A file, however it was made, so never has
// more allocated for it than it holds, nor a form read that could take the process down.
class Bytes
{
public:
    Bytes(const QByteArray &file, qint64 from, qint64 to, QString *why)
        : m_file(file)
        , m_at(from)
        , m_end(to)
        , m_why(why)
    {
    }

    qint64 left() const { return m_end - m_at; }
    qint64 at() const { return m_at; }
    bool atEnd() const { return m_at == m_end; }

    // False, and why (the first fault found, where it was found) when none was told yet.
    bool fail(const QString &fault)
    {
        if (m_why->isEmpty())
            *m_why = QStringLiteral("at byte %1: %2").arg(m_at).arg(fault);
        return false;
    }

    // False, and why when none was told yet, as it is: what a change holds, not where.
    bool refuse(const QString &fault)
    {
        if (m_why->isEmpty())
            *m_why = fault;
        return false;
    }

    // The next length bytes, no more than are left, as bytes of their own.
    Bytes take(qint64 length)
    {
        Q_ASSERT(length <= left());
        const Bytes part(m_file, m_at, m_at + length, m_why);
        m_at += length;
        return part;
    }

    template <typename T> bool number(T *value)
    {
        if (left() < qint64(sizeof(T)))
            return fail(QStringLiteral("the file ends inside a number"));
        *value = qFromBigEndian<T>(m_file.constData() + m_at);
        m_at += sizeof(T);
        return true;
    }

    // A QByteArray: its length, or all ones for a null one, then its bytes.
    bool bytes(QByteArray *value)
    {
        quint32 length = 0;
        if (!number(&length))
            return false;
        if (length == kNull) {
            *value = QByteArray();
            return true;
        }
        if (length > left())
            return fail(QStringLiteral("bytes of %1 where %2 are left").arg(length).arg(left()));
        *value = length == 0 ? QByteArray("") : m_file.mid(int(m_at), int(length));
        m_at += length;
        return true;
    }

    // A QString: its length in bytes, or all ones for a null one, then its UTF-16 big-endian.
    bool text(QString *value)
    {
        quint32 length = 0;
        if (!number(&length))
            return false;
        if (length == kNull) {
            *value = QString();
            return true;
        }
        if (length > left() || length % 2 != 0)
            return fail(
                QStringLiteral("a text of %1 bytes where %2 are left").arg(length).arg(left()));
        if (length == 0) {
            *value = QLatin1String("");
            return true;
        }
        QString read(int(length / 2), Qt::Uninitialized);
        const char *units = m_file.constData() + m_at;
        QChar *out = read.data();
        for (int i = 0; i < read.size(); ++i)
            out[i] = QChar(qFromBigEndian<quint16>(units + 2 * i));
        *value = read;
        m_at += length;
        return true;
    }

    // A QVariant: its type, whether it is null, then the value in its type's form. Only a text,
    // bytes and a 64-bit number are ever bound, none of them holding another value.
    bool value(QVariant *value)
    {
        quint32 type = 0;
        quint8 isNull = 0;
        if (!number(&type) || !number(&isNull))
            return false;
        if (isNull > 1)
            return fail(QStringLiteral("a value neither null nor not"));
        if (type == quint32(QMetaType::QString)) {
            QString read;
            if (!text(&read))
                return false;
            *value = read;
        } else if (type == quint32(QMetaType::QByteArray)) {
            QByteArray read;
            if (!bytes(&read))
                return false;
            *value = read;
        } else if (type == quint32(QMetaType::LongLong)) {
            if (isNull)
                return fail(QStringLiteral("a number told null"));
            qint64 read = 0;
            if (!number(&read))
                return false;
            *value = read;
        } else {
            return fail(
                QStringLiteral("a value of type %1, which the program never writes").arg(type));
        }
        // A null text or null bytes may be told null; a value that is something may not.
        if (isNull && !value->isNull())
            return fail(QStringLiteral("a value told null that is not"));
        return true;
    }

    // A QVariantMap: its count, then each key and value, the last key first.
    bool values(QVariantMap *values)
    {
        quint32 count = 0;
        if (!number(&count))
            return false;
        if (count > kMaxValues || count * kLeastValueBytes > quint64(left()))
            return fail(QStringLiteral("%1 values where a change binds at most %2 and %3 bytes "
                                       "are left")
                            .arg(count)
                            .arg(kMaxValues)
                            .arg(left()));
        values->clear();
        for (quint32 i = 0; i < count; ++i) {
            QString key;
            QVariant value;
            if (!text(&key) || !this->value(&value))
                return false;
            if (values->contains(key))
                return fail(QStringLiteral("%1 twice").arg(key.left(kMaxNamesShown)));
            values->insert(sharedName(key), value);
        }
        return true;
    }

    static const quint32 kNull = 0xffffffff;

private:
    // More than the statement that binds most, a new record's, binds.
    static const quint32 kMaxValues = 16;
    // A key's length, a value's type, its null flag and the least of its forms, a length.
    static const quint64 kLeastValueBytes = 4 + 4 + 1 + 4;
    static const int kMaxNamesShown = 80;

    QByteArray m_file;
    qint64 m_at;
    qint64 m_end;
    QString *m_why;
};

bool isWellFormed(const DatabaseChange &change, int number, int run, QString *why)
{
    QString fault;
    if (change.isWellFormed(&fault))
        return true;
    *why = QStringLiteral("change %1 of run %2: %3").arg(number).arg(run).arg(fault);
    return false;
}

// Every part read whole and well formed, and nothing after the last: else nothing is taken, and
// why tells what was not as the program writes it.
bool decodeWhole(Bytes &in, QList<DatabaseChangeRun> *runs)
{
    // A run's mark, of a byte at least, and its count of changes; a change's kind, record and
    // count of values.
    const quint64 leastRunBytes = 4 + 1 + 4;
    const quint64 leastChangeBytes = 4 + 4 + 4;
    quint32 runCount = 0;
    if (!in.number(&runCount))
        return false;
    if (runCount * leastRunBytes > quint64(in.left()))
        return in.fail(QStringLiteral("%1 runs in %2 bytes").arg(runCount).arg(in.left()));
    QList<DatabaseChangeRun> read;
    for (quint32 r = 0; r < runCount; ++r) {
        DatabaseChangeRun run;
        quint32 changeCount = 0;
        if (!in.bytes(&run.mark) || !in.number(&changeCount))
            return false;
        if (run.mark.isEmpty())
            return in.fail(QStringLiteral("run %1 has no mark").arg(r + 1));
        if (changeCount * leastChangeBytes > quint64(in.left()))
            return in.fail(
                QStringLiteral("%1 changes in %2 bytes").arg(changeCount).arg(in.left()));
        for (quint32 c = 0; c < changeCount; ++c) {
            qint32 kind = 0;
            qint32 id = 0;
            DatabaseChange change;
            if (!in.number(&kind) || !in.number(&id) || !in.values(&change.values))
                return false;
            change.kind = DatabaseChange::Kind(kind);
            change.id = id;
            QString why;
            if (!isWellFormed(change, int(c + 1), int(r + 1), &why))
                return in.refuse(why);
            run.changes.append(change);
        }
        read.append(run);
    }
    if (!in.atEnd())
        return in.fail(QStringLiteral("%1 bytes after the last change").arg(in.left()));
    *runs = read;
    return true;
}

// The run's mark, then its changes, each with its length in front. A change cut short at the
// very end is one its writer was ended in the middle of: it was never kept whole, and the changes
// before it are taken. Any other fault, a length no writer writes included, refuses the file
// whole.
bool decodeAppended(Bytes &in, QList<DatabaseChangeRun> *runs, bool *torn)
{
    // A change's time, kind, record, run and count of values.
    const quint32 leastChangeBytes = 8 + 4 + 4 + 4 + 4;
    DatabaseChangeRun run;
    if (!in.bytes(&run.mark))
        return false;
    if (run.mark.size() != kMarkLength)
        return in.fail(QStringLiteral("a run's mark of %1 bytes").arg(run.mark.size()));
    qint64 lastOrder = 0;
    while (!in.atEnd()) {
        quint32 length = 0;
        if (in.left() < qint64(sizeof(length))) {
            *torn = true;
            break;
        }
        in.number(&length);
        // Its writer starts another file before one would grow past what is read.
        if (length < leastChangeBytes || in.at() + qint64(length) > KeptChangesFile::kMaxBytes)
            return in.fail(
                QStringLiteral("a change of %1 bytes, which no writer writes").arg(length));
        if (length > in.left()) {
            *torn = true;
            break;
        }
        Bytes part = in.take(length);
        DatabaseChange change;
        qint32 kind = 0;
        qint32 id = 0;
        if (!part.number(&change.order) || !part.number(&kind) || !part.number(&id)
            || !part.bytes(&change.run) || !part.values(&change.values))
            return false;
        if (!part.atEnd())
            return part.fail(QStringLiteral("%1 bytes after a change's values").arg(part.left()));
        change.kind = DatabaseChange::Kind(kind);
        change.id = id;
        // Its writer keeps them in the order it kept them; a record naming a run names one.
        if (change.order < lastOrder)
            return part.fail(QStringLiteral("a change kept before the one in front of it"));
        if (!change.run.isEmpty() && change.run.size() != kMarkLength)
            return part.fail(QStringLiteral("a run's mark of %1 bytes").arg(change.run.size()));
        lastOrder = change.order;
        QString why;
        if (!isWellFormed(change, run.changes.size() + 1, 1, &why))
            return part.refuse(why);
        run.changes.append(change);
    }
    runs->append(run);
    return true;
}

// A run's file starts its header and first change in one write: its writer ended before that
// write or in the middle of its header leaves part of the header of the run the file is named
// by, or nothing, and no change.
bool isHeaderCutShort(const QByteArray &bytes, const QByteArray &mark)
{
    QByteArray header(12, '\0');
    qToBigEndian(kMagic, header.data());
    qToBigEndian(kAppendedFormat, header.data() + 4);
    qToBigEndian(quint32(mark.size()), header.data() + 8);
    header += mark;
    return !mark.isEmpty() && bytes.size() < header.size() && header.startsWith(bytes);
}

bool decode(const QByteArray &bytes, const QByteArray &mark, QList<DatabaseChangeRun> *runs,
    QString *why, bool *torn)
{
    if (isHeaderCutShort(bytes, mark)) {
        runs->append(DatabaseChangeRun { mark, {} });
        *torn = true;
        return true;
    }
    Bytes in(bytes, 0, bytes.size(), why);
    quint32 magic = 0;
    quint32 format = 0;
    if (!in.number(&magic) || !in.number(&format))
        return false;
    if (magic != kMagic)
        return in.fail(QStringLiteral("not a file of kept changes"));
    if (format == kWholeFormat)
        return decodeWhole(in, runs);
    if (format == kAppendedFormat)
        return decodeAppended(in, runs, torn);
    return in.fail(QStringLiteral("a file of form %1, which the program never writes").arg(format));
}

// A failure to open or read that says nothing of the file itself.
bool isPassing(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == EIO || error == EINTR
        || error == EAGAIN;
}

// Opened once and judged by what was opened, so nothing can be put in its place between the
// check and the read; a link is refused, not followed, and a pipe does not block. -1, errno
// telling why, when it cannot be.
int openKept(const QString &path, struct stat *info)
{
    const int fd = ::open(
        QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, info) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// The file's bytes as they are now, read to its end or up to size.
bool readAll(int fd, qint64 size, QByteArray *bytes)
{
    bytes->resize(int(size));
    qint64 read = 0;
    while (read < size) {
        const ssize_t got = ::read(fd, bytes->data() + read, size_t(size - read));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        read += got;
    }
    bytes->resize(int(read));
    return true;
}

// Of a file of kept changes, what the order its changes are taken in goes by.
struct Outline
{
    QString path;
    QByteArray mark; // of the run whose file it is, if it is one
    qint64 first = std::numeric_limits<qint64>::max(); // the order of its first change
    QSet<QByteArray> named; // the other runs whose records its changes name
};

// Read from the heads of its changes only, every length and count weighed as decode() weighs
// them; what is not read so is left for load() to refuse, with the file last.
Outline outlineOf(const QString &path)
{
    Outline outline;
    outline.path = path;
    outline.mark = KeptChangesFile::markOf(path);
    struct stat info
    {
    };
    const int fd = openKept(path, &info);
    if (fd < 0)
        return outline;
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    QByteArray bytes;
    try {
        if (!S_ISREG(info.st_mode) || info.st_size > KeptChangesFile::kMaxBytes
            || !readAll(fd, info.st_size, &bytes))
            return outline;
    } catch (const std::bad_alloc &) {
        return outline;
    }
    QString ignored;
    Bytes in(bytes, 0, bytes.size(), &ignored);
    quint32 magic = 0;
    quint32 format = 0;
    QByteArray mark;
    if (!in.number(&magic) || !in.number(&format) || magic != kMagic)
        return outline;
    // Its form kept no order: its changes were all kept before those of any run's appended file.
    if (format == kWholeFormat) {
        outline.first = 0;
        return outline;
    }
    if (format != kAppendedFormat || !in.bytes(&mark))
        return outline;
    quint32 length = 0;
    while (in.number(&length) && length <= in.left()) {
        Bytes part = in.take(length);
        qint64 order = 0;
        qint32 kind = 0;
        qint32 id = 0;
        QByteArray run;
        if (!part.number(&order) || !part.number(&kind) || !part.number(&id) || !part.bytes(&run))
            break;
        outline.first = qMin(outline.first, order);
        if (!run.isEmpty() && run != mark)
            outline.named.insert(run);
    }
    // A run that kept no change waits for nothing and holds nothing to wait for.
    if (outline.first == std::numeric_limits<qint64>::max() && in.atEnd())
        outline.first = 0;
    return outline;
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

QStringList takingOrder(const QString &databaseFile)
{
    QList<Outline> waiting;
    QHash<QByteArray, int> waitingRuns;
    for (const QString &path : filesFor(databaseFile)) {
        waiting.append(outlineOf(path));
        if (!waiting.last().mark.isEmpty())
            ++waitingRuns[waiting.last().mark];
    }
    std::stable_sort(waiting.begin(), waiting.end(),
        [](const Outline &a, const Outline &b) { return a.first < b.first; });
    const auto waitsForAnother = [&waitingRuns](const Outline &outline) {
        for (const QByteArray &run : outline.named) {
            if (waitingRuns.value(run) > 0)
                return true;
        }
        return false;
    };
    QStringList order;
    while (!waiting.isEmpty()) {
        // Files that name each other's records: the earliest goes first, and the changes of the
        // later one's run it names find no record.
        int next = 0;
        for (int i = 0; i < waiting.size(); ++i) {
            if (!waitsForAnother(waiting.at(i))) {
                next = i;
                break;
            }
        }
        const Outline taken = waiting.takeAt(next);
        if (!taken.mark.isEmpty())
            --waitingRuns[taken.mark];
        order << taken.path;
    }
    return order;
}

Loaded load(const QString &path, QList<DatabaseChangeRun> *runs, QByteArray *digest)
{
    runs->clear();
    struct stat info
    {
    };
    const int fd = openKept(path, &info);
    if (fd < 0) {
        if (errno == ENOENT)
            return Loaded::Nothing;
        if (isPassing(errno)) {
            qWarning() << "Database: cannot open the kept changes in" << path
                       << "now:" << std::strerror(errno) << "; they are taken at a later start";
            return Loaded::NotNow;
        }
        qWarning() << "Database: refusing the kept changes in" << path
                   << "as they cannot be opened as a file of their own:" << std::strerror(errno);
        return Loaded::Refused;
    }
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    if (!S_ISREG(info.st_mode) || info.st_size > kMaxBytes) {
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
    const QByteArray mark = markOf(path);
    QString why;
    bool torn = false;
    bool decoded = false;
    // Nothing is allocated past what the file holds; should even that fail, the file is refused
    // rather than the program ended.
    try {
        QByteArray bytes;
        if (!readAll(fd, info.st_size, &bytes)) {
            const int error = errno;
            qWarning() << "Database: cannot read the kept changes in" << path
                       << std::strerror(error);
            return isPassing(error) ? Loaded::NotNow : Loaded::Refused;
        }
        decoded = decode(bytes, mark, runs, &why, &torn);
        if (decoded && digest)
            *digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    } catch (const std::bad_alloc &) {
        why = QStringLiteral("there is not the memory to read them");
    }
    if (!decoded) {
        runs->clear();
        qWarning().noquote() << "Database: refusing the kept changes in" << path
                             << "as damaged; none of them is made." << why;
        return Loaded::Refused;
    }
    // A run's file holds only the run it is named by: a later start takes it as that run's.
    if (!mark.isEmpty() && (runs->size() != 1 || runs->first().mark != mark)) {
        runs->clear();
        qWarning() << "Database: refusing the kept changes in" << path
                   << "as not of the run it is named by";
        return Loaded::Refused;
    }
    if (torn)
        qWarning() << "Database: the last of the kept changes in" << path
                   << "was cut short as its writer ended; the" << runs->first().changes.size()
                   << "before it are made";
    return Loaded::Read;
}

} // namespace KeptChangesFile
