/*
 * Runs downloads against a local HTTP server and checks three things together: what the callbacks
 * reported, which requests the server saw, and which bytes ended up on disk. A typical test
 * installs a handler on the server, may put a file at the target first, then calls run(), or
 * start() when it must step in before the end. A download is expected to send a probe without a
 * Range header and then, if bytes are still needed, a transfer, so handlers tell the two apart by
 * the request count. The server, client and temporary folder are rebuilt for each test and each
 * data row, so those counts start from zero.
 */
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PostedEvents.h"
#include "update/http/HttpClient.h"
#include "update/http/HttpRequest.h"
#include "update/http/HttpResponse.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ZelQt;
using testsupport::LocalHttpServer;

namespace {

// Gives 100 bytes that run through A to Z and start over, so neighbouring bytes differ and a
// resume joined at the wrong offset shows up in a comparison. Byte 40, for instance, is 'A' + 14 =
// 'O'. The data functions cut their partial files from it, so it has to stay equal to m_payload.
QByteArray payloadBytes()
{
    QByteArray data;
    for (int i = 0; i < 100; ++i)
        data += char('A' + i % 26);
    return data;
}

// A file that can't be opened gives the marker "<no file>" and not an empty array, so a comparison
// can tell a missing file from an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Replaces whatever the file held. The bytes are flushed when the QFile goes out of scope, so the
// file is complete on disk before a download looks at its size.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the caller's three callbacks heard during one download.
struct Outcome
{
    QList<QPair<qint64, qint64>> progress;
    QStringList finished;
    QStringList errors;
    // Turns null by itself once the response object is deleted, which is how the tests notice that
    // a download has been torn down.
    QPointer<HttpResponse> response;

    // Counts both kinds of ending together, so a download that reports success and also an error
    // gives 2 and fails the checks for exactly one.
    int ends() const { return finished.size() + errors.size(); }
};

} // namespace

class tst_HttpDownloader : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<HttpClient> m_client;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The working directory belongs to the whole process. serverChosenNames() moves it, so it is
    // remembered here and put back in cleanup().
    QString m_previousDir;
    const QByteArray m_payload = payloadBytes();

    QString target() const { return m_dir->filePath(QStringLiteral("installer.exe")); }
    QString url(const char *path = "/files/installer.exe") const
    {
        return m_server->baseUrl() + QLatin1String(path);
    }

    // Starts a download of address into path with the three callbacks the update windows use.
    void start(Outcome *outcome, const QString &address, const QString &path,
        const std::function<void(HttpRequest &)> &adjust = {})
    {
        // The adjust hook runs after the download flag is set and before exec(), so a test can
        // override that flag as well as add limits or retries. The callbacks keep the bare outcome
        // pointer, so the Outcome has to outlive any callback that still runs.
        HttpRequest request = m_client->get(address);
        request.download(path).setDownloadFlag(true);
        if (adjust)
            adjust(request);
        request.onDownloadFileProgress([outcome](qint64 received, qint64 total) {
            outcome->progress.append({ received, total });
        });
        request.onDownloadFileFinished([outcome](QString file) { outcome->finished << file; });
        request.onDownloadFileError([outcome](QString message) { outcome->errors << message; });
        outcome->response = request.exec();
    }

    // Runs a download to its end and checks that it ends exactly once.
    bool run(Outcome *outcome, const QString &address, const QString &path,
        const std::function<void(HttpRequest &)> &adjust = {})
    {
        start(outcome, address, path, adjust);
        // Waiting for an ending alone would return too early to notice a second one. Only when the
        // response is gone as well is the count compared with 1. Running into the 20 second limit
        // gives false.
        if (!QTest::qWaitFor(
                [outcome] { return outcome->ends() > 0 && !outcome->response; }, 20000))
            return false;
        return outcome->ends() == 1;
    }

    QList<LocalHttpServer::Request> requestsFor(const QByteArray &path) const
    {
        QList<LocalHttpServer::Request> found;
        for (const auto &r : m_server->requests()) {
            if (r.path == path)
                found << r;
        }
        return found;
    }

private slots:
    // Qt Test calls this before each test function and each data row. If listening fails, QVERIFY
    // marks the test as failed and its body is not run.
    void init()
    {
        m_server.reset(new LocalHttpServer);
        QVERIFY(m_server->listen());
        m_client.reset(new HttpClient);
        m_dir.reset(new QTemporaryDir);
        m_previousDir = QDir::currentPath();
    }
    void cleanup()
    {
        // The order matters: the working directory leaves the temporary folder before that folder
        // is removed, and the client goes before the server it talks to.
        QDir::setCurrent(m_previousDir);
        m_client.reset();
        m_server.reset();
        m_dir.reset();
    }

    // A partial or oversized file on disk against servers that do or do not take ranges.
    void resumeDecision_data()
    {
        QTest::addColumn<QByteArray>("onDisk"); // "-" for no file
        QTest::addColumn<QString>("server"); // ranges, plain, ignores
        QTest::addColumn<bool>("resumeAllowed");
        QTest::addColumn<QByteArray>("range"); // the Range header of the transfer
        QTest::addColumn<bool>("continues"); // progress starts above what was on disk
        // The partial file is a true prefix of the payload, so a correct resume from byte 40 gives
        // exactly the 100 expected bytes.
        const QByteArray part = payloadBytes().left(40);
        QTest::newRow("fresh") << QByteArray("-") << "ranges" << true << QByteArray() << false;
        QTest::newRow("40 of 100, ranges")
            << part << "ranges" << true << QByteArray("bytes=40-") << true;
        QTest::newRow("40 of 100, no range headers")
            << part << "plain" << true << QByteArray() << false;
        QTest::newRow("40 of 100, resume not allowed")
            << part << "ranges" << false << QByteArray() << false;
        // The probe sees a server that takes ranges, so the transfer asks for bytes=40-, yet the
        // whole body comes back. The download then has to start again from byte 0; appending would
        // leave 140 bytes.
        QTest::newRow("40 of 100, Range answered whole")
            << part << "ignores" << true << QByteArray("bytes=40-") << false;
        // With more bytes on disk than the 100 the server has, there is nothing to resume. The
        // transfer is expected without a Range header and the old content must be gone afterwards.
        QTest::newRow("150 on disk")
            << QByteArray(150, 'z') << "ranges" << true << QByteArray() << false;
        // An existing file of length 0 still counts as something to resume, hence bytes=0-, but
        // its progress starts from nothing like that of a fresh download.
        QTest::newRow("empty file")
            << QByteArray() << "ranges" << true << QByteArray("bytes=0-") << false;
    }
    void resumeDecision()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, server);
        QFETCH(bool, resumeAllowed);
        QFETCH(QByteArray, range);
        QFETCH(bool, continues);
        const QByteArray payload = m_payload;
        m_server->setHandler([payload, server](const LocalHttpServer::Request &r) {
            // For "ignores" the answer depends on the request: the probe carries no Range header
            // and is told that ranges work, while the transfer does carry one and gets the full
            // body. For "plain" this is false both times.
            const bool honour
                = server == "ranges" || (server == "ignores" && r.header("range").isEmpty());
            // Paced so that each piece arrives on its own and the first progress tells where
            // counting started.
            return LocalHttpServer::payload(r, payload, honour).inChunks(10, 50);
        });
        // Only "-" means no file. An empty array does create a file, one of length 0, which is a
        // case of its own.
        if (onDisk != "-")
            QVERIFY(writeFile(target(), onDisk));

        Outcome outcome;
        QVERIFY(run(&outcome, url(), target(),
            [resumeAllowed](HttpRequest &r) { r.setDownloadFlag(resumeAllowed); }));
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.finished, QStringList { target() });
        QCOMPARE(readFile(target()), m_payload);

        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), 2); // the probe, then the transfer
        QCOMPARE(requests.at(0).header("range"), QByteArray());
        QCOMPARE(requests.at(1).header("range"), range);
        QVERIFY(!outcome.progress.isEmpty());
        // The server sends pieces of 10 bytes, so a fresh download first reports about 10 and one
        // resumed at 40 first reports about 50. The boundary at 40 separates the two even if a few
        // pieces arrive together.
        const qint64 first = outcome.progress.first().first;
        if (continues)
            QVERIFY2(first > 40 && first <= 100, qPrintable(QString::number(first)));
        else
            QVERIFY2(first > 0 && first < 40, qPrintable(QString::number(first)));
        // Progress counts the whole file, not just the transfer: after a resume at 40 the 60 new
        // bytes end at 100 of 100, and the total is 100 from the first report on.
        QCOMPARE(outcome.progress.last(), (QPair<qint64, qint64>(100, 100)));
        for (const auto &p : outcome.progress)
            QCOMPARE(p.second, qint64(100));
    }

    // When the size on disk equals the size the probe learned, the download finishes without a
    // transfer. The caller still hears one progress report, 100 of 100, before relying on the
    // file.
    void completeFileIsNotFetchedAgain()
    {
        m_server->setHandler([this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_payload);
        });
        QVERIFY(writeFile(target(), m_payload));
        Outcome outcome;
        QVERIFY(run(&outcome, url(), target()));
        QCOMPARE(outcome.finished, QStringList { target() });
        QCOMPARE(outcome.progress, (QList<QPair<qint64, qint64>> { { 100, 100 } }));
        QCOMPARE(readFile(target()), m_payload);
        QCOMPARE(m_server->requestCount(), 1); // the probe only
    }

    // A failed download must leave the partial file as it was, because the next attempt builds on
    // it. The second half proves this by resuming at byte 40 and getting the full payload; had the
    // HTML been stored, the offset and the content would both be wrong.
    void errorPageIsNotWritten()
    {
        QVERIFY(writeFile(target(), m_payload.left(40)));
        m_server->setHandler([](const LocalHttpServer::Request &) {
            return LocalHttpServer::answer(404, "<html>not here</html>", "text/html");
        });
        Outcome failed;
        QVERIFY(run(&failed, url(), target()));
        QCOMPARE(failed.finished, QStringList());
        // value(0) gives an empty string for an empty list, so a missing error fails the check
        // instead of running past the end of the list.
        QVERIFY2(
            failed.errors.value(0).startsWith("Url: " + url() + " file: " + target() + " error: "),
            qPrintable(failed.errors.value(0)));
        QVERIFY(failed.errors.value(0).contains(QLatin1String("404")));
        QCOMPARE(readFile(target()), m_payload.left(40));

        m_server->setHandler([this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_payload);
        });
        Outcome resumed;
        QVERIFY(run(&resumed, url(), target()));
        QCOMPARE(resumed.finished, QStringList { target() });
        QCOMPARE(m_server->requests().last().header("range"), QByteArray("bytes=40-"));
        QCOMPARE(readFile(target()), m_payload);
    }

    // These downloads pass no target path, so the file name comes from the Content-Disposition
    // header or, failing that, from the address. An empty expected name stands for a download that
    // must end with an error and write nothing.
    void serverChosenNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("disposition");
        QTest::addColumn<QString>("name"); // empty: not writable
        // The name is taken percent-decoded, so %20 becomes a space.
        QTest::newRow("from the address")
            << "/files/setup%20v2.exe" << QByteArray() << "setup v2.exe";
        QTest::newRow("plain") << "/get" << QByteArray("attachment;filename=setup.exe")
                               << "setup.exe";
        // Quotes are not stripped: they are expected as part of the file name.
        QTest::newRow("quoted") << "/get" << QByteArray("attachment; filename=\"setup.exe\"")
                                << "\"setup.exe\"";
        // Only what follows the last slash is kept, so neither a relative nor an absolute folder
        // in the header can steer where the file goes.
        QTest::newRow("leading folder") << "/get" << QByteArray("attachment;filename=../x") << "x";
        QTest::newRow("absolute") << "/get" << QByteArray("attachment;filename=/tmp/y") << "y";
        // With a further parameter after the file name, the header's name is not used and the last
        // part of the address is taken.
        QTest::newRow("trailing parameter")
            << "/files/app.bin" << QByteArray("attachment; filename=setup.exe; size=100")
            << "app.bin";
        QTest::newRow("parent folder") << "/get" << QByteArray("attachment;filename=..") << "";
        // %2F decodes to a slash, so the last segment of the address reads a/../.. and would point
        // at a parent folder. The download is expected to be refused as not writable.
        QTest::newRow("encoded slash") << "/files/a%2F..%2F.." << QByteArray() << "";
        // With no file name in the path either, the host name serves as the name.
        QTest::newRow("no path") << "/" << QByteArray() << "127.0.0.1";
    }
    void serverChosenNames()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, disposition);
        QFETCH(QString, name);
        // The working directory is a subfolder of the temporary folder, so a name that climbs one
        // level up would land in the temporary folder itself, where the check at the end of this
        // test would find it.
        QDir work(m_dir->path());
        QVERIFY(work.mkdir("work"));
        QVERIFY(QDir::setCurrent(work.filePath("work")));
        m_server->setHandler([this, disposition](const LocalHttpServer::Request &r) {
            LocalHttpServer::Reply reply = LocalHttpServer::payload(r, m_payload);
            if (!disposition.isEmpty())
                reply.header("Content-Disposition", disposition);
            return reply;
        });
        Outcome outcome;
        // The empty path is what makes the download choose a name itself, relative to the current
        // directory.
        QVERIFY(run(&outcome, m_server->baseUrl() + path, QString()));
        if (name.isEmpty()) {
            QCOMPARE(outcome.errors.size(), 1);
            QVERIFY2(
                outcome.errors.at(0).endsWith(" Non-Writable"), qPrintable(outcome.errors.at(0)));
            QCOMPARE(QDir(work.filePath("work")).entryList(QDir::Files), QStringList());
        } else {
            QCOMPARE(outcome.finished, QStringList { name });
            QCOMPARE(QDir(work.filePath("work")).entryList(QDir::Files), QStringList { name });
            QCOMPARE(readFile(work.filePath("work/" + name)), m_payload);
        }
        // Runs for accepted and refused names alike: the parent of the working folder must hold no
        // files.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }

    // The transfer starts from the original address again and does not reuse the address the probe
    // ended at. Probe and transfer are both redirected, which makes two requests for the old path
    // and two for the new one.
    void redirectIsFollowed()
    {
        m_server->setHandler([this](const LocalHttpServer::Request &r) {
            if (r.path == "/old")
                return LocalHttpServer::redirect("/new/installer.exe");
            return LocalHttpServer::payload(r, m_payload);
        });
        Outcome outcome;
        QVERIFY(run(&outcome, url("/old"), target()));
        QCOMPARE(outcome.finished, QStringList { target() });
        QCOMPARE(readFile(target()), m_payload);
        QCOMPARE(requestsFor("/old").size(), 2);
        QCOMPARE(requestsFor("/new/installer.exe").size(), 2);
    }

    // A length of 0 is a valid result and not an error. The 11 stale bytes on disk must be
    // replaced by an empty file, and a transfer request is still sent after the probe.
    void emptyBodyGivesAnEmptyFile()
    {
        QVERIFY(writeFile(target(), "stale bytes"));
        m_server->setHandler([](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, QByteArray());
        });
        Outcome outcome;
        QVERIFY(run(&outcome, url(), target()));
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.finished, QStringList { target() });
        QCOMPARE(readFile(target()), QByteArray());
        QCOMPARE(m_server->requestCount(), 2);
    }

    void dropThenResume()
    {
        int transfers = 0;
        // requestCount() already includes the request being answered, so probes are odd and
        // transfers even. The && evaluates transfers++ on even requests only: request 2 finds 0
        // and is cut, request 4 finds 1 and runs through.
        m_server->setHandler([this, &transfers](const LocalHttpServer::Request &r) {
            LocalHttpServer::Reply reply = LocalHttpServer::payload(r, m_payload);
            // Every second request is a transfer; the first one breaks off at byte 60.
            if (m_server->requestCount() % 2 == 0 && transfers++ == 0)
                reply.closeAfter(60);
            return reply;
        });
        Outcome dropped;
        QVERIFY(run(&dropped, url(), target()));
        QCOMPARE(dropped.finished, QStringList());
        QCOMPARE(dropped.errors.size(), 1);
        QVERIFY2(
            dropped.errors.at(0).startsWith("Url: " + url() + " file: " + target() + " error: "),
            qPrintable(dropped.errors.at(0)));
        // The bytes that arrived before the break are kept, unlike those of an oversized download,
        // since the next run continues from them.
        QCOMPARE(readFile(target()), m_payload.left(60));

        Outcome resumed;
        QVERIFY(run(&resumed, url(), target()));
        QCOMPARE(resumed.finished, QStringList { target() });
        QCOMPARE(m_server->requests().last().header("range"), QByteArray("bytes=60-"));
        // Counting starts at the 60 bytes on disk, and the remaining 40 are expected in one piece,
        // so the very first report is already 60 + 40 = 100.
        QCOMPARE(resumed.progress.first().first, qint64(100));
        QCOMPARE(readFile(target()), m_payload);
    }

    // The same break as in dropThenResume(), but a retry count of 1 lets one download recover
    // alone: the caller hears no error and a single finish. A retry begins with a new probe, so
    // the requests are probe, cut transfer, probe, and a transfer from byte 60.
    void retryResumesWhereTheDropLeftOff()
    {
        int transfers = 0;
        m_server->setHandler([this, &transfers](const LocalHttpServer::Request &r) {
            LocalHttpServer::Reply reply = LocalHttpServer::payload(r, m_payload);
            if (m_server->requestCount() % 2 == 0 && transfers++ == 0)
                reply.closeAfter(60);
            return reply;
        });
        Outcome outcome;
        QVERIFY(run(&outcome, url(), target(), [](HttpRequest &r) { r.setRetryCount(1); }));
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.finished, QStringList { target() });
        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), 4);
        QCOMPARE(requests.at(2).header("range"), QByteArray());
        QCOMPARE(requests.at(3).header("range"), QByteArray("bytes=60-"));
        QCOMPARE(readFile(target()), m_payload);
    }

    // The server sends 50 bytes and then goes quiet with the connection open, so nothing but the
    // transfer limit can end this download. It ends as one error, and the 50 bytes stay on disk.
    void stallEndsAfterTheTransferLimit()
    {
        m_server->setHandler([this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_payload).stallAfter(50);
        });
        Outcome outcome;
        QVERIFY(run(&outcome, url(), target(), [](HttpRequest &r) { r.setTransferTimeout(300); }));
        QCOMPARE(outcome.finished, QStringList());
        QCOMPARE(outcome.errors.size(), 1);
        QCOMPARE(readFile(target()), m_payload.left(50));
    }

    void unwritableTargets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("ending");
        // /dev/full is a Linux device that opens for writing but refuses the data with "no space
        // left", so it reaches the write error. The missing folder already fails on opening, which
        // gives the other message.
        QTest::newRow("full disk") << "/dev/full"
                                   << "/dev/full Write failed!";
        QTest::newRow("missing folder") << "/nonexistent/folder/installer.exe"
                                        << "/nonexistent/folder/installer.exe Non-Writable";
    }
    void unwritableTargets()
    {
        QFETCH(QString, path);
        QFETCH(QString, ending);
        const QByteArray big(300 * 1024, 'x');
        m_server->setHandler([big](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, big, false);
        });
        Outcome outcome;
        QVERIFY(run(&outcome, url(), path));
        QCOMPARE(outcome.finished, QStringList());
        // The whole message is compared. These two errors have no "file:" or "error:" label,
        // unlike those for a broken transfer.
        QCOMPARE(outcome.errors, QStringList { "Url: " + url() + " " + ending });
    }

    // A body that goes on past what was announced, or past the cap, ends the download as
    // failed and leaves no file behind, whatever was on disk before.
    void oversizedDownloadsAreRefused_data()
    {
        QTest::addColumn<QString>("transfer"); // endless, endless 206, long
        QTest::addColumn<QByteArray>("onDisk"); // "-" for no file
        QTest::addColumn<qint64>("cap"); // 0: the default
        // The size that decides: the announced 100 bytes when the default cap applies, otherwise
        // the cap, whether or not a length was announced.
        QTest::addColumn<qint64>("limit"); // named in the error
        QTest::newRow("endless after a announced length")
            << "endless" << QByteArray("-") << qint64(0) << qint64(100);
        // The 40 bytes on disk plus the 60 announced make up the full 100, so the first byte after
        // them is already too much.
        QTest::newRow("endless part after a announced length")
            << "endless 206" << payloadBytes().left(40) << qint64(0) << qint64(100);
        QTest::newRow("endless, nothing announced")
            << "endless unannounced" << QByteArray("-") << qint64(300 * 1024) << qint64(300 * 1024);
        QTest::newRow("announced above the cap")
            << "long" << QByteArray("-") << qint64(50) << qint64(50);
        // The partial file is itself below the cap of 50, but it has to be deleted too, since the
        // complete file could never be accepted.
        QTest::newRow("announced above the cap, part on disk")
            << "long" << payloadBytes().left(40) << qint64(50) << qint64(50);
    }
    void oversizedDownloadsAreRefused()
    {
        QFETCH(QString, transfer);
        QFETCH(QByteArray, onDisk);
        QFETCH(qint64, cap);
        QFETCH(qint64, limit);
        const QByteArray payload = m_payload;
        m_server->setHandler([this, payload, transfer](const LocalHttpServer::Request &r) {
            // The probe gets an honest answer announcing 100 bytes, and only the transfer runs on
            // without end. In the "endless unannounced" case the probe must not learn a length
            // either, so it gets the endless body as well.
            const bool probe = m_server->requestCount() == 1;
            if (transfer == "long" || (probe && transfer != "endless unannounced"))
                return LocalHttpServer::payload(r, payload);
            if (transfer == "endless 206") {
                return LocalHttpServer::answer(206, payload.mid(40), "application/octet-stream")
                    .header("Content-Range", "bytes 40-99/100")
                    .thenEndless("x");
            }
            return LocalHttpServer::answer(200, QByteArray(), "application/octet-stream")
                .thenEndless("x");
        });
        if (onDisk != "-")
            QVERIFY(writeFile(target(), onDisk));
        Outcome outcome;
        QVERIFY(run(&outcome, url(), target(), [cap](HttpRequest &r) {
            if (cap > 0)
                r.setMaxDownloadBytes(cap);
        }));
        QCOMPARE(outcome.finished, QStringList());
        QCOMPARE(outcome.errors,
            QStringList { QStringLiteral("Url: %1 file: %2 error: larger than %3 bytes")
                              .arg(url(), target())
                              .arg(limit) });
        QVERIFY(!QFile::exists(target()));
        // Bytes beyond the limit must not show up in progress, even though the server had sent
        // more by then.
        for (const auto &p : outcome.progress)
            QVERIFY2(p.first <= limit, qPrintable(QString::number(p.first)));
    }

    // The probe only reads the head: an error page that never ends is not kept in memory while
    // the probe waits for its time limit.
    void probeHoldsLittleOfAnEndlessBody()
    {
        m_server->setHandler([](const LocalHttpServer::Request &) {
            return LocalHttpServer::answer(404, QByteArray(), "text/html")
                .thenEndless("<p>gone</p>");
        });
        Outcome outcome;
        // Uses start() and not run(), because this download is not expected to end while the test
        // watches it.
        start(&outcome, url(), target());
        QTRY_VERIFY(m_server->streamedBytes() > 0);
        // Given the time to pile up far more than any socket buffers hold.
        QTest::qWait(1000);
        // streamedBytes() tells what the server managed to send. A client that stops reading fills
        // the socket buffers and thereby holds the server back, so the count stays far lower than
        // one second of free streaming would reach.
        QVERIFY2(m_server->streamedBytes() < 48 * 1024 * 1024,
            qPrintable(QString::number(m_server->streamedBytes())));
        QCOMPARE(m_server->requestCount(), 1);
    }

    // A part that does not start where it was asked to is reported once.
    void wrongRangeIsReportedOnce_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::newRow("part from elsewhere")
            << payloadBytes().left(40) << QByteArray("bytes 10-99/100");
        // Without a file on disk there is nothing to resume, yet the server answers with a part
        // that starts at byte 10.
        QTest::newRow("part unasked for") << QByteArray("-") << QByteArray("bytes 10-99/100");
        QTest::newRow("no range header") << payloadBytes().left(40) << QByteArray();
        QTest::newRow("endless part from elsewhere")
            << payloadBytes().left(40) << QByteArray("endless");
    }
    void wrongRangeIsReportedOnce()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QByteArray, contentRange);
        const QByteArray payload = m_payload;
        m_server->setHandler([this, payload, contentRange](const LocalHttpServer::Request &r) {
            // The probe is answered normally so that the download goes on to the transfer. Later
            // requests get 206 with the 90 bytes from offset 10, whatever range was asked for.
            if (m_server->requestCount() == 1)
                return LocalHttpServer::payload(r, payload);
            if (contentRange == "endless") {
                return LocalHttpServer::answer(206, payload.mid(10))
                    .header("Content-Range", "bytes 10-99/100")
                    .thenEndless("x");
            }
            LocalHttpServer::Reply reply = LocalHttpServer::answer(206, payload.mid(10));
            if (!contentRange.isEmpty())
                reply.header("Content-Range", contentRange);
            return reply;
        });
        if (onDisk != "-")
            QVERIFY(writeFile(target(), onDisk));
        Outcome outcome;
        start(&outcome, url(), target());
        QTRY_VERIFY(outcome.ends() > 0 && !outcome.response);
        // The download went with its response; only a report it had already posted could
        // still arrive.
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(outcome.finished, QStringList());
        QCOMPARE(outcome.errors.size(), 1);
        QVERIFY2(
            outcome.errors.at(0).contains("unexpected range"), qPrintable(outcome.errors.at(0)));
        // The rejected part must not touch the disk: an existing partial file keeps its 40 bytes,
        // and where there was none, none is created.
        QCOMPARE(readFile(target()), onDisk == "-" ? QByteArray("<no file>") : onDisk);
    }

    void clientGoneDuringTheProbe()
    {
        m_server->setHandler([this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_payload).inChunks(10, 20);
        });
        Outcome outcome;
        start(&outcome, url(), target());
        // Makes sure that a live response exists first; otherwise the null check after the client
        // is gone would prove nothing.
        QVERIFY(outcome.response);
        m_client.reset();
        QTRY_VERIFY(outcome.response.isNull());
        QTRY_COMPARE(m_server->requestCount(), 1); // the probe; no transfer follows
        // Destroying the client is a silent cancel: neither finish nor error is reported.
        QCOMPARE(outcome.ends(), 0);
        QVERIFY(outcome.progress.isEmpty());
    }

    void clientGoneDuringTheTransfer()
    {
        m_server->setHandler([this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_payload).inChunks(10, 30);
        });
        Outcome outcome;
        start(&outcome, url(), target());
        // Progress shows that the transfer is under way, and the pacing in pieces of 10 bytes
        // leaves part of the body outstanding when the client is destroyed.
        QTRY_VERIFY(!outcome.progress.isEmpty());
        m_client.reset();
        const int heard = outcome.progress.size();
        // The response went with the client's replies, and with it every binding.
        QVERIFY(outcome.response.isNull());
        QCOMPARE(outcome.progress.size(), heard);
        QCOMPARE(outcome.ends(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_HttpDownloader)
#include "tst_HttpDownloader.moc"
