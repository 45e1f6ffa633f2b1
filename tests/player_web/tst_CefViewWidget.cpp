/*
 * Tests the web view widget with real pages, from turning text into an address to deleting a view
 * in mid-load. Most tests fill the bridge.html template, write it to a temporary directory and
 * open it in a CefViewWidget, which holds a QWebEngineView. Scripts go to the page through
 * executeJavascript(), and what the page says comes back through a WebCallRecorder. Loading and
 * page calls are asynchronous, so recorders and spies are attached right after the view is made,
 * before the event loop runs, and results are waited for. All views share the one QCefContext made
 * in initTestCase().
 */
#include "player/web/CefViewWidget.h"
#include "player/web/PageMessage.h"
#include "player/web/QCefContext.h"
#include "player/web/QCefSetting.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/WebCallRecorder.h"
#include "tests/support/WebPageProcesses.h"
#include "tests/support/WebTestMain.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using testsupport::evaluateScript;
using testsupport::WebCallRecorder;

namespace {

// Upper bound of every wait: generous, since a loaded machine can be slow to load and draw.
const int patience = 60000;

// The test page of pages/bridge.html with its title, what it says once connected (as a JSON
// string, so any text goes in whole) and a script it runs after that.
QString bridgePage(const QString &title, const QString &say, const QString &afterSaying = {})
{
    // The template comes from the source tree, so LUMTREL_SOURCE_DIR must be set. If the file
    // cannot be opened the result is an empty page, and the test using it fails on its later
    // checks.
    QFile file(qEnvironmentVariable("LUMTREL_SOURCE_DIR") + "/tests/player_web/pages/bridge.html");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // QJsonDocument takes only an array or an object at the top, so the text is wrapped in an
    // array and the brackets are cut off again: a"b becomes ["a\"b"] and then "a\"b", quotes
    // included.
    QString sayLiteral
        = QString::fromUtf8(QJsonDocument(QJsonArray { say }).toJson(QJsonDocument::Compact));
    sayLiteral = sayLiteral.mid(1, sayLiteral.size() - 2);
    // One arg() call with three texts replaces all the place markers in a single pass. Chained
    // calls would also replace a %1 or %2 that came in with an inserted text.
    return QString::fromUtf8(file.readAll()).arg(title, sayLiteral, afterSaying);
}

// A window that notes the keys that reach it.
class KeyWindow : public QWidget
{
public:
    QList<int> keys;

protected:
    // The base class is not called, so the event stays accepted and goes no further up.
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// QDesktopServices::setUrlHandler() calls a slot by its name, so this has to be a QObject with a
// slot spelled "open" that takes a QUrl.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class tst_CefViewWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_context = new QCefContext(false, this);
    }

    void textBecomesAnAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("local page")
            << "/opt/app/web/waveform.html" << QUrl::fromLocalFile("/opt/app/web/waveform.html");
        // Read as an address, this text would end its path at the # and take the rest for a
        // fragment. As a local path, both # and % must be kept as part of the name.
        QTest::newRow("local path with # and %")
            << "/tmp/a #1 100%/p.html" << QUrl::fromLocalFile("/tmp/a #1 100%/p.html");
        QTest::newRow("web address") << "https://example.org/products?lang=de"
                                     << QUrl("https://example.org/products?lang=de");
        QTest::newRow("file address") << "file:///tmp/p.html" << QUrl("file:///tmp/p.html");
    }
    void textBecomesAnAddress()
    {
        QFETCH(QString, text);
        QFETCH(QUrl, url);
        QCOMPARE(QCefView::urlFromText(text), url);
    }

    // For a local home page the file must be the same, while query and fragment do not count. For
    // a web page the scheme, host and port must match and the path is free, so /products/2 still
    // belongs to /products. An empty home address matches nothing.
    void samePageRule_data()
    {
        QTest::addColumn<QUrl>("home");
        QTest::addColumn<QUrl>("current");
        QTest::addColumn<bool>("same");
        const QUrl page = QUrl::fromLocalFile("/opt/app/web/waveform.html");
        QTest::newRow("the local page") << page << page << true;
        QTest::newRow("the local page with a query")
            << page << QUrl("file:///opt/app/web/waveform.html?x#y") << true;
        QTest::newRow("another local file")
            << page << QUrl::fromLocalFile("/opt/app/web/other.html") << false;
        QTest::newRow("a remote page from the local one")
            << page << QUrl("https://example.org/web/waveform.html") << false;
        const QUrl site("https://example.org/products");
        QTest::newRow("same site, other path")
            << site << QUrl("https://example.org/products/2?lang=de") << true;
        QTest::newRow("other host") << site << QUrl("https://evil.example/products") << false;
        QTest::newRow("plain http") << site << QUrl("http://example.org/products") << false;
        QTest::newRow("other port") << site << QUrl("https://example.org:8443/products") << false;
        QTest::newRow("a local file from the site")
            << site << QUrl::fromLocalFile("/etc/hostname") << false;
        QTest::newRow("nothing set up") << QUrl() << page << false;
    }
    void samePageRule()
    {
        QFETCH(QUrl, home);
        QFETCH(QUrl, current);
        QFETCH(bool, same);
        QCOMPARE(QCefView::isSamePage(home, current), same);
    }

    void pageCallsReachTheOwner_data()
    {
        QTest::addColumn<int>("viewId");
        QTest::addColumn<QString>("say");
        QTest::addColumn<int>("reportedId");
        // The text reaches the owner exactly as the page said it: 12.7 is not rounded, and words
        // that are no JSON are passed on too. Reading it is left to the receiver.
        QTest::newRow("position, default id") << -1 << "{\"type\":\"curTime\",\"pos\":12.7}" << -1;
        QTest::newRow("products page id") << 32769 << "{\"type\":\"openUrl\"}" << 32769;
        QTest::newRow("text that is not JSON") << -1 << "plain words, not JSON" << -1;
    }
    void pageCallsReachTheOwner()
    {
        QFETCH(int, viewId);
        QFETCH(QString, say);
        QFETCH(int, reportedId);
        const QString path = writePage("calls.html", bridgePage("calls", say));
        QCefSetting setting;
        setting.setWindowlessFrameRate(60);
        CefViewWidget view(path, &setting, viewId, nullptr);
        WebCallRecorder recorder(&view);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls().size(), 1, patience);
        QCOMPARE(recorder.calls().first().data, say);
        QCOMPARE(recorder.calls().first().viewId, reportedId);
        // Only the view id is given to the constructor; the page id stays at -1 whatever the view
        // id is.
        QCOMPARE(recorder.calls().first().pageId, -1);
        QCOMPARE(view.viewId(), reportedId);
        QCOMPARE(view.pageId(), -1);
    }

    void scriptsWaitForTheLoadedPage()
    {
        const QString path = writePage("wait.html", bridgePage("wait", ""));
        QCefSetting setting;
        CefViewWidget view(path, &setting, -1, nullptr);
        WebCallRecorder recorder(&view);
        QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
        QVERIFY(!view.isLoaded());
        // Both scripts are handed over before the page exists, so the view has to keep them until
        // it has loaded. The opposite values make the order visible: the echo with true must come
        // before the one with false.
        view.executeJavascript(PageMessage::script({ { "type", "play" }, { "value", true } }));
        view.executeJavascript(PageMessage::script({ { "type", "play" }, { "value", false } }));
        QVERIFY(finished.wait(patience));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(view.isLoaded());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls().size(), 2, patience);
        QCOMPARE(recorder.calls().at(0).data, QString("echo:{\"type\":\"play\",\"value\":true}"));
        QCOMPARE(recorder.calls().at(1).data, QString("echo:{\"type\":\"play\",\"value\":false}"));
    }

    // Each value holds characters with a meaning of their own in a script, a string literal or an
    // HTML page. A message pasted in without escaping would break the script or change the text.
    void messagesArriveAsSent_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("apostrophe") << "/music/it's mine.wav";
        QTest::newRow("script injection") << "/tmp/x');alert(1)//.wav";
        QTest::newRow("double quote and backslash") << "/tmp/say \"hi\" \\ there.mp3";
        QTest::newRow("line break and tab") << "/tmp/two\nlines\t.flac";
        QTest::newRow("non-Latin letters") << "/tmp/音乐 Ünïcødé — файл.wav";
        QTest::newRow("script end tag") << "/tmp/</script><script>alert(2)</script>.wav";
        QTest::newRow("percent and hash") << "/tmp/100% #1 ?.wav";
    }
    void messagesArriveAsSent()
    {
        QFETCH(QString, value);
        const QString path = writePage("echo.html", bridgePage("echo", "ready"));
        CefViewWidget view(path, nullptr, -1, nullptr);
        WebCallRecorder recorder(&view);
        // Waiting for the page's "ready" makes that call number 0, so the echo of the message is
        // call number 1.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls().size(), 1, patience);
        const QJsonObject message { { "type", "loadAudio" }, { "value", value } };
        view.executeJavascript(PageMessage::script(message));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls().size(), 2, patience);
        // The expected text is made from the same object that was sent, so the echo must match
        // Qt's compact JSON character for character.
        const QString json
            = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
        QCOMPARE(recorder.calls().at(1).data, QStringLiteral("echo:") + json);
        QCOMPARE(evaluateScript(&view, "window.injected === undefined").toBool(), true);
        // The page must have taken exactly one message, neither split nor repeated.
        QCOMPARE(evaluateScript(&view, "window.received.length").toInt(), 1);
    }

    void onlyTheSetUpPageIsHeard()
    {
        // The page walks from a.html to b.html and back to a.html?back, where the non-empty query
        // stops it from leaving again. Each page speaks on arrival, but b.html is not the page the
        // view was set up with, so its "from-b" is dropped and "from-a" is recorded twice. The
        // query does not make a.html a different page.
        const QString a = writePage("a.html",
            bridgePage("a", "from-a",
                "if (location.search === '') setTimeout(function () { location.href = 'b.html'; }, "
                "100);"));
        writePage("b.html",
            bridgePage(
                "b", "from-b", "setTimeout(function () { location.href = 'a.html?back'; }, 300);"));
        CefViewWidget view(a, nullptr, -1, nullptr);
        WebCallRecorder recorder(&view);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls().size(), 2, patience);
        QCOMPARE(recorder.calls().at(0).data, QString("from-a"));
        QCOMPARE(recorder.calls().at(1).data, QString("from-a"));
        // Shows that the second "from-a" came from the return visit, and so after b.html had its
        // turn.
        QVERIFY(view.findChild<QWebEngineView *>()->url().toString().endsWith("a.html?back"));
    }

    void popupsOpenOnlyWebAddressesInTheBrowser()
    {
        UrlRecorder browser;
        // Schemes that must not be opened get the handler as well. A wrong request then lands in
        // the recorder, where the test sees it, and does not start a program on the desktop.
        const QStringList schemes { "http", "https", "file", "ftp", "javascript" };
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &browser, "open");
        const QString path = writePage("popups.html", bridgePage("popups", "ready"));
        CefViewWidget view(path, nullptr, -1, nullptr);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        WebCallRecorder recorder(&view);
        QTRY_VERIFY_WITH_TIMEOUT(view.isLoaded(), patience);
        // The file and ftp addresses are asked for first, so if they were passed on they would be
        // among the first recorded and one of the two web addresses would be missing below. The
        // closing true only gives the script a plain result.
        evaluateScript(&view,
            "window.open('file:///etc/hostname'); window.open('ftp://example.org/f');"
            "window.open('https://example.org/a'); window.open('http://example.org/b'); true");
        QTRY_COMPARE_WITH_TIMEOUT(browser.urls.size(), 2, patience);
        QVERIFY(browser.urls.contains(QUrl("https://example.org/a")));
        QVERIFY(browser.urls.contains(QUrl("http://example.org/b")));
        QCOMPARE(view.findChildren<QWebEngineView *>().size(), 1);
        // The handlers apply to the whole process and point to a local object, so they are taken
        // back before it goes out of scope.
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void resizeShowsTheLoaderOnlyOnceLoaded()
    {
        const QString path = writePage("resize.html", bridgePage("resize", ""));
        CefViewWidget view(path, nullptr, -1, nullptr);
        QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
        view.resize(300, 200);
        view.show();
        view.resize(320, 210);
        QVERIFY(finished.wait(patience));
        // The resizes made before the page had loaded must leave no trace in it.
        QCOMPARE(evaluateScript(&view, "document.querySelectorAll('style').length").toInt(), 0);
        view.resize(340, 220);
        view.resize(360, 230);
        // Two resizes after loading add one style element each. Counting them proves that both
        // took effect; without that, the check for zero loaders below would also pass if none had
        // ever been shown.
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluateScript(&view, "document.querySelectorAll('style').length").toInt(), 2,
            patience);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluateScript(&view, "document.querySelectorAll('#customLoader').length").toInt(), 0,
            10000);
    }

    void reportsTitleAddressAndProgress()
    {
        const QString path = writePage("title.html", bridgePage("A page title", ""));
        CefViewWidget view(path, nullptr, -1, nullptr);
        QSignalSpy started(&view, &CefViewWidget::sLoadStarted);
        QSignalSpy progress(&view, &CefViewWidget::sLoadProgress);
        QSignalSpy title(&view, &CefViewWidget::sTitleChanged);
        QSignalSpy address(&view, &CefViewWidget::sUrlChanged);
        QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
        QVERIFY(finished.wait(patience));
        QCOMPARE(started.size(), 1);
        QCOMPARE(progress.last().first().toInt(), 100);
        // The title may arrive after the load has finished, so it is waited for, while start and
        // progress are already complete by then.
        QTRY_VERIFY_WITH_TIMEOUT(!title.isEmpty(), patience);
        QCOMPARE(title.last().first().toString(), QString("A page title"));
        QCOMPARE(address.first().first().toUrl(), QUrl::fromLocalFile(path));
    }

    void aMissingPageFinishesNotOk()
    {
        CefViewWidget view(m_dir.filePath("no-such-page.html"), nullptr, -1, nullptr);
        QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
        QVERIFY(finished.wait(patience));
        // A page that cannot be loaded still reports its end, with false, so whoever waits for
        // sLoadFinished is not left waiting.
        QCOMPARE(finished.first().first().toBool(), false);
    }

    void deletingTheViewWhileItLoadsIsSafe_data()
    {
        QTest::addColumn<bool>("waitForStart");
        // The first row deletes the view before the event loop has run at all, the second when
        // loading has started but need not have ended.
        QTest::newRow("at once") << false;
        QTest::newRow("once loading started") << true;
    }
    void deletingTheViewWhileItLoadsIsSafe()
    {
        QFETCH(bool, waitForStart);
        const QString path = writePage("gone.html", bridgePage("gone", "hello"));
        QPointer<CefViewWidget> view = new CefViewWidget(path, nullptr, -1, nullptr);
        view->show();
        // Leaves a script waiting in the view, so the deletion also has to cope with work that has
        // not been done.
        view->executeJavascript("window.cToJs('x');");
        if (waitForStart) {
            QSignalSpy started(view.data(), &CefViewWidget::sLoadStarted);
            QVERIFY(started.wait(patience));
        }
        delete view;
        QVERIFY(view.isNull());
        // Its page's process ends with it (no other page is open): once it has gone nothing more
        // can come from it, and what it sent before comes now.
        QTRY_COMPARE_WITH_TIMEOUT(
            testsupport::runningWebPageProcesses(), QList<qint64>(), patience);
        QVERIFY(testsupport::postedEventsDelivered());
    }

    // Esc pressed while one of our own pages has the keyboard goes to the window around the view,
    // as the keys a page leaves unused do; the engine would keep it. Other keys reach the page.
    void escapeInALocalPageReachesTheWindow()
    {
        const QString path = writePage("keys.html",
            bridgePage("keys", "ready",
                "document.addEventListener('keydown', function (e) { callNative('key:' + e.key); "
                "});"));
        KeyWindow window;
        auto *layout = new QVBoxLayout(&window);
        auto *view = new CefViewWidget(path, nullptr, -1, &window);
        layout->addWidget(view);
        WebCallRecorder recorder(view);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.calls().isEmpty(), patience);
        // The keys have to go to the widget that takes the page's input, which is not the view
        // itself. A click gives it the focus, and the test waits for that before it types.
        QWidget *input = view->inputTarget();
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(50, 50));
        QTRY_VERIFY(input->hasFocus());
        const auto pageGot = [&recorder](const QString &key) {
            for (const auto &call : recorder.calls()) {
                if (call.data == "key:" + key)
                    return true;
            }
            return false;
        };
        // Keys are sent to the window, not to a widget, so they take Qt's usual way to whatever
        // has the focus. The first one proves that typing reaches the page at all.
        QTest::keyClick(window.windowHandle(), Qt::Key_A);
        QTRY_VERIFY_WITH_TIMEOUT(pageGot("a"), patience);

        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(window.keys.contains(Qt::Key_Escape));
        // Keys arrive in the order they were pressed, so once the page has reported "b", an Escape
        // sent to it would have been reported too. That makes the negative check below sound
        // without a fixed delay.
        QTest::keyClick(window.windowHandle(), Qt::Key_B);
        QTRY_VERIFY_WITH_TIMEOUT(pageGot("b"), patience);
        QVERIFY(!pageGot("Escape"));
    }

private:
    // Gives the full path, or an empty string if the file cannot be written. A page of the same
    // name is replaced, which the rows of a data test rely on. The file is closed on return, so
    // its text is complete before a view loads it.
    QString writePage(const QString &name, const QString &html)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(html.toUtf8());
        return path;
    }

    QTemporaryDir m_dir;
    QCefContext *m_context = nullptr;
};

LUMTREL_WEB_TEST_MAIN(tst_CefViewWidget)
#include "tst_CefViewWidget.moc"
