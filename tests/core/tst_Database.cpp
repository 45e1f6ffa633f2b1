#include "core/Database.h"
#include "core/ImageUtils.h"
#include "tests/support/CraftedPng.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QString uniqueName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A second connection to the same file, to look at what was really stored.
class RawFile
{
public:
    explicit RawFile(const QString &path)
        : m_name(uniqueName())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawFile() { QSqlDatabase::removeDatabase(m_name); }

    QVariantList column(const QString &sql)
    {
        QVariantList values;
        QSqlQuery query(QSqlDatabase::database(m_name));
        if (!query.exec(sql))
            qWarning() << sql << query.lastError();
        while (query.next())
            values << query.value(0);
        return values;
    }
    bool exec(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(sql);
    }
    QStringList columnNames(const QString &table)
    {
        QStringList names;
        for (const QVariant &v :
            column(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
            names << v.toString();
        return names;
    }

private:
    QString m_name;
};

const QStringList kVersion1Columns = { "id", "date", "src_path", "dest_path" };
const QStringList kVersion2Columns
    = kVersion1Columns + QStringList { "convert_type", "resolution", "duration", "thumbnail" };
const QStringList kVersion3Columns = kVersion2Columns + QStringList { "note" };

Database::ConvertHistoryItem makeItem(
    Database::ConvertType type, const QString &dest, const QPixmap &thumbnail = QPixmap())
{
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2026-12-14");
    item.src_path = QStringLiteral("/src/clip #1.mp4");
    item.dest_path = dest;
    item.convert_type = type;
    item.resolution = QStringLiteral("1920*1080");
    item.duration = 5000000000LL;
    item.thumbnail = thumbnail;
    return item;
}

// Pictures as a record may hold them: the store's own PNG of an image, and PNGs built by hand.
QByteArray pngOf(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// A whole, valid black-and-white PNG of width x height, all black: a few hundred kilobytes
// however large it says it is.
QByteArray blackPng(int width, int height)
{
    testsupport::CraftedPng png;
    png.width = width;
    png.height = height;
    return png.bytes();
}

// The largest this process has ever been, in kilobytes.
long peakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Every warning told while it lives, and passed on to none.
class Warnings
{
public:
    Warnings() { m_previous = qInstallMessageHandler(&Warnings::note); }
    ~Warnings()
    {
        qInstallMessageHandler(m_previous);
        s_told.clear();
    }
    QStringList told() const { return s_told; }

private:
    static void note(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            s_told << message;
    }
    static QStringList s_told;
    QtMessageHandler m_previous = nullptr;
};
QStringList Warnings::s_told;

// A second copy of this program that writes into a store: it commits its settings one by one,
// printing "committed <n>" after each, then opens a transaction, writes into it until changed
// pages have gone into the file itself, prints "inside transaction" and waits there to be
// killed, or let go (which ends it and rolls the transaction back).
class Writer
{
public:
    Writer(const QString &path, int first, int count)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TST_DATABASE_WRITER", path);
        env.insert("TST_DATABASE_WRITER_FIRST", QString::number(first));
        env.insert("TST_DATABASE_WRITER_COUNT", QString::number(count));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList());
    }
    ~Writer() { kill(); }

    bool waitUntilInsideTransaction()
    {
        while (!m_output.contains("inside transaction\n")) {
            if (!m_process.waitForReadyRead(60000))
                return false;
            m_output += m_process.readAllStandardOutput();
        }
        return true;
    }
    int lastCommitted() const
    {
        int last = -1;
        for (const QByteArray &line : m_output.split('\n')) {
            if (line.startsWith("committed "))
                last = line.mid(10).toInt();
        }
        return last;
    }
    QString output() const { return QString::fromUtf8(m_output); }
    // Ends the writer's wait inside its transaction: the end of its input.
    void letGo() { m_process.closeWriteChannel(); }
    bool waitUntilEnded() { return m_process.waitForFinished(60000); }
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(30000);
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

int runWriter(const QString &path)
{
    const int first = qEnvironmentVariableIntValue("TST_DATABASE_WRITER_FIRST");
    const int count = qEnvironmentVariableIntValue("TST_DATABASE_WRITER_COUNT");
    Database db(path, QStringLiteral("writer"));
    // A small page cache: changed pages of the open transaction go into the file before the
    // commit, so only the journal can undo them.
    db.execSql(QStringLiteral("PRAGMA cache_size=8"));
    QTextStream out(stdout);
    for (int i = first; i < first + count; ++i) {
        db.setConfigValue(QString("key%1").arg(i), QString("value%1").arg(i));
        out << "committed " << i << '\n';
        out.flush();
    }
    if (!db.transaction())
        return 1;
    db.setConfigValue(QString("key%1").arg(first + count), QStringLiteral("unfinished"));
    for (int i = 0; i < 64; ++i)
        db.addConvertHistory(makeItem(Database::Convert, "/unfinished/" + QString(2000, 'x')));
    out << "inside transaction\n";
    out.flush();
    std::getchar();
    return 0;
}

} // namespace

class tst_Database : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_outside;

    QString newPath() { return m_dir.filePath(uniqueName() + QLatin1String(".db")); }
    std::unique_ptr<Database> open(const QString &path)
    {
        m_lastName = uniqueName();
        return std::make_unique<Database>(path, m_lastName);
    }
    // The connection name of the store open() made last.
    QString m_lastName;

    static int noteStatement(unsigned, void *statements, void *statement, void *)
    {
        static_cast<QStringList *>(statements)
            ->append(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))));
        return 0;
    }

private slots:
    void newFileGetsCurrentSchema()
    {
        const QString path = newPath();
        auto db = open(path);
        QVERIFY(QFile::exists(path));
        QCOMPARE(db->configValue("dbversion"), QString("3"));
        QCOMPARE(db->dbVersion(), 3);

        RawFile raw(path);
        QCOMPARE(raw.columnNames("config"), QStringList({ "id", "param", "value" }));
        QCOMPARE(raw.columnNames("convert_history"), kVersion3Columns);
        QCOMPARE(raw.column("SELECT count(*) FROM sqlite_master WHERE name='search_history'"),
            QVariantList { 0 });
    }

    // A record's date is a day, in the one form the store writes: four, two and two digits.
    void aDateIsADayInTheFormWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isDate");
        QTest::newRow("a day") << "2026-12-14" << true;
        QTest::newRow("the first day there is") << "0001-01-01" << true;
        QTest::newRow("a leap day") << "2024-02-29" << true;
        QTest::newRow("no leap day") << "2026-02-29" << false;
        QTest::newRow("the year none") << "0000-01-01" << false;
        QTest::newRow("month 13") << "2026-13-01" << false;
        QTest::newRow("day 0") << "2026-12-00" << false;
        QTest::newRow("no leading zero") << "2026-1-14" << false;
        QTest::newRow("a blank before") << " 2026-12-14" << false;
        QTest::newRow("a blank after") << "2026-12-14 " << false;
        QTest::newRow("a sign") << "+026-12-14" << false;
        QTest::newRow("other marks") << "2026/12/14" << false;
        QTest::newRow("day first") << "14-12-2026" << false;
        QTest::newRow("digits of another script") << QString::fromUtf8("２０２６-12-14") << false;
        QTest::newRow("nothing") << "" << false;
    }
    void aDateIsADayInTheFormWritten()
    {
        QFETCH(QString, text);
        QFETCH(bool, isDate);
        QCOMPARE(Database::isDateText(text), isDate);
    }

    void olderFilesAreUpgradedInPlace_data()
    {
        QTest::addColumn<QString>("storedVersion"); // null: no "dbversion" row
        QTest::addColumn<QStringList>("columns"); // the history's columns as found
        QTest::addColumn<bool>("upgraded");
        QTest::newRow("no version") << QString() << kVersion1Columns << true;
        QTest::newRow("version 1") << "1" << kVersion1Columns << true;
        QTest::newRow("not a number") << "two" << kVersion1Columns << true;
        QTest::newRow("version 2") << "2" << kVersion2Columns << true;
        // An upgrade interrupted after some of its columns were added.
        QTest::newRow("version 1, upgrade to 2 cut short") << "1" << kVersion2Columns << true;
        QTest::newRow("version 2, upgrade to 3 cut short") << "2" << kVersion3Columns << true;
        // The version alone decides, not the columns.
        QTest::newRow("version 3") << "3" << kVersion1Columns << false;
        QTest::newRow("newer version") << "7" << kVersion1Columns << false;
    }
    void olderFilesAreUpgradedInPlace()
    {
        QFETCH(QString, storedVersion);
        QFETCH(QStringList, columns);
        QFETCH(bool, upgraded);

        const QString path = newPath();
        {
            RawFile raw(path);
            QVERIFY(raw.exec("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT "
                             "NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)"));
            QVERIFY(raw.exec("CREATE TABLE convert_history ( id  INTEGER PRIMARY KEY "
                             "AUTOINCREMENT NOT NULL, date TEXT NOT NULL, src_path  TEXT NOT "
                             "NULL, dest_path  TEXT NOT NULL)"));
            // Later columns as the program of their version added them.
            for (const QString &column : columns.mid(kVersion1Columns.size()))
                QVERIFY(raw.exec(QString("ALTER TABLE convert_history ADD COLUMN %1 %2")
                                     .arg(column, column == "thumbnail" ? "BLOB" : "TEXT")));
            QVERIFY(raw.exec("INSERT INTO convert_history(date, src_path, dest_path) VALUES "
                             "('2020-01-01', '/a.mp4', '/b.mp3')"));
            if (columns.contains("convert_type"))
                QVERIFY(raw.exec("INSERT INTO convert_history(date, src_path, dest_path, "
                                 "convert_type, resolution, duration) VALUES ('2024-05-06', "
                                 "'/c.mp4', '/d.mp4', 'Convert', '640*360', '7')"));
            QVERIFY(raw.exec("INSERT INTO config(param, value) VALUES ('gaClientID', 'abc')"));
            if (!storedVersion.isNull())
                QVERIFY(raw.exec(QString("INSERT INTO config(param, value) VALUES "
                                         "('dbversion', '%1')")
                                     .arg(storedVersion)));
        }

        auto db = open(path);
        RawFile raw(path);
        QCOMPARE(raw.columnNames("convert_history"), upgraded ? kVersion3Columns : columns);
        QCOMPARE(db->configValue("dbversion"), upgraded ? QString("3") : storedVersion);
        QCOMPARE(
            raw.column("SELECT count(*) FROM config WHERE param='dbversion'"), QVariantList { 1 });
        // Nothing already stored is lost.
        QCOMPARE(db->configValue("gaClientID"), QString("abc"));
        const auto rows = db->allDestPaths();
        QCOMPARE(rows.size(), columns.contains("convert_type") ? 2 : 1);
        QCOMPARE(rows.first().dest_path, QString("/b.mp3"));
        if (!upgraded)
            return;
        // Rows without a type are never listed by a tool; a typed one is, with nothing to tell.
        for (const auto thumbnails : { Database::WithThumbnails, Database::WithoutThumbnails }) {
            const auto listed = db->convertHistory(Database::Convert, thumbnails);
            QCOMPARE(listed.size(), columns.contains("convert_type") ? 1 : 0);
            if (listed.isEmpty())
                continue;
            QCOMPARE(listed.first().src_path, QString("/c.mp4"));
            QCOMPARE(listed.first().dest_path, QString("/d.mp4"));
            QCOMPARE(listed.first().resolution, QString("640*360"));
            QCOMPARE(listed.first().duration, 7LL);
            QCOMPARE(listed.first().note, QString());
        }
        // And the upgraded file takes new records whole.
        auto told = makeItem(Database::Convert, "/out/told.mp4");
        told.note = "The source is damaged: 0:03 of 0:05 could be read";
        db->addConvertHistory(told);
        QCOMPARE(db->convertHistory(Database::Convert, Database::WithoutThumbnails).first().note,
            told.note);
    }

    // What a record tells is kept with it: it reads back the same after the store was closed,
    // with pictures or without, and a record with nothing to tell reads back with no note.
    void notesSurviveReopening()
    {
        const QString path = newPath();
        auto told = makeItem(Database::Enhancer, "/out/told.wav");
        told.note = QString::fromUtf8("The source is damaged: 12:00 of 20:00 could be read; "
                                      "it's \"cut\" — DROP TABLE convert_history;");
        {
            auto db = open(path);
            db->addConvertHistory(told);
            db->addConvertHistory(makeItem(Database::Enhancer, "/out/whole.wav"));
            auto blank = makeItem(Database::Enhancer, "/out/blank.wav");
            blank.note = QString(""); // empty, not null
            db->addConvertHistory(blank);
        }
        auto db = open(path);
        for (const auto thumbnails : { Database::WithThumbnails, Database::WithoutThumbnails }) {
            const auto listed = db->convertHistory(Database::Enhancer, thumbnails);
            QCOMPARE(listed.size(), 3);
            QCOMPARE(listed[2].dest_path, QString("/out/told.wav"));
            QCOMPARE(listed[2].note, told.note);
            QCOMPARE(listed[1].note, QString());
            QCOMPARE(listed[0].note, QString());
        }
        RawFile raw(path);
        QCOMPARE(raw.column("SELECT typeof(note) FROM convert_history ORDER BY id"),
            QVariantList({ "text", "null", "null" }));
    }

    void historyRoundTripsPerTypeNewestFirst()
    {
        const QString path = newPath();
        auto db = open(path);
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);

        QPixmap picture(13, 7);
        picture.fill(Qt::red);
        db->addConvertHistory(makeItem(Database::ToGif, "/out/a.gif", picture));
        db->addConvertHistory(makeItem(Database::Convert, "/out/b.mp4"));
        db->addConvertHistory(makeItem(Database::ToGif, "/out/c.gif"));

        QCOMPARE(added.size(), 3);
        QList<int> ids;
        for (const auto &args : added)
            ids << args.at(0).value<Database::ConvertHistoryItem>().id;
        QVERIFY(ids[0] > 0 && ids[0] < ids[1] && ids[1] < ids[2]);
        QCOMPARE(added.at(1).at(0).value<Database::ConvertHistoryItem>().dest_path,
            QString("/out/b.mp4"));

        const auto gifs = db->convertHistory(Database::ToGif);
        QCOMPARE(gifs.size(), 2);
        QCOMPARE(gifs[0].id, ids[2]);
        QCOMPARE(gifs[1].id, ids[0]);
        const auto &first = gifs[1];
        QCOMPARE(first.date, QString("2026-12-14"));
        QCOMPARE(first.src_path, QString("/src/clip #1.mp4"));
        QCOMPARE(first.dest_path, QString("/out/a.gif"));
        QCOMPARE(first.convert_type, Database::ToGif);
        QCOMPARE(first.resolution, QString("1920*1080"));
        QCOMPARE(first.duration, 5000000000LL);
        QCOMPARE(first.thumbnail.size(), QSize(13, 7));
        QCOMPARE(first.thumbnail.toImage().pixelColor(3, 3), QColor(Qt::red));
        QVERIFY(gifs[0].thumbnail.isNull());

        // Read without pictures: the same records, each picture fetched on its own by id.
        const auto bare = db->convertHistory(Database::ToGif, Database::WithoutThumbnails);
        QCOMPARE(bare.size(), 2);
        for (int i = 0; i < bare.size(); ++i) {
            QCOMPARE(bare[i].id, gifs[i].id);
            QCOMPARE(bare[i].date, gifs[i].date);
            QCOMPARE(bare[i].src_path, gifs[i].src_path);
            QCOMPARE(bare[i].dest_path, gifs[i].dest_path);
            QCOMPARE(bare[i].convert_type, gifs[i].convert_type);
            QCOMPARE(bare[i].resolution, gifs[i].resolution);
            QCOMPARE(bare[i].duration, gifs[i].duration);
            QVERIFY(bare[i].thumbnail.isNull());
        }
        const QPixmap stored = db->convertHistoryThumbnail(ids[0]);
        QCOMPARE(stored.size(), QSize(13, 7));
        QCOMPARE(stored.toImage().pixelColor(3, 3), QColor(Qt::red));
        QVERIFY(db->convertHistoryThumbnail(ids[2]).isNull());
        QVERIFY(db->convertHistoryThumbnail(ids[2] + 100).isNull());

        RawFile raw(path);
        QCOMPARE(raw.column("SELECT convert_type FROM convert_history ORDER BY id"),
            QVariantList({ "ToGif", "Convert", "ToGif" }));
        QCOMPARE(raw.column("SELECT typeof(duration) || ':' || duration FROM convert_history "
                            "LIMIT 1"),
            QVariantList { "text:5000000000" });
    }

    // What a record holds as its picture was written by anything that could open the file. A
    // picture larger than any the program makes, or one whose header cannot be read, is refused
    // before it is decoded, in a list read with pictures and in a picture fetched on its own.
    void storedPicturesAreBoundedBeforeTheyAreDecoded_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QSize>("shown"); // empty: refused
        QTest::addColumn<QString>("because");
        const QByteArray thumbnail = pngOf(filled(QSize(130, 84)));
        QTest::newRow("a thumbnail the program made") << thumbnail << QSize(130, 84) << "";
        QTest::newRow("as large as a stored picture may be")
            << pngOf(filled(kStoredPictureLimit)) << kStoredPictureLimit << "";
        QTest::newRow("a pixel taller")
            << blackPng(1, kStoredPictureLimit.height() + 1) << QSize()
            << QString("1x%1 pixels, more than").arg(kStoredPictureLimit.height() + 1);
        QTest::newRow("20000 by 20000")
            << blackPng(20000, 20000) << QSize() << "20000x20000 pixels, more than";
        testsupport::CraftedPng bomb;
        bomb.width = kStoredPictureLimit.width();
        bomb.height = kStoredPictureLimit.height();
        bomb.colourType = 6; // with alpha
        bomb.depth = 8;
        bomb.unpackedBytes = 256 << 20;
        const QByteArray bombBytes = bomb.bytes();
        QTest::newRow("megabytes unpacking to hundreds")
            << bombBytes << QSize()
            << QString("%1 bytes, more than the %2").arg(bombBytes.size()).arg(kStoredPictureBytes);
        bomb.unpackedBytes = 100 << 20;
        QTest::newRow("within the bytes, unpacking to a hundred megabytes")
            << bomb.bytes() << QSize() << "unpacks to more than";

        QByteArray damaged = thumbnail;
        // A height one more than written, which the header's checksum no longer fits.
        damaged[23] = char(damaged[23] + 1);
        QTest::newRow("a header that was changed") << damaged << QSize() << "header cannot be read";
        QTest::newRow("a header cut short")
            << thumbnail.left(20) << QSize() << "header cannot be read";
        QTest::newRow("not a PNG")
            << pngOf(filled(QSize(130, 84)), "BMP") << QSize() << "header cannot be read";
        QTest::newRow("pixels cut short")
            << thumbnail.left(thumbnail.size() - 40) << QSize() << "cannot be decoded";
    }
    void storedPicturesAreBoundedBeforeTheyAreDecoded()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QSize, shown);
        QFETCH(QString, because);

        const QString path = newPath();
        auto db = open(path);
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        db->addConvertHistory(makeItem(Database::Convert, "/out/a.mp4"));
        const int id = added.at(0).at(0).value<Database::ConvertHistoryItem>().id;
        QVERIFY(RawFile(path).exec(QString("UPDATE convert_history SET thumbnail = X'%1'")
                                       .arg(QString::fromLatin1(picture.toHex()))));

        const long peakBefore = peakKilobytes();
        sqlite3_int64 current = 0;
        sqlite3_int64 largest = 0;
        sqlite3_status64(SQLITE_STATUS_MALLOC_SIZE, &current, &largest, 1);
        Warnings warnings;
        const auto listed = db->convertHistory(Database::Convert);
        QCOMPARE(listed.size(), 1);
        const QPixmap fetched = db->convertHistoryThumbnail(id);
        // Decoding 20000 by 20000 would take well over a gigabyte.
        QVERIFY2(peakKilobytes() - peakBefore < 64 * 1024,
            qPrintable(QString("grew by %1 kB").arg(peakKilobytes() - peakBefore)));
        // A picture past the bytes any may have is not even read out of the file.
        QVERIFY(sqlite3_status64(SQLITE_STATUS_MALLOC_SIZE, &current, &largest, 0) == SQLITE_OK);
        QVERIFY2(largest > 0 && largest <= kStoredPictureBytes,
            qPrintable(QString("SQLite took %1 bytes at once").arg(largest)));

        for (const QPixmap &read : { listed.first().thumbnail, fetched }) {
            QCOMPARE(read.isNull(), shown.isEmpty());
            if (!read.isNull())
                QCOMPARE(read.size(), shown);
        }
        if (shown.isEmpty()) {
            // Once for each read, naming the record.
            const QString record = QString("history record %1 ").arg(id);
            QCOMPARE(warnings.told().size(), 2);
            for (const QString &warning : warnings.told()) {
                QVERIFY2(
                    warning.contains(record) && warning.contains(because), qPrintable(warning));
            }
        } else {
            QCOMPARE(warnings.told(), QStringList());
        }
    }

    void deleteClearAndUpdateAnnounceTheirChange()
    {
        auto db = open(newPath());
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemDeleted);
        QSignalSpy cleared(db.get(), &Database::sConvertHistoryItemCleared);

        db->addConvertHistory(makeItem(Database::Trim, "/out/1.mp4"));
        db->addConvertHistory(makeItem(Database::Trim, "/out/2.mp4"));
        db->addConvertHistory(makeItem(Database::Merge, "/out/3.mp4"));
        const int firstId = added.at(0).at(0).value<Database::ConvertHistoryItem>().id;
        const int secondId = added.at(1).at(0).value<Database::ConvertHistoryItem>().id;

        db->updateDestPath(secondId, "/out/renamed.mp4");
        QCOMPARE(db->convertHistory(Database::Trim).first().dest_path, QString("/out/renamed.mp4"));

        db->deleteConvertHistory(firstId);
        db->deleteConvertHistory(424242);
        QCOMPARE(deleted.size(), 2);
        QCOMPARE(deleted.at(0).at(0).toInt(), firstId);
        QCOMPARE(deleted.at(1).at(0).toInt(), 424242);
        QCOMPARE(db->convertHistory(Database::Trim).size(), 1);

        db->clearConvertHistory(Database::Trim);
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(cleared.at(0).at(0).value<Database::ConvertType>(), Database::Trim);
        QVERIFY(db->convertHistory(Database::Trim).isEmpty());
        QCOMPARE(db->convertHistory(Database::Merge).size(), 1);

        // Ids are never reused, even after deletes.
        db->addConvertHistory(makeItem(Database::Trim, "/out/4.mp4"));
        QVERIFY(added.last().at(0).value<Database::ConvertHistoryItem>().id > secondId + 1);
    }

    void receiversMayCallBackIntoTheDatabase()
    {
        auto db = open(newPath());
        int seen = -1;
        connect(db.get(), &Database::sConvertHistoryItemAdded, this,
            [&](const Database::ConvertHistoryItem &) {
                seen = db->convertHistory(Database::Enhancer).size();
                db->setConfigValue("touched", "1");
            });
        db->addConvertHistory(makeItem(Database::Enhancer, "/out/x.wav"));
        QCOMPARE(seen, 1);
        QCOMPARE(db->configValue("touched"), QString("1"));
    }

    void configKeysHoldOneRowEach()
    {
        const QString path = newPath();
        auto db = open(path);
        QVERIFY(!db->hasConfigKey("k"));
        QCOMPARE(db->configValue("k"), QString());

        db->setConfigValue("k", "");
        QVERIFY(db->hasConfigKey("k"));
        QCOMPARE(db->configValue("k"), QString(""));

        db->setConfigValue("k", "first");
        db->setConfigValue("k", "it's \"quoted\"; DROP TABLE config;");
        QCOMPARE(db->configValue("k"), QString("it's \"quoted\"; DROP TABLE config;"));
        RawFile raw(path);
        QCOMPARE(raw.column("SELECT count(*) FROM config WHERE param='k'"), QVariantList { 1 });
    }

    void cleanerDropsRowsWhoseOutputIsGone()
    {
        auto db = open(newPath());
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemsDeleted);

        const QString kept = m_dir.filePath("kept.mp4");
        const QString removed = m_dir.filePath("removed.mp4");
        for (const QString &file : { kept, removed }) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        db->addConvertHistory(makeItem(Database::Convert, kept));
        db->addConvertHistory(makeItem(Database::Convert, removed));
        db->addConvertHistory(makeItem(Database::Convert, QString()));
        const int removedId = added.at(1).at(0).value<Database::ConvertHistoryItem>().id;
        const int emptyId = added.at(2).at(0).value<Database::ConvertHistoryItem>().id;

        QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, 10000);
        QCOMPARE(deleted.at(0).at(0).value<QList<int>>(), QList<int> { emptyId });

        QVERIFY(QFile::remove(removed));
        QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 2, 10000);
        QCOMPARE(deleted.at(1).at(0).value<QList<int>>(), QList<int> { removedId });
        const auto left = db->convertHistory(Database::Convert);
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().dest_path, kept);
    }

    // A long history of files the user has deleted goes in one clean-up: one transaction, the
    // lists told once, no record told about on its own.
    void cleanerRemovesManyAtOnce()
    {
        const QString path = newPath();
        auto db = open(path);
        const int records = 3000;
        {
            RawFile raw(path);
            QVERIFY(raw.exec("BEGIN"));
            for (int i = 0; i < records; ++i)
                QVERIFY(raw.exec(QString("INSERT INTO convert_history(date, src_path, dest_path, "
                                         "convert_type) VALUES ('2026-12-14', '/src/%1.mp4', "
                                         "'%2/gone %1.mp4', 'Convert')")
                                     .arg(i)
                                     .arg(m_dir.path())));
            QVERIFY(raw.exec("COMMIT"));
        }
        // What the store's own connection, the GUI thread's, runs meanwhile.
        QStringList statements;
        sqlite3 *connection = *static_cast<sqlite3 *const *>(
            QSqlDatabase::database(m_lastName, false).driver()->handle().data());
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, noteStatement, &statements);
        QSignalSpy one(db.get(), &Database::sConvertHistoryItemDeleted);
        QSignalSpy many(db.get(), &Database::sConvertHistoryItemsDeleted);
        QTRY_COMPARE_WITH_TIMEOUT(many.size(), 1, 30000);
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);
        QCOMPARE(many.first().first().value<QList<int>>().size(), records);
        // The long read of every record's output is not made on the GUI thread.
        for (const QString &statement : qAsConst(statements))
            QVERIFY2(!statement.startsWith("SELECT"), qPrintable(statement));
        QVERIFY(db->allDestPaths().isEmpty());
        QTest::qWait(1500);
        QCOMPARE(many.size(), 1);
        QCOMPARE(one.size(), 0);
    }

    void unusableFilesAreSetAsideForAFreshStore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("cut in half") << "half";
        QTest::newRow("folder in place of the file") << "folder";
        QTest::newRow("dangling link in place of the file") << "dangling link";
        // A link to a regular file of the user's own is the store, through the link.
        QTest::newRow("link to a folder elsewhere") << "link to a folder";
    }
    void unusableFilesAreSetAsideForAFreshStore()
    {
        QFETCH(QString, kind);
        const QString path = newPath();
        QByteArray old;
        if (kind == "garbage") {
            old = QByteArray(8192, '\0');
            for (int i = 0; i < old.size(); ++i)
                old[i] = char((i * 37 + 11) & 0xff);
        } else if (kind == "half") {
            const QString whole = newPath();
            {
                auto db = open(whole);
                for (int i = 0; i < 300; ++i)
                    db->addConvertHistory(makeItem(Database::Convert, QString(500, QChar('x'))));
            }
            QFile f(whole);
            QVERIFY(f.open(QIODevice::ReadOnly));
            old = f.readAll();
            QVERIFY(old.size() > 8192);
            old.truncate(old.size() / 2);
        }
        // Where a link in the store's place points, outside the store's folder.
        const QString elsewhere = m_outside.filePath(uniqueName() + ".db");
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(path + "/inside"));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(elsewhere, path));
        } else if (kind == "link to a folder") {
            QVERIFY(QDir().mkpath(elsewhere));
            QVERIFY(QFile::link(elsewhere, path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }

        auto db = open(path);
        // The new store is a file of its own, for its owner alone; nothing was made or changed
        // where a link pointed.
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QCOMPARE(int(QFileInfo(path).permissions()),
            int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                | QFileDevice::WriteUser));
        QCOMPARE(QFileInfo::exists(elsewhere), kind == "link to a folder");
        QCOMPARE(QDir(elsewhere).isEmpty(), true);
        // The old file waits beside the new one under a dated name, untouched.
        const QString aside = db->setAsideFile();
        QVERIFY(!aside.isEmpty());
        QCOMPARE(QFileInfo(aside).absolutePath(), QFileInfo(path).absolutePath());
        QVERIFY2(QFileInfo(aside).fileName().startsWith(QFileInfo(path).fileName() + ".unreadable-"
                     + QDate::currentDate().toString("yyyyMMdd")),
            qPrintable(aside));
        if (kind == "folder") {
            QVERIFY(QFileInfo(aside + "/inside").isDir());
        } else if (kind.contains("link")) {
            QCOMPARE(QFileInfo(aside).symLinkTarget(), elsewhere);
        } else {
            QFile f(aside);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
        }
        QVERIFY(Database::resetMessage(aside).contains(aside));

        // A working store in its place.
        QCOMPARE(db->configValue("dbversion"), QString("3"));
        db->setConfigValue("k", "v");
        QCOMPARE(db->configValue("k"), QString("v"));
        db->addConvertHistory(makeItem(Database::Convert, "/out/a.mp4"));
        QCOMPARE(db->convertHistory(Database::Convert).size(), 1);
        db.reset();
        QCOMPARE(open(path)->setAsideFile(), QString());
    }

    void usableFilesStayWhereTheyAre()
    {
        const QString empty = newPath();
        {
            QFile f(empty);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        auto fresh = open(empty);
        QCOMPARE(fresh->setAsideFile(), QString());
        QCOMPARE(fresh->configValue("dbversion"), QString("3"));

        const QString path = newPath();
        open(path)->setConfigValue("kept", "yes");
        auto reopened = open(path);
        QCOMPARE(reopened->setAsideFile(), QString());
        QCOMPARE(reopened->configValue("kept"), QString("yes"));
        QVERIFY(QFileInfo(path).isFile());
    }

    // A writer killed inside an open transaction leaves a journal that the next open plays
    // back: every write it finished is there, none of the unfinished one, and the file stays
    // where it is. Many rounds on one file, each kill at the same kind of moment.
    void killedWriterLosesNoFinishedWrite()
    {
        const QString path = newPath();
        const int rounds = 50;
        const int commitsPerRound = 3;
        int next = 0;
        for (int round = 0; round < rounds; ++round) {
            Writer writer(path, next, commitsPerRound);
            QVERIFY2(writer.waitUntilInsideTransaction(), qPrintable(writer.output()));
            QCOMPARE(writer.lastCommitted(), next + commitsPerRound - 1);
            writer.kill();
            QVERIFY2(QFileInfo(path + "-journal").size() > 0, "no journal was left to play back");
            const qint64 sizeAtKill = QFileInfo(path).size();
            next += commitsPerRound;

            auto db = open(path);
            QCOMPARE(db->setAsideFile(), QString());
            for (int i = 0; i < next; ++i)
                QCOMPARE(db->configValue(QString("key%1").arg(i)), QString("value%1").arg(i));
            QVERIFY(!db->hasConfigKey(QString("key%1").arg(next)));
            for (const auto &row : db->allDestPaths())
                QVERIFY2(!row.dest_path.startsWith("/unfinished/"), qPrintable(row.dest_path));
            // The file itself held pages of the unfinished transaction; they were rolled back.
            QVERIFY2(QFileInfo(path).size() < sizeAtKill,
                qPrintable(QString("%1 -> %2").arg(sizeAtKill).arg(QFileInfo(path).size())));
            QVERIFY(!QFileInfo::exists(path + "-journal"));
        }
        QCOMPARE(QDir(m_dir.path()).entryList({ QFileInfo(path).fileName() + ".unreadable-*" }),
            QStringList());
    }

    // Another copy in the middle of a write holds the file for longer than the check waits
    // (until the store has been opened): the file is fine, only busy, and stays where it is for
    // the store to use once the other copy lets go.
    void busyFileIsNeverSetAside()
    {
        const QString path = newPath();
        Writer writer(path, 0, 1);
        QVERIFY2(writer.waitUntilInsideTransaction(), qPrintable(writer.output()));
        auto db = open(path);
        QVERIFY(db->isHeldElsewhere());
        QCOMPARE(db->setAsideFile(), QString());
        writer.letGo();
        QVERIFY(writer.waitUntilEnded());
        QTRY_VERIFY_WITH_TIMEOUT(!db->isHeldElsewhere(), 30000);
        QCOMPARE(db->configValue("key0"), QString("value0"));
        QVERIFY(!db->hasConfigKey("key1"));
    }

    // The store holds history paths: other accounts cannot read it, whatever the umask, and a
    // file found looser is tightened with its contents kept.
    void storeIsTheOwnersAlone()
    {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        const QString path = newPath();
        const mode_t previous = umask(0);
        open(path)->setConfigValue("kept", "yes");
        umask(previous);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());

        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | others));
        auto db = open(path);
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
        QCOMPARE(db->configValue("kept"), QString("yes"));
    }

    void withoutStartUpTheSettingsLiveInMemory()
    {
        QTest::ignoreMessage(
            QtWarningMsg, "No database was opened at start-up; keeping the settings in memory");
        Database *db = Database::instance();
        QVERIFY(db);
        QCOMPARE(Database::instance(), db);
        db->setConfigValue("k", "v");
        QCOMPARE(db->configValue("k"), QString("v"));
        QCOMPARE(QSqlDatabase::database().databaseName(), QString(":memory:"));
    }
};

// Run with TST_DATABASE_WRITER set to a path, the test program is the writer of Writer.
int main(int argc, char *argv[])
{
    const QString writerPath = qEnvironmentVariable("TST_DATABASE_WRITER");
    if (!writerPath.isEmpty()) {
        QCoreApplication app(argc, argv);
        return runWriter(writerPath);
    }
    QApplication app(argc, argv);
    tst_Database test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Database.moc"
