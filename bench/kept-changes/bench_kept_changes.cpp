// While another connection holds the store (BEGIN EXCLUSIVE), finished records with 1 KB paths
// are kept one after another; at each count of records kept already, the mean time of the next
// batch is printed beside the time a bare append of as many bytes to a file takes, without and
// with a sync to the disk (as a kept change is), measured in the same run:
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
    out << "kept before  ms per kept change  ms per bare append  ms synced\n";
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
        out << QString::asprintf(
            "%11d  %18.3f  %18.3f  %9.3f\n", mark, perChange, perAppend, perSynced);
        out.flush();
    }
    if (!db.isHeldElsewhere())
        out << "the store was not held throughout: the figures are not of kept changes\n";
    QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
    return 0;
}
