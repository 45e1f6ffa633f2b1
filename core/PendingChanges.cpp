#include "core/PendingChanges.h"

#include "core/EarlierChanges.h"
#include "core/FileUtils.h"
#include "core/KeptChangesFile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far above what the program keeps in a long hold, a few thousand records with their pictures.
// A larger file is not checked page by page at the start, which would hold the start up: its
// rows are still each checked as they are made, and SQLite finds a damaged page as it reads it.
const qint64 kCheckedFileBytes = 512 * 1024 * 1024;
// How long the checks at the start wait for another copy that is making the rows.
const int kBusyWaitMs = 1000;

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
    static const QSet<QString> schema = [] {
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

qint64 bytesOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QByteArray)
        return value.toByteArray().size();
    if (value.userType() == QMetaType::QString)
        return value.toString().toUtf8().size();
    return 16;
}

QString errorText(const QSqlQuery &query)
{
    return query.lastError().text();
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
    if (m_connectionName.isEmpty())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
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
    m_openFailure.clear();
    // Nothing of it is read: set aside whole, and a fresh one started in its place.
    if (!why.isEmpty())
        setAside(why);
    return isOpen();
}

QString PendingChanges::connect()
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink()) {
        // Owner-only from its first moment; never through a link put there meanwhile. Its
        // journal takes its mode.
        const int fd = ::open(QFile::encodeName(m_path).constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return QStringLiteral("! cannot create %1: %2").arg(m_path, std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
    return distrust();
}

void PendingChanges::sayOpenFailure(const QString &why)
{
    // Tried again with every change while it fails: said once for each cause.
    if (why == m_openFailure)
        return;
    m_openFailure = why;
    qWarning().noquote() << "Database:" << why
                         << "; changes made while the store is held wait in memory meanwhile";
}

QString PendingChanges::distrust()
{
    // Judged by what is there before SQLite opens it: a link would have SQLite follow it.
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(m_path).constData(), &info) != 0)
        return QStringLiteral("! cannot look at %1: %2").arg(m_path, std::strerror(errno));
    if (S_ISLNK(info.st_mode) || !S_ISREG(info.st_mode))
        return QStringLiteral("it is no file of its own");
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return QStringLiteral("it is not this user's alone: owner %1 mode %2")
            .arg(info.st_uid)
            .arg(QString::number(info.st_mode & 07777, 8));
    }
    if (!m_db.open())
        return QStringLiteral("it cannot be opened: %1").arg(m_db.lastError().text());
    QSqlQuery query(m_db);
    // Nothing in a file from outside runs as the program's own code.
    query.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    if (info.st_size <= kCheckedFileBytes) {
        if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
            // Another copy making the rows holds it; it was fine for that copy.
            if (query.lastError().nativeErrorCode() == QLatin1String("5")
                || query.lastError().nativeErrorCode() == QLatin1String("6"))
                return QString();
            return QStringLiteral("it is not a database: %1").arg(errorText(query));
        }
        if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
            return QStringLiteral("it is damaged: %1").arg(query.value(0).toString().left(200));
    }
    if (!query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master")))
        return QStringLiteral("its tables cannot be read: %1").arg(errorText(query));
    QSet<QString> schema;
    while (query.next()) {
        schema.insert(QStringList { query.value(0).toString(), query.value(1).toString(),
            query.value(2).toString(), query.value(3).toString() }
                          .join(QChar(0)));
    }
    if (schema.isEmpty())
        return createSchema() ? QString() : QStringLiteral("! cannot make its tables");
    // A database of another making: other tables, triggers, views or columns.
    if (schema != expectedSchema())
        return QStringLiteral("its tables are not those the program makes");
    // The store's transaction over both files is whole only with a journal beside each.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next()
        || query.value(0).toString() != QLatin1String("delete"))
        return QStringLiteral("it is not in the journal mode the program makes it in");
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
    return query.exec(QStringLiteral("COMMIT"));
}

void PendingChanges::setAside(const QString &why)
{
    close();
    const QString aside = unreadableAsideName(m_path);
    if (QDir().rename(m_path, aside)) {
        qWarning().noquote() << "Database: set the changes kept beside the store aside, none of"
                             << "them made, as" << why << ":" << m_path << "is now" << aside;
        // A journal left beside it belongs to it.
        const QString journal = m_path + QStringLiteral("-journal");
        if (QFileInfo::exists(journal))
            QDir().rename(journal, aside + QStringLiteral("-journal"));
    } else {
        qWarning().noquote() << "Database: cannot set" << m_path << "aside (" << why
                             << "); changes made while the store is held wait in memory only";
        return;
    }
    const QString still = connect();
    if (!still.isEmpty()) {
        qWarning().noquote() << "Database: cannot start" << m_path << "afresh:" << still;
        close();
    }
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
        return 0;
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(waitMs));
    query.prepare(QStringLiteral("SELECT count(*) FROM changes WHERE seq >= :key"));
    query.bindValue(QStringLiteral(":key"), key);
    const int count = query.exec() && query.next() ? query.value(0).toInt() : 0;
    query.finish();
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyTimeoutMs));
    return count;
}

bool PendingChanges::fits(const DatabaseChange &change)
{
    qint64 bytes = 0;
    for (const QVariant &value : change.values)
        bytes += bytesOf(value);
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
        .arg(kMaxValueBytes);
}

bool PendingChanges::read(const QSqlQuery &query, Row *row, QString *why)
{
    const auto fault = [why, &query](const QString &text) {
        *why = QStringLiteral("row %1: %2").arg(query.value(0).toString().left(20), text);
        return false;
    };
    const QVariant key = query.value(0);
    const QVariant kind = query.value(1);
    if (key.userType() != QMetaType::LongLong || kind.userType() != QMetaType::LongLong)
        return fault(QStringLiteral("its key or kind is no number"));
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
    static const QRegularExpression named(QStringLiteral(":[a-z_]+"));
    QSet<QString> parameters;
    for (auto it = named.globalMatch(DatabaseChange::statement(change.kind)); it.hasNext();)
        parameters.insert(it.next().captured());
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
