// While another connection holds the store (BEGIN EXCLUSIVE), finished records with 1 KB paths
// are kept one after another; at each count of records kept already, the mean time of the next
// batch is printed beside the time a bare append of as many bytes to a file takes, without and
// with a sync to the disk, and a bare SQLite insert of as many bytes in a transaction of its own
// (as a kept change is), measured in the same run, with the process's resident memory:
//
//   bench_kept_changes [most kept, default 6000]

#include "core/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

namespace {

const int kBatch = 100;

Database::ConvertHistoryItem record(const QString &folder, int n)
{
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2026-12-14");
    item.src_path = folder + QLatin1Char('/') + QString(1000, QLatin1Char('s'));
    item.dest_path = folder + QStringLiteral("/%1-").arg(n) + QString(1000, QLatin1Char('d'));
    item.convert_type = Database::Merge;
    return item;
}

// The process's resident memory in MiB.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int most = argc > 1 ? QByteArray(argv[1]).toInt() : 6000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.db"));
    {
        Database(path, QStringLiteral("setup"));
    }

    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
    holder.setDatabaseName(path);
    holder.open();
    QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    QSqlQuery(holder).exec(QStringLiteral("INSERT INTO config(param, value) VALUES ('a', 'b')"));

    QTextStream out(stdout);
    Database db(path, QStringLiteral("bench"));
    // The bare tool: the same amount of bytes appended to a file, one record's worth at a time.
    QFile bare(dir.filePath(QStringLiteral("bare")));
    bare.open(QIODevice::WriteOnly | QIODevice::Append);
    const QByteArray bytes(2 * 1024 + 200, 'x');
    QSqlDatabase bareDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bare-sqlite");
    bareDb.setDatabaseName(dir.filePath(QStringLiteral("bare.db")));
    bareDb.open();
    QSqlQuery(bareDb).exec(QStringLiteral("CREATE TABLE t (seq INTEGER PRIMARY KEY, v TEXT)"));
    QSqlQuery insert(bareDb);
    insert.prepare(QStringLiteral("INSERT INTO t(v) VALUES (:v)"));
    insert.bindValue(QStringLiteral(":v"), QString::fromLatin1(bytes));
    out << "kept before  ms per kept change  ms per bare append  ms synced  ms bare insert  MiB "
           "resident\n";
    int kept = 0;
    for (int mark : { 0, 1000, 2000, 4000, most }) {
        while (kept < mark)
            db.addConvertHistory(record(dir.path(), kept++));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kBatch; ++i)
            db.addConvertHistory(record(dir.path(), kept++));
        const double perChange = double(timer.nsecsElapsed()) / kBatch / 1e6;
        timer.restart();
        for (int i = 0; i < kBatch; ++i) {
            bare.write(bytes);
            bare.flush();
        }
        const double perAppend = double(timer.nsecsElapsed()) / kBatch / 1e6;
        timer.restart();
        for (int i = 0; i < kBatch; ++i) {
            bare.write(bytes);
            bare.flush();
            ::fdatasync(bare.handle());
        }
        const double perSynced = double(timer.nsecsElapsed()) / kBatch / 1e6;
        timer.restart();
        for (int i = 0; i < kBatch; ++i)
            insert.exec();
        const double perInsert = double(timer.nsecsElapsed()) / kBatch / 1e6;
        out << QString::asprintf("%11d  %18.3f  %18.3f  %9.3f  %14.3f  %12.1f\n", mark, perChange,
            perAppend, perSynced, perInsert, residentMiB());
        out.flush();
    }
    if (!db.isHeldElsewhere())
        out << "the store was not held throughout: the figures are not of kept changes\n";
    QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
    return 0;
}
