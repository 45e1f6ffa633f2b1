#include "core/Database.h"

#include "core/DatabaseFile.h"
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
#include <QThread>
#include <QUuid>
#include <QtConcurrent>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace {

const char *const kCreateConfig
    = "CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
      "param  TEXT NOT NULL, value  TEXT NOT NULL)";
const char *const kCreateConvertHistory
    = "CREATE TABLE IF NOT EXISTS convert_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT "
      "NULL, date TEXT NOT NULL, src_path  TEXT NOT NULL, dest_path  TEXT NOT NULL)";
const char *const kUpgradeToVersion2[] = {
    "ALTER TABLE convert_history ADD COLUMN convert_type TEXT;",
    "ALTER TABLE convert_history ADD COLUMN resolution TEXT;",
    "ALTER TABLE convert_history ADD COLUMN duration TEXT;",
    "ALTER TABLE convert_history ADD COLUMN thumbnail BLOB;",
};
const int kSchemaVersion = 2;
const int kCleanerIntervalMs = 1000;
// Outputs on a drive that is not there may take the system long to look up: the check runs on
// a pool thread, never on the GUI thread.
QVector<QPair<int, QString>> missingOutputs(const QVector<QPair<int, QString>> &outputs)
{
    QVector<QPair<int, QString>> missing;
    for (const auto &output : outputs) {
        if (QFile::exists(output.second))
            continue;
        missing.append(output);
        qDebug() << "File not exist. Auto delete record: file id" << output.first << output.second;
    }
    return missing;
}

QVector<QPair<int, QString>> readOutputs(QSqlQuery &query)
{
    QVector<QPair<int, QString>> outputs;
    if (!query.exec(QStringLiteral("SELECT id, dest_path FROM convert_history")))
        return outputs;
    while (query.next())
        outputs.append({ query.value(0).toInt(), query.value(1).toString() });
    return outputs;
}

// A long history takes a while to read, too: the store file is read on a pool thread, through a
// read-only connection of that thread's own which never waits for a file held elsewhere (the
// next tick tries again).
QVector<QPair<int, QString>> missingOutputsIn(const QString &storeFile)
{
    const QString name = QStringLiteral("cleaner-%1").arg(quintptr(QThread::currentThreadId()));
    QVector<QPair<int, QString>> outputs;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(storeFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            outputs = readOutputs(query);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return missingOutputs(outputs);
}
// How long a statement waits for a file another process holds before the store takes it as
// held. Another copy's write takes milliseconds; a longer hold is someone else's long write,
// which start-up does not wait out.
const int kBusyWaitMs = 1000;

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
    if (!g_instance.testAndSetOrdered(nullptr, database)) {
        qWarning() << "The process-wide database was already open";
        return;
    }
    // The process-wide store lives until the process ends; its kept writes have their last
    // chance as the program quits.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, database,
            [database] { database->storeKeptWrites(); });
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
    connect(&m_missingCheck, &QFutureWatcher<QVector<CheckedOutput>>::finished, this,
        [this] { removeMissingOutputs(m_missingCheck.result()); });
    m_cleaner.start();
}

Database::~Database()
{
    storeKeptWrites();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Database::setAsideIfUnusable(const QString &filePath)
{
    const QFileInfo info(filePath);
    // A link in the store's place would have SQLite write wherever it points, dangling or not,
    // outside the program's folder and with the umask's mode.
    const bool link = info.isSymLink();
    if (!link && !info.exists())
        return;
    const DatabaseFile::Check check
        = link ? DatabaseFile::Check::Unusable : DatabaseFile::check(filePath, kBusyWaitMs);
    if (check == DatabaseFile::Check::Busy) {
        // The check has had the one wait; the connection is not open yet to be told.
        m_held = true;
        qWarning() << "Database:" << filePath
                   << "is held by another process; keeping writes until it is free";
        return;
    }
    if (check == DatabaseFile::Check::Usable)
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath + QStringLiteral(".unreadable-") + stamp;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = filePath + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    if (!QDir().rename(filePath, aside)) {
        qWarning() << "Database: cannot move the unusable file" << filePath << "aside";
        return;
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
}

void Database::open(const QString &filePath)
{
    setAsideIfUnusable(filePath);
    const bool existed = QFile::exists(filePath);
    // SQLite would create the file by the umask, readable by every account; its journals take
    // the file's mode.
    if (!filePath.isEmpty() && !filePath.startsWith(QLatin1Char(':'))) {
        if (!existed) {
            // Owner-only from its first moment; never through a link put there meanwhile.
            const int fd = ::open(QFile::encodeName(filePath).constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd >= 0)
                ::close(fd);
            else
                qWarning() << "Database: cannot create" << filePath << std::strerror(errno);
        }
        restrictToOwner(filePath);
    }

    // The SQLite driver has no notion of users, so no user name or password is set.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(filePath);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
    if (!m_db.open())
        qWarning() << "Open DataBase Failed:" << filePath << m_db.lastError();

    if (m_held)
        setBusyTimeout(0);
    else
        m_upToDate = bringUpToDate();
}

bool Database::bringUpToDate()
{
    QSqlQuery query(m_db);
    if (run(query, QLatin1String(kCreateConfig)) == Outcome::Busy
        || run(query, QLatin1String(kCreateConvertHistory)) == Outcome::Busy)
        return false;

    query.setForwardOnly(true);
    const Outcome read = run(query, QStringLiteral("SELECT param, value FROM config"));
    if (read == Outcome::Busy)
        return false;
    QHash<QString, QString> values;
    while (read == Outcome::Done && query.next()) {
        // With a key stored twice, a single read gives the first.
        if (!values.contains(query.value(0).toString()))
            values.insert(query.value(0).toString(), query.value(1).toString());
    }
    query.finish();
    if (read == Outcome::Done)
        m_memory.rememberAll(values);

    // Only a version that was read decides: an upgrade run on a read that failed would try to
    // add columns a newer file has.
    if (read == Outcome::Done
        && values.value(QStringLiteral("dbversion")).toInt(nullptr, 10) < kSchemaVersion) {
        for (const char *statement : kUpgradeToVersion2) {
            // A column added before an interrupted upgrade fails as a duplicate; that is fine.
            if (run(query, QLatin1String(statement)) == Outcome::Busy)
                return false;
        }
        const QString version = QString::number(kSchemaVersion);
        if (storeConfig(QStringLiteral("dbversion"), version) == Outcome::Busy)
            return false;
        m_memory.remember(QStringLiteral("dbversion"), version);
    }
    return true;
}

Database::Outcome Database::run(
    QSqlQuery &query, const QString &statement, const QVariantMap &values)
{
    bool ok = query.prepare(statement);
    if (ok) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bindValue(it.key(), it.value());
        ok = query.exec();
    }
    if (ok)
        return Outcome::Done;
    if (DatabaseFile::isBusy(query.lastError())) {
        hold(statement);
        return Outcome::Busy;
    }
    qWarning() << "Database: statement failed:" << statement << "lastError:" << query.lastError();
    return Outcome::Failed;
}

void Database::hold(const QString &what)
{
    if (m_held)
        return;
    m_held = true;
    qWarning() << "Database:" << m_db.databaseName()
               << "is held by another process; keeping writes until it is free. Waited on:" << what;
    // Waited once; until the file is free, statements fail at once instead of waiting each.
    setBusyTimeout(0);
}

void Database::setBusyTimeout(int ms)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms)))
        qWarning() << "Database: cannot set the busy timeout" << query.lastError();
}

bool Database::write(const DatabaseMemory::Write &write)
{
    if (!m_held && write() != Outcome::Busy)
        return true;
    m_memory.keep(write);
    return false;
}

bool Database::release()
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    // A lock of our own is only had when nobody else holds one. The kept writes go in under
    // it at once and all together; no reader can then keep their commit out.
    const Outcome locked = run(query, QStringLiteral("BEGIN EXCLUSIVE"));
    if (locked == Outcome::Busy)
        return false;
    bool done = m_upToDate || (m_upToDate = bringUpToDate());
    done = done && m_memory.flush() != Outcome::Busy;
    // Without the lock (a transaction of the caller's was open) a part may have found the file
    // busy again; the rest stays kept.
    if (locked == Outcome::Done && run(query, QStringLiteral("COMMIT")) != Outcome::Done)
        run(query, QStringLiteral("ROLLBACK"));
    if (!done)
        return false;
    m_held = false;
    setBusyTimeout(kBusyWaitMs);
    qInfo() << "Database:" << m_db.databaseName() << "is free again; kept writes are in it";
    return true;
}

void Database::storeKeptWrites()
{
    if (!m_memory.hasWrites())
        return;
    // One more wait, as for any statement while the file is not known to be held.
    setBusyTimeout(kBusyWaitMs);
    if (!release()) {
        setBusyTimeout(0);
        qWarning() << "Database:" << m_db.databaseName() << "is still held by another process;"
                   << m_memory.writeCount() << "writes made meanwhile could not be stored";
    }
}

void Database::addConvertHistory(const ConvertHistoryItem &item)
{
    ConvertHistoryItem stored = item;
    {
        QMutexLocker lock(&m_mutex);
        QByteArray png;
        if (!item.thumbnail.isNull()) {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            item.thumbnail.save(&buffer, "PNG");
        }
        const QVariantMap values {
            { QStringLiteral(":date"), text(item.date) },
            { QStringLiteral(":src_path"), text(item.src_path) },
            { QStringLiteral(":dest_path"), text(item.dest_path) },
            { QStringLiteral(":convert_type"), typeName(item.convert_type) },
            { QStringLiteral(":resolution"), text(item.resolution) },
            { QStringLiteral(":duration"), item.duration },
            { QStringLiteral(":thumbnail"), png },
        };
        // Until it is written the record goes by a provisional number, which later changes
        // to it are made with.
        const int provisional = m_memory.provisionalId();
        const bool written = write([this, values, provisional] {
            QSqlQuery query(m_db);
            const Outcome done = run(query,
                QStringLiteral("INSERT INTO convert_history(date, src_path, dest_path, "
                               "convert_type, resolution, duration, thumbnail) VALUES (:date, "
                               ":src_path, :dest_path, :convert_type, :resolution, :duration, "
                               ":thumbnail)"),
                values);
            if (done == Outcome::Done)
                m_memory.setStoredId(provisional, query.lastInsertId().toInt());
            return done;
        });
        stored.id = written ? m_memory.storedId(provisional) : provisional;
    }
    emit sConvertHistoryItemAdded(stored);
}

void Database::deleteConvertHistory(int id)
{
    {
        QMutexLocker lock(&m_mutex);
        write([this, id] {
            QSqlQuery query(m_db);
            return run(query, QStringLiteral("Delete from convert_history WHERE id = :id"),
                { { QStringLiteral(":id"), m_memory.storedId(id) } });
        });
    }
    emit sConvertHistoryItemDeleted(id);
}

void Database::updateDestPath(int id, const QString &destPath)
{
    QMutexLocker lock(&m_mutex);
    write([this, id, destPath] {
        QSqlQuery query(m_db);
        return run(query,
            QStringLiteral("UPDATE convert_history SET dest_path = :dest_path WHERE id = :id"),
            { { QStringLiteral(":dest_path"), text(destPath) },
                { QStringLiteral(":id"), m_memory.storedId(id) } });
    });
}

QList<Database::ConvertHistoryItem> Database::convertHistory(
    ConvertType type, Thumbnails thumbnails)
{
    QList<ConvertHistoryItem> items;
    QSqlQuery query(m_db);
    // Read once, front to back: a scrollable result would keep a second copy of every row.
    query.setForwardOnly(true);
    const QString statement = thumbnails == WithThumbnails
        ? QStringLiteral("SELECT * FROM convert_history WHERE convert_type = :convert_type "
                         "ORDER BY id DESC")
        : QStringLiteral("SELECT id, date, src_path, dest_path, resolution, duration FROM "
                         "convert_history WHERE convert_type = :convert_type ORDER BY id DESC");
    if (run(query, statement, { { QStringLiteral(":convert_type"), typeName(type) } })
        != Outcome::Done)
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
    if (run(query, QStringLiteral("SELECT thumbnail FROM convert_history WHERE id = :id"),
            { { QStringLiteral(":id"), m_memory.storedId(id) } })
            == Outcome::Done
        && query.next()) {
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
        write([this, type] {
            QSqlQuery query(m_db);
            return run(query,
                QStringLiteral("DELETE FROM convert_history where convert_type = :convert_type;"),
                { { QStringLiteral(":convert_type"), typeName(type) } });
        });
    }
    emit sConvertHistoryItemCleared(type);
}

QList<Database::ConvertHistoryItem> Database::allDestPaths()
{
    QList<ConvertHistoryItem> items;
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("SELECT id, dest_path FROM convert_history")) != Outcome::Done)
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
    m_memory.remember(key, text(value));
    write([this, key, value] { return storeConfig(key, value); });
}

Database::Outcome Database::storeConfig(const QString &key, const QString &value)
{
    QSqlQuery query(m_db);
    const QVariantMap values { { QStringLiteral(":key"), text(key) },
        { QStringLiteral(":value"), text(value) } };
    const Outcome updated
        = run(query, QStringLiteral("UPDATE config SET value = :value WHERE param = :key"), values);
    if (updated != Outcome::Done || query.numRowsAffected() > 0)
        return updated;
    return run(
        query, QStringLiteral("INSERT INTO config(param, value) VALUES (:key, :value)"), values);
}

bool Database::readConfig(const QString &key, QString *value)
{
    // While writes are kept, the file may not have the latest value yet.
    if (!m_held || !m_memory.knows(key)) {
        QSqlQuery query(m_db);
        const Outcome read
            = run(query, QStringLiteral("SELECT value FROM config WHERE param = :key;"),
                { { QStringLiteral(":key"), key } });
        if (read == Outcome::Failed)
            return false;
        if (read == Outcome::Done) {
            if (!query.next()) {
                m_memory.rememberUnset(key);
                return false;
            }
            *value = query.value(0).toString();
            m_memory.remember(key, *value);
            return true;
        }
    }
    // Held: the value as last read or written, if there is one.
    if (!m_memory.has(key))
        return false;
    *value = m_memory.value(key);
    return true;
}

bool Database::hasConfigKey(const QString &key)
{
    QString value;
    return readConfig(key, &value);
}

QString Database::configValue(const QString &key)
{
    QString value;
    readConfig(key, &value);
    return value;
}

bool Database::execSql(const QString &statement)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    return run(query, statement) == Outcome::Done;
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
    if (m_missingCheck.isRunning())
        return;
    // Nothing is cleaned from a history that cannot be read.
    if (m_held && !release())
        return;
    const QString file = m_db.databaseName();
    if (!file.startsWith(QLatin1Char(':'))) {
        m_missingCheck.setFuture(QtConcurrent::run(missingOutputsIn, file));
        return;
    }
    // A store in memory is there for this connection alone, and small.
    QSqlQuery query(m_db);
    const QVector<CheckedOutput> outputs = readOutputs(query);
    if (!outputs.isEmpty())
        m_missingCheck.setFuture(QtConcurrent::run(missingOutputs, outputs));
}

Database::Outcome Database::deleteUnchanged(
    const QVector<CheckedOutput> &missing, QList<int> *deleted)
{
    // A savepoint nests in the transaction the kept writes are flushed in, where BEGIN would
    // fail.
    QSqlQuery query(m_db);
    const Outcome opened = run(query, QStringLiteral("SAVEPOINT clean_missing"));
    if (opened != Outcome::Done)
        return opened;
    QList<int> gone;
    Outcome outcome = Outcome::Done;
    QSqlQuery remove(m_db);
    if (remove.prepare(QStringLiteral(
            "DELETE FROM convert_history WHERE id = :id AND dest_path = :dest_path"))) {
        for (const CheckedOutput &output : missing) {
            remove.bindValue(QStringLiteral(":id"), m_memory.storedId(output.first));
            remove.bindValue(QStringLiteral(":dest_path"), text(output.second));
            if (!remove.exec()) {
                outcome
                    = DatabaseFile::isBusy(remove.lastError()) ? Outcome::Busy : Outcome::Failed;
                qWarning() << "Database: cannot remove a record of a missing file"
                           << remove.lastError();
                break;
            }
            if (remove.numRowsAffected() > 0)
                gone.append(output.first);
        }
    } else {
        outcome = Outcome::Failed;
    }
    if (outcome == Outcome::Done) {
        // Outside another transaction this commits, which a reader of the file can hold up.
        outcome = run(query, QStringLiteral("RELEASE clean_missing"));
        if (outcome == Outcome::Done) {
            *deleted = gone;
            return outcome;
        }
    }
    run(query, QStringLiteral("ROLLBACK TO clean_missing"));
    if (run(query, QStringLiteral("RELEASE clean_missing")) != Outcome::Done)
        run(query, QStringLiteral("ROLLBACK"));
    return outcome;
}

void Database::removeMissingOutputs(const QVector<CheckedOutput> &missing)
{
    if (missing.isEmpty())
        return;
    auto removed = std::make_shared<QList<int>>();
    bool written = false;
    {
        QMutexLocker lock(&m_mutex);
        written
            = write([this, missing, removed] { return deleteUnchanged(missing, removed.get()); });
    }
    // Kept for later, the records are gone for the program already, as with a single delete.
    QList<int> deleted = *removed;
    if (!written) {
        for (const CheckedOutput &output : missing)
            deleted.append(output.first);
    }
    if (!deleted.isEmpty())
        emit sConvertHistoryItemsDeleted(deleted);
}
