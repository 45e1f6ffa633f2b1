/*
 * Drives a real HomePage and its cards under QtTest, finding widgets by object name and checking
 * what they show, emit, queue as analytics and open in the browser. initTestCase sends https links
 * to m_catcher and holds events back in the analytics queue, so the tests can read both. The
 * caught links are cleared before each test function and data row, but the queue is not, so tests
 * look only at names added after a count they took themselves. The language tests load a small
 * catalogue into FennetTranslatorManage before building a page, then swap translators and process
 * events before reading any text.
 */
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/GAnalyticsWorker.h"
#include "home/HomePage.h"
#include "home/HomePageBtn.h"
#include "home/HomePageBtn_2.h"
#include "home/HomePageBtn_3.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// Lets a QVariant hold the enum, which the value<HomePage::HomePageType>() call on the spied
// signal argument needs. The macro specialises a Qt template, so it has to stay at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(HomePage::HomePageType)

namespace {

// Stands in for the user's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Links in the order they were opened; init() empties the list.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by the name given as a string in setUrlHandler, so renaming
    // it still compiles but stops links from being caught.
    void open(const QUrl &url) { urls << url; }
};

// The names of the analytics events queued so far.
QStringList queuedEventNames()
{
    // Returns a snapshot with one entry per queued message, in queue order. The list's size can
    // therefore serve as a mark, and mid(mark) later gives just the newer names.
    QStringList names;
    for (const auto &m : GAnalytics::instance()->worker()->queuedMessages()) {
        // Only the first event of a message is read. A message without events yields an empty
        // string rather than being dropped, so the count still matches the queue.
        const QJsonObject event = m.message.value("events").toArray().at(0).toObject();
        names << event.value("name").toString();
    }
    return names;
}

// Receives the signal through its one-argument form.
class OneArgReceiver : public QObject
{
    Q_OBJECT
public:
    QList<int> types;
public slots:
    // The enumerator converts to int here, so the list can be compared directly with the "type"
    // column of the test data.
    void take(HomePage::HomePageType type) { types << type; }
};

// Counts the enabled-change events that reach QWidget::changeEvent, behind HomePage's own.
class EnabledChangeProbe : public HomePage
{
public:
    int enabledChanges = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        HomePage::changeEvent(event);
        if (event->type() == QEvent::EnabledChange)
            ++enabledChanges;
    }
};

// Searches the whole tree below the page and matches both name and class, so a widget with the
// right name but another type counts as missing. qFatal then ends the entire run, which spares
// callers a null check; QVERIFY could not be used because its bare return does not fit a function
// with a result.
template <class T = QWidget> T *child(QObject *page, const char *name)
{
    T *found = page->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Tests switch this stack by index: 0 is "home_qv" and 1 is "home_qv_new", an order fixed by
// stackHoldsSevenPagesAndShowsTheNewProductPage.
QStackedWidget *stackOf(QObject *page)
{
    return child<QStackedWidget>(page, "stackedWidget");
}

} // namespace

class tst_HomePage : public QObject
{
    Q_OBJECT

private:
    // Registered with QDesktopServices by pointer, so it is a member that lives from initTestCase
    // to cleanupTestCase and not a local of one test.
    UrlCatcher m_catcher;

    // The position is in the widget's own coordinates. A card with a button in its middle would
    // pass the click to neither by itself: QTest sends the event straight to w.
    void clickCentre(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

private slots:
    void initTestCase()
    {
        // QSignalSpy stores arguments by meta-type, and the name must be spelled as in the
        // signal's signature for the lookup to succeed.
        qRegisterMetaType<HomePage::HomePageType>("HomePage::HomePageType");
        // From here on QDesktopServices::openUrl hands https links to the catcher's slot instead
        // of starting a browser.
        QDesktopServices::setUrlHandler("https", &m_catcher, "open");
        // Events stay queued: nothing is sent from a test.
        GAnalytics::instance()->setEnabled(true);
        // If a send emptied the queue between two readings, a count taken earlier would no longer
        // point at the first new event.
        GAnalytics::instance()->setSendInterval(3600 * 1000);
    }

    // Drops the handler while m_catcher still exists, so that QDesktopServices is not left with a
    // dangling receiver.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

    // QtTest calls this before every test function and again before every data row, so each row
    // starts with no caught links.
    void init() { m_catcher.urls.clear(); }

    void stackHoldsSevenPagesAndShowsTheNewProductPage()
    {
        HomePage page;
        const QStringList expected = { "home_qv", "home_qv_new", "home_audio_tool", "home_trelm",
            "home_selk", "home_morv", "home_dunt" };
        // Compared first because widget(i) returns null past the end; a failed QCOMPARE leaves the
        // function before the loop can dereference it.
        QCOMPARE(stackOf(&page)->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(stackOf(&page)->widget(i)->objectName(), expected.at(i));
        QCOMPARE(stackOf(&page)->currentIndex(), 1);
    }

    // The contents are 860 by 703, and each row picks a page size above or below one of these
    // figures. The column types must match those named in QFETCH.
    void contentsKeepTheirSizeAndScrollOnlyVertically_data()
    {
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<bool>("verticalBar");
        QTest::newRow("designed size") << QSize(921, 770) << false;
        QTest::newRow("large") << QSize(1400, 1000) << false;
        // A height of 500 is less than the 703 the contents need, so the vertical bar has to
        // appear.
        QTest::newRow("lower than the contents") << QSize(921, 500) << true;
        // A width of 600 is less than 860, yet no horizontal bar may appear; the height of 800 is
        // enough to need no vertical one either.
        QTest::newRow("narrower than the contents") << QSize(600, 800) << false;
    }

    void contentsKeepTheirSizeAndScrollOnlyVertically()
    {
        QFETCH(QSize, pageSize);
        QFETCH(bool, verticalBar);
        HomePage page;
        page.resize(pageSize);
        page.show();
        // Scroll bar visibility and the final geometry are settled only when the window is shown
        // and laid out, so the checks wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(child(&page, "scrollAreaWidgetContents")->size(), QSize(860, 703));
        QVERIFY(!child<QScrollArea>(&page, "scrollArea")->horizontalScrollBar()->isVisible());
        QCOMPARE(
            child<QScrollArea>(&page, "scrollArea")->verticalScrollBar()->isVisible(), verticalBar);
    }

    // Each row pairs an object name with the numeric HomePageType it must request. The name also
    // selects the stack page: a "btn" prefix means index 0, anything else index 1, so new rows
    // have to follow that pattern.
    void everyToolControlAsksForItsTool_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("type");
        // The product page behind the live page.
        QTest::newRow("btnConverter") << "btnConverter" << 1;
        QTest::newRow("btnDownloader") << "btnDownloader" << 2;
        QTest::newRow("btnCompressor") << "btnCompressor" << 3;
        QTest::newRow("btnVideoToGif") << "btnVideoToGif" << 4;
        QTest::newRow("btnTrimmer") << "btnTrimmer" << 5;
        QTest::newRow("btnMerger") << "btnMerger" << 6;
        QTest::newRow("btnImageConverter") << "btnImageConverter" << 7;
        // The page on screen.
        QTest::newRow("converter_btn") << "converter_btn" << 1;
        QTest::newRow("converter_btn_2") << "converter_btn_2" << 1;
        QTest::newRow("compressor_btn") << "compressor_btn" << 3;
        QTest::newRow("compressor_btn_2") << "compressor_btn_2" << 3;
        QTest::newRow("download_btn") << "download_btn" << 2;
        QTest::newRow("download_btn_2") << "download_btn_2" << 2;
        QTest::newRow("trimmer_video_btn") << "trimmer_video_btn" << 5;
        // Cropping asks for the same tool as trimming, type 5. What tells the two apart is the
        // "home_crop" event checked in the test.
        QTest::newRow("crop_video_btn") << "crop_video_btn" << 5;
        QTest::newRow("merge_video_btn") << "merge_video_btn" << 6;
        QTest::newRow("video_to_gif_btn") << "video_to_gif_btn" << 4;
        QTest::newRow("image_conver_btn") << "image_conver_btn" << 7;
    }

    void everyToolControlAsksForItsTool()
    {
        QFETCH(QString, control);
        QFETCH(int, type);
        HomePage page;
        page.resize(921, 770);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Uses a plain findChild with QVERIFY, so a wrong name fails one row and lets the others
        // run, where child() would end the program.
        auto *widget = page.findChild<QWidget *>(control);
        QVERIFY(widget);
        // Brings the page that holds the control to the front, so that the control is visible when
        // the mouse event is sent.
        stackOf(&page)->setCurrentIndex(control.startsWith("btn") ? 0 : 1);

        // Records all three arguments of the signal, read back below as indexes 0 to 2.
        QSignalSpy spy(&page, &HomePage::sButtonClicked);
        OneArgReceiver oneArg;
        // The string-based connect can pick the shorter signature that moc generates when a
        // signal's trailing arguments have defaults. Signature errors show up only at run time, as
        // a receiver that gets nothing.
        connect(&page, SIGNAL(sButtonClicked(HomePage::HomePageType)), &oneArg,
            SLOT(take(HomePage::HomePageType)));
        const int queuedBefore = queuedEventNames().size();

        // A picture card reacts to a left press anywhere outside its button too.
        if (qobject_cast<QAbstractButton *>(widget))
            clickCentre(widget);
        else
            QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(20, 10));

        // Exactly one emission is expected; a control whose click was reported twice, say by a
        // card and its inner button, would fail here.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<HomePage::HomePageType>(), HomePage::HomePageType(type));
        QCOMPARE(spy.at(0).at(1).toBool(), false);
        QCOMPARE(spy.at(0).at(2).toBool(), false);
        QCOMPARE(oneArg.types, QList<int>({ type }));
        // Keeps only names queued by this click: with 12 entries before and 13 after, mid(12)
        // returns the one new name.
        const QStringList queued = queuedEventNames().mid(queuedBefore);
        // Of all the rows, this control alone is expected to queue an event; the others must leave
        // the queue as it was.
        if (control == "crop_video_btn")
            QCOMPARE(queued, QStringList({ "home_crop" }));
        else
            QVERIFY2(queued.isEmpty(), qPrintable(queued.join(",")));
        QVERIFY(m_catcher.urls.isEmpty());
    }

    // Each row gives a card, the path it opens and the event it queues. The browser flag says
    // whether the https handler is in place during the click.
    void webCardsOpenTheirPageAndCountTheClick_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("browser");
        QTest::newRow("video downloader") << "btnVideoDownloader"
                                          << "/online-video-download-2/"
                                          << "click_Video_Downloader" << true;
        QTest::newRow("mp3 downloader") << "btnMP3Downloader"
                                        << "/free-mp3-finder-online-5/"
                                        << "click_MP3_Downloader" << true;
        QTest::newRow("background remover") << "btnBackgroundRemover"
                                            << "/background-remover/remove-background-from-image/"
                                            << "click_Background_Remover" << true;
        QTest::newRow("watermark remover") << "btnWatermarkRemover"
                                           << "/watermark-remover/remove-watermark-from-photo/"
                                           << "click_Watermark_Remover" << true;
        // Repeats the watermark card without the handler, to show that the click is counted
        // whether or not m_catcher receives the link.
        QTest::newRow("no browser") << "btnWatermarkRemover"
                                    << "/watermark-remover/remove-watermark-from-photo/"
                                    << "click_Watermark_Remover" << false;
    }

    void webCardsOpenTheirPageAndCountTheClick()
    {
        QFETCH(QString, card);
        QFETCH(QString, path);
        QFETCH(QString, event);
        QFETCH(bool, browser);
        if (!browser)
            QDesktopServices::unsetUrlHandler("https");
        HomePage page;
        // The web cards are on the first stack page, which is not the one a new HomePage shows.
        stackOf(&page)->setCurrentIndex(0);
        page.resize(921, 770);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy spy(&page, &HomePage::sButtonClicked);
        const int queuedBefore = queuedEventNames().size();

        clickCentre(page.findChild<QWidget *>(card));

        // Put back before the comparisons below, because a failing QCOMPARE returns at once and
        // would leave later tests without the handler.
        if (!browser)
            QDesktopServices::setUrlHandler("https", &m_catcher, "open");
        // Web cards only open a link; they must not also ask for a tool.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(queuedEventNames().mid(queuedBefore), QStringList({ event }));
        if (browser) {
            // Checked before first(), which must not be called on an empty list.
            QCOMPARE(m_catcher.urls.size(), 1);
            // The paths in the rows begin with a slash, and webSite() supplies everything before
            // it.
            QCOMPARE(m_catcher.urls.first(), QUrl(HomePage::webSite() + path));
            QCOMPARE(m_catcher.urls.first().scheme(), QString("https"));
        }
    }

    // The gradient set first must be gone afterwards, since setBorderColor writes a complete new
    // sheet. The comparison is exact, so the run of spaces between the two rules matters as well.
    // The first colour is for rest and the second for hover.
    void borderColourReplacesTheWholeStyleSheet()
    {
        HomePageBtn card;
        card.setStyleSheet("QPushButton { background: qlineargradient(x1:0, stop:0 red); }");
        card.setBorderColor("rgba(189, 125, 255, 1)", "rgba(189, 125, 255, 0.7)");
        QCOMPARE(card.styleSheet(),
            QString("QPushButton{border:1px solid rgba(189, 125, 255, 1)}"
                    "                        "
                    "QPushButton:hover{border:1px solid rgba(189, 125, 255, 0.7)}"));
    }

    void tileRestsThenFollowsTheMouse()
    {
        // Two solid colours let a single pixel reveal which pixmap the tile is showing.
        QPixmap normal(24, 24), hover(24, 24);
        normal.fill(Qt::gray);
        hover.fill(Qt::magenta);
        HomePageBtn_2 tile;
        tile.setIcon(normal, hover);
        auto *icon = tile.findChild<QLabel *>("lblIcon");
        auto *text = tile.findChild<QLabel *>("lblText");
        // A new tile has no style sheet yet; the resting one is there only after the event loop
        // has run, hence the processEvents call next.
        QVERIFY(tile.styleSheet().isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(tile.styleSheet().contains("background: rgba(241, 244, 248, 1)"));
        // Kept so that the sheet after leaving can be compared in full, not just searched for one
        // colour.
        const QString resting = tile.styleSheet();

        QEvent enter(QEvent::Enter);
        // sendEvent delivers the event before it returns, so the hover look can be read straight
        // away. It does not take ownership, which allows the same object to be sent to a second
        // tile below.
        QApplication::sendEvent(&tile, &enter);
        QVERIFY(tile.styleSheet().contains("rgba(116, 25, 227, 1)"));
        QCOMPARE(text->styleSheet(), QString("font-size: 14px;color:rgba(116,25,227,1)"));
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), QColor(Qt::magenta));

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&tile, &leave);
        QCOMPARE(tile.styleSheet(), resting);
        QCOMPARE(text->styleSheet(), QString("font-size: 14px;color:#101417"));
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), QColor(Qt::gray));

        // With only one pixmap given, entering the tile must keep showing that pixmap and not a
        // blank icon.
        HomePageBtn_2 single;
        single.setIcon(normal);
        QApplication::sendEvent(&single, &enter);
        auto *singleIcon = single.findChild<QLabel *>("lblIcon");
        QCOMPARE(
            singleIcon->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), QColor(Qt::gray));
    }

    void badgeSitsInTheCornerOnce()
    {
        HomePageBtn_3 card;
        // The size is set first because the badge is placed relative to the card's right edge.
        card.resize(192, 146);
        // Switching off a badge that was never on must not create one, so badge() is still null.
        card.setAiBadge(false);
        QVERIFY(!card.badge());
        card.setHotBadge(true);
        QVERIFY(card.badge());
        QCOMPARE(card.badge()->size(), QSize(40, 20));
        // One pixel in from the top right corner: 192 wide minus 40 for the badge minus 1 gives x
        // = 151, and y = 1.
        QCOMPARE(card.badge()->pos(), QPoint(151, 1));
        QVERIFY(!card.badge()->pixmap(Qt::ReturnByValue).isNull());
        card.setHotBadge(true);
        // The four labels include the badge. A second one made by the repeated call would raise
        // the count to five.
        QCOMPARE(card.findChildren<QLabel *>().size(), 4);
        // Switching off through the other setter also hides the badge that setHotBadge put up, but
        // the object stays.
        card.setAiBadge(false);
        // The card is never shown, so isVisible() would be false in any case; isHidden() looks at
        // the badge's own state.
        QVERIFY(card.badge()->isHidden());
    }

    // Plants known titles and "stale" texts, installs a translator and checks which texts are
    // translated, which become empty and which stay as they were.
    void languageChangeRelabelsEveryPage()
    {
        QTemporaryDir dir;
        // The English catalogue's contexts: tile titles may come from any of them.
        QFile source(dir.filePath("en.ts"));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                     "<TS version=\"2.1\" language=\"en\">\n"
                     "<context><name>HomePage</name><message><source>Trim Video</source>"
                     "<translation></translation></message></context>\n"
                     "<context><name>MainWindow</name><message><source>Audio Enhancer</source>"
                     "<translation></translation></message></context>\n</TS>\n");
        // Closing flushes the buffered text to disk, so that loadContextMap reads the whole
        // catalogue.
        source.close();
        FennetTranslatorManage::instance()->loadContextMap(source.fileName());

        HomePage page;
        // This title is listed under MainWindow, not HomePage, so translating it depends on
        // finding its context through the catalogue.
        child<HomePageBtn_2>(&page, "audio_change_volume_btn")->setTitle("Audio Enhancer");
        // Has no catalogue entry and must come through the language change unaltered.
        child<HomePageBtn_2>(&page, "audio_change_speed_btn")->setTitle("Not in the catalogue");
        child<HomePageBtn>(&page, "btnConverter")->setTitle("Converter card");
        child<HomePageBtn_3>(&page, "btnVideoDownloader")->setTitle("Web card");
        // Placeholder texts show that the page really rewrites these widgets: they must end up
        // empty, which an untouched widget would not.
        child<QPushButton>(&page, "btnTrimmer")->setText("stale");
        child<QPushButton>(&page, "audio_id3_btn")->setText("stale");
        child<QPushButton>(&page, "btnMerger_dunt")->setText("stale");
        child<QLabel>(&page, "label_19")->setText("stale");

        testsupport::FakeTranslator translator;
        translator.add("HomePage", "More Tools", "Weitere Werkzeuge");
        translator.add("HomePage", "Video Tools", "Videowerkzeuge");
        translator.add("HomePage", "Image Tools", "Bildwerkzeuge");
        translator.add("HomePage", "Audio Tools", "Audiowerkzeuge");
        translator.add("HomePage", "Start Now", "Jetzt starten");
        translator.add("HomePage", "Audio Joiner", "Audio verbinden");
        translator.add("HomePage", "Trim Video", "Video schneiden");
        translator.add("MainWindow", "Audio Enhancer", "Audio verbessern");
        QCoreApplication::installTranslator(&translator);
        // QApplication posts the language change to top-level widgets, so nothing is relabelled
        // until events are processed.
        QCoreApplication::processEvents();

        QCOMPARE(child<QLabel>(&page, "label")->text(), QString("Weitere Werkzeuge"));
        QCOMPARE(child<QLabel>(&page, "label_2")->text(), QString("Videowerkzeuge"));
        QCOMPARE(child<QLabel>(&page, "label_3")->text(), QString("Bildwerkzeuge"));
        QCOMPARE(child<QLabel>(&page, "label_18")->text(), QString("Audiowerkzeuge"));
        QCOMPARE(child<QLabel>(&page, "label_16")->text(), QString("Audio verbinden"));
        // The same button caption appears on several stack pages; all of them must change,
        // including those not on screen.
        for (const char *start :
            { "converter_btn_2", "compressor_btn_2", "download_btn_2", "audio_converter_btn_2",
                "audio_compressor_btn_2", "audio_trimmer_2", "audio_merger_btn_2" })
            QCOMPARE(child<QPushButton>(&page, start)->text(), QString("Jetzt starten"));
        QCOMPARE(child<QPushButton>(&page, "btnTrimmer")->text(), QString());
        QCOMPARE(child<QPushButton>(&page, "audio_id3_btn")->text(), QString());
        QCOMPARE(child<QPushButton>(&page, "btnMerger_dunt")->text(), QString());
        QCOMPARE(child<QLabel>(&page, "label_19")->text(), QString());
        auto tileText = [](QWidget *tile) { return tile->findChild<QLabel *>("lblText")->text(); };
        // The test never set this title; it is the one the page gave the tile itself, found in the
        // HomePage context.
        QCOMPARE(tileText(child(&page, "trimmer_video_btn")), QString("Video schneiden"));
        QCOMPARE(tileText(child(&page, "audio_change_volume_btn")), QString("Audio verbessern"));
        QCOMPARE(tileText(child(&page, "audio_change_speed_btn")), QString("Not in the catalogue"));
        // Card titles set from outside must survive the relabelling of the page around them.
        QCOMPARE(child(&page, "btnConverter")->findChild<QLabel *>("lblTitle")->text(),
            QString("Converter card"));
        QCOMPARE(child(&page, "btnVideoDownloader")->findChild<QLabel *>("lblTitle")->text(),
            QString("Web card"));
        // Removes the translator and lets the page react while both still exist, so the next test
        // starts without a translation. If a comparison fails earlier, the QTranslator destructor
        // removes it instead.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
    }

    // A tile is given its title already translated; a page built in one language must still
    // follow a switch to another, and back to English.
    void tilesFollowEverySwitchOfLanguage()
    {
        QTemporaryDir dir;
        QFile source(dir.filePath("en.ts"));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                     "<TS version=\"2.1\" language=\"en\">\n"
                     "<context><name>HomePage</name><message><source>Trim Video</source>"
                     "<translation></translation></message></context>\n</TS>\n");
        source.close();
        // Supplies the English source text and its context, which cannot be read from a tile that
        // already shows a translated title.
        FennetTranslatorManage::instance()->loadContextMap(source.fileName());
        auto tileText = [](QWidget *tile) { return tile->findChild<QLabel *>("lblText")->text(); };

        testsupport::FakeTranslator german;
        german.add("HomePage", "Trim Video", "Video schneiden");
        // Installed before the page is built, so the tile receives "Video schneiden" as its title
        // and never sees the English text.
        QCoreApplication::installTranslator(&german);
        QCoreApplication::processEvents();
        HomePage page;
        QWidget *tile = child(&page, "trimmer_video_btn");
        QCOMPARE(tileText(tile), QString("Video schneiden"));

        // No events are processed until French is installed, so the tile still holds its German
        // title when it handles the change, and the German translator can no longer help it.
        QCoreApplication::removeTranslator(&german);
        testsupport::FakeTranslator french;
        french.add("HomePage", "Trim Video", "Couper la vidéo");
        QCoreApplication::installTranslator(&french);
        QCoreApplication::processEvents();
        QCOMPARE(tileText(tile), QString("Couper la vidéo"));

        // With no translator left, the tile has to fall back to the source text, "Trim Video".
        QCoreApplication::removeTranslator(&french);
        QCoreApplication::processEvents();
        QCOMPARE(tileText(tile), QString("Trim Video"));
    }

    void otherChangesReachTheBaseClass()
    {
        EnabledChangeProbe page;
        // setEnabled delivers its change event directly, so the count can be read without
        // processing events.
        page.setEnabled(false);
        QCOMPARE(page.enabledChanges, 1);
    }

    // Pictures of the page for a person to judge, at rest, with a tile hovered and with a badge.
    void screenshots()
    {
        // QSKIP leaves the function and reports it as skipped, so ordinary runs neither write
        // pictures nor fail.
        if (!testsupport::screenshotsWanted())
            QSKIP("pictures are kept only when LUMTREL_SCREENSHOT_DIR names a folder");
        testsupport::applyGlobalStyleSheet();
        HomePage page;
        page.resize(921, 770);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // An empty result from saveScreenshot counts as a failure.
        QVERIFY(!testsupport::saveScreenshot(&page, "home_qv_new").isEmpty());

        // Sends the hover event by hand, so the picture does not depend on where the real pointer
        // is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(child(&page, "crop_video_btn"), &enter);
        QVERIFY(!testsupport::saveScreenshot(&page, "home_qv_new_hover").isEmpty());

        // The badge is shown on a web card, and those are on the first stack page.
        stackOf(&page)->setCurrentIndex(0);
        child<HomePageBtn_3>(&page, "btnMP3Downloader")->setHotBadge(true);
        QVERIFY(!testsupport::saveScreenshot(&page, "home_qv").isEmpty());
    }
};

// Creates the QApplication that widgets need before running the test slots. The moc include below
// it is required because classes with Q_OBJECT are defined in a .cpp file, and its name must
// follow the file's name.
QTEST_MAIN(tst_HomePage)
#include "tst_HomePage.moc"
