#include "core/Database.h"
#include "core/ImageUtils.h"

#include <QAtomicPointer>
#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const int kCleanerIntervalMs = 1000;
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QAtomicPointer<Database> g_instance;

QString typeName(Database::ConvertType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<Database::ConvertType>().valueToKey(type));
}

// A record's picture and its length, both read by storedPicture(). SQLite tells a blob's length
// without reading it, so a picture past what any may take is never fetched from the file.
QString pictureColumns()
{
    return QStringLiteral("CASE WHEN length(thumbnail) <= %1 THEN thumbnail END, length(thumbnail)")
        .arg(kStoredPictureBytes);
}

QPixmap storedPicture(const QSqlQuery &query, int column, const QString &record)
{
    if (!storedPictureFits(query.value(column + 1).toLongLong(), record))
        return QPixmap();
    return pixmapFromStoredPicture(query.value(column).toByteArray(), record);
}

} // namespace

QString Database::resetMessage(const QString &setAsideFile)
{
    return QCoreApplication::translate("Database",
        "Your settings and conversion history could not be read, so they were reset. The old "
        "file was kept as %1.")
        .arg(QDir::toNativeSeparators(setAsideFile));
}

QString Database::dateText(const QDate &day)
{
    return day.toString(kDateFormat);
}

bool Database::isDateText(const QString &text)
{
    // The form written, digit by digit: no blanks, no missing leading zero. Read by hand, as
    // Qt's parser of dates in a format looks the time zone up each time, which made it the
    // largest cost of checking a change read back from a file.
    if (text.size() != kDateFormat.size())
        return false;
    int fields[3] = {};
    int field = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (kDateFormat.at(i) == QLatin1Char('-')) {
            if (c != QLatin1Char('-'))
                return false;
            ++field;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            fields[field] = fields[field] * 10 + c.digitValue();
        } else {
            return false;
        }
    }
    return QDate(fields[0], fields[1], fields[2]).isValid();
}

bool Database::isTypeName(const QString &text)
{
    const QMetaEnum types = QMetaEnum::fromType<ConvertType>();
    bool known = false;
    const int type = types.keyToValue(text.toLatin1().constData(), &known);
    // The lookup also takes a name qualified by its class, which no record holds.
    return known && typeName(ConvertType(type)) == text;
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
            [database] { database->m_store.storeKeptWrites(); });
}

Database::Database(const QString &filePath, const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_store(connectionName)
    , m_outputsCleaner(m_store)
{
    qRegisterMetaType<Database::ConvertHistoryItem>();
    qRegisterMetaType<Database::ConvertType>();
    m_store.open(filePath);
    m_cleaner.setInterval(kCleanerIntervalMs);
    connect(&m_cleaner, &QTimer::timeout, this, &Database::onCleanDeletedFilesTimeout);
    connect(&m_outputsCleaner, &MissingOutputsCleaner::sRemoved, this,
        &Database::sConvertHistoryItemsDeleted);
    m_cleaner.start();
}

Database::~Database() = default;

void Database::addConvertHistory(const ConvertHistoryItem &item)
{
    ConvertHistoryItem stored = item;
    {
        QMutexLocker lock(&m_store.mutex());
        QByteArray png;
        if (!item.thumbnail.isNull()) {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            item.thumbnail.save(&buffer, "PNG");
        }
        const QVariantMap values {
            { QStringLiteral(":date"), DatabaseStore::text(item.date) },
            { QStringLiteral(":src_path"), DatabaseStore::text(item.src_path) },
            { QStringLiteral(":dest_path"), DatabaseStore::text(item.dest_path) },
            { QStringLiteral(":convert_type"), typeName(item.convert_type) },
            { QStringLiteral(":resolution"), DatabaseStore::text(item.resolution) },
            { QStringLiteral(":duration"), item.duration },
            { QStringLiteral(":thumbnail"), png },
            // Most records have nothing to tell: a null text, bound as no text at all, as in
            // the records made before there were notes.
            { QStringLiteral(":note"), item.note.isEmpty() ? QString() : item.note },
        };
        // Until it is written the record goes by a provisional number, which later changes
        // to it are made with.
        const int provisional = m_store.memory().provisionalId();
        const bool written
            = m_store.write(DatabaseChange { DatabaseChange::AddHistory, provisional, values });
        stored.id = written ? m_store.memory().storedId(provisional) : provisional;
    }
    emit sConvertHistoryItemAdded(stored);
}

void Database::deleteConvertHistory(int id)
{
    {
        QMutexLocker lock(&m_store.mutex());
        m_store.write(DatabaseChange { DatabaseChange::DeleteHistory, id, {} });
    }
    emit sConvertHistoryItemDeleted(id);
}

void Database::updateDestPath(int id, const QString &destPath)
{
    QMutexLocker lock(&m_store.mutex());
    m_store.write(DatabaseChange { DatabaseChange::UpdateDestPath, id,
        { { QStringLiteral(":dest_path"), DatabaseStore::text(destPath) } } });
}

QList<Database::ConvertHistoryItem> Database::convertHistory(
    ConvertType type, Thumbnails thumbnails, bool *read)
{
    if (read)
        *read = false;
    QList<ConvertHistoryItem> items;
    QSqlQuery query(m_store.db());
    // Read once, front to back: a scrollable result would keep a second copy of every row.
    query.setForwardOnly(true);
    // A file found held before its upgrade may not have the newest columns yet; its records
    // are listed without them until it is free.
    const QString note = m_store.isUpToDate() ? QStringLiteral(", note") : QString();
    const QString picture
        = thumbnails == WithThumbnails ? QStringLiteral(", ") + pictureColumns() : QString();
    const QString statement
        = QStringLiteral("SELECT id, date, src_path, dest_path, resolution, duration%1%2 FROM "
                         "convert_history WHERE convert_type = :convert_type ORDER BY id DESC")
              .arg(note, picture);
    if (m_store.run(query, statement, { { QStringLiteral(":convert_type"), typeName(type) } })
        != Outcome::Done)
        return items;
    if (read)
        *read = true;
    // Columns are looked up by name once, not on every row of a long history.
    const QSqlRecord columns = query.record();
    const int idColumn = columns.indexOf(QStringLiteral("id"));
    const int dateColumn = columns.indexOf(QStringLiteral("date"));
    const int srcColumn = columns.indexOf(QStringLiteral("src_path"));
    const int destColumn = columns.indexOf(QStringLiteral("dest_path"));
    const int resolutionColumn = columns.indexOf(QStringLiteral("resolution"));
    const int durationColumn = columns.indexOf(QStringLiteral("duration"));
    const int noteColumn = columns.indexOf(QStringLiteral("note"));
    // The picture's columns come last, when they are read.
    const int pictureColumn = thumbnails == WithThumbnails ? columns.count() - 2 : -1;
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
        if (pictureColumn >= 0) {
            item.thumbnail = storedPicture(
                query, pictureColumn, QStringLiteral("history record %1").arg(item.id));
        }
        if (noteColumn >= 0)
            item.note = query.value(noteColumn).toString();
        items.append(item);
    }
    return items;
}

QPixmap Database::convertHistoryThumbnail(int id)
{
    QPixmap thumbnail;
    QSqlQuery query(m_store.db());
    query.setForwardOnly(true);
    const int storedId = m_store.memory().storedId(id);
    const QString statement
        = QStringLiteral("SELECT %1 FROM convert_history WHERE id = :id").arg(pictureColumns());
    if (m_store.run(query, statement, { { QStringLiteral(":id"), storedId } }) == Outcome::Done
        && query.next())
        thumbnail = storedPicture(query, 0, QStringLiteral("history record %1").arg(storedId));
    return thumbnail;
}

void Database::clearConvertHistory(ConvertType type)
{
    {
        QMutexLocker lock(&m_store.mutex());
        m_store.write(DatabaseChange { DatabaseChange::ClearHistory, 0,
            { { QStringLiteral(":convert_type"), typeName(type) } } });
    }
    emit sConvertHistoryItemCleared(type);
}

QList<Database::ConvertHistoryItem> Database::allDestPaths()
{
    QList<ConvertHistoryItem> items;
    QSqlQuery query(m_store.db());
    if (m_store.run(query, QStringLiteral("SELECT id, dest_path FROM convert_history"))
        != Outcome::Done)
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
    QMutexLocker lock(&m_store.mutex());
    m_store.memory().remember(key, DatabaseStore::text(value));
    m_store.write(DatabaseChange { DatabaseChange::SetConfig, 0,
        { { QStringLiteral(":key"), DatabaseStore::text(key) },
            { QStringLiteral(":value"), DatabaseStore::text(value) } } });
}

bool Database::hasConfigKey(const QString &key)
{
    QString value;
    return m_store.readConfig(key, &value);
}

QString Database::configValue(const QString &key)
{
    QString value;
    m_store.readConfig(key, &value);
    return value;
}

bool Database::execSql(const QString &statement)
{
    QMutexLocker lock(&m_store.mutex());
    QSqlQuery query(m_store.db());
    return m_store.run(query, statement) == Outcome::Done;
}

bool Database::transaction()
{
    return m_store.db().transaction();
}

bool Database::commit()
{
    return m_store.db().commit();
}

int Database::dbVersion()
{
    return configValue(QStringLiteral("dbversion")).toInt(nullptr, 10);
}

void Database::onCleanDeletedFilesTimeout()
{
    // Held, or free with changes another copy kept while it was held: those go in first.
    const bool wasHeld = m_store.isHeld();
    if (wasHeld || m_store.hasPendingChanges()) {
        const bool free = m_store.release();
        for (const auto &ids : m_store.takeNewlyStoredIds())
            emit sConvertHistoryItemStored(ids.first, ids.second);
        if (!free)
            return;
        if (wasHeld)
            emit sFreeAgain();
    }
    m_outputsCleaner.check();
}
