// Measures a download through the HTTP layer (get, download, exec: probe, then transfer into a
// file) against a bare QNetworkAccessManager GET written into a QFile and against curl, for a
// generated file of 50 MB and one of 200 MB served from disk by a server in a process of its
// own. Every fetch runs in a fresh process, so that its peak resident memory is its own.
//
//   bench_http_download [rounds]
//
// Prints, per size and way, the best time of the rounds, its rate, the ratio to the faster bare
// run, the highest peak RSS of the rounds and whether the bytes matched.

#include "tests/support/LocalHttpServer.h"
#include "update/http/HttpClient.h"
#include "update/http/HttpRequest.h"
#include "update/http/HttpResponse.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

using testsupport::LocalHttpServer;

// Linux keeps the peak resident size in the VmHWM line of this file. From "VmHWM:   12345 kB" the
// prefix of 6 characters is cut, the rest trimmed and split, which leaves 12345. The result is -1
// when the file or the line is not there.
qint64 peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Reads through the device in pieces, so a 200 MB file is not held in memory. A file that cannot
// be read gives an empty array, which never equals a real digest of 64 hex digits.
QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

bool makeSource(const QString &path, qint64 megabytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Left uninitialised because the inner loop overwrites all of it, 4 bytes at a time.
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    // A fixed seed makes the same bytes on each run. It must not be zero, because the shifts and
    // XORs below would then yield zero for ever.
    quint32 x = 2463534242u;
    for (qint64 m = 0; m < megabytes; ++m) {
        for (int i = 0; i < block.size(); i += 4) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            memcpy(block.data() + i, &x, 4);
        }
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

// Child: serves every file below its folder, with ranges, until its input closes.
int serve(const QString &folder)
{
    LocalHttpServer server;
    if (!server.listen())
        return 1;
    // The folder is captured by value. A request path starts with a slash, so "/src50.bin" is
    // appended to the folder as it stands.
    server.setHandler([folder](const LocalHttpServer::Request &r) {
        return LocalHttpServer::fileBody(r, folder + QString::fromUtf8(r.path));
    });
    // The parent waits for this line to learn the port. Standard output is a pipe here and is
    // buffered, so without the flush the line would stay in this process.
    std::printf("%d\n", server.port());
    std::fflush(stdout);
    // Descriptor 0 also becomes readable at end of file, so the server quits when the parent
    // closes the pipe or dies.
    QSocketNotifier closed(0, QSocketNotifier::Read);
    QObject::connect(&closed, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

// Child: one fetch of url into path by the layer; prints milliseconds and peak RSS in kB.
int fetchLayer(const QString &url, const QString &path)
{
    ZelQt::HttpClient client;
    QEventLoop loop;
    bool ok = false;
    QElapsedTimer timer;
    // Started before the request is built, so the probe counts towards the time as well as the
    // transfer.
    timer.start();
    client.get(url)
        .download(path)
        .setDownloadFlag(true)
        .onDownloadFileProgress([](qint64, qint64) {})
        .onDownloadFileFinished([&](QString) {
            // Only the finished callback sets this; an error leaves the loop with ok still false
            // and the exit code 1.
            ok = true;
            loop.quit();
        })
        .onDownloadFileError([&](QString message) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            loop.quit();
        })
        .exec();
    loop.exec();
    // Each fetch mode prints this same pair, milliseconds then kB, as the only line on standard
    // output, and runChild() splits it at the space.
    std::printf("%lld %lld\n", timer.elapsed(), peakRssKb());
    return ok ? 0 : 1;
}

// Child: the same fetch with a bare manager, each arrival written at once.
int fetchBare(const QString &url, const QString &path)
{
    QNetworkAccessManager manager;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url)));
    // Emptying the reply at each arrival keeps the body from piling up in memory, which would
    // raise the measured peak.
    QObject::connect(reply, &QNetworkReply::readyRead, [&] { file.write(reply->readAll()); });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Picks up bytes that were still in the reply when it finished. Closing the file then flushes
    // it before the clock is read, so the writes are part of the time.
    file.write(reply->readAll());
    file.close();
    const bool ok = reply->error() == QNetworkReply::NoError;
    std::printf("%lld %lld\n", timer.elapsed(), peakRssKb());
    return ok ? 0 : 1;
}

// Child: curl; its peak RSS is that of this process's only waited-for child.
int fetchCurl(const QString &url, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    // Blocks until curl exits. A failed start or a crash comes back as a negative code, so both
    // count as failure. With -o the body goes to the file, which leaves standard output to the
    // figures.
    const int code = QProcess::execute(
        QStringLiteral("curl"), { QStringLiteral("-sS"), QStringLiteral("-o"), path, url });
    const qint64 elapsed = timer.elapsed();
    rusage usage {};
    // On Linux ru_maxrss is in kB, the same unit as peakRssKb(). It covers children already waited
    // for, so it has to follow execute().
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("%lld %ld\n", elapsed, usage.ru_maxrss);
    return code == 0 ? 0 : 1;
}

struct Result
{
    // Stays -1 until a round succeeds.
    qint64 bestMs = -1;
    qint64 peakKb = 0;
    // Turns false for good after one failed fetch or one wrong digest.
    bool bytesOk = true;
    // Stays false for a way that was skipped, which keeps its row out of the table.
    bool ran = false;
};

// Runs one fetch in a child process; false when it failed.
bool runChild(const QString &mode, const QString &url, const QString &path, qint64 *ms, qint64 *kb)
{
    // Without this, a file left by an earlier round could pass for the result of this one.
    QFile::remove(path);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same program again, with the mode as its first argument, which main() dispatches
    // on.
    child.start(QCoreApplication::applicationFilePath(), { mode, url, path });
    // Allows ten minutes. On failure ms and kb are left as they were.
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    *ms = figures.value(0).toLongLong();
    *kb = figures.value(1).toLongLong();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("--serve"))
        return serve(args.value(2));
    if (mode == QLatin1String("--layer"))
        return fetchLayer(args.value(2), args.value(3));
    if (mode == QLatin1String("--bare"))
        return fetchBare(args.value(2), args.value(3));
    if (mode == QLatin1String("--curl"))
        return fetchCurl(args.value(2), args.value(3));

    // The first argument doubles as the round count: "5" gives 5, while nothing, "0" or a word
    // gives 3.
    const int rounds = qMax(1, mode.toInt() > 0 ? mode.toInt() : 3);
    QTemporaryDir dir;
    QTextStream out(stdout);
    const QList<int> sizes { 50, 200 };
    for (int mb : sizes) {
        if (!makeSource(dir.filePath(QStringLiteral("src%1.bin").arg(mb)), mb)) {
            out << "cannot write the source files\n";
            return 1;
        }
    }

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(app.applicationFilePath(), { QStringLiteral("--serve"), dir.path() });
    if (!server.waitForReadyRead(10000)) {
        out << "the server did not start\n";
        return 1;
    }
    const QString base
        = QStringLiteral("http://127.0.0.1:%1/").arg(server.readLine().trimmed().toInt());
    // Without curl its rows are left out, and the run can still succeed.
    const bool haveCurl = !QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty();

    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("size"), -6)
               .arg(QStringLiteral("way"), -7)
               .arg(QStringLiteral("best ms"), 8)
               .arg(QStringLiteral("MB/s"), 7)
               .arg(QStringLiteral("vs bare"), 8)
               .arg(QStringLiteral("peak RSS MB  bytes"), 20);
    out.flush();
    bool allOk = true;
    for (int mb : sizes) {
        const QString name = QStringLiteral("src%1.bin").arg(mb);
        const QByteArray expected = sha256Of(dir.filePath(name));
        const QStringList ways { QStringLiteral("layer"), QStringLiteral("bare"),
            QStringLiteral("curl") };
        QHash<QString, Result> results;
        // The ways take turns within each round, so a slow spell of the machine is spread over
        // them instead of hitting one way's rounds together.
        for (int round = 0; round < rounds; ++round) {
            for (const QString &way : ways) {
                if (way == QLatin1String("curl") && !haveCurl)
                    continue;
                Result &r = results[way];
                const QString target = dir.filePath(QStringLiteral("out-%1.bin").arg(way));
                qint64 ms = 0;
                qint64 kb = 0;
                // Set before the fetch, so a way that fails still gets its row, marked DIFFER.
                r.ran = true;
                if (!runChild(QStringLiteral("--") + way, base + name, target, &ms, &kb)) {
                    r.bytesOk = false;
                    continue;
                }
                // The first success replaces the -1, which qMin alone would keep as the smallest.
                r.bestMs = r.bestMs < 0 ? ms : qMin(r.bestMs, ms);
                r.peakKb = qMax(r.peakKb, kb);
                r.bytesOk = r.bytesOk && sha256Of(target) == expected;
                // Frees the disk space before the next fetch; the digest has been taken by now.
                QFile::remove(target);
            }
        }
        // The yardstick is the faster of the two. With Qt at 120 ms and curl at 100 ms it is 100,
        // so a layer time of 150 ms prints as 1.50 and the bare row as 1.20.
        qint64 bare = results.value(QStringLiteral("bare")).bestMs;
        if (results.value(QStringLiteral("curl")).bestMs > 0)
            bare = qMin(bare, results.value(QStringLiteral("curl")).bestMs);
        for (const QString &way : ways) {
            const Result r = results.value(way);
            if (!r.ran)
                continue;
            allOk = allOk && r.bytesOk;
            // The rate is megabytes times 1000 over milliseconds: 200 MB in 400 ms gives 500 MB/s.
            // The peak is turned from kB into MB.
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                       .arg(QStringLiteral("%1 MB").arg(mb), -6)
                       .arg(way, -7)
                       .arg(r.bestMs, 8)
                       .arg(r.bestMs > 0 ? mb * 1000.0 / r.bestMs : 0.0, 7, 'f', 0)
                       .arg(bare > 0 ? double(r.bestMs) / bare : 0.0, 8, 'f', 2)
                       .arg(r.peakKb / 1024.0, 12, 'f', 1)
                       .arg(r.bytesOk ? QStringLiteral("same") : QStringLiteral("DIFFER"), 6);
            out.flush();
        }
    }
    // Ends the server's input, which its notifier takes as the signal to quit. It is killed if it
    // has not gone after five seconds.
    server.closeWriteChannel();
    if (!server.waitForFinished(5000))
        server.kill();
    out << QStringLiteral("%1 rounds; vs bare: best time over the faster of bare Qt and curl\n")
               .arg(rounds);
    // A failed fetch or differing bytes in any row makes the exit code 1; slow times do not.
    return allOk ? 0 : 1;
}
