/*
 * Runs UrlConfig against a local HTTP server and checks which addresses its getters return after
 * good, malformed, refused, oversized and absent replies. init() starts a new server for each test
 * and data row and points the base address setting at it. A test then queues replies and calls
 * requestRemoteConfig(), which returns once the request has ended, and compares the getters with
 * m_defaults, which never asks the service. Settings outlive a test, so init() also empties the
 * key and IV. Calls that could hang go through request(), which can end them.
 */
#include "core/Database.h"
#include "core/QAESEncryption.h"
#include "core/Settings.h"
#include "core/UrlConfig.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TimeMark.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <memory>

using testsupport::LocalHttpServer;

namespace {

// UrlConfig has to decrypt with this same pair while the key and IV settings are empty, as init()
// leaves them. If the two sides drift apart, the rows with encrypted answers fall back to the
// defaults and fail.
const QByteArray kKey = "3c9a07e1b5d24e97a0e7c3b19d52f6a48e01b7c5d93a2f6e4b08c1d7a5e39f20";
const QByteArray kIv = "7b2e94c0a61f85d3";

// What the service sends: the Base64 of the AES-256-CBC cipher text of the configuration.
QByteArray encryptedAnswer(
    const QByteArray &plain, QAESEncryption::Padding padding, const QByteArray &key = kKey)
{
    // Padding and key are parameters so that a row can also build an answer that UrlConfig is
    // unable to read.
    const QByteArray cipher = QAESEncryption::encryptBytes(
        QAESEncryption::Aes256, QAESEncryption::Cbc, plain, key, kIv, padding);
    // Base64 contains neither quotes nor backslashes, so the text can go between JSON quotes
    // without escaping.
    return "{\"data\":\"" + cipher.toBase64() + "\"}";
}

QByteArray encryptedAnswer(const QByteArray &plain)
{
    return encryptedAnswer(plain, QAESEncryption::Pkcs7);
}

// The value stays in the shared Settings instance until it is written again, which is why init()
// resets what single tests change.
void setSetting(Setting key, const QString &value)
{
    Settings::instance()->setText(key, value);
}

// How one request ended, told by marks in the call's own wait: one due with the call's time
// limit, started first so that it fires before the limit can end the call, and a rescue far past
// it that ends a hanging call by closing the server.
struct RequestEnd
{
    // True when the call was still running as its time limit came due.
    bool limitPassed = false;
    // True when the call had to be ended from outside. The server is gone then, so a test must
    // check this before it uses m_server again.
    bool rescued = false;
};

// Takes the owning pointer by reference so that the rescue can destroy the server while the call
// is still waiting. The pointer may also be null from the start, in which case the reset does
// nothing.
RequestEnd request(UrlConfig &config, std::unique_ptr<LocalHttpServer> &server)
{
    const testsupport::TimeMark limit(UrlConfig::kRequestTimeoutMs);
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    // The handler can run only while requestRemoteConfig() processes events. It refers to local
    // variables, which is fine because the timer is destroyed on return and cannot fire later.
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        server.reset();
    });
    rescue.start(10 * UrlConfig::kRequestTimeoutMs);
    config.requestRemoteConfig();
    return { limit.passed(), rescued };
}

} // namespace

// Lets a whole reply travel through a data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(LocalHttpServer::Reply)

class tst_UrlConfig : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalHttpServer> m_server;
    // Never sends a request, so its getters keep returning the built-in values that the tests
    // compare against.
    const UrlConfig m_defaults;

private slots:
    void init()
    {
        m_server.reset(new LocalHttpServer);
        // Must listen before baseUrl() is read, since the address has to carry the port in use.
        QVERIFY(m_server->listen());
        setSetting(Setting::RemoteConfigBaseUrl, m_server->baseUrl());
        // Empty key and IV select the built-in pair and undo what keyAndIvComeFromSettings()
        // stored.
        setSetting(Setting::RemoteConfigKey, QString());
        setSetting(Setting::RemoteConfigIv, QString());
    }
    void cleanup() { m_server.reset(); }

    void defaultsAreHttpsAndMail()
    {
        for (const QString &address :
            { m_defaults.getDownloadPageWin(), m_defaults.getDownloadFileUrlWin(),
                m_defaults.getUpgradeJsonWin(), m_defaults.getHelpUrl(), m_defaults.getProductUrl(),
                m_defaults.getAddFeedbackUrl() }) {
            QVERIFY2(address.startsWith(QLatin1String("https://")), qPrintable(address));
        }
        QVERIFY(m_defaults.getProductUrl().endsWith(
            QLatin1String("/client-lumtrel/11.0.0/download2/#/products")));
        QVERIFY(
            m_defaults.getAddFeedbackUrl().contains(QLatin1String(":8086/feedback/addFeedback")));
        QVERIFY(m_defaults.getEmailClientUrl().startsWith(QLatin1String("mailto:")));
        QVERIFY(m_defaults.getEmailClientUrl().endsWith(
            QLatin1String("?subject=Lumtrel%20User%20Feedback&body=Please%20describe%20your%"
                          "20problem%20and%20attach%20the%20screenshot%2C%20so%20we%20can%"
                          "20help%20you%20solve%20the%20problem.")));
        // No colon means no scheme: this is a bare address, in contrast to the mailto link above.
        QVERIFY(!m_defaults.getSupportEmail().contains(QLatin1Char(':')));
    }

    // Only the recorded request matters here, so no reply is queued and the getters are not looked
    // at.
    void requestIsAnEmptyPost()
    {
        UrlConfig config;
        config.requestRemoteConfig();
        QCOMPARE(m_server->requestCount(), 1);
        const LocalHttpServer::Request r = m_server->requests().at(0);
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/cliconf/sonavell"));
        QVERIFY(r.body.isEmpty());
    }

    // Each row: the service's reply and what the help and product getters read afterwards
    // (an empty expectation means the built-in default).
    void answers_data()
    {
        QTest::addColumn<LocalHttpServer::Reply>("reply");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("productHidden");

        const QByteArray both = "{\"helpUrl\":\"https://help.test/guide\","
                                "\"productUrl\":\"https://products.test/\"}";
        QTest::newRow("encrypted")
            << LocalHttpServer::answer(200, encryptedAnswer(both)) << "https://help.test/guide"
            << "https://products.test/" << false;
        // For the product page an empty string is a valid value and means that there is no page.
        // The extra column is needed because an empty expectation otherwise stands for the
        // default.
        QTest::newRow("encrypted, empty product hides the page")
            << LocalHttpServer::answer(200, encryptedAnswer("{\"productUrl\":\"\"}")) << QString()
            << QString() << true;
        // A value of the wrong JSON type is treated like a missing one, not converted to text.
        QTest::newRow("encrypted, number falls back")
            << LocalHttpServer::answer(200, encryptedAnswer("{\"helpUrl\":42}")) << QString()
            << QString() << false;
        QTest::newRow("plain answer object")
            << LocalHttpServer::answer(200, "{\"helpUrl\":\"https://plain.test/\"}")
            << "https://plain.test/" << QString() << false;
        // An empty data member counts as none, so the answer object itself is read as the
        // configuration.
        QTest::newRow("plain answer, empty data")
            << LocalHttpServer::answer(200, "{\"data\":\"\",\"helpUrl\":\"https://p.test/\"}")
            << "https://p.test/" << QString() << false;
        // Once data is present, only its decrypted content counts. The helpUrl placed beside it
        // must not step in when decryption yields nothing usable. The replace() hits just the
        // closing brace, as Base64 contains none.
        QTest::newRow("data under another key drops the answer object")
            << LocalHttpServer::answer(200,
                   encryptedAnswer(both, QAESEncryption::Pkcs7, QByteArray(32, 'k'))
                       .replace("}", ",\"helpUrl\":\"https://top.test/\"}"))
            << QString() << QString() << false;
        QTest::newRow("unpadded text loses its end") << LocalHttpServer::answer(
            200, encryptedAnswer(both + QByteArray(127, ' ') + "}", QAESEncryption::Zero))
                                                     << QString() << QString() << false;
        // Valid Base64, but its 20 bytes are not a multiple of the 16-byte AES block.
        QTest::newRow("data not whole blocks")
            << LocalHttpServer::answer(200, "{\"data\":\"" + QByteArray(20, 'x').toBase64() + "\"}")
            << QString() << QString() << false;
        QTest::newRow("data not base64") << LocalHttpServer::answer(200, "{\"data\":\"%%%% ???\"}")
                                         << QString() << QString() << false;
        QTest::newRow("array") << LocalHttpServer::answer(200, "[1,2,3]") << QString() << QString()
                               << false;
        QTest::newRow("not json") << LocalHttpServer::answer(200, "<html>oops</html>") << QString()
                                  << QString() << false;
        QTest::newRow("empty body")
            << LocalHttpServer::answer(200) << QString() << QString() << false;
        // The body would be a usable configuration, so this row shows that the status alone rules
        // it out.
        QTest::newRow("http error with a config body")
            << LocalHttpServer::answer(500, "{\"helpUrl\":\"https://err.test/\"}") << QString()
            << QString() << false;
        QTest::newRow("junk") << LocalHttpServer::junk() << QString() << QString() << false;
        QTest::newRow("dropped") << LocalHttpServer::drop() << QString() << QString() << false;
    }
    void answers()
    {
        QFETCH(LocalHttpServer::Reply, reply);
        QFETCH(QString, help);
        QFETCH(QString, product);
        QFETCH(bool, productHidden);
        m_server->enqueueReply(reply);
        // The network layer may retry a request whose connection was dropped.
        m_server->setDefaultReply(reply);

        UrlConfig config;
        // Whatever the answer, the call ends when it has been handled, before its time limit.
        const RequestEnd end = request(config, m_server);
        QVERIFY(!end.limitPassed);
        QVERIFY(!end.rescued);

        QCOMPARE(config.getHelpUrl(), help.isEmpty() ? m_defaults.getHelpUrl() : help);
        if (productHidden)
            QCOMPARE(config.getProductUrl(), QString());
        else
            QCOMPARE(
                config.getProductUrl(), product.isEmpty() ? m_defaults.getProductUrl() : product);
        // No reply in the table has this key, so it must keep its default even when other
        // addresses were taken over.
        QCOMPARE(config.getEmailClientUrl(), m_defaults.getEmailClientUrl());
    }

    // Whatever the service says, only addresses of the right kind are handed on.
    void addressesAreChecked_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << QByteArray("helpUrl") << "https://a.test/x?y=1#z" << true;
        QTest::newRow("plain http") << QByteArray("helpUrl") << "http://a.test/" << false;
        // Plain http is accepted for the loopback address, where nothing leaves the machine, and
        // refused for another host in the row above.
        QTest::newRow("http to loopback")
            << QByteArray("helpUrl") << "http://127.0.0.1:8080/" << true;
        QTest::newRow("file") << QByteArray("helpUrl") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << QByteArray("productUrl") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << QByteArray("upgradeJsonWin") << "/updates.json" << false;
        // The scheme is right but the host is empty, so checking the scheme alone would let it
        // through.
        QTest::newRow("no host") << QByteArray("downloadFileUrlWin") << "https:///x.exe" << false;
        // An empty value is refused here, unlike for productUrl, where answers() expects it to
        // hide the page.
        QTest::newRow("empty help") << QByteArray("helpUrl") << "" << false;
        QTest::newRow("download page")
            << QByteArray("downloadPageWin") << "https://d.test/" << true;
        QTest::newRow("feedback") << QByteArray("addFeedback") << "https://f.test:8086/fb" << true;
        // Each mail key has its own form: email_client_url must be a mailto link, supportEmail a
        // bare address without scheme or blanks. The rows below swap the forms to show that
        // neither is accepted for the other.
        QTest::newRow("mail link")
            << QByteArray("email_client_url") << "mailto:help@mail.test?subject=Hi" << true;
        QTest::newRow("mail link as web address")
            << QByteArray("email_client_url") << "https://mail.test/" << false;
        QTest::newRow("support address") << QByteArray("supportEmail") << "help@mail.test" << true;
        QTest::newRow("support address as link")
            << QByteArray("supportEmail") << "mailto:help@mail.test" << false;
        QTest::newRow("support address with blank")
            << QByteArray("supportEmail") << "help @mail.test" << false;
    }
    void addressesAreChecked()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        // Built as a JSON object so that the value is escaped properly. It can go out unencrypted
        // because an answer without data is read directly.
        QJsonObject answer;
        answer.insert(QString::fromLatin1(key), value);
        m_server->enqueueReply(LocalHttpServer::answer(200, QJsonDocument(answer).toJson()));

        UrlConfig config;
        config.requestRemoteConfig();
        // Links each JSON key to the getter that reads it. A new row with another key needs an
        // entry here, since value() would otherwise return an empty function, and calling that
        // throws.
        const QHash<QByteArray, std::function<QString(const UrlConfig &)>> getters = {
            { "helpUrl", &UrlConfig::getHelpUrl },
            { "productUrl", &UrlConfig::getProductUrl },
            { "upgradeJsonWin", &UrlConfig::getUpgradeJsonWin },
            { "downloadFileUrlWin", &UrlConfig::getDownloadFileUrlWin },
            { "downloadPageWin", &UrlConfig::getDownloadPageWin },
            { "addFeedback", &UrlConfig::getAddFeedbackUrl },
            { "email_client_url", &UrlConfig::getEmailClientUrl },
            { "supportEmail", &UrlConfig::getSupportEmail },
        };
        const auto getter = getters.value(key);
        // A refused value must leave the default of the same getter, not an empty string.
        QCOMPARE(getter(config), accepted ? value : getter(m_defaults));
    }

    // Start-up waits on this call: a server that never answers holds it until the limit, not
    // less and not for ever, and the defaults stay.
    void stallingServerIsCutOff()
    {
        m_server->enqueueReply(LocalHttpServer::stall());
        UrlConfig config;
        const RequestEnd end = request(config, m_server);
        // The two marks bracket the duration: the call lasted at least until the limit and ended
        // before ten times that.
        QVERIFY(end.limitPassed);
        QVERIFY(!end.rescued);
        QCOMPARE(config.getHelpUrl(), m_defaults.getHelpUrl());
        QCOMPARE(config.getProductUrl(), m_defaults.getProductUrl());
    }

    // Answers that are far too large, sent plainly or packed, are dropped as they arrive: the
    // defaults stay although each holds a well-formed address.
    void oversizedAnswersKeepDefaults_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<qint64>("size"); // of the unpacked body
        QTest::newRow("plain") << QByteArray() << qint64(8 * 1024 * 1024);
        // One byte too many; answerAtTheLimitIsTaken() is its counterpart with exactly the
        // permitted size.
        QTest::newRow("just over the limit")
            << QByteArray() << qint64(UrlConfig::kMaxReplyBytes + 1);
        // 300 MiB of almost nothing but blanks pack into less than 1 MiB, so the size must be
        // judged by the unpacked bytes and not by what crosses the connection.
        QTest::newRow("gzip packed") << QByteArray("gzip") << qint64(300) * 1024 * 1024;
    }
    void oversizedAnswersKeepDefaults()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(qint64, size);
        const QByteArray head = "{\"helpUrl\":\"https://big.test/\",\"pad\":\"";
        const QByteArray tail = "\"}";
        // Fills the body to exactly the wanted size. Without subtracting head and tail, the row
        // just over the limit would miss its one-byte margin.
        const qint64 pad = size - head.size() - tail.size();
        LocalHttpServer::Reply reply;
        if (encoding.isEmpty()) {
            reply = LocalHttpServer::answer(200, head + QByteArray(pad, ' ') + tail);
        } else {
            // Packed by the system's gzip, so the whole body never sits in this process.
            QProcess gzip;
            // Takes zero bytes, turns them into blanks and packs them between head and tail. The
            // two texts contain no percent sign, backslash or single quote, so arg(), printf and
            // the shell's quoting all pass them on unchanged. The test needs sh and gzip on the
            // machine.
            gzip.start("sh",
                { "-c",
                    QString("{ printf '%1'; head -c %2 /dev/zero | tr '\\0' ' '; printf '%3'; } "
                            "| gzip -c -9")
                        .arg(QString::fromLatin1(head))
                        .arg(pad)
                        .arg(QString::fromLatin1(tail)) });
            QVERIFY(gzip.waitForFinished(120000));
            reply = LocalHttpServer::answer(200, gzip.readAllStandardOutput());
            // Makes sure that the reply really is small when sent, as the row would otherwise not
            // test growth during unpacking.
            QVERIFY(reply.body.size() < 1024 * 1024);
            // Without this header the client would take the packed bytes for the text itself, and
            // the defaults would stay for the wrong reason.
            reply.headers << qMakePair(QByteArray("Content-Encoding"), encoding);
        }
        m_server->enqueueReply(reply);
        UrlConfig config;
        // Only a hanging call fails here; whether the time limit passed is left open.
        QVERIFY(!request(config, m_server).rescued);
        // A reply that is cut off must not lead to a second request for the same body.
        QCOMPARE(m_server->requestCount(), 1);
        QCOMPARE(config.getHelpUrl(), m_defaults.getHelpUrl());
    }

    // Right at the limit the answer still counts.
    void answerAtTheLimitIsTaken()
    {
        const QByteArray head = "{\"helpUrl\":\"https://big.test/\",\"pad\":\"";
        const QByteArray tail = "\"}";
        // The blanks bring the body to exactly kMaxReplyBytes, which together with the row one
        // byte larger shows that the limit itself is still allowed.
        m_server->enqueueReply(LocalHttpServer::answer(200,
            head + QByteArray(UrlConfig::kMaxReplyBytes - head.size() - tail.size(), ' ') + tail));
        UrlConfig config;
        config.requestRemoteConfig();
        QCOMPARE(config.getHelpUrl(), QString("https://big.test/"));
    }

    void noServerKeepsDefaults()
    {
        // Read before the reset, because the address comes from the server object that is
        // destroyed next.
        const QString base = m_server->baseUrl();
        m_server.reset(); // nothing listens on the port any more
        setSetting(Setting::RemoteConfigBaseUrl, base);
        UrlConfig config;
        // m_server is null here, so a rescue could only record that the call hung, not end it.
        QVERIFY(!request(config, m_server).rescued);
        QCOMPARE(config.getProductUrl(), m_defaults.getProductUrl());
    }

    // A failed second fetch leaves what the first one installed.
    void failedFetchKeepsConfiguration()
    {
        m_server->enqueueReply(
            LocalHttpServer::answer(200, encryptedAnswer("{\"helpUrl\":\"https://h.test/\"}")));
        // The body is a valid object without members. If it were taken despite the status, helpUrl
        // would return to its default and the last check would notice.
        m_server->enqueueReply(LocalHttpServer::answer(503, "{}"));
        UrlConfig config;
        config.requestRemoteConfig();
        config.requestRemoteConfig();
        QCOMPARE(m_server->requestCount(), 2);
        QCOMPARE(config.getHelpUrl(), QStringLiteral("https://h.test/"));
    }

    // Key and IV are settings; a deployment with its own service changes both together.
    void keyAndIvComeFromSettings()
    {
        // The sizes are those AES-256 in CBC mode needs: a 32-byte key and an IV of one 16-byte
        // block. Letters survive the way through the text setting unchanged.
        const QByteArray key(32, 'K');
        const QByteArray iv(16, 'V');
        setSetting(Setting::RemoteConfigKey, QString::fromLatin1(key));
        setSetting(Setting::RemoteConfigIv, QString::fromLatin1(iv));
        const QByteArray cipher
            = QAESEncryption::encryptBytes(QAESEncryption::Aes256, QAESEncryption::Cbc,
                "{\"helpUrl\":\"https://k.test/\"}", key, iv, QAESEncryption::Pkcs7);
        m_server->enqueueReply(
            LocalHttpServer::answer(200, "{\"data\":\"" + cipher.toBase64() + "\"}"));
        UrlConfig config;
        config.requestRemoteConfig();
        QCOMPARE(config.getHelpUrl(), QStringLiteral("https://k.test/"));
    }

    // An address setting of the wrong kind is not used: the request goes to the built-in
    // service, not to the configured host.
    void unsafeServiceAddressIsNotUsed()
    {
        // The server does listen there, but plain http to the host name localhost is refused,
        // although the numeric loopback address is accepted. A request count of zero shows that
        // the configured host was never contacted.
        setSetting(Setting::RemoteConfigBaseUrl,
            QStringLiteral("http://localhost:%1").arg(m_server->port()));
        UrlConfig config;
        config.requestRemoteConfig();
        QCOMPARE(m_server->requestCount(), 0);
        QCOMPARE(config.getHelpUrl(), m_defaults.getHelpUrl());
    }

    void parseConfigText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("members");
        QTest::newRow("object") << QByteArray("{\"a\":\"1\",\"b\":2}") << 2;
        // The object at the start is complete, yet the bytes after it make the whole text invalid,
        // and nothing of it is kept.
        QTest::newRow("trailing bytes") << QByteArray("{\"a\":\"1\"}\x01\x01") << 0;
        QTest::newRow("array") << QByteArray("[]") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void parseConfigText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, members);
        // The old member shows that the target is replaced and not merged: valid text gives 2
        // members, not 3, and unusable text gives 0, not 1.
        QJsonObject target { { "old", 1 } };
        UrlConfig::parseConfigText(text, target);
        QCOMPARE(target.size(), members);
    }
};

// Network requests and timers need an event loop but no GUI, so a core application is enough and
// the test runs without a display.
QTEST_GUILESS_MAIN(tst_UrlConfig)
#include "tst_UrlConfig.moc"
