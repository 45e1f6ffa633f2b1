/*
 * Checks the process-wide web engine setup: its single instance, the command-line switches and
 * debugging port it leaves in the environment, the default profile, and which pages may read what.
 * initTestCase plants environment values and then builds the one context that the later tests
 * share; cleanupTestCase deletes it. The access tests open real views on a page that tries to read
 * an address and reports the outcome, which a recorder collects.
 */
#include "player/web/CefViewWidget.h"
#include "player/web/QCefContext.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/WebCallRecorder.h"
#include "tests/support/WebTestMain.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtTest>

using testsupport::LocalHttpServer;
using testsupport::WebCallRecorder;

namespace {

// Upper bound of every wait: generous, since a loaded machine can be slow to load and draw.
const int patience = 60000;

// The test page of pages/reader.html: reads target with a request from the page and reports
// "read:<text>" or "refused".
QByteArray readerPage(const QString &target)
{
    // If the page cannot be opened the result is empty. Writing empty bytes still succeeds, so
    // that shows up later as a wait that runs out without a report.
    QFile file(qEnvironmentVariable("LUMTREL_SOURCE_DIR") + "/tests/player_web/pages/reader.html");
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // The page needs a %1 marker, which arg() replaces with the address to read.
    return QString::fromUtf8(file.readAll()).arg(target).toUtf8();
}

} // namespace

class tst_QCefContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // What an earlier environment may carry: flags of its own, and a debugging port.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--inherited-flag");
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "0.0.0.0:9000");
        QVERIFY(!QCefContext::instance());
        // Built after both variables are set, because the tests below check what the constructor
        // made of them.
        m_context = new QCefContext(false, this);
    }

    void oneContextForTheProcess()
    {
        QCOMPARE(QCefContext::instance(), m_context);
        // Made outside debug mode, it closed the port the environment asked for.
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"));
        QCOMPARE(QCefContext::bridgeObjectName(), QString("CefViewClient"));
    }

    void engineSwitchesAreAddedToInheritedOnes()
    {
        const QString flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
        // The space belongs to the check: the inherited flag has to stay first and be separated
        // from what is added, or the engine would read two switches as one.
        QVERIFY(flags.startsWith("--inherited-flag "));
        for (const QString &option : QCefContext::engineSwitches())
            QVERIFY2(flags.contains(option), qPrintable(option));
        QVERIFY(flags.contains("--autoplay-policy=no-user-gesture-required"));
        // These are substring checks, so a switch that has one of these words anywhere in its name
        // fails the test.
        QVERIFY(!flags.contains("universal-access"));
        QVERIFY(!flags.contains("remote-allow-origins"));
        QVERIFY(!flags.contains("no-sandbox"));
    }

    void remoteDebuggingOnlyInDebugMode_data()
    {
        QTest::addColumn<bool>("debugMode");
        QTest::addColumn<QString>("address");
        QTest::newRow("normal run") << false << QString();
        QTest::newRow("debug mode") << true << QString("127.0.0.1:9000");
    }
    void remoteDebuggingOnlyInDebugMode()
    {
        QFETCH(bool, debugMode);
        QFETCH(QString, address);
        // The static function takes the mode as an argument, so both answers can be checked
        // without building a second context.
        QCOMPARE(QCefContext::remoteDebuggingAddress(debugMode), address);
    }

    void aNormalRunDropsAnInheritedDebuggingPort()
    {
        // The variable has to be gone, not just emptied: one set to an empty value still counts as
        // set.
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"));
    }

    void profileCarriesAgentAndCache()
    {
        QWebEngineProfile *profile = m_context->profile();
        // Pages made without a profile of their own use the default one, so what is set on it
        // reaches them.
        QCOMPARE(profile, QWebEngineProfile::defaultProfile());
        QCOMPARE(profile->httpUserAgent(), QCefContext::userAgent());
        QVERIFY(profile->httpUserAgent().contains("Chrome/127.0.0.0"));
        QCOMPARE(profile->cachePath(),
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Cache");
        QWebEngineSettings *settings = profile->settings();
        // File access is off for the profile as a whole, yet the next test expects a local page to
        // read a file; that permission has to be given outside these settings.
        QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
        QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
        QVERIFY(!settings->testAttribute(QWebEngineSettings::PlaybackRequiresUserGesture));
    }

    void onlyALocalPageReadsLocalFiles()
    {
        const QString secret = m_dir.filePath("secret.txt");
        QVERIFY(writeFile(secret, "local words"));
        // Both pages below get the same address to read, so a different outcome can come only from
        // where the page itself was loaded.
        const QString target = QUrl::fromLocalFile(secret).toString();

        const QString localPage = m_dir.filePath("reader.html");
        QVERIFY(writeFile(localPage, readerPage(target)));
        CefViewWidget local(localPage, nullptr, -1, nullptr);
        WebCallRecorder localCalls(&local);
        QTRY_COMPARE_WITH_TIMEOUT(localCalls.calls().size(), 1, patience);
        QCOMPARE(localCalls.calls().first().data, QString("read:local words"));

        LocalHttpServer server;
        QVERIFY(server.listen());
        server.setDefaultReply(LocalHttpServer::answer(200, readerPage(target), "text/html"));
        CefViewWidget remote(server.baseUrl() + "/page", nullptr, -1, nullptr);
        WebCallRecorder remoteCalls(&remote);
        QTRY_COMPARE_WITH_TIMEOUT(remoteCalls.calls().size(), 1, patience);
        QCOMPARE(remoteCalls.calls().first().data, QString("refused"));
    }

    void aLocalPageDoesNotReadRemoteAddresses()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        // The server would answer with success, so "refused" comes from the engine's rules and not
        // from a failed reply.
        server.setDefaultReply(LocalHttpServer::answer(200, "remote words", "text/plain"));
        const QString page = m_dir.filePath("remote-reader.html");
        QVERIFY(writeFile(page, readerPage(server.baseUrl() + "/data")));
        CefViewWidget view(page, nullptr, -1, nullptr);
        WebCallRecorder calls(&view);
        QTRY_COMPARE_WITH_TIMEOUT(calls.calls().size(), 1, patience);
        QCOMPARE(calls.calls().first().data, QString("refused"));
    }

    void cleanupTestCase()
    {
        // The context has this object as its parent, but it is deleted here so that the cleared
        // instance can be checked. A QObject leaves its parent when deleted, so it is not deleted
        // twice.
        delete m_context;
        QVERIFY(!QCefContext::instance());
    }

private:
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // Opening for writing empties an existing file. A short write counts as a failure, as a
        // cut-off page would mislead the tests.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    QCefContext *m_context = nullptr;
};

LUMTREL_WEB_TEST_MAIN(tst_QCefContext)
#include "tst_QCefContext.moc"
