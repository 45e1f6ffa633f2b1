#include "core/PendingChanges.h"

#include "core/DatabaseFile.h"
#include "core/EarlierChanges.h"
#include "core/FileUtils.h"
#include "core/ImageUtils.h"
#include "core/KeptChangesFile.h"
#include "core/SqliteFileGuard.h"
#include "platform/FileEntry.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far above what the program keeps in a long hold, a few thousand records with their pictures.
// A larger file is not checked page by page at the start, which would hold the start up: its
// rows are still each checked as they are made, and SQLite finds a damaged page as it reads it.
const qint64 kCheckedFileBytes = 512 * 1024 * 1024;
// The longest statement the file's own tables are made of, with room: a longer one in its
// schema is none of the program's, and SQLite is not to read it into memory to find that out.
const int kLongestStatement = 4096;
// Past this a key would soon reach the largest SQLite gives, where every keep fails as if the
// disk were full; the program's own keys never come near it.
const qint64 kLargestKey = qint64(1) << 53;
// Left free beside a trial copy of the file, for the store and the rows it takes.
const qint64 kTrialMargin = 4 * 1024 * 1024;
// How long a trial that failed for a moment waits before it is made again, at first and at most.
const qint64 kTrialBackOffMs = 1000;
const qint64 kLongestTrialBackOffMs = 60 * 1000;

// The tables as the program makes them: a file whose schema is anything else is none of its.
const char *const kSchemaStatements[] = {
    "CREATE TABLE changes (seq INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER NOT NULL, "
    "record_id INTEGER, record_key INTEGER, date TEXT, src_path TEXT, dest_path TEXT, "
    "convert_type TEXT, resolution TEXT, duration INTEGER, thumbnail BLOB, note TEXT, "
    "param TEXT, value TEXT)",
    // Which record of the store the add of a row became, for changes that name it by the row.
    "CREATE TABLE made_records (key INTEGER PRIMARY KEY, id INTEGER NOT NULL)",
    // The files of earlier releases whose changes are rows already, by name and content.
    "CREATE TABLE taken_files (name TEXT NOT NULL, digest BLOB NOT NULL, "
    "PRIMARY KEY (name, digest))",
};

// Each value of a change and the column it is kept in, in the order selectRows() reads them
// after its first four.
struct Column
{
    const char *parameter;
    const char *column;
    enum Type { Text, Integer, Blob } type;
};
const Column kColumns[] = {
    { ":date", "date", Column::Text },
    { ":src_path", "src_path", Column::Text },
    { ":dest_path", "dest_path", Column::Text },
    { ":convert_type", "convert_type", Column::Text },
    { ":resolution", "resolution", Column::Text },
    { ":duration", "duration", Column::Integer },
    { ":thumbnail", "thumbnail", Column::Blob },
    { ":note", "note", Column::Text },
    { ":key", "param", Column::Text },
    { ":value", "value", Column::Text },
};
const int kFirstValueColumn = 4;

// What each row of sqlite_master holds for the tables the program makes, as SQLite itself
// writes it down.
QSet<QString> expectedSchema()
{
    // Made again while it could not be made, for want of memory say: empty, every file would
    // look foreign.
    static QSet<QString> schema;
    if (!schema.isEmpty())
        return schema;
    schema = [] {
        QSet<QString> rows;
        const QString name = QStringLiteral("lumtrel-pending-schema");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (db.open()) {
                QSqlQuery query(db);
                for (const char *statement : kSchemaStatements)
                    query.exec(QLatin1String(statement));
                query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"));
                while (query.next()) {
                    rows.insert(QStringList { query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toString() }
                                    .join(QChar(0)));
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }();
    return schema;
}

// What a value costs as SQLite takes it: Qt binds a text as UTF-16, and the file keeps it as
// UTF-8, which for some scripts is the larger.
qint64 bytesOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QByteArray)
        return value.toByteArray().size();
    if (value.userType() == QMetaType::QString) {
        const QString text = value.toString();
        return std::max<qint64>(qint64(text.size()) * 2, text.toUtf8().size());
    }
    return 16;
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// A read of the file that failed for a moment (no descriptor, an I/O error, too little memory,
// another copy's lock) says nothing of what the file is.
bool isPassing(const QSqlError &error)
{
    return DatabaseFile::isBusy(error) || DatabaseFile::isPassingFailure(error);
}

QString errorText(const QSqlQuery &query)
{
    return query.lastError().text();
}

// What a connection to a file from outside may read: a schema statement or a value larger than
// the program's own is refused as SQLite reads it, before it takes the memory.
void limitReads(const QSqlDatabase &db)
{
    if (sqlite3 *handle = handleOf(db)) {
        sqlite3_limit(handle, SQLITE_LIMIT_SQL_LENGTH, 64 * 1024);
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, int(PendingChanges::kMaxValueBytes + 64 * 1024));
    }
}

// The rows of sqlite_master, as expectedSchema() holds them; false when they cannot be read.
bool readSchema(QSqlQuery &query, QSet<QString> *schema)
{
    if (!query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master LIMIT 64")))
        return false;
    while (query.next()) {
        schema->insert(QStringList { query.value(0).toString(), query.value(1).toString(),
            query.value(2).toString(), query.value(3).toString() }
                           .join(QChar(0)));
    }
    return !query.lastError().isValid();
}

// quick_check says a page it could not read as a row of its answer, naming SQLite's code: a
// moment's failure (an I/O error, no memory) is no damage.
bool namesPassingFailure(const QString &result)
{
    static const QRegularExpression code(QStringLiteral("error code=(\\d+)"));
    for (auto it = code.globalMatch(result); it.hasNext();) {
        switch (it.next().captured(1).toInt() & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Whether another process is inside a write to the database fd is open on: its journal is then
// that write's, and no journal left by a writer that ended.
bool isBeingWritten(int fd)
{
    // The byte SQLite locks for a write in progress.
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000001;
    lock.l_len = 1;
    return ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// The file path names, through a link as SQLite opens it; empty when it cannot be looked at.
QByteArray identityOf(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(qint64(info.st_dev)) + ' ' + QByteArray::number(qint64(info.st_ino));
}

} // namespace

const QString PendingChanges::kSchema = QStringLiteral("pending");

QString PendingChanges::pathFor(const QString &storeFile)
{
    return storeFile + QStringLiteral("-pending");
}

PendingChanges::~PendingChanges()
{
    close();
}

void PendingChanges::close()
{
    if (!m_connectionName.isEmpty()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    // Only once SQLite has let the file go: closing any descriptor of a file drops every lock
    // the process holds on it.
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

bool PendingChanges::open(const QString &storeFile, const QString &connectionName)
{
    close();
    m_path = pathFor(storeFile);
    m_connectionName = connectionName + QStringLiteral("-pending");
    const QString why = connect();
    if (why.startsWith(QLatin1Char('!'))) {
        sayOpenFailure(why.mid(2));
        close();
        return false;
    }
    // Nothing of it is read: set aside whole, and a fresh one started in its place. One judged
    // so before by what it holds is not trusted again for looking sound.
    const bool distrusted = !m_distrusted.isEmpty() && identityOf(m_path) == m_distrusted;
    const QString bad = why.isEmpty() && distrusted ? m_distrustedWhy : why;
    if (!bad.isEmpty() && !setAside(bad))
        return false;
    m_openFailure.clear();
    return isOpen();
}

QString PendingChanges::connect()
{
    SqliteFileGuard::install();
    const QByteArray name = QFile::encodeName(m_path);
    struct stat info
    {
    };
    if (::lstat(name.constData(), &info) != 0 && errno == ENOENT) {
        // Owner-only from its first moment; never through a link put there meanwhile. Its
        // journal takes its mode.
        const int fd
            = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return QStringLiteral("! cannot create %1: %2").arg(m_path, std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    // Opened again after a wait in vain, it looks at the file without another.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    return distrust();
}

void PendingChanges::sayOpenFailure(const QString &why)
{
    // Tried again with every change while it fails: said once for each cause.
    if (why == m_openFailure)
        return;
    m_openFailure = why;
    qWarning().noquote() << "Database:" << why
                         << "; it is tried again, and changes neither it nor the store can take "
                            "meanwhile wait in memory";
}

QString PendingChanges::lookAtFiles()
{
    const SqliteFileGuard::Place place
        = SqliteFileGuard::prepare(m_path, SqliteFileGuard::Companions::JournalOnly);
    m_file = place.file;
    switch (place.verdict) {
    case SqliteFileGuard::Verdict::Absent:
        return QStringLiteral("! %1 is gone").arg(m_path);
    case SqliteFileGuard::Verdict::Unknown:
        return QStringLiteral("! ") + place.why;
    case SqliteFileGuard::Verdict::Unusable:
        return place.why;
    case SqliteFileGuard::Verdict::Fine:
        break;
    }
    if (!place.stuck.isEmpty())
        return QStringLiteral("! ") + place.stuck.join(QLatin1String("; "));
    const QByteArray file = QFile::encodeName(m_file);
    const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // No right to read it that the owner could mend: it never opens.
        const bool forGood = errno == EACCES || errno == EPERM;
        return QLatin1String(forGood ? "" : "! ")
            + QStringLiteral("cannot open %1: %2").arg(m_file, std::strerror(errno));
    }
    m_lockFd = fd;
    // Every copy using the file holds it shared, so that none sets it aside under another; one
    // holding it alone is setting it aside.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        return QStringLiteral("! another copy of the program is setting %1 aside").arg(m_path);
    struct stat opened
    {
    };
    struct stat named
    {
    };
    if (::fstat(fd, &opened) != 0 || ::lstat(file.constData(), &named) != 0
        || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return QStringLiteral("! %1 was replaced while it was looked at").arg(m_path);
    // The file's header says whether SQLite would keep a write-ahead log beside it. It never
    // does in the mode the program makes it in.
    unsigned char header[20] = {};
    const bool walMode = ::pread(fd, header, sizeof header, 0) == ssize_t(sizeof header)
        && (header[18] == 2 || header[19] == 2);
    if (walMode)
        return QStringLiteral("it is not in the journal mode the program makes it in");
    return journalJudged();
}

QString PendingChanges::journalJudged()
{
    const QString journal = m_file + QStringLiteral("-journal");
    struct stat file
    {
    };
    struct stat side
    {
    };
    if (::fstat(m_lockFd, &file) != 0 || ::lstat(QFile::encodeName(journal).constData(), &side) != 0
        || side.st_size == 0 || isBeingWritten(m_lockFd))
        return QString();
    // A trial copies the whole file on the window's thread: made once for the file and its
    // journal as they are, and again only when one of them changed or room was freed.
    QByteArray signature;
    for (const struct stat *info : { &file, &side }) {
        for (const qint64 field :
            { qint64(info->st_dev), qint64(info->st_ino), qint64(info->st_size),
                qint64(info->st_mtim.tv_sec), qint64(info->st_mtim.tv_nsec) })
            signature += QByteArray::number(field) + ' ';
    }
    const QString folder = QFileInfo(m_file).absolutePath();
    const qint64 needed = qint64(file.st_size) + qint64(side.st_size);
    const bool same = signature == m_trial.signature;
    if (same && !m_trial.result.startsWith(QLatin1Char('!')))
        return m_trial.result;
    if (same && m_trial.retryAt > 0 && QStorageInfo(folder).bytesAvailable() < m_trial.retryAt)
        return m_trial.result;
    if (same && m_trial.retryAt == 0 && !m_trial.again.hasExpired())
        return m_trial.result;
    const qint64 backOffMs = same
        ? std::min(std::max(m_trial.backOffMs * 2, kTrialBackOffMs), kLongestTrialBackOffMs)
        : kTrialBackOffMs;
    m_trial = JournalTrial { signature, QString(), 0, backOffMs, QDeadlineTimer(backOffMs) };
    // Room is left beside the copy for the store and the rows it takes.
    const qint64 room = QStorageInfo(folder).bytesAvailable();
    if (room >= 0 && room < needed + kTrialMargin) {
        m_trial.retryAt = needed + kTrialMargin;
    } else {
        m_trial.result = trialOfJournal(journal, folder);
        // Short of room all the same (a quota, say): tried once as much again is free.
        if (m_trial.result == QLatin1String("! no room"))
            m_trial.retryAt = std::max(needed + kTrialMargin, room + needed);
    }
    if (m_trial.retryAt > 0)
        m_trial.result = QStringLiteral("! there is no room beside %1 for a trial copy of its "
                                        "journal: it needs %2 bytes, %3 are free; its rows are "
                                        "made once there is")
                             .arg(m_path)
                             .arg(needed + kTrialMargin)
                             .arg(std::max<qint64>(room, 0));
    return m_trial.result;
}

QString PendingChanges::trialOfJournal(const QString &journal, const QString &folder)
{
    // SQLite plays a journal left by a writer that ended back into the file at the first read.
    // Nothing in a journal says whose it is: another database's would write that one's pages
    // into this file. So it is played back first into a copy, and where the file that comes of
    // it is not the program's while the file as it lies is, the journal is moved aside.
    QTemporaryDir trial(folder + QStringLiteral("/.pending-trial-XXXXXX"));
    const QString copy = trial.filePath(QStringLiteral("trial"));
    const auto copied = [&copy, &journal, this](bool withJournal) {
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral("-journal"));
        QString ignored;
        return platform::copyToNewFile(m_file, copy, &ignored)
            && (!withJournal
                || platform::copyToNewFile(journal, copy + QStringLiteral("-journal"), &ignored));
    };
    // A copy that failed where there is less room than it needs failed for want of it.
    const auto notCopied = [this, &folder] {
        struct stat file
        {
        };
        if (::stat(QFile::encodeName(m_file).constData(), &file) == 0
            && QStorageInfo(folder).bytesAvailable() < qint64(file.st_size) + kTrialMargin)
            return QStringLiteral("! no room");
        return QStringLiteral("! cannot try the journal beside %1 on a copy").arg(m_path);
    };
    if (!trial.isValid() || !copied(true))
        return notCopied();
    enum class Trial { Own, Foreign, Unknown };
    const auto playedBack = [](const QString &file) {
        const QString name = QStringLiteral("lumtrel-pending-trial");
        Trial trial = Trial::Unknown;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            if (db.open()) {
                limitReads(db);
                QSqlQuery query(db);
                query.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
                QSet<QString> schema;
                if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
                    if (!isPassing(query.lastError()))
                        trial = Trial::Foreign;
                } else if (query.value(0).toString() != QLatin1String("ok")) {
                    if (!namesPassingFailure(query.value(0).toString()))
                        trial = Trial::Foreign;
                } else if (readSchema(query, &schema)) {
                    trial = schema.isEmpty() || schema == expectedSchema() ? Trial::Own
                                                                           : Trial::Foreign;
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return trial;
    };
    const Trial withJournal = playedBack(copy);
    if (withJournal == Trial::Own)
        return QString();
    if (withJournal == Trial::Unknown)
        return QStringLiteral("! cannot try the journal beside %1 now").arg(m_path);
    // Tried the same way without the journal: the file as it lies.
    if (!copied(false))
        return notCopied();
    const Trial asItLies = playedBack(copy);
    if (asItLies == Trial::Unknown)
        return QStringLiteral("! cannot try the journal beside %1 now").arg(m_path);
    // Damaged either way: judged as the file it is once played back.
    if (asItLies == Trial::Foreign)
        return QString();
    const QString aside = unreadableAsideName(journal);
    if (!QDir().rename(journal, aside))
        return QStringLiteral("! cannot move %1, which is not its own, aside").arg(journal);
    qWarning().noquote() << "Database: moved" << journal << "aside as" << aside
                         << ": played back, it would leave" << m_path << "no file of the program's";
    return QString();
}

QString PendingChanges::distrust()
{
    const QString files = lookAtFiles();
    if (!files.isEmpty())
        return files;
    if (!m_db.open())
        return QStringLiteral("! cannot open %1 now: %2").arg(m_path, m_db.lastError().text());
    limitReads(m_db);
    QSqlQuery query(m_db);
    // A read that fails for a moment leaves the file as it is, to be tried again.
    const auto unreadable = [this, &query](const char *what) {
        if (isPassing(query.lastError()))
            return QStringLiteral("! cannot read %1 now: %2").arg(m_path, errorText(query));
        return QStringLiteral("%1: %2").arg(QLatin1String(what), errorText(query));
    };
    // Nothing in a file from outside runs as the program's own code.
    query.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    struct stat info
    {
    };
    const bool checked = ::fstat(m_lockFd, &info) == 0 && info.st_size <= kCheckedFileBytes;
    if (checked) {
        if (!query.exec(QStringLiteral("PRAGMA quick_check")))
            return unreadable("it is not a database");
        if (!query.next())
            return unreadable("it cannot be checked");
        const QString result = query.value(0).toString();
        if (result != QLatin1String("ok")) {
            if (namesPassingFailure(result))
                return QStringLiteral("! cannot read %1 now: %2").arg(m_path, result.left(200));
            return QStringLiteral("it is damaged: %1").arg(result.left(200));
        }
    }
    // The store takes the file's texts only in its own encoding; attaching another fails.
    if (!query.exec(QStringLiteral("PRAGMA encoding")) || !query.next())
        return unreadable("its encoding cannot be read");
    if (query.value(0).toString() != QLatin1String("UTF-8"))
        return QStringLiteral("its texts are in %1, not in UTF-8").arg(query.value(0).toString());
    QSet<QString> schema;
    if (!readSchema(query, &schema))
        return unreadable("its tables cannot be read");
    if (schema.isEmpty())
        return createSchema() ? QString() : QStringLiteral("! cannot make its tables");
    // A database of another making: other tables, triggers, views or columns.
    if (schema != expectedSchema())
        return QStringLiteral("its tables are not those the program makes");
    // The store's transaction over both files is whole only with a journal beside each.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next())
        return unreadable("its journal mode cannot be read");
    if (query.value(0).toString() != QLatin1String("delete"))
        return QStringLiteral("it is not in the journal mode the program makes it in");
    // The key the next row would get: near the end of what SQLite gives, no row could be kept.
    if (!query.exec(QStringLiteral("SELECT (SELECT count(*) FROM sqlite_sequence WHERE name != "
                                   "'changes' OR typeof(seq) != 'integer' OR seq < 0 OR seq > %1) "
                                   "+ (SELECT count(*) FROM changes WHERE seq > %1)")
                        .arg(kLargestKey))
        || !query.next())
        return unreadable("its keys cannot be read");
    if (query.value(0).toLongLong() != 0)
        return QStringLiteral("its keys are not those the program gives");
    return QString();
}

bool PendingChanges::createSchema()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    // Another copy starting at the same moment may have made them first.
    if (query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next()
        && query.value(0).toInt() > 0)
        return query.exec(QStringLiteral("COMMIT"));
    for (const char *statement : kSchemaStatements) {
        if (!query.exec(QLatin1String(statement))) {
            qWarning() << "Database: cannot make the tables of" << m_path << query.lastError();
            query.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    // Keys go on from where no earlier file of this name is likely to have reached: a copy that
    // still knows the keys of a file set aside is not to find them naming rows of this one.
    const qint64 base = std::min(QDateTime::currentMSecsSinceEpoch() * 1000, kLargestKey / 2);
    if (!query.exec(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) VALUES ('changes', %1)")
                        .arg(std::max<qint64>(base, 0)))) {
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return query.exec(QStringLiteral("COMMIT"));
}

bool PendingChanges::mayHoldRows() const
{
    if (m_path.isEmpty())
        return false;
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0)
        return errno != ENOENT;
    return m_distrusted.isEmpty() || identityOf(m_path) != m_distrusted;
}

bool PendingChanges::setAside(const QString &why)
{
    m_distrusted = identityOf(m_path);
    m_distrustedWhy = why;
    m_db.close();
    // Another copy that has it open would go on keeping rows in the file under its new name.
    if (m_lockFd >= 0 && ::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        close();
        sayOpenFailure(QStringLiteral("%1 is not the program's (%2), but another copy of the "
                                      "program has it open: it is left where it is")
                           .arg(m_path, why));
        return false;
    }
    // Held alone until it has its new name, so that no copy opens it in between.
    const int held = m_lockFd;
    m_lockFd = -1;
    close();
    const QString aside = SqliteFileGuard::setAside(m_path, m_file.isEmpty() ? m_path : m_file);
    if (held >= 0)
        ::close(held);
    if (!aside.isEmpty())
        m_distrusted.clear();
    if (aside.isEmpty()) {
        qWarning().noquote() << "Database: cannot set" << m_path << "aside (" << why
                             << "); changes made while the store is held wait in memory only";
        return false;
    }
    qWarning().noquote() << "Database: set the changes kept beside the store aside, none of"
                         << "them made, as" << why << ":" << m_path << "is now" << aside;
    const QString still = connect();
    if (!still.isEmpty()) {
        qWarning().noquote() << "Database: cannot start" << m_path << "afresh:" << still;
        close();
        return false;
    }
    return true;
}

void PendingChanges::setBusyTimeout(int ms)
{
    m_busyTimeoutMs = ms;
    if (!isOpen())
        return;
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

int PendingChanges::countFrom(qint64 key, int waitMs)
{
    if (!isOpen())
        return -1;
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(waitMs));
    query.prepare(QStringLiteral("SELECT count(*) FROM changes WHERE seq >= :key"));
    query.bindValue(QStringLiteral(":key"), key);
    const int count = query.exec() && query.next() ? query.value(0).toInt() : -1;
    query.finish();
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyTimeoutMs));
    return count;
}

qint64 PendingChanges::oldestKey(int waitMs)
{
    if (!isOpen())
        return 0;
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(waitMs));
    const qint64 key = query.exec(QStringLiteral("SELECT min(seq) FROM changes")) && query.next()
        ? query.value(0).toLongLong()
        : 0;
    query.finish();
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyTimeoutMs));
    return key;
}

bool PendingChanges::fits(const DatabaseChange &change)
{
    qint64 bytes = 0;
    for (const QVariant &value : change.values) {
        // SQLite refuses a value past its limit as Qt binds it.
        if (bytesOf(value) > kMaxValueBytes)
            return false;
        bytes += bytesOf(value);
    }
    // The row around them, with room to spare.
    return bytes + 4096 <= kMaxValueBytes;
}

bool PendingChanges::keep(
    const DatabaseChange &change, int recordId, qint64 recordKey, qint64 *key, QString *why)
{
    if (!isOpen()) {
        *why = QStringLiteral("there is no file for them");
        return false;
    }
    QStringList columns { QStringLiteral("kind"), QStringLiteral("record_id"),
        QStringLiteral("record_key") };
    for (const Column &column : kColumns)
        columns << QLatin1String(column.column);
    QStringList places;
    for (const QString &column : qAsConst(columns))
        places << QLatin1Char(':') + column;
    QSqlQuery query(m_db);
    if (!query.prepare(
            QStringLiteral("INSERT INTO changes(%1) VALUES (%2)")
                .arg(columns.join(QLatin1String(", ")), places.join(QLatin1String(", "))))) {
        *why = errorText(query);
        return false;
    }
    query.bindValue(QStringLiteral(":kind"), int(change.kind));
    query.bindValue(
        QStringLiteral(":record_id"), recordId > 0 ? QVariant(recordId) : QVariant(QVariant::Int));
    query.bindValue(QStringLiteral(":record_key"),
        recordKey > 0 ? QVariant(recordKey) : QVariant(QVariant::LongLong));
    for (const Column &column : kColumns) {
        const QString place = QLatin1Char(':') + QLatin1String(column.column);
        const QString parameter = QLatin1String(column.parameter);
        if (!change.values.contains(parameter)) {
            query.bindValue(place, QVariant(QVariant::String));
            continue;
        }
        const QVariant value = change.values.value(parameter);
        // An empty picture is none; SQLite takes an empty blob for no value at all.
        if (column.type == Column::Blob && value.toByteArray().isEmpty())
            query.bindValue(place, QVariant(QVariant::ByteArray));
        else
            query.bindValue(place, value);
    }
    // A statement of its own is a transaction of its own, synced as SQLite syncs its commits.
    if (!query.exec()) {
        *why = errorText(query);
        return false;
    }
    *key = query.lastInsertId().toLongLong();
    return true;
}

QString PendingChanges::selectRows()
{
    QStringList columns { QStringLiteral("seq"), QStringLiteral("kind"),
        QStringLiteral("record_id"), QStringLiteral("record_key") };
    for (const Column &column : kColumns)
        columns << QLatin1String(column.column);
    return QStringLiteral("SELECT %1 FROM %2.changes ORDER BY seq")
        .arg(columns.join(QLatin1String(", ")), kSchema);
}

QString PendingChanges::selectOversizedRow()
{
    // A blob's length is known without reading it; a text's is only counted by reading it,
    // which the connection's limit on a value's length refuses past the limit.
    return QStringLiteral("SELECT seq FROM %1.changes WHERE length(thumbnail) > %2 LIMIT 1")
        .arg(kSchema)
        .arg(kStoredPictureBytes);
}

bool PendingChanges::read(const QSqlQuery &query, Row *row, QString *why)
{
    const auto fault = [why, &query](const QString &text) {
        *why = QStringLiteral("row %1: %2").arg(query.value(0).toString().left(20), text);
        return false;
    };
    const QVariant key = query.value(0);
    const QVariant kind = query.value(1);
    if (key.userType() != QMetaType::LongLong || kind.userType() != QMetaType::LongLong
        || key.toLongLong() <= 0)
        return fault(QStringLiteral("its key or kind is no number the program gives"));
    row->key = key.toLongLong();
    const qint64 kindNumber = kind.toLongLong();
    if (kindNumber < DatabaseChange::AddHistory || kindNumber > DatabaseChange::SetConfig)
        return fault(QStringLiteral("there is no change of kind %1").arg(kindNumber));
    DatabaseChange change;
    change.kind = DatabaseChange::Kind(kindNumber);
    const QVariant recordId = query.value(2);
    const QVariant recordKey = query.value(3);
    const auto isNumber = [](const QVariant &value) {
        return !value.isNull() && value.userType() == QMetaType::LongLong;
    };
    const bool namesRecord = change.kind == DatabaseChange::DeleteHistory
        || change.kind == DatabaseChange::UpdateDestPath;
    row->recordId = 0;
    row->recordKey = 0;
    if (namesRecord) {
        // A record by its number in the store, or by the row that adds it: one of the two.
        if (isNumber(recordId) && recordKey.isNull() && recordId.toLongLong() > 0
            && recordId.toLongLong() <= std::numeric_limits<int>::max())
            row->recordId = int(recordId.toLongLong());
        else if (isNumber(recordKey) && recordId.isNull() && recordKey.toLongLong() > 0
            && recordKey.toLongLong() < row->key)
            row->recordKey = recordKey.toLongLong();
        else
            return fault(QStringLiteral("it names no record"));
    } else if (!recordId.isNull() || !recordKey.isNull()) {
        return fault(QStringLiteral("it names a record its kind is not of"));
    }
    // The values each kind's statement binds, found once for every row of the kind.
    static const QHash<int, QSet<QString>> boundByKind = [] {
        static const QRegularExpression named(QStringLiteral(":[a-z_]+"));
        QHash<int, QSet<QString>> bound;
        for (int kind = DatabaseChange::AddHistory; kind <= DatabaseChange::SetConfig; ++kind) {
            for (auto it = named.globalMatch(DatabaseChange::statement(DatabaseChange::Kind(kind)));
                 it.hasNext();)
                bound[kind].insert(it.next().captured());
        }
        return bound;
    }();
    const QSet<QString> &parameters = boundByKind[int(change.kind)];
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        const Column &column = kColumns[i];
        const QVariant value = query.value(kFirstValueColumn + i);
        const QString parameter = QLatin1String(column.parameter);
        const bool bound = parameters.contains(parameter);
        if (!bound) {
            if (!value.isNull())
                return fault(QStringLiteral("it holds %1, which its kind does not").arg(parameter));
            continue;
        }
        if (value.isNull()) {
            // What the program keeps as no value: an empty picture, a note of nothing.
            if (column.type == Column::Blob)
                change.values.insert(parameter, QByteArray());
            else if (column.type == Column::Text)
                change.values.insert(parameter, QString());
            else
                change.values.insert(parameter, QVariant());
            continue;
        }
        change.values.insert(parameter, value);
    }
    change.id = row->recordId;
    QString notWell;
    if (!change.isWellFormed(&notWell))
        return fault(notWell);
    row->change = change;
    return true;
}

void PendingChanges::removeFiles(const QStringList &files)
{
    for (const QString &path : files) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            qWarning() << "Database: cannot remove the kept changes taken from" << path;
        const QString lock = KeptChangesFile::lockPathFor(path);
        if (QFileInfo::exists(lock))
            QFile::remove(lock);
    }
}

void PendingChanges::takeEarlierFiles(const QString &storeFile)
{
    const QStringList files = KeptChangesFile::takingOrder(storeFile);
    if (files.isEmpty())
        return;
    if (!isOpen()) {
        qWarning() << "Database: the changes an earlier release kept beside" << storeFile
                   << "stay where they are until there is room for them";
        return;
    }
    EarlierChanges earlier(*this, m_db);
    QString why;
    bool taking = true;
    for (const QString &path : files) {
        const EarlierChanges::Taken taken = earlier.take(path, &why);
        // Those after it wait with it, so that they are still taken in their order.
        if (taken == EarlierChanges::Taken::NotNow) {
            taking = false;
            break;
        }
        if (taken == EarlierChanges::Taken::Refused) {
            const QString aside = unreadableAsideName(path);
            if (QDir().rename(path, aside))
                qWarning() << "Database: moved the refused kept changes to" << aside;
            else
                qWarning() << "Database: cannot move the refused kept changes" << path << "aside";
        }
        if (taken == EarlierChanges::Taken::Refused || taken == EarlierChanges::Taken::Before)
            removeFiles({ path });
        if (earlier.isDueToCommit()) {
            taking = earlier.commit(&why);
            if (!taking)
                break;
            removeFiles(earlier.committed());
        }
    }
    if (taking && earlier.commit(&why))
        removeFiles(earlier.committed());
    else
        qWarning().noquote() << "Database: cannot take the changes an earlier release kept now:"
                             << why << "; they stay where they are for a later start";
    if (earlier.kept() > 0)
        qInfo() << "Database: took" << earlier.kept() << "changes an earlier release kept beside"
                << storeFile;
}
