#include "core/Database.h"

#include "core/FileUtils.h"

#include <QAtomicPointer>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

const char *const kCreateConfig
    = "CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
      "param  TEXT NOT NULL, value  TEXT NOT NULL)";
const char *const kCreateConvertHistory
    = "CREATE TABLE IF NOT EXISTS convert_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT "
      "NULL, date TEXT NOT NULL, src_path  TEXT NOT NULL, dest_path  TEXT NOT NULL)";
// Never run: kept with the schema it belongs to.
[[maybe_unused]] const char *const kCreateSearchHistory
    = "CREATE TABLE IF NOT EXISTS search_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT "
      "NULL, keyword  TEXT NOT NULL, count  INTEGER NOT NULL, time TimeStamp NOT NULL DEFAULT "
      "(datetime('now','localtime')))";
const char *const kUpgradeToVersion2[] = {
    "ALTER TABLE convert_history ADD COLUMN convert_type TEXT;",
    "ALTER TABLE convert_history ADD COLUMN resolution TEXT;",
    "ALTER TABLE convert_history ADD COLUMN duration TEXT;",
    "ALTER TABLE convert_history ADD COLUMN thumbnail BLOB;",
};
const int kSchemaVersion = 2;
const int kCleanerIntervalMs = 1000;

QAtomicPointer<Database> g_instance;

// Qt binds a null text as SQL NULL, which the NOT NULL columns refuse: the whole row would be
// lost for one unset field.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QString typeName(Database::ConvertType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<Database::ConvertType>().valueToKey(type));
}

// SQLite's primary result codes that tell a file which is no database, or a damaged one, from
// one that only could not be read this time (busy, locked, read-only, out of memory ...).
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

bool isNoDatabaseOrDamaged(const QSqlError &error)
{
    bool ok = false;
    // The low byte is the primary code, should the driver ever pass an extended one.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == kSqliteCorrupt || code == kSqliteNotADatabase);
}

enum class FileCheck { Usable, Unusable };

// Reads the file on a connection of its own. The connection may write, so a journal that a
// killed writer left is played back by the first read, as SQLite does on every normal open;
// the check then judges the recovered file. An empty file becomes a fresh database and is
// fine; a folder, something that is not a database, or one whose pages are damaged is not.
// A file that cannot be read for any other reason (held by another running copy, no rights)
// is left where it is: it is not known to be bad.
FileCheck checkFile(const QString &filePath)
{
    const QFileInfo info(filePath);
    if (info.isDir())
        return FileCheck::Unusable;
    if (info.isFile() && info.size() == 0)
        return FileCheck::Usable;
    const QString name = QStringLiteral("check-") + QUuid::createUuid().toString();
    FileCheck result = FileCheck::Usable;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        db.setDatabaseName(filePath);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA quick_check"))) {
                if (!query.next() || query.value(0).toString() != QLatin1String("ok")) {
                    qWarning() << "Database: damaged file" << filePath << query.value(0);
                    result = FileCheck::Unusable;
                }
            } else if (isNoDatabaseOrDamaged(query.lastError())) {
                qWarning() << "Database: unreadable file" << filePath << query.lastError();
                result = FileCheck::Unusable;
            } else {
                qWarning() << "Database: could not check" << filePath << query.lastError();
            }
        } else {
            qWarning() << "Database: cannot open" << filePath << db.lastError();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace

QString Database::resetMessage(const QString &setAsideFile)
{
    return QCoreApplication::translate("Database",
        "Your settings and conversion history could not be read, so they were reset. The old "
        "file was kept as %1.")
        .arg(QDir::toNativeSeparators(setAsideFile));
}

Database *Database::instance()
{
    if (!g_instance.loadAcquire()) {
        const QString inMemory = QStringLiteral(":memory:");
        qWarning() << "No database was opened at start-up; keeping the settings in memory";
        setInstance(new Database(inMemory, QLatin1String(QSqlDatabase::defaultConnection)));
    }
    return g_instance.loadAcquire();
}

void Database::setInstance(Database *database)
{
    // A second store on the same connection would already have taken it over: nothing good is
    // left to do but say so.
    if (!g_instance.testAndSetOrdered(nullptr, database))
        qWarning() << "The process-wide database was already open";
}

Database::Database(const QString &filePath, const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_connectionName(connectionName)
{
    qRegisterMetaType<Database::ConvertHistoryItem>();
    qRegisterMetaType<Database::ConvertType>();
    open(filePath);
    m_cleaner.setInterval(kCleanerIntervalMs);
    connect(&m_cleaner, &QTimer::timeout, this, &Database::onCleanDeletedFilesTimeout);
    m_cleaner.start();
}

Database::~Database()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::setAsideIfUnusable(const QString &filePath)
{
    if (!QFileInfo::exists(filePath) || checkFile(filePath) == FileCheck::Usable)
        return false;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath + QStringLiteral(".unreadable-") + stamp;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = filePath + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    if (!QDir().rename(filePath, aside)) {
        qWarning() << "Database: cannot move the unusable file" << filePath << "aside";
        return false;
    }
    // A journal left beside the old file belongs to it; next to a fresh file SQLite would try
    // to play it back.
    for (const char *side : { "-journal", "-wal", "-shm" }) {
        const QString sideFile = filePath + QLatin1String(side);
        if (QFileInfo::exists(sideFile))
            QDir().rename(sideFile, aside + QLatin1String(side));
    }
    qWarning() << "Database: moved the unusable file" << filePath << "to" << aside;
    m_setAsideFile = aside;
    return true;
}

void Database::open(const QString &filePath)
{
    setAsideIfUnusable(filePath);
    const bool existed = QFile::exists(filePath);
    // SQLite would create the file by the umask, readable by every account; its journals take
    // the file's mode.
    if (!filePath.isEmpty() && !filePath.startsWith(QLatin1Char(':'))) {
        if (!existed) {
            QFile file(filePath);
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                    | QFileDevice::ReadUser | QFileDevice::WriteUser);
        }
        restrictToOwner(filePath);
    }

    // The SQLite driver has no notion of users, so no user name or password is set.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(filePath);
    if (!m_db.open())
        qWarning() << "Open DataBase Failed:" << filePath << m_db.lastError();

    execSql(QLatin1String(kCreateConfig));
    execSql(QLatin1String(kCreateConvertHistory));

    if (existed) {
        if (configValue(QStringLiteral("dbversion")).toInt(nullptr, 10) < kSchemaVersion) {
            for (const char *statement : kUpgradeToVersion2)
                execSql(QLatin1String(statement));
            setConfigValue(QStringLiteral("dbversion"), QString::number(kSchemaVersion));
        }
    } else {
        setConfigValue(QStringLiteral("dbversion"), QString::number(kSchemaVersion));
        for (const char *statement : kUpgradeToVersion2)
            execSql(QLatin1String(statement));
    }
}

bool Database::prepare(QSqlQuery &query, const QString &statement)
{
    const bool ok = query.prepare(statement);
    if (!ok)
        qWarning() << "Database::prepare failed: " << statement
                   << "LastError:" << query.lastError();
    return ok;
}

bool Database::exec(QSqlQuery &query)
{
    const bool ok = query.exec();
    if (!ok)
        qWarning() << "Database::exec sql Error: " << query.lastQuery()
                   << "lastError:" << query.lastError();
    return ok;
}

void Database::addConvertHistory(const ConvertHistoryItem &item)
{
    int newId = 0;
    {
        QMutexLocker lock(&m_mutex);
        QByteArray png;
        if (!item.thumbnail.isNull()) {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            item.thumbnail.save(&buffer, "PNG");
        }
        QSqlQuery query(m_db);
        prepare(query,
            QStringLiteral("INSERT INTO convert_history(date, src_path, dest_path, "
                           "convert_type, resolution, duration, thumbnail) VALUES (:date, "
                           ":src_path, :dest_path, :convert_type, :resolution, :duration, "
                           ":thumbnail)"));
        query.bindValue(QStringLiteral(":date"), text(item.date));
        query.bindValue(QStringLiteral(":src_path"), text(item.src_path));
        query.bindValue(QStringLiteral(":dest_path"), text(item.dest_path));
        query.bindValue(QStringLiteral(":convert_type"), typeName(item.convert_type));
        query.bindValue(QStringLiteral(":resolution"), text(item.resolution));
        query.bindValue(QStringLiteral(":duration"), item.duration);
        query.bindValue(QStringLiteral(":thumbnail"), png);
        exec(query);
        newId = query.lastInsertId().toInt();
    }
    ConvertHistoryItem stored = item;
    stored.id = newId;
    emit sConvertHistoryItemAdded(stored);
}

void Database::deleteConvertHistory(int id)
{
    {
        QMutexLocker lock(&m_mutex);
        QSqlQuery query(m_db);
        prepare(query, QStringLiteral("Delete from convert_history WHERE id = :id"));
        query.bindValue(QStringLiteral(":id"), id);
        exec(query);
    }
    emit sConvertHistoryItemDeleted(id);
}

void Database::updateDestPath(int id, const QString &destPath)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    prepare(
        query, QStringLiteral("UPDATE convert_history SET dest_path = :dest_path WHERE id = :id"));
    query.bindValue(QStringLiteral(":dest_path"), text(destPath));
    query.bindValue(QStringLiteral(":id"), id);
    exec(query);
}

QList<Database::ConvertHistoryItem> Database::convertHistory(
    ConvertType type, Thumbnails thumbnails)
{
    QList<ConvertHistoryItem> items;
    QSqlQuery query(m_db);
    // Read once, front to back: a scrollable result would keep a second copy of every row.
    query.setForwardOnly(true);
    prepare(query,
        thumbnails == WithThumbnails
            ? QStringLiteral("SELECT * FROM convert_history WHERE convert_type = :convert_type "
                             "ORDER BY id DESC")
            : QStringLiteral(
                "SELECT id, date, src_path, dest_path, resolution, duration FROM "
                "convert_history WHERE convert_type = :convert_type ORDER BY id DESC"));
    query.bindValue(QStringLiteral(":convert_type"), typeName(type));
    if (!exec(query))
        return items;
    // Columns are looked up by name once, not on every row of a long history.
    const QSqlRecord columns = query.record();
    const int idColumn = columns.indexOf(QStringLiteral("id"));
    const int dateColumn = columns.indexOf(QStringLiteral("date"));
    const int srcColumn = columns.indexOf(QStringLiteral("src_path"));
    const int destColumn = columns.indexOf(QStringLiteral("dest_path"));
    const int resolutionColumn = columns.indexOf(QStringLiteral("resolution"));
    const int durationColumn = columns.indexOf(QStringLiteral("duration"));
    const int thumbnailColumn = columns.indexOf(QStringLiteral("thumbnail"));
    while (query.next()) {
        ConvertHistoryItem item;
        item.id = query.value(idColumn).toInt();
        item.date = query.value(dateColumn).toString();
        item.src_path = query.value(srcColumn).toString();
        item.dest_path = query.value(destColumn).toString();
        // The statement matched the type's name exactly, so every row is of that type.
        item.convert_type = type;
        item.resolution = query.value(resolutionColumn).toString();
        item.duration = query.value(durationColumn).toLongLong();
        if (thumbnailColumn >= 0) {
            const QByteArray png = query.value(thumbnailColumn).toByteArray();
            if (!png.isEmpty())
                item.thumbnail.loadFromData(png);
        }
        items.append(item);
    }
    return items;
}

QPixmap Database::convertHistoryThumbnail(int id)
{
    QPixmap thumbnail;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    prepare(query, QStringLiteral("SELECT thumbnail FROM convert_history WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (exec(query) && query.next()) {
        const QByteArray png = query.value(0).toByteArray();
        if (!png.isEmpty())
            thumbnail.loadFromData(png);
    }
    return thumbnail;
}

void Database::clearConvertHistory(ConvertType type)
{
    {
        QMutexLocker lock(&m_mutex);
        QSqlQuery query(m_db);
        prepare(query,
            QStringLiteral("DELETE FROM convert_history where convert_type = :convert_type;"));
        query.bindValue(QStringLiteral(":convert_type"), typeName(type));
        exec(query);
    }
    emit sConvertHistoryItemCleared(type);
}

QList<Database::ConvertHistoryItem> Database::allDestPaths()
{
    QList<ConvertHistoryItem> items;
    QSqlQuery query(m_db);
    prepare(query, QStringLiteral("SELECT id, dest_path FROM convert_history"));
    if (!exec(query))
        return items;
    while (query.next()) {
        ConvertHistoryItem item;
        item.id = query.value(0).toInt();
        item.dest_path = query.value(1).toString();
        items.append(item);
    }
    return items;
}

void Database::setConfigValue(const QString &key, const QString &value)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    if (hasConfigKey(key))
        prepare(query, QStringLiteral("UPDATE config SET value = :value WHERE param = :key"));
    else
        prepare(query, QStringLiteral("INSERT INTO config(param, value) VALUES (:key, :value)"));
    query.bindValue(QStringLiteral(":key"), text(key));
    query.bindValue(QStringLiteral(":value"), text(value));
    exec(query);
}

bool Database::hasConfigKey(const QString &key)
{
    QSqlQuery query(m_db);
    prepare(query, QStringLiteral("SELECT value FROM config WHERE param = :key;"));
    query.bindValue(QStringLiteral(":key"), key);
    return exec(query) && query.next();
}

QString Database::configValue(const QString &key)
{
    QSqlQuery query(m_db);
    prepare(query, QStringLiteral("SELECT value FROM config WHERE param = :key;"));
    query.bindValue(QStringLiteral(":key"), key);
    if (exec(query) && query.next())
        return query.value(0).toString();
    return QString();
}

bool Database::execSql(const QString &statement)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    prepare(query, statement);
    return exec(query);
}

bool Database::transaction()
{
    return m_db.transaction();
}

bool Database::commit()
{
    return m_db.commit();
}

int Database::dbVersion()
{
    return configValue(QStringLiteral("dbversion")).toInt(nullptr, 10);
}

void Database::onCleanDeletedFilesTimeout()
{
    const QList<ConvertHistoryItem> rows = allDestPaths();
    for (const ConvertHistoryItem &row : rows) {
        if (QFile::exists(row.dest_path))
            continue;
        deleteConvertHistory(row.id);
        qDebug() << "File not exist. Auto delete record: file id" << row.id << row.dest_path;
    }
}
