// Writes files of changes as the last of the earlier releases appended them (one run's file
// each, finished records with pictures) beside a store, then, each in a process of its own so
// that its peak is its own, starts the store on them, and reads the same bytes bare, once each:
// the time and the peak resident memory of each.
//
//   bench_earlier_files [files, default 3] [MiB each, default 60] [KiB per picture, default 48]

#include "bench/support/BenchSupport.h"
#include "core/Database.h"
#include "core/KeptChangesFile.h"
#include "tests/support/LegacyKeptFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>

namespace {

DatabaseChange finished(const QString &folder, int file, int n, const QByteArray &picture)
{
    DatabaseChange change;
    change.kind = DatabaseChange::AddHistory;
    change.id = -(n + 1);
    change.values = {
        { ":date", "2026-12-14" },
        { ":src_path", QString("%1/source %2.mp4").arg(folder).arg(n) },
        { ":dest_path", QString("%1/output %2-%3.mp4").arg(folder).arg(file).arg(n) },
        { ":convert_type", "Merge" },
        { ":resolution", "1920*1080" },
        { ":duration", qint64(42) },
        { ":thumbnail", picture },
        { ":note", QString() },
    };
    return change;
}

bool writeFiles(const QString &store, int files, qint64 bytesEach, int pictureBytes)
{
    const QString folder = QFileInfo(store).path();
    qint64 order = 0;
    for (int f = 0; f < files; ++f) {
        const QByteArray mark = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        QByteArray bytes = testsupport::legacykept::appendedHeader(mark);
        for (int n = 0; bytes.size() < bytesEach; ++n) {
            QByteArray picture("\x89PNG\r\n\x1a\n", 8);
            picture.resize(pictureBytes);
            QRandomGenerator::global()->fillRange(
                reinterpret_cast<quint32 *>(picture.data() + 8), (pictureBytes - 8) / 4);
            DatabaseChange change = finished(folder, f, n, picture);
            change.order = ++order;
            const QByteArray record = testsupport::legacykept::appendedRecord(change);
            if (bytes.size() + record.size() > bytesEach)
                break;
            bytes += record;
        }
        if (!testsupport::legacykept::write(testsupport::legacykept::runPath(store, mark), bytes))
            return false;
    }
    return true;
}

// The child's work, its figures on one line: milliseconds, then peak MiB.
int child(const QString &mode, const QString &store)
{
    QElapsedTimer timer;
    timer.start();
    if (mode == "--start") {
        Database db(store, QStringLiteral("bench"));
    } else {
        for (const QString &path : KeptChangesFile::filesFor(store)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            const QByteArray bytes = file.readAll();
            if (bytes.isEmpty())
                return 1;
        }
    }
    QTextStream(stdout) << timer.elapsed() << ' ' << bench::memoryMiB("VmHWM:") << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]).startsWith("--"))
        return child(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    bench::showOnlyWarnings("  ");
    const int files = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    const qint64 bytesEach = (argc > 2 ? QByteArray(argv[2]).toLongLong() : 60) * 1024 * 1024;
    const int pictureBytes = qMax(8, (argc > 3 ? QByteArray(argv[3]).toInt() : 48) * 1024);
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("store.db"));
    {
        Database(store, QStringLiteral("setup"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    if (!writeFiles(store, files, bytesEach, pictureBytes))
        return 1;
    qint64 total = 0;
    for (const QString &path : KeptChangesFile::filesFor(store))
        total += QFileInfo(path).size();

    QTextStream out(stdout);
    out << QString::asprintf("%d files, %.1f MiB in all, %d KiB pictures\n", files,
        total / 1048576.0, pictureBytes / 1024);
    out << "                 ms   peak MiB\n";
    // The bare read first: the start removes the files it takes.
    for (const char *mode : { "--bare", "--start" }) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), { mode, store });
        run.waitForFinished(-1);
        const QList<QByteArray> figures = run.readAllStandardOutput().trimmed().split(' ');
        out << QString::asprintf("%-12s %7lld  %9.1f\n", mode + 2, figures.value(0).toLongLong(),
            figures.value(1).toDouble());
        out.flush();
    }
    if (!KeptChangesFile::filesFor(store).isEmpty())
        out << "files were left beside the store: the start did not take them all\n";
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "count");
    db.setDatabaseName(store);
    db.open();
    QSqlQuery count(db);
    count.exec(QStringLiteral("SELECT count(*) FROM convert_history"));
    count.next();
    out << "records in the store after the start: " << count.value(0).toLongLong() << '\n';
    return 0;
}
