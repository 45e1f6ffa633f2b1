/*
 * Checks HttpRequest from two sides: the values its setters store, and what reaches a local server
 * once exec() runs. The sending tests add callbacks that append words to a string list, call
 * exec(), wait until the list holds the expected words, and then read what the server recorded.
 * Callbacks have to be added before exec(), and the lists they capture have to outlive the send.
 */
#include "tests/support/LocalHttpServer.h"
#include "update/http/HttpClient.h"
#include "update/http/HttpRequest.h"
#include "update/http/HttpResponse.h"

#include <QHttpMultiPart>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ZelQt;
using testsupport::LocalHttpServer;

namespace {

using FileMapBody = QMap<QString, QString>;

// Naming the parameter type through a nested Type stops deduction. The arguments have to be
// written out, as in function<QString>(...), and a lambda can then convert to std::function.
template <typename T> struct Exactly
{
    using Type = T;
};

// A callback of the function form taking exactly Args.
template <typename... Args>
QVariant function(typename Exactly<std::function<void(Args...)>>::Type f)
{
    // The variant remembers the exact std::function type, so function<>() and function<QString>()
    // store values of different types even when the lambdas do the same work.
    return QVariant::fromValue(f);
}

// Adds a callback that notes the outcome of every send of the request.
void noteOutcomes(HttpRequest &request, QStringList *log)
{
    // The lambdas keep the bare pointer, so the list has to live until the last callback has run.
    request.addFunctionCallback(
        CallbackKind::Finished, function<>([log] { log->append(QStringLiteral("finished")); }));
    request.addFunctionCallback(
        CallbackKind::Error, function<>([log] { log->append(QStringLiteral("error")); }));
}

} // namespace

class tst_HttpRequest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<HttpClient> m_client;
    QString url(const char *path) const { return m_server->baseUrl() + QLatin1String(path); }

private slots:
    // A new server for each test or data row starts with no recorded requests, so checks such as
    // requestCount() == 1 cover that run alone.
    void init()
    {
        m_server.reset(new LocalHttpServer);
        QVERIFY(m_server->listen());
        m_client.reset(new HttpClient);
    }
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
    }

    void builderKeepsEveryField()
    {
        HttpRequest request = m_client->get(QStringLiteral("http://127.0.0.1:9/a b"));
        QCOMPARE(request.operation, QNetworkAccessManager::GetOperation);
        QCOMPARE(request.client, m_client.get());
        QCOMPARE(request.networkRequest.url(), QUrl(QStringLiteral("http://127.0.0.1:9/a%20b")));
        // Defaults before a setter has run. The -1 differs from the 0 tried in
        // timeoutOfZeroArmsNothing(), and the transfer timeout is a separate field.
        QCOMPARE(request.timeoutMs, -1);
        QCOMPARE(request.repeatCount, 1);
        QCOMPARE(request.maxAuthenticationAttempts, 1);
        QCOMPARE(request.debugLevel, 3);
        QVERIFY(!request.downloadRecord.enabled);
        QVERIFY(request.downloadRecord.resumeAllowed);
        QCOMPARE(request.downloadRecord.transferTimeoutMs, 30000);

        // Setters return the request itself, not a copy, as the address check shows. Thirty
        // seconds become 30000 ms, and download() with an empty name still switches the download
        // record on.
        HttpRequest &same = request.setTimeoutSeconds(30).setBlocking(true).download(QString());
        QCOMPARE(&same, &request);
        QCOMPARE(request.timeoutMs, 30000);
        QVERIFY(request.blocking);
        QVERIFY(request.downloadRecord.enabled);
        QVERIFY(request.downloadRecord.fileName.isEmpty());
        QCOMPARE(request.networkRequest.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
            int(QNetworkRequest::NoLessSafeRedirectPolicy));

        request.setDownloadFlag(false).setTransferTimeout(500).setRetryCount(2).setRepeatCount(3);
        const HttpRequest copy(request);
        request.setUrl(QStringLiteral("http://other/"));
        QCOMPARE(copy.networkRequest.url().host(), QStringLiteral("127.0.0.1"));
        QVERIFY(!copy.downloadRecord.resumeAllowed);
        QCOMPARE(copy.downloadRecord.transferTimeoutMs, 500);
        QCOMPARE(copy.retryCount, 2);
        QCOMPARE(copy.repeatCount, 3);
    }

    // Callbacks are grouped by the number of their kind, and within one kind stay in the order
    // added. Equal entries are kept, so the two identical onError() calls give a list of two.
    void callbacksKeepRegistrationOrder()
    {
        HttpRequest request = m_client->get(url("/"));
        QObject receiver;
        request.onError(&receiver, SLOT(deleteLater()))
            .onDownloadFileFinished([](QString) {})
            .onError(&receiver, SLOT(deleteLater()))
            .onHead(&receiver, SLOT(deleteLater()));
        QCOMPARE(request.callbacks.keys(), (QList<int> { 1, 6, 18 }));
        const QList<CallbackEntry> errors = request.callbacks.value(1);
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors.at(0).first, QStringLiteral("1deleteLater()"));
        QCOMPARE(errors.at(0).second.value<QObject *>(), &receiver);
        // A function callback has no signature text, so its entry is named by the registered name
        // of its std::function type. The plain lambda given above was converted to
        // std::function<void(QString)> on the way in.
        QCOMPARE(request.callbacks.value(6).at(0).first,
            QString::fromLatin1(QMetaType::typeName(qMetaTypeId<std::function<void(QString)>>())));
    }

    void verbsAreSent_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("HEAD") << 1 << QByteArray("HEAD");
        QTest::newRow("GET") << 2 << QByteArray("GET");
        QTest::newRow("PUT") << 3 << QByteArray("PUT");
        QTest::newRow("POST") << 4 << QByteArray("POST");
    }
    void verbsAreSent()
    {
        QFETCH(int, operation);
        QFETCH(QByteArray, method);
        QStringList log;
        HttpRequest request(QNetworkAccessManager::Operation(operation), m_client.get());
        request.setUrl(url("/verb"));
        noteOutcomes(request, &log);
        QVERIFY(request.exec());
        // The event loop keeps running until the log matches. An error would add a different word,
        // so only success passes.
        QTRY_COMPARE(log, QStringList { "finished" });
        QCOMPARE(m_server->requests().value(0).method, method);
    }

    void otherVerbsAreRefused_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("DELETE") << 5;
        QTest::newRow("custom") << 6;
    }
    // A verb outside the four above makes exec() return null, log a critical message and run
    // neither outcome callback.
    void otherVerbsAreRefused()
    {
        QFETCH(int, operation);
        QStringList log;
        HttpRequest request(QNetworkAccessManager::Operation(operation), m_client.get());
        request.setUrl(url("/x"));
        noteOutcomes(request, &log);
        // The expected message has to be announced before exec(); Qt Test also fails the test if
        // it never comes.
        QTest::ignoreMessage(QtCriticalMsg,
            qPrintable(QStringLiteral("Url: [%1]; Method: [] not support!").arg(url("/x"))));
        QCOMPARE(request.exec(), nullptr);

        // A request sent after it is the first the server sees.
        HttpRequest after = m_client->get(url("/after"));
        // Both requests write to one log, so a single "finished" also shows that the refused one
        // stayed silent.
        noteOutcomes(after, &log);
        after.exec();
        QTRY_COMPARE(log, QStringList { "finished" });
        QCOMPARE(m_server->requestCount(), 1);
        QCOMPARE(m_server->requests().value(0).path, QByteArray("/after"));
    }

    void bodiesArriveAsSent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("None") << int(HttpRequest::None) << QByteArray("plain bytes");
        QTest::newRow("Raw") << int(HttpRequest::Raw) << QByteArray("\x01\x02raw");
        QTest::newRow("RawJson") << int(HttpRequest::RawJson) << QByteArray("{\"a\":[1,2]}");
        // Already encoded text: %20 has to arrive as these three characters, neither decoded nor
        // encoded again.
        QTest::newRow("form text")
            << int(HttpRequest::x_www_form_urlencoded) << QByteArray("a=1&b=%20");
    }
    void bodiesArriveAsSent()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, body);
        QStringList log;
        HttpRequest request(QNetworkAccessManager::PostOperation, m_client.get());
        request.setUrl(url("/post"));
        // Set by the caller, so it has to survive whichever body kind the row uses.
        request.networkRequest.setRawHeader("Content-Type", "application/x-test");
        request.bodyKind = kind;
        request.bodyValue = body;
        noteOutcomes(request, &log);
        request.exec();
        QTRY_COMPARE(log, QStringList { "finished" });
        const LocalHttpServer::Request received = m_server->requests().value(0);
        QCOMPARE(received.body, body);
        QCOMPARE(received.header("content-type"), QByteArray("application/x-test"));
    }

    // Sends three multipart bodies without waiting for one another: files from a map, fields from
    // a map, and a ready-made QHttpMultiPart. Neither arrival nor completion order is fixed.
    void formsArriveAsParts()
    {
        QTemporaryDir dir;
        QFile a(dir.filePath("first.txt"));
        QVERIFY(a.open(QIODevice::WriteOnly) && a.write("AAA") == 3);
        a.close();
        QFile b(dir.filePath("second.bin"));
        QVERIFY(b.open(QIODevice::WriteOnly) && b.write("BBBB") == 4);
        b.close();

        QStringList log;
        HttpRequest files(QNetworkAccessManager::PostOperation, m_client.get());
        files.setUrl(url("/files"));
        files.bodyKind = HttpRequest::FileMap;
        // QMap sorts by key, so alpha comes before zeta although it is listed second. The key
        // becomes the part's name, and the file name without its directory becomes the filename.
        files.bodyValue = QVariant::fromValue(
            FileMapBody { { "zeta", b.fileName() }, { "alpha", a.fileName() } });
        noteOutcomes(files, &log);
        files.exec();

        HttpRequest fields(QNetworkAccessManager::PutOperation, m_client.get());
        fields.setUrl(url("/fields"));
        fields.bodyKind = HttpRequest::FormData;
        // Values are turned into text: the number 7 arrives as the character 7, accented letters
        // as UTF-8.
        fields.bodyValue = QVariantMap { { "n", 7 }, { "text", QStringLiteral("\u00e9t\u00e9") } };
        noteOutcomes(fields, &log);
        fields.exec();

        // Made without a parent and not deleted here, because the test expects the send to take
        // ownership.
        auto *own = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"own\"");
        part.setBody("mine");
        own->append(part);
        HttpRequest multi(QNetworkAccessManager::PostOperation, m_client.get());
        multi.setUrl(url("/multi"));
        multi.bodyKind = HttpRequest::MultiPart;
        multi.bodyValue = QVariant::fromValue(own);
        noteOutcomes(multi, &log);
        QPointer<QHttpMultiPart> watched(own);
        multi.exec();

        // An error would also bring the size to three, so the count of "finished" is checked
        // separately.
        QTRY_COMPARE(log.size(), 3);
        QCOMPARE(log.count("finished"), 3);
        QTRY_VERIFY(watched.isNull()); // it went with its reply

        QHash<QByteArray, LocalHttpServer::Request> byPath;
        for (const auto &r : m_server->requests())
            byPath.insert(r.path, r);
        for (const char *path : { "/files", "/fields", "/multi" }) {
            QVERIFY2(byPath.value(path)
                         .header("content-type")
                         .startsWith("multipart/form-data;boundary="),
                path);
        }
        const QByteArray filesBody = byPath.value("/files").body;
        // indexOf() gives -1 for a missing part, which fails one of the comparisons below. A part
        // header is never at 0, since a boundary line comes before it.
        const int alpha = filesBody.indexOf("form-data; name=\"alpha\";filename=\"first.txt\"");
        const int zeta = filesBody.indexOf("form-data; name=\"zeta\";filename=\"second.bin\"");
        QVERIFY(alpha > 0 && zeta > alpha);
        QVERIFY(filesBody.indexOf("AAA") > alpha && filesBody.indexOf("BBBB") > zeta);
        const QByteArray fieldsBody = byPath.value("/fields").body;
        QVERIFY(fieldsBody.contains("form-data; name=\"n\"\r\n\r\n7\r\n"));
        QVERIFY(fieldsBody.contains("form-data; name=\"text\"\r\n\r\n\xc3\xa9t\xc3\xa9\r\n"));
        QVERIFY(byPath.value("/multi").body.contains("mine"));
    }

    // One unreadable file stops the whole send, and the later request proves that no partial form
    // reached the server.
    void unreadableFileFailsTheSend()
    {
        HttpRequest files(QNetworkAccessManager::PostOperation, m_client.get());
        files.setUrl(url("/files"));
        files.bodyKind = HttpRequest::FileMap;
        files.bodyValue
            = QVariant::fromValue(FileMapBody { { "a", QStringLiteral("/nonexistent/a.txt") } });
        QTest::ignoreMessage(QtCriticalMsg,
            qPrintable(QStringLiteral("Url: [%1]; File: [/nonexistent/a.txt] not readable!")
                           .arg(url("/files"))));
        QCOMPARE(files.exec(), nullptr);

        QStringList log;
        HttpRequest after = m_client->get(url("/after"));
        noteOutcomes(after, &log);
        after.exec();
        QTRY_COMPARE(log, QStringList { "finished" });
        QCOMPARE(m_server->requestCount(), 1);
    }

    void sameCallbackTwiceRunsTwice()
    {
        int calls = 0;
        // One function object goes into two variants; two calls show that equal entries are not
        // merged.
        const std::function<void()> count = [&calls] { ++calls; };
        bool done = false;
        HttpRequest request = m_client->get(url("/"));
        request.addFunctionCallback(CallbackKind::Finished, QVariant::fromValue(count))
            .addFunctionCallback(CallbackKind::Finished, QVariant::fromValue(count))
            .addFunctionCallback(CallbackKind::Repeated, function<>([&done] { done = true; }));
        request.exec();
        QTRY_VERIFY(done);
        QCOMPARE(calls, 2);
    }

    void blockingWaitEndsAtFinished()
    {
        m_server->setDefaultReply(
            LocalHttpServer::answer(200, QByteArray(40, 'x')).inChunks(10, 30));
        QStringList log;
        HttpRequest request = m_client->get(url("/slow"));
        request.setBlocking(true);
        noteOutcomes(request, &log);
        QPointer<HttpResponse> response = request.exec();
        // Compared without waiting: no event loop runs between exec() and this check, so the
        // callback must already have been called.
        QCOMPARE(log, QStringList { "finished" });
        // Valid on return; it goes at the next pass of the event loop.
        QVERIFY(response);
        QVERIFY(response->reply()->isFinished());
        QTRY_VERIFY(response.isNull());
    }

    void blockingWaitEndsAtTheTimeout()
    {
        m_server->setDefaultReply(LocalHttpServer::stall());
        QStringList log;
        HttpRequest request = m_client->get(url("/stall"));
        request.setBlocking(true).setTimeoutMs(200);
        noteOutcomes(request, &log);
        request.addFunctionCallback(
            CallbackKind::Timeout, function<>([&log] { log.append(QStringLiteral("timeout")); }));
        request.exec();
        // A timeout counts as an error too, and Error runs before Timeout. Both have run by the
        // time exec() returns.
        QCOMPARE(log, (QStringList { "error", "timeout" }));
    }

    void timeoutOfZeroArmsNothing()
    {
        QStringList log;
        HttpRequest request = m_client->get(url("/"));
        request.setTimeoutMs(0);
        noteOutcomes(request, &log);
        QPointer<HttpResponse> response = request.exec();
        // Checked before the event loop runs again: an object armed for the timeout would show up
        // here as a child of the response.
        QVERIFY(response->findChildren<QObject *>().isEmpty());
        QTRY_COMPARE(log, QStringList { "finished" });
    }

    void authenticationIsAnsweredOnce_data()
    {
        QTest::addColumn<bool>("credentialsInRequest");
        QTest::newRow("through the callback") << false;
        QTest::newRow("from the request") << true;
    }
    // The server answers 401 to whatever it is sent, so the exchange is 401, one resend with
    // credentials, 401, failure. With the default of one attempt, credentials are not tried a
    // second time.
    void authenticationIsAnsweredOnce()
    {
        QFETCH(bool, credentialsInRequest);
        m_server->setDefaultReply(
            LocalHttpServer::answer(401, "no").header("WWW-Authenticate", "Basic realm=\"test\""));
        QStringList log;
        HttpRequest request = m_client->get(url("/private"));
        noteOutcomes(request, &log);
        // Credentials already on the request are used without asking, so this row expects no
        // "asked" although the callback is added in both.
        if (credentialsInRequest) {
            request.authenticator.setUser(QStringLiteral("user"));
            request.authenticator.setPassword(QStringLiteral("pass"));
        }
        request.addFunctionCallback(CallbackKind::AuthenticationRequired,
            function<QAuthenticator *>([&log](QAuthenticator *authenticator) {
                log.append(QStringLiteral("asked"));
                authenticator->setUser(QStringLiteral("user"));
                authenticator->setPassword(QStringLiteral("pass"));
            }));
        request.addFunctionCallback(CallbackKind::AuthenticationRequireFailed,
            function<>([&log] { log.append(QStringLiteral("failed")); }));
        request.addFunctionCallback(CallbackKind::AuthenticationRequireFailed,
            function<QNetworkReply *>(
                [&log](QNetworkReply *) { log.append(QStringLiteral("failed reply")); }));
        request.addFunctionCallback(CallbackKind::Error,
            function<QNetworkReply::NetworkError>(
                [&log](QNetworkReply::NetworkError code) { log.append(QString::number(code)); }));
        request.exec();
        QTRY_VERIFY(log.contains("error"));

        QStringList expected;
        if (!credentialsInRequest)
            expected << "asked";
        // The failure callbacks come before Error, and within each kind the order of adding holds:
        // the one from noteOutcomes() first, then the one printing the code.
        expected << "failed"
                 << "failed reply"
                 << "error" << QString::number(QNetworkReply::AuthenticationRequiredError);
        QCOMPARE(log, expected);
        QCOMPARE(m_server->requestCount(), 2);
        QCOMPARE(m_server->requests().at(1).header("authorization"),
            "Basic " + QByteArray("user:pass").toBase64());
    }
};

// Supplies a QCoreApplication, so the tests have an event loop but need no display. The moc output
// is included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_HttpRequest)
#include "tst_HttpRequest.moc"
