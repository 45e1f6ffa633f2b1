/*
 * Runs the main window against a local HTTP server and a recording update client, and checks what
 * it sets up after it is shown. Most tests choose the configuration reply, open the window and
 * wait until the recorder holds "silentUpgradeCheck", the last step, before comparing anything.
 * Addresses the program would open outside itself end up in a list instead. The server, the
 * recorder and that list are shared by all tests, so init() empties the records and cleanup()
 * deletes the window. The two table-driven tests at the end need no configuration reply and check
 * the bridge's parsing.
 */
#include "app/IPCServer.h"
#include "app/MainWindow.h"
#include "app/ProductsBridge.h"
#include "app/ProductsPage.h"
#include "core/StoragePath.h"
#include "core/UrlConfig.h"
#include "core/ui/IUpgradeClient.h"
#include "player/web/CefViewWidget.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/RecordingUpgradeClient.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WebTestMain.h"
#include "widgets/MenuButton.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

using testsupport::LocalHttpServer;
using testsupport::RecordingUpgradeClient;

namespace {

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // In the order they were opened; init() empties it, so a test sees its own addresses only.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name "open" and passes a QUrl, so it must remain a slot
    // with this signature.
    void open(const QUrl &url) { urls << url; }
};

// The Products page: it shows the language it was last told in its title.
const QByteArray kProductsPage = "<html><head><title>products</title><script>"
                                 "window.languageChange = function (code) {"
                                 " document.title = 'lan:' + code; };"
                                 "</script></head><body>Products</body></html>";

} // namespace

Q_DECLARE_METATYPE(LocalHttpServer::Reply)

// What the window does once it is on the screen: the configuration fetch, the Products page and
// its bridge, and the update client's settings and its one quiet check.
class tst_DeferredSetup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_noCompanion;
    LocalHttpServer m_service;
    RecordingUpgradeClient m_client;
    UrlCatcher m_catcher;
    // Becomes null when the window deletes itself on closing, which lets tests ask whether it is
    // gone and makes the delete in cleanup() harmless then.
    QPointer<MainWindow> m_window;
    // Titles in order of arrival, so last() is the language the page heard most recently.
    QStringList m_titles;

    QString productsAddress() const { return m_service.baseUrl() + "/products/"; }
    // Replaces the server's handler for the rest of the test. Paths below /products get the page;
    // every other path, the configuration request included, gets the given reply, which the
    // handler holds as its own copy.
    void serveConfig(const LocalHttpServer::Reply &configReply)
    {
        m_service.setHandler([configReply](const LocalHttpServer::Request &r) {
            if (r.path.startsWith("/products"))
                return LocalHttpServer::answer(200, kProductsPage, "text/html");
            return configReply;
        });
    }
    // Only the product address varies between tests. The other three point at this server, so that
    // values taken from the reply can be told from the built-in ones. The JSON text is then
    // wrapped in the service's answer format.
    LocalHttpServer::Reply configWith(const QString &productUrl)
    {
        const QString base = m_service.baseUrl();
        QJsonObject config { { "productUrl", productUrl },
            { "upgradeJsonWin", base + "/upgrade.json" },
            { "downloadFileUrlWin", base + "/setup.exe" },
            { "downloadPageWin", base + "/download/" } };
        return LocalHttpServer::answer(200,
            testsupport::remoteConfigAnswer(QJsonDocument(config).toJson(QJsonDocument::Compact)));
    }
    // With WA_DeleteOnClose a close() also destroys the window, which the test for a window gone
    // during the wait relies on.
    void openWindow()
    {
        m_window = new MainWindow;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->show();
    }
    // The check is the last call made to the client, so once it is recorded the list of calls is
    // complete.
    bool setUpDone() const { return m_client.calls.contains("silentUpgradeCheck"); }
    // The full record, compared as a list: a missing, extra or reordered call fails. Only the
    // three addresses depend on the configuration; both download folders are expected to be the
    // cache folder.
    QStringList expectedClientCalls(
        const QString &manifest, const QString &installer, const QString &page) const
    {
        return { "productId quorvane", "appName " + QCoreApplication::applicationName(),
            "appVersion " + QCoreApplication::applicationVersion(), "upgradeJsonUrl " + manifest,
            "downloadFileUrl " + installer, "downloadPageUrl " + page,
            "forceDownloadDir " + StoragePath::cacheDir(), "downloadDir " + StoragePath::cacheDir(),
            "parentWidget", "silentUpgradeCheck" };
    }
    // Null when no child has that name; the window must still exist.
    QWidget *child(const char *name) const { return m_window->findChild<QWidget *>(name); }

private slots:
    void initTestCase()
    {
        // Set before the first window is made, so that anything placed by this variable lands in
        // the test's own folder.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        // An empty folder, so no program can be found there and started.
        IPCServer::setProgramDirectory(m_noCompanion.path());
        // expectedClientCalls() reads name and version back from the application, so they have to
        // stand before a window passes them on.
        QCoreApplication::setApplicationName("Lumtrel");
        QCoreApplication::setApplicationVersion("3.0.0");
        QVERIFY(m_service.listen());
        // Must follow listen(): the base address contains the port, which is known only then.
        testsupport::useRemoteConfigService(m_service.baseUrl());
        IUpgradeClient::setInstance(&m_client);
        // Schemes that must not be opened are caught too. A wrongly opened file: or javascript:
        // address thus shows up in the list and fails the test instead of reaching the desktop.
        for (const char *scheme : { "http", "https", "file", "javascript", "mailto" })
            QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
    }
    // The client is a member of this object, so the global pointer is cleared before the object
    // goes.
    void cleanupTestCase() { IUpgradeClient::setInstance(nullptr); }

    void init()
    {
        m_client.calls.clear();
        m_catcher.urls.clear();
        m_titles.clear();
    }
    void cleanup()
    {
        delete m_window;
        // Without this a "de" persisted by one test would carry over into the next.
        QFile::remove(StoragePath::defaultOutputDir() + ".lan");
    }

    // First, while the configuration of the run is still the built-in one.
    void silentServiceFallsBackToTheDefaults()
    {
        // The request is taken but never answered, so the set-up goes on only when the fetch
        // reaches its own time limit; the 30 seconds below leave room for that.
        serveConfig(LocalHttpServer::stall());
        openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(setUpDone(), 30000);
        // Built without any fetch, so it holds the built-in addresses.
        const UrlConfig defaults;
        QCOMPARE(m_client.calls,
            expectedClientCalls(defaults.getUpgradeJsonWin(), defaults.getDownloadFileUrlWin(),
                defaults.getDownloadPageWin()));
        QVERIFY(child("btnProduct")->isVisible());
        // Nothing of the web engine is made before the user opens Products.
        QVERIFY(!m_window->productsView());
        QVERIFY(m_window->findChildren<QWebEngineView *>().isEmpty());
        // The update check is the set-up's last step; only what it left queued could still
        // come, and that makes no view either.
        QVERIFY(testsupport::postedEventsDelivered());
        QVERIFY(m_window->findChildren<QWebEngineView *>().isEmpty());
    }

    void productsPageLoadsAndHearsTheLanguage()
    {
        // The language file sits beside the output folder, so the folders above it have to exist
        // before "de" can be kept.
        QVERIFY(QDir().mkpath(StoragePath::defaultOutputDir()));
        QVERIFY(!StoragePath::persistedLanguage("de").isEmpty());
        serveConfig(configWith(productsAddress()));
        openWindow();
        // Checked before the event loop runs again: no reply can have arrived, so the entry must
        // still be hidden.
        QVERIFY(!child("btnProduct")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(setUpDone(), 30000);
        const QString base = m_service.baseUrl();
        QCOMPARE(m_client.calls,
            expectedClientCalls(base + "/upgrade.json", base + "/setup.exe", base + "/download/"));
        QVERIFY(child("btnProduct")->isVisible());
        QVERIFY(!child("line")->isVisible());
        auto *badge = child("btnProduct")->findChild<QLabel *>("aiBadge");
        QVERIFY(badge && badge->isVisible());
        // In its parent's coordinates this covers x 106 to 141 and y 3 to 26.
        QCOMPARE(badge->geometry(), QRect(106, 3, 36, 24));

        QVERIFY(!m_window->productsView());
        // The click makes the view at once, so it can be fetched on the next line without waiting.
        static_cast<MenuButton *>(child("btnProduct"))->click();
        CefViewWidget *view = m_window->productsView();
        QVERIFY(view);
        QCOMPARE(m_window->findChildren<QWebEngineView *>().size(), 1);
        QCOMPARE(view->parentWidget(), child("productPage"));
        QCOMPARE(view->viewId(), 32769);
        // The page loads through the event loop, which has not run since the click, so no title is
        // missed.
        connect(
            view, &CefViewWidget::sTitleChanged, this, [this](const QString &t) { m_titles << t; });
        // The title starts as "products" and turns into "lan:de" only when the window calls the
        // page's languageChange with the kept language.
        QTRY_VERIFY_WITH_TIMEOUT(m_titles.contains("lan:de"), 60000);
        QCOMPARE(view->findChild<QWebEngineView *>()->url(), QUrl(productsAddress()));

        // Opens Products a second time; the language switches that follow must still reach the
        // page.
        m_window->onBtnPorductClicked();
        m_window->changeLanguage("fr");
        QTRY_VERIFY_WITH_TIMEOUT(m_titles.contains("lan:fr"), 30000);
        m_window->changeLanguage("en");
        // Compares the last title rather than searching the list, since the latest switch has to
        // win.
        QTRY_COMPARE_WITH_TIMEOUT(m_titles.last(), QString("lan:en"), 30000);
    }

    // An address nobody answers at: our own words in the interface language stand in for the
    // engine's error page.
    void unreachableProductsPageShowsOurMessage()
    {
        // Listening for a moment yields a port number that is free; once closed, a connection to
        // it is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString address = QString("http://127.0.0.1:%1/products/").arg(closed.serverPort());
        closed.close();
        QVERIFY(QDir().mkpath(StoragePath::defaultOutputDir()));
        QVERIFY(!StoragePath::persistedLanguage("de").isEmpty());
        serveConfig(configWith(address));
        openWindow();
        // Switched before the page is opened, so the failure text is first made in German.
        m_window->changeLanguage("de");
        QTRY_VERIFY_WITH_TIMEOUT(setUpDone(), 30000);
        static_cast<MenuButton *>(child("btnProduct"))->click();
        auto *page = m_window->findChild<ProductsPage *>("productPage");
        QVERIFY(page && page->view());
        // The notice is made when the load has failed, so it is looked up anew each time.
        const auto failureMessage
            = [page] { return page->findChild<QLabel *>(QStringLiteral("productsLoadFailed")); };
        // The label doesn't exist until the load has failed, hence the null test before
        // isVisible().
        QTRY_VERIFY_WITH_TIMEOUT(failureMessage() && failureMessage()->isVisible(), 60000);
        QVERIFY(!page->view()->isVisible());
        const QString german = failureMessage()->text();
        QVERIFY(!german.isEmpty());
        QCOMPARE(german, ProductsPage::failureText());
        // The comparison with failureText() would also hold for an untranslated text; the German
        // word shows that a translation was used.
        QVERIFY(german.contains(QString::fromUtf8("Produkte")));
        testsupport::saveScreenshot(m_window, "products-unreachable-de");
        // It follows a later language switch.
        m_window->changeLanguage("en");
        QTRY_COMPARE(failureMessage()->text(),
            QString(
                "The Products page could not be loaded. Please check your internet connection."));
        // The engine's own page never comes forward behind it.
        QTest::qWait(1000);
        QVERIFY(failureMessage()->isVisible());
        QVERIFY(!page->view()->isVisible());
    }

    void emptyProductAddressHidesTheEntry()
    {
        // An empty address differs from a failed fetch: the defaults do not step in, and the entry
        // stays hidden after the set-up has ended.
        serveConfig(configWith(""));
        openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(setUpDone(), 30000);
        QVERIFY(!child("btnProduct")->isVisible());
        QVERIFY(!child("line")->isVisible());
        QVERIFY(!m_window->productsView());
        // Not even a placeholder may be made inside the page.
        QCOMPARE(m_window->findChild<QWidget *>("productPage")->children().size(), 0);
    }

    // Two ways to lose the window: close() destroys it through WA_DeleteOnClose, deleteLater()
    // without closing it first. Both must end with a null m_window and no call to the client.
    void windowGoneDuringTheWaitEndsTheSetUp_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("closed") << false;
        QTest::newRow("deleted") << true;
    }
    void windowGoneDuringTheWaitEndsTheSetUp()
    {
        QFETCH(bool, deleted);
        serveConfig(LocalHttpServer::stall());
        // The server counts over all tests, so only the growth from here on tells that this window
        // has sent its request.
        const int before = m_service.requestCount();
        openWindow();
        // Once the request is out, the set-up waits in its own event loop.
        connect(&m_service, &LocalHttpServer::requestReceived, m_window, [this, deleted] {
            if (deleted)
                m_window->deleteLater();
            else
                m_window->close();
        });
        QTRY_VERIFY_WITH_TIMEOUT(m_service.requestCount() > before, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window || !m_window->isVisible(), 30000);
        // Past the configuration's time limit: whatever was to come has come.
        QTest::qWait(UrlConfig::kRequestTimeoutMs + 500);
        QVERIFY(m_client.calls.isEmpty());
        QVERIFY(!m_window);
    }

    // An empty second column means that nothing may be opened. The refused rows each break one
    // condition: the key, the scheme, the presence of a value, or the JSON form.
    void pageCallsOpenOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https")
            << "{\"key\":\"open-outside-browser\",\"value\":\"https://a.test/x?y=1\"}"
            << "https://a.test/x?y=1";
        QTest::newRow("http") << "{\"key\":\"open-outside-browser\",\"value\":\"http://a.test/\"}"
                              << "http://a.test/";
        QTest::newRow("other key")
            << "{\"key\":\"open\",\"value\":\"https://a.test/\"}" << QString();
        QTest::newRow("file")
            << "{\"key\":\"open-outside-browser\",\"value\":\"file:///etc/passwd\"}" << QString();
        QTest::newRow("script")
            << "{\"key\":\"open-outside-browser\",\"value\":\"javascript:alert(1)\"}" << QString();
        QTest::newRow("no value") << "{\"key\":\"open-outside-browser\"}" << QString();
        QTest::newRow("not JSON") << "open-outside-browser https://a.test/" << QString();
    }
    void pageCallsOpenOnlyWebAddresses()
    {
        QFETCH(QString, call);
        QFETCH(QString, opened);
        // Checked twice: first the parsing alone, then the way through the window to the desktop
        // handler.
        const QUrl url = ProductsBridge::outsideBrowserUrl(call);
        QCOMPARE(url, opened.isEmpty() ? QUrl() : QUrl(opened));
        // Never shown, so it isn't made by openWindow(); cleanup() deletes it.
        m_window = new MainWindow;
        m_window->onProductsPageInvoke(call, 32769, 1);
        QCOMPARE(m_catcher.urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
    }

    // The last two rows expect the same script as an empty code. The quote row would end the
    // string literal and add a statement of its own if it were pasted in as it is.
    void languageScriptCarriesOnlyKnownCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("script");
        QTest::newRow("German") << "de"
                                << "window.languageChange ('de');";
        QTest::newRow("English") << ""
                                 << "window.languageChange ('');";
        QTest::newRow("Chinese") << "zh-cn"
                                 << "window.languageChange ('zh-cn');";
        QTest::newRow("quote") << "de'); alert(1); ('"
                               << "window.languageChange ('');";
        QTest::newRow("unknown") << "xx"
                                 << "window.languageChange ('');";
    }
    void languageScriptCarriesOnlyKnownCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, script);
        QCOMPARE(ProductsBridge::languageScript(code), script);
    }
};

LUMTREL_WEB_TEST_MAIN(tst_DeferredSetup)
#include "tst_DeferredSetup.moc"
