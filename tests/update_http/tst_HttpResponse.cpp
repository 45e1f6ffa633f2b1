/*
 * Checks which callbacks a response runs, in what order, and when the response goes away. Tests
 * send one or two requests to a fresh local server with callbacks that append to a list, and
 * compare that list once an expected event has come. callbackBinding() is driven by a table that
 * pairs one callback with one kind; the other tests cover ownership of the reply, retries,
 * repeats, headers and timeouts. Comparing whole lists makes surplus or misplaced calls show up as
 * well.
 */
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MessageCapture.h"
#include "update/http/HttpClient.h"
#include "update/http/HttpRequest.h"
#include "update/http/HttpResponse.h"

#include <QtTest>

#include <memory>

using namespace ZelQt;
using testsupport::LocalHttpServer;
using testsupport::MessageCapture;

namespace {

// Keeps T from being deduced, so the argument types have to be written out and a lambda converts
// to std::function.
template <typename T> struct Exactly
{
    using Type = T;
};

template <typename... Args>
QVariant function(typename Exactly<std::function<void(Args...)>>::Type f)
{
    return QVariant::fromValue(f);
}

// Gives the registered name of the function type, which the warning about an unusable function
// callback prints. Asking Qt for it keeps the expected text independent of how the type is spelled
// on a platform.
template <typename... Args> QString typeText()
{
    return QString::fromLatin1(QMetaType::typeName(qMetaTypeId<std::function<void(Args...)>>()));
}

} // namespace

// Slots of every shape a receiver-form callback may have; each notes its call.
class Receiver : public QObject
{
    Q_OBJECT

public:
    // callbackBinding() lets its lambdas write here too, so slots and functions end up in one
    // list.
    QStringList log;

public slots:
    void noArgs() { log << QStringLiteral("noArgs"); }
    void withReply(QNetworkReply *reply)
    {
        log << QStringLiteral("withReply");
        m_replies << reply;
    }
    void withBytes(QByteArray bytes) { log << QStringLiteral("bytes:") + QString::fromUtf8(bytes); }
    // Qt may report progress more than once; what counts is that the slot was bound.
    void progress64(qint64, qint64) { noteOnce(QStringLiteral("progress64")); }
    // qlonglong and qint64 are the same C++ type, but text-based connections compare the names as
    // written, so this slot is a different case from progress64().
    void progressLongLong(qlonglong, qlonglong) { noteOnce(QStringLiteral("progressLongLong")); }
    void noteOnce(const QString &line)
    {
        if (!log.contains(line))
            log << line;
    }

public:
    // A QPointer turns null when its reply is deleted, so a test can tell whether the reply is
    // still alive.
    QList<QPointer<QNetworkReply>> m_replies;
};

class tst_HttpResponse : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<HttpClient> m_client;

private slots:
    void init()
    {
        m_server.reset(new LocalHttpServer);
        QVERIFY(m_server->listen());
        // The JSON body is 7 bytes long, which is where 7/7 in the progress row comes from. Any
        // path but /missing gets it with status 200.
        m_server->setHandler([](const LocalHttpServer::Request &r) {
            return r.path == "/missing" ? LocalHttpServer::answer(404, "gone")
                                        : LocalHttpServer::answer(200, "{\"a\":1}");
        });
        m_client.reset(new HttpClient);
    }
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
    }

    // One callback under one kind, on a request that succeeds or fails: what it was bound to
    // shows in the calls, and an entry bound to nothing in the warnings.
    void callbackBinding_data()
    {
        // Either a slot signature with its leading code, or an fn(...) label that
        // callbackBinding() turns into a lambda of that type.
        QTest::addColumn<QString>("callback");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("warnings");
        const QStringList none;
        // A slot without arguments runs four times for one outcome, while the function form in a
        // later row runs once.
        QTest::newRow("slot without arguments under finished")
            << "1noArgs()" << 0 << "/ok" << QStringList { "noArgs", "noArgs", "noArgs", "noArgs" }
            << none;
        QTest::newRow("slot taking the reply under finished")
            << "1withReply(QNetworkReply *)" << 0 << "/ok" << QStringList { "withReply" } << none;
        QTest::newRow("slot taking bytes under finished")
            << "1withBytes(QByteArray)" << 0 << "/ok" << QStringList { "bytes:{\"a\":1}" } << none;
        QTest::newRow("slot without arguments under error")
            << "1noArgs()" << 1 << "/missing"
            << QStringList { "noArgs", "noArgs", "noArgs", "noArgs" } << none;
        QTest::newRow("qint64 slot under download progress")
            << "1progress64(qint64,qint64)" << 2 << "/ok" << QStringList { "progress64" } << none;
        // The refusal names the kind number and the signature without its leading 1.
        QTest::newRow("qlonglong slot under download progress")
            << "1progressLongLong(qlonglong,qlonglong)" << 2 << "/ok" << none
            << QStringList { "2 method[progressLongLong(qlonglong,qlonglong)] is invalid" };
        // An unknown kind brings two warnings in this order: first the kind itself, then the
        // callback that was bound to nothing.
        QTest::newRow("slot under an unknown kind")
            << "1noArgs()" << 21 << "/ok" << none
            << QStringList { "21 unsupported", "21 method[noArgs()] is invalid" };
        QTest::newRow("text without a code") << "snoArgs()" << 0 << "/ok" << none
                                             << QStringList { "0 method[snoArgs()] is invalid" };
        QTest::newRow("function without arguments under finished")
            << "fn()" << 0 << "/ok" << QStringList { "fn()" } << none;
        QTest::newRow("function of bytes under finished")
            << "fn(QByteArray)" << 0 << "/ok" << QStringList { "fn(QByteArray):{\"a\":1}" } << none;
        // The reply body is read as a JSON object, so {"a":1} gives a map with a = 1.
        QTest::newRow("function of a map under finished")
            << "fn(QVariantMap)" << 0 << "/ok" << QStringList { "fn(QVariantMap):a=1" } << none;
        // 203 is QNetworkReply::ContentNotFoundError, Qt's code for status 404.
        QTest::newRow("function of the error code under error")
            << "fn(NetworkError)" << 1 << "/missing" << QStringList { "fn(NetworkError):203" }
            << none;
        // Under Error the bytes are the error text, not the body "gone" that the server sent. BASE
        // replaces the server address before comparing.
        QTest::newRow("function of bytes under error")
            << "fn(QByteArray)" << 1 << "/missing"
            << QStringList { "fn(QByteArray):Error transferring BASE/missing - server replied: "
                             "Status" }
            << none;
        QTest::newRow("function of text under finished")
            << "fn(QString)" << 0 << "/ok" << none
            << QStringList { "0 method[" + typeText<QString>() + "] is invalid" };
        QTest::newRow("function of progress under download progress")
            << "fn(qint64,qint64)" << 2 << "/ok" << QStringList { "fn(qint64,qint64):7/7" } << none;
    }
    void callbackBinding()
    {
        QFETCH(QString, callback);
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, warnings);

        Receiver receiver;
        QStringList &log = receiver.log;
        HttpRequest request = m_client->get(m_server->baseUrl() + path);
        if (callback == "fn()") {
            request.addFunctionCallback(CallbackKind(kind), function<>([&log] { log << "fn()"; }));
        } else if (callback == "fn(QByteArray)") {
            request.addFunctionCallback(CallbackKind(kind),
                function<QByteArray>(
                    [&log](QByteArray b) { log << "fn(QByteArray):" + QString::fromUtf8(b); }));
        } else if (callback == "fn(QVariantMap)") {
            request.addFunctionCallback(
                CallbackKind(kind), function<QVariantMap>([&log](QVariantMap m) {
                    log << "fn(QVariantMap):a=" + m.value("a").toString();
                }));
        } else if (callback == "fn(NetworkError)") {
            request.addFunctionCallback(CallbackKind(kind),
                function<QNetworkReply::NetworkError>([&log](QNetworkReply::NetworkError code) {
                    log << "fn(NetworkError):" + QString::number(code);
                }));
        } else if (callback == "fn(QString)") {
            request.addFunctionCallback(
                CallbackKind(kind), function<QString>([&log](QString) { log << "fn(QString)"; }));
        } else if (callback == "fn(qint64,qint64)") {
            request.addFunctionCallback(
                CallbackKind(kind), function<qint64, qint64>([&log](qint64 r, qint64 t) {
                    // Progress may be reported several times; only the first report with
                    // everything received is noted.
                    const QString line = QStringLiteral("fn(qint64,qint64):%1/%2").arg(r).arg(t);
                    if (r == t && !log.contains(line))
                        log << line;
                }));
        } else {
            request.addCallback(kind, callback, QVariant::fromValue<QObject *>(&receiver));
        }
        bool done = false;
        // Repeated comes after either outcome, so it marks the end for rows that fail and for rows
        // whose callback is never bound.
        request.addFunctionCallback(CallbackKind::Repeated, function<>([&done] { done = true; }));

        // Capturing starts after the callbacks are added, so the expected warnings have to come
        // from the send, not from addCallback().
        MessageCapture capture;
        request.exec();
        QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
        const QStringList logged = capture.messages(QtWarningMsg);
        log.replaceInStrings(m_server->baseUrl(), QStringLiteral("BASE"));
        QCOMPARE(log, calls);
        QCOMPARE(logged, warnings);
    }

    // A receiver that takes the reply becomes responsible for it: the response leaves the reply
    // alone and lives until the receiver deletes it.
    void replyGoesToWhoTakesIt()
    {
        Receiver receiver;
        HttpRequest request = m_client->get(m_server->baseUrl() + "/ok");
        request.addCallback(0, QStringLiteral("1withReply(QNetworkReply *)"),
            QVariant::fromValue<QObject *>(&receiver));
        QPointer<HttpResponse> response = request.exec();
        QTRY_COMPARE(receiver.log.size(), 1);
        // Carries out any deletion already queued; if the response had scheduled one, the next
        // checks would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(response);
        QVERIFY(receiver.m_replies.value(0));
        // Deleting the reply takes the response with it at once, since no event loop runs before
        // the next check.
        delete receiver.m_replies.value(0);
        QVERIFY(response.isNull());

        // Without such a receiver the response deletes the reply, and itself with it.
        bool done = false;
        HttpRequest plain = m_client->get(m_server->baseUrl() + "/ok");
        plain.addFunctionCallback(CallbackKind::Finished, function<>([&done] { done = true; }));
        QPointer<HttpResponse> gone = plain.exec();
        QTRY_VERIFY(done);
        QTRY_VERIFY(gone.isNull());
    }

    void retriesResendBeforeTheError()
    {
        m_server->setHandler(
            [](const LocalHttpServer::Request &) { return LocalHttpServer::answer(503, "busy"); });
        QStringList log;
        HttpRequest request = m_client->get(m_server->baseUrl() + "/busy");
        // Two retries come on top of the first send, so the server sees three requests. Retried
        // runs once for both, and Error follows once, not after each failed send.
        request.setRetryCount(2);
        request.addFunctionCallback(CallbackKind::Error, function<>([&log] { log << "error"; }));
        request.addFunctionCallback(
            CallbackKind::Retried, function<>([&log] { log << "retried"; }));
        request.exec();
        QTRY_VERIFY(log.contains("error"));
        QCOMPARE(m_server->requestCount(), 3);
        QCOMPARE(log, (QStringList { "retried", "error" }));
    }

    void repeatsSendAgainAfterEachOutcome()
    {
        QStringList log;
        HttpRequest request = m_client->get(m_server->baseUrl() + "/ok");
        // The count includes the first send: 3 means three requests in all. Finished runs after
        // each, Repeated once at the end.
        request.setRepeatCount(3);
        request.addFunctionCallback(
            CallbackKind::Finished, function<>([&log] { log << "finished"; }));
        request.addFunctionCallback(
            CallbackKind::Repeated, function<>([&log] { log << "repeated"; }));
        request.exec();
        QTRY_VERIFY(log.contains("repeated"));
        QCOMPARE(log, (QStringList { "finished", "finished", "finished", "repeated" }));
        QCOMPARE(m_server->requestCount(), 3);
    }

    void headComesOnceAsListAndMap()
    {
        m_server->setHandler([](const LocalHttpServer::Request &) {
            return LocalHttpServer::answer(200, "body")
                .header("X-Twice", "1")
                .header("X-Twice", "2");
        });
        QList<QNetworkReply::RawHeaderPair> pairs;
        QMap<QString, QString> map;
        int heads = 0;
        bool done = false;
        HttpRequest request = m_client->get(m_server->baseUrl() + "/ok");
        request.addFunctionCallback(CallbackKind::Head,
            function<QList<QNetworkReply::RawHeaderPair>>(
                [&](QList<QNetworkReply::RawHeaderPair> p) {
                    pairs = p;
                    ++heads;
                }));
        request.addFunctionCallback(
            CallbackKind::Head, function<QMap<QString, QString>>([&](QMap<QString, QString> m) {
                map = m;
                ++heads;
            }));
        request.addFunctionCallback(CallbackKind::Repeated, function<>([&done] { done = true; }));
        request.exec();
        QTRY_VERIFY(done);
        // One call for each of the two callbacks; reporting the headers twice would give more.
        QCOMPARE(heads, 2);
        // Qt may keep repeated headers as separate pairs or join them as "1, 2", so either is
        // accepted.
        QVERIFY(pairs.contains({ "X-Twice", "1" }) || pairs.contains({ "X-Twice", "1, 2" }));
        QCOMPARE(map.value("Content-Length"), QStringLiteral("4"));
        // A map holds one value per name: the later 2 or the joined "1, 2", both ending in 2.
        QVERIFY(map.value("X-Twice").endsWith("2"));
    }

    void timeoutEndsASilentReply()
    {
        m_server->setHandler(
            [](const LocalHttpServer::Request &) { return LocalHttpServer::stall(); });
        QStringList log;
        HttpRequest request = m_client->get(m_server->baseUrl() + "/stall");
        request.setTimeoutMs(150);
        request.addFunctionCallback(CallbackKind::Error,
            function<QNetworkReply::NetworkError>([&log](QNetworkReply::NetworkError code) {
                log << "error " + QString::number(code);
            }));
        request.addFunctionCallback(
            CallbackKind::Timeout, function<>([&log] { log << "timeout"; }));
        QPointer<HttpResponse> response = request.exec();
        QTRY_VERIFY(log.contains("timeout"));
        // Error 5 is OperationCanceledError, what an aborted reply reports. The timeout shows
        // first as an error, then as Timeout, and the response still goes away afterwards.
        QCOMPARE(log, (QStringList { "error 5", "timeout" }));
        QTRY_VERIFY(response.isNull());
    }
};

// Runs the tests with a QCoreApplication, whose event loop the waits above depend on.
QTEST_GUILESS_MAIN(tst_HttpResponse)
#include "tst_HttpResponse.moc"
