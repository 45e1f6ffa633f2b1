#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/GAnalyticsWorker.h"
#include "core/Settings.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TimeMark.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

using testsupport::LocalHttpServer;

namespace {

QString eventName(const QByteArray &body)
{
    return QJsonDocument::fromJson(body)
        .object()
        .value(QStringLiteral("events"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("name"))
        .toString();
}

} // namespace

class tst_GAnalytics : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<GAnalytics> m_analytics;

    GAnalyticsWorker *worker() const { return m_analytics->worker(); }
    // Past the send timer's next tick, had it been running, and with every post the worker made
    // answered: whatever it sent has reached the collector by then.
    bool sendingChanceOver() const
    {
        const testsupport::TimeMark nextTick(2 * worker()->sendInterval());
        if (!QTest::qWaitFor([&nextTick] { return nextTick.passed(); }, 30000))
            return false;
        return QTest::qWaitFor(
            [this] {
                for (const QNetworkReply *reply : worker()->findChildren<QNetworkReply *>())
                    if (!reply->isFinished())
                        return false;
                return true;
            },
            30000);
    }
    QString queuedName(int index) const
    {
        return eventName(QJsonDocument(worker()->queuedMessages().at(index).message).toJson());
    }

private slots:
    void init()
    {
        m_server.reset(new LocalHttpServer);
        QVERIFY(m_server->listen());
        m_server->setDefaultReply(LocalHttpServer::answer(204));
        Settings::instance()->setText(Setting::AnalyticsCollectorUrl, m_server->baseUrl());

        m_analytics.reset(new GAnalytics);
        m_analytics->setClientId(QStringLiteral("cid-1"));
        m_analytics->setMeasurementId(QStringLiteral("G-TEST12345"));
        m_analytics->setApiSecret(QStringLiteral("s&e=c+r et#"));
        m_analytics->setSendInterval(20);
    }
    void cleanup()
    {
        m_analytics.reset();
        m_server.reset();
    }

    // The collector parses these bodies, so every byte counts: compact, keys in order.
    void bodyIsByteExact_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("body");
        const QByteArray head = "{\"client_id\":\"cid-1\",\"events\":[{\"name\":";
        const QByteArray tail = ",\"engagement_time_msec\":100,\"operation_system\":\"Windows\","
                                "\"session_id\":\"cid-1\"}}],\"user_id\":\"cid-1\"}";
        QTest::newRow("one argument")
            << QStringList { "G_total_user" }
            << head + "\"G_total_user\",\"params\":{\"category\":\"\"" + tail;
        QTest::newRow("two arguments") << QStringList { "User",
            "open" } << head + "\"open\",\"params\":{\"category\":\"User\"" + tail;
        QTest::newRow("three arguments") << QStringList { "User", "open",
            "ignored" } << head + "\"open\",\"params\":{\"category\":\"User\"" + tail;
        QTest::newRow("four arguments")
            << QStringList { "User", "set_language", "language_id", "English" }
            << head + "\"set_language_English\",\"params\":{\"category\":\"User\"" + tail;
        QTest::newRow("four arguments, empty value")
            << QStringList { "User", "set_language", "language_id", "" }
            << head + "\"set_language\",\"params\":{\"category\":\"User\"" + tail;
    }
    void bodyIsByteExact()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, body);
        switch (arguments.size()) {
        case 1:
            m_analytics->sendEvent(arguments[0]);
            break;
        case 2:
            m_analytics->sendEvent(arguments[0], arguments[1]);
            break;
        case 3:
            m_analytics->sendEvent(arguments[0], arguments[1], arguments[2]);
            break;
        default:
            m_analytics->sendEvent(arguments[0], arguments[1], arguments[2], arguments[3]);
        }
        // Queued while sending is off; goes out once it is switched on.
        QCOMPARE(worker()->queueSize(), 1);
        QVERIFY(sendingChanceOver());
        QCOMPARE(m_server->requestCount(), 0);

        m_analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
        const LocalHttpServer::Request r = m_server->requests().at(0);
        QCOMPARE(r.body, body);
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/mp/collect"));
        QCOMPARE(r.header("content-type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(r.header("content-length"), QByteArray::number(body.size()));
        QCOMPARE(r.header("user-agent"),
            (QCoreApplication::applicationName() + QLatin1Char('/')
                + QCoreApplication::applicationVersion())
                .toUtf8());
        QTRY_COMPARE(worker()->queueSize(), 0);
    }

    // The id and secret must arrive as they are, whatever characters they hold.
    void queryCarriesIdAndSecret()
    {
        m_analytics->sendEvent(QStringLiteral("e"));
        m_analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
        const LocalHttpServer::Request r = m_server->requests().at(0);
        QCOMPARE(r.queryItem(QStringLiteral("measurement_id")), QStringLiteral("G-TEST12345"));
        QCOMPARE(r.queryItem(QStringLiteral("api_secret")), QStringLiteral("s&e=c+r et#"));
        // A literal '+' would read as a blank to a form decoder.
        QVERIFY2(
            !r.query.contains(' ') && !r.query.contains('#') && !r.query.contains('+'), r.query);
    }

    void failuresAreRetriedUntil2xx_data()
    {
        QTest::addColumn<int>("failure"); // an HTTP status, or -1 for a dropped connection
        QTest::addColumn<int>("success");
        QTest::newRow("dropped, then 204") << -1 << 204;
        QTest::newRow("199, then 200") << 199 << 200;
        QTest::newRow("300, then 299") << 300 << 299;
        QTest::newRow("400, then 201") << 400 << 201;
        QTest::newRow("500, then 200") << 500 << 200;
    }
    void failuresAreRetriedUntil2xx()
    {
        QFETCH(int, failure);
        QFETCH(int, success);
        m_server->enqueueReply(
            failure < 0 ? LocalHttpServer::drop() : LocalHttpServer::answer(failure));
        m_server->enqueueReply(
            failure < 0 ? LocalHttpServer::drop() : LocalHttpServer::answer(failure));
        m_server->enqueueReply(LocalHttpServer::answer(success));
        m_server->setDefaultReply(LocalHttpServer::answer(500));
        m_analytics->sendEvent(QStringLiteral("first"));
        m_analytics->sendEvent(QStringLiteral("second"));
        m_analytics->setEnabled(true);

        // The send interval is short, so the request count is only sampled once it has passed
        // the interesting part; the order of the bodies tells what happened.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestCount() >= 5, 10000);
        const auto requests = m_server->requests();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(eventName(requests.at(i).body), QStringLiteral("first"));
        // The message after the success is still there, retried on every tick.
        for (int i = 3; i < 5; ++i)
            QCOMPARE(eventName(requests.at(i).body), QStringLiteral("second"));
        QCOMPARE(worker()->queueSize(), 1);
    }

    void junkAnswerIsAFailure()
    {
        m_server->enqueueReply(LocalHttpServer::junk());
        m_analytics->sendEvent(QStringLiteral("only"));
        m_analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 2, 10000);
        QTRY_COMPARE(worker()->queueSize(), 0);
        QCOMPARE(m_server->requests().at(1).body, m_server->requests().at(0).body);
    }

    void connectionHeaderFollowsQueueLength()
    {
        for (const char *name : { "a", "b", "c" })
            m_analytics->sendEvent(QString::fromLatin1(name));
        m_analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 3, 10000);
        const auto requests = m_server->requests();
        QCOMPARE(requests.at(0).header("connection"), QByteArray("keep-alive"));
        QCOMPARE(requests.at(1).header("connection"), QByteArray("keep-alive"));
        QCOMPARE(requests.at(2).header("connection"), QByteArray("close"));
    }

    // Four hours to the millisecond is still sent; one millisecond more is dropped unsent.
    void expiryBoundary()
    {
        const QDateTime now = QDateTime::currentDateTime();
        QDateTime clock = now.addMSecs(-GAnalyticsWorker::kMaxMessageAgeMs - 1);
        worker()->setClock([&clock] { return clock; });
        m_analytics->sendEvent(QStringLiteral("too_old"));
        clock = now.addMSecs(-GAnalyticsWorker::kMaxMessageAgeMs);
        m_analytics->sendEvent(QStringLiteral("just_in_time"));
        clock = now;

        m_analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
        QTRY_COMPARE(worker()->queueSize(), 0);
        QTest::qWait(100);
        QCOMPARE(m_server->requestCount(), 1);
        QCOMPARE(eventName(m_server->requests().at(0).body), QStringLiteral("just_in_time"));
    }

    void manyExpiredMessagesGoInOneStep()
    {
        QDateTime clock = QDateTime::currentDateTime().addDays(-1);
        worker()->setClock([&clock] { return clock; });
        for (int i = 0; i < 50000; ++i)
            m_analytics->sendEvent(QStringLiteral("stale"));
        clock = QDateTime::currentDateTime();
        m_analytics->sendEvent(QStringLiteral("fresh"));

        worker()->postMessage();
        QCOMPARE(worker()->queueSize(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 10000);
        QCOMPARE(eventName(m_server->requests().at(0).body), QStringLiteral("fresh"));
    }

    // A collector that takes the post and never answers: the post is given up after its time
    // limit and the message goes out again on a later tick.
    void unansweredPostIsGivenUp()
    {
        QCOMPARE(worker()->postTimeout(), 30000);
        worker()->setPostTimeout(300);
        m_server->enqueueReply(LocalHttpServer::stall());
        m_analytics->sendEvent(QStringLiteral("first"));
        m_analytics->sendEvent(QStringLiteral("second"));
        m_analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(worker()->queueSize(), 0, 30000);
        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), 3);
        QCOMPARE(eventName(requests.at(0).body), QStringLiteral("first"));
        QCOMPARE(eventName(requests.at(1).body), QStringLiteral("first"));
        QCOMPARE(eventName(requests.at(2).body), QStringLiteral("second"));
    }

    // Nothing goes out while the collector hangs: the oldest messages give way past the cap, and
    // after the clock jumps past the age limit the next message queued finds the rest expired.
    void queueStaysBoundedWhileTheCollectorHangs()
    {
        m_server->setDefaultReply(LocalHttpServer::stall());
        QDateTime clock = QDateTime::currentDateTime();
        worker()->setClock([&clock] { return clock; });
        m_analytics->setEnabled(true);
        m_analytics->sendEvent(QStringLiteral("stuck"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 30000);

        const int extra = 10;
        for (int i = 0; i < GAnalyticsWorker::kMaxQueuedMessages + extra; ++i)
            m_analytics->sendEvent(QStringLiteral("e%1").arg(i));
        QCOMPARE(worker()->queueSize(), GAnalyticsWorker::kMaxQueuedMessages);
        QCOMPARE(queuedName(0), QStringLiteral("e%1").arg(extra));

        clock = clock.addSecs(5 * 60 * 60);
        m_analytics->sendEvent(QStringLiteral("after_jump"));
        QCOMPARE(worker()->queueSize(), 1);
        QCOMPARE(queuedName(0), QStringLiteral("after_jump"));
    }

    // The posted message expires while its answer is on the way: the 2xx must not take the
    // message queued after it, which was never sent.
    void answerAfterItsMessageExpiredKeepsTheNext()
    {
        m_server->enqueueReply(LocalHttpServer::answer(200, "okok").inChunks(1, 2000));
        QDateTime clock = QDateTime::currentDateTime();
        worker()->setClock([&clock] { return clock; });
        m_analytics->sendEvent(QStringLiteral("old"));
        m_analytics->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, 30000);
        clock = clock.addSecs(5 * 60 * 60);
        m_analytics->sendEvent(QStringLiteral("new"));
        QCOMPARE(queuedName(0), QStringLiteral("new"));

        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 2, 30000);
        QCOMPARE(eventName(m_server->requests().at(1).body), QStringLiteral("new"));
        QTRY_COMPARE_WITH_TIMEOUT(worker()->queueSize(), 0, 30000);
    }

    // Parse workers report from their own threads while the GUI thread sends. Every event must
    // end up exactly once: either received by the collector or still queued.
    void eventsFromManyThreadsAreNeitherLostNorDoubled()
    {
        const int threads = 8;
        const int perThread = 200;
        const int early = 20;
        const int total = threads * perThread + early;
        for (int i = 0; i < early; ++i)
            m_analytics->sendEvent(QStringLiteral("early_%1").arg(i));
        m_analytics->setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestCount() > 0, 10000);
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            GAnalytics *analytics = m_analytics.get();
            workers.emplace_back(QThread::create([analytics, t] {
                for (int i = 0; i < perThread; ++i)
                    analytics->sendEvent(QStringLiteral("t%1_%2").arg(t).arg(i));
            }));
            workers.back()->start();
        }
        for (auto &w : workers) {
            while (!w->wait(10))
                QCoreApplication::processEvents(); // keep the sender going meanwhile
        }

        // While a post is on its way its message is both received and queued; look at a
        // moment when it is not.
        QStringList seen;
        const auto snapshot = [&] {
            seen.clear();
            for (const auto &r : m_server->requests())
                seen << eventName(r.body);
            for (const auto &m : worker()->queuedMessages())
                seen << eventName(QJsonDocument(m.message).toJson());
            return seen.size() == total;
        };
        QTRY_VERIFY_WITH_TIMEOUT(snapshot(), 30000);
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), total);
    }

    void switchingOffStopsSending()
    {
        m_analytics->setEnabled(true);
        m_analytics->setEnabled(false);
        m_analytics->sendEvent(QStringLiteral("held"));
        QVERIFY(sendingChanceOver());
        QCOMPARE(m_server->requestCount(), 0);
        QCOMPARE(worker()->queueSize(), 1);
    }

    void queueSurvivesADataStreamRoundTrip()
    {
        m_analytics->sendEvent(QStringLiteral("User"), QStringLiteral("a"));
        m_analytics->sendEvent(QStringLiteral("b"));
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << *m_analytics;
        }
        GAnalytics copy;
        QDataStream in(bytes);
        in >> copy;
        const auto original = worker()->queuedMessages();
        const auto restored = copy.worker()->queuedMessages();
        QCOMPARE(restored.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(restored.at(i).message, original.at(i).message);
            QCOMPARE(restored.at(i).time, original.at(i).time);
        }
    }

    void instanceIsSharedAcrossThreads()
    {
        GAnalytics *fromMain = GAnalytics::instance();
        GAnalytics *fromThread = nullptr;
        std::unique_ptr<QThread> t(
            QThread::create([&fromThread] { fromThread = GAnalytics::instance(); }));
        t->start();
        QVERIFY(t->wait(10000));
        QCOMPARE(fromThread, fromMain);
        QCOMPARE(fromMain->thread(), QCoreApplication::instance()->thread());
    }
};

QTEST_GUILESS_MAIN(tst_GAnalytics)
#include "tst_GAnalytics.moc"
