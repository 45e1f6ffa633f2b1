/*
 * Drives a real MainWindow under Qt Test and checks what a user would see and what reaches the
 * services behind it. A fresh window is built in init() and torn down in cleanup(), while the fake
 * tools, the link catcher and the local configuration server set up in initTestCase() live for the
 * whole run. Tests call the window's functions or click its widgets, then look widgets up by
 * object name and read the queued analytics messages. Dialog answers are queued before the step
 * that opens the dialog, because that step may not return until it has been answered. State that
 * outlives a window, such as the stored language or a registered update client, has to be put back
 * for the next test.
 */
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "app/TitleBar.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/GAnalyticsWorker.h"
#include "core/StoragePath.h"
#include "core/UrlConfig.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/IUpgradeClient.h"
#include "home/HomePage.h"
#include "jobs/ActiveWork.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "jobs/LoudnorMmode.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/RecordingUpgradeClient.h"
#include "tests/support/RefusingDesktop.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"
#include "update/StdUpgradeManager.h"
#include "update/UpgradeBaseDialog.h"
#include "widgets/DesktopOpen.h"
#include "widgets/MenuButton.h"
#include "widgets/MessageDialog.h"
#include "widgets/QFramelessHelper.h"
#include "widgets/QuestionDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::RecordingUpgradeClient;

namespace {

// Stands in for the user's browser and mail program.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Emptied in init(), so a test can count the links it opened from zero.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name as a string, so it has to stay a slot taking one
    // QUrl; renaming it means changing the setUrlHandler() calls as well.
    void open(const QUrl &url) { urls << url; }
};

// Counts the times a widget's style is set anew, each of which re-polishes all its children.
class RestyleCounter : public QObject
{
public:
    // The filter sits on the watched widget alone, so style changes delivered to its children are
    // not added to the count.
    explicit RestyleCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a style change and 0 for other events. Returning false lets
        // the event go on to the widget, which must still restyle itself.
        count += event->type() == QEvent::StyleChange;
        return false;
    }
};

// Takes the name of the first entry in the "events" array of each message still queued in the
// analytics worker, oldest index first. A message without such an entry gives an empty string
// rather than being skipped, so positions in this list match positions in the queue.
QStringList eventNames()
{
    QStringList names;
    for (const auto &m : GAnalytics::instance()->worker()->queuedMessages())
        names << m.message.value("events").toArray().at(0).toObject().value("name").toString();
    return names;
}

} // namespace

// The main window as a user meets it: the navigation column and page stack after start, the
// navigation and hand-over functions, the home cards, the dimming layer over modal dialogs,
// the option menu with its languages, closing with jobs and the temporary folder at the end.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private:
    // The window deletes itself when closed, and this pointer then turns null. Tests use that to
    // see that the window is really gone, and the delete in cleanup() does nothing in that case.
    QPointer<MainWindow> m_window;
    UrlCatcher m_catcher;
    QTemporaryDir m_tools;
    testsupport::LocalHttpServer m_configService;
    // Length of the analytics queue once the window is up; newEvents() returns what lies beyond
    // it. With 3 messages queued before and 1 sent by the test, mid(3) gives just that one.
    int m_eventsBefore = 0;

    QStringList newEvents() const { return eventNames().mid(m_eventsBefore); }
    // Pages are told apart by object name, so the names set in the window and on its pages are
    // part of what these tests rely on.
    QString currentPage() const
    {
        return m_window->findChild<QStackedWidget *>("rightWd")->currentWidget()->objectName();
    }
    MenuButton *button(const char *name) const
    {
        return m_window->findChild<MenuButton *>(QLatin1String(name));
    }
    // The text of the button's title label, as shown.
    QString buttonTitle(const char *name) const
    {
        return button(name)->findChild<QLabel *>("title")->text();
    }
    // Hidden buttons count too: after start only one button is visible, yet any of them can be the
    // checked one. The result is a null string when none is checked.
    QString checkedButton() const
    {
        for (MenuButton *b : m_window->findChildren<MenuButton *>()) {
            if (b->isChecked())
                return b->objectName();
        }
        return QString();
    }
    // Returns with the menu still open. The menu is looked up by name, so a test that opens a
    // second one first hides the old one and waits until it is gone; otherwise the search could
    // return the old menu.
    QMenu *openOptionMenu()
    {
        m_window->onBtnOptionClicked(QPoint(200, 100));
        return m_window->findChild<QMenu *>("option_menu");
    }

private slots:
    // Runs once, before the first init(). What is set here is global to the process and is in
    // place before any window is built.
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        // The update test expects the update client to report this same version.
        QApplication::setApplicationVersion("3.0.0");
        QVERIFY(testsupport::applyGlobalStyleSheet());
        FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
        // From here on, https and mailto links opened through QDesktopServices land in m_catcher
        // instead of starting a program.
        QDesktopServices::setUrlHandler("https", &m_catcher, "open");
        QDesktopServices::setUrlHandler("mailto", &m_catcher, "open");
        // A job that runs this ffmpeg stays busy for up to 30 seconds, which leaves the closing
        // tests time to refuse the question once and accept it the second time.
        QVERIFY(testsupport::FakeTools::write(m_tools.path(), "ffmpeg", "sleep 30"));
        platform::ToolLocator::setSearchDirectory(m_tools.path());
        // A configuration without a Products page: the window's start-up state stays as built.
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));
    }

    // Runs before each test. The event count is taken after the window is exposed, so whatever is
    // sent while it starts up does not show in newEvents().
    void init()
    {
        m_window = new MainWindow;
        // Makes a successful close() destroy the window, which the closing tests wait for through
        // m_window.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_eventsBefore = eventNames().size();
        m_catcher.urls.clear();
        QuestionDialog::clearAnswers();
    }

    // Runs after each test, also after one that failed or was skipped, so tests can leave a job
    // running, a menu open or a language chosen.
    void cleanup()
    {
        // A test may have put a file where the language file's folder goes.
        const QString folder = StoragePath::defaultOutputDir().chopped(1);
        // chopped(1) drops the closing separator of the folder path, so that the check and the
        // removal address the plain file standing in the folder's place.
        if (QFileInfo(folder).isFile())
            QFile::remove(folder);
        // Work is ended before the window goes, so that no job of this test is still running when
        // the next window is built.
        ActiveWork::stopAll();
        delete m_window;
        // Resets the language in memory; the next line removes the stored choice. Both are needed,
        // since the next test expects a window that starts in English with nothing stored.
        FennetTranslatorManage::instance()->setLanguage(QString());
        QFile::remove(StoragePath::defaultOutputDir() + ".lan");
    }

    // The window is reachable through the interface and as a plain widget while it lives, and its
    // destruction takes the registration back, so that no caller gets a dangling pointer.
    // cleanup() then deletes a null pointer, which is harmless.
    void registersItselfOnceBuilt()
    {
        QCOMPARE(IMainWindow::instance(), static_cast<IMainWindow *>(m_window.data()));
        QCOMPARE(mainWindowWidget(), static_cast<QWidget *>(m_window.data()));
        delete m_window;
        QCOMPARE(IMainWindow::instance(), nullptr);
    }

    // isVisible() is true only when the parents are shown as well, so this depends on init()
    // having waited for the window. The other navigation buttons exist but are hidden.
    void startShowsOnlyTheAudioEnhancer()
    {
        QStringList visible;
        for (MenuButton *b : m_window->findChildren<MenuButton *>()) {
            if (b->isVisible())
                visible << b->objectName();
        }
        QCOMPARE(visible, QStringList { "btnEnhancer" });
        QCOMPARE(buttonTitle("btnEnhancer"), QString("Audio Enhancer"));
        QCOMPARE(checkedButton(), QString("btnEnhancer"));
        QCOMPARE(currentPage(), QString("audioEnhancerPage"));
        QVERIFY(!m_window->findChild<QWidget *>("line")->isVisible());
        QCOMPARE(m_window->minimumSize(), QSize(1044, 680));
        QCOMPARE(m_window->windowTitle(), QString());
        QVERIFY(newEvents().isEmpty());
        testsupport::saveScreenshot(m_window, "MainWindow");
    }

    // Fixes the position of each page in the stack, with the home page at index 0. A page added or
    // moved shows up here as a difference in the list of names.
    void pagesInStackOrder()
    {
        const QStringList expected = { "homePage", "avCompressorPage", "videoTrimmerPage",
            "videoConvertPage", "videoToGifPage", "videoMergerPage", "downloaderPage",
            "imageConverterPage", "productPage", "audioEnhancerPage" };
        auto *stack = m_window->findChild<QStackedWidget *>("rightWd");
        QStringList names;
        for (int i = 0; i < stack->count(); ++i)
            names << stack->widget(i)->objectName();
        QCOMPARE(names, expected);
        QVERIFY(qobject_cast<HomePage *>(stack->widget(0)));
    }

    // One row for each navigation function: the slot's name, the button it checks, the page it
    // shows and the analytics event it sends. An empty event, as for home, means that none is
    // sent.
    void navigation_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("event");
        QTest::newRow("home") << "onBtnHomeClicked"
                              << "btnHome"
                              << "homePage"
                              << "";
        QTest::newRow("converter") << "onBtnConverterClicked"
                                   << "btnConverter"
                                   << "videoConvertPage"
                                   << "home_Converter";
        QTest::newRow("gif") << "onBtnVideoToGifClicked"
                             << "btnVideoToGif"
                             << "videoToGifPage"
                             << "home_GIF";
        QTest::newRow("trimmer") << "onBtnTrimmerClicked"
                                 << "btnTrimmer"
                                 << "videoTrimmerPage"
                                 << "home_trimmer";
        QTest::newRow("merger") << "onBtnMergerClicked"
                                << "btnMerger"
                                << "videoMergerPage"
                                << "home_merger";
        QTest::newRow("image") << "onBtnImageConverterClicked"
                               << "btnImageConverter"
                               << "imageConverterPage"
                               << "home_image_converter";
        QTest::newRow("compressor") << "onBtnCompressorClicked"
                                    << "btnCompressor"
                                    << "avCompressorPage"
                                    << "home_compressor";
        QTest::newRow("products") << "onBtnPorductClicked"
                                  << "btnProduct"
                                  << "productPage"
                                  << "home_products";
        QTest::newRow("enhancer") << "onBtnEnhancerClicked"
                                  << "btnEnhancer"
                                  << "audioEnhancerPage"
                                  << "home_enhancer";
    }
    void navigation()
    {
        QFETCH(QString, slot);
        QFETCH(QString, button);
        QFETCH(QString, page);
        QFETCH(QString, event);
        // Read before the call. The window starts on the enhancer, so this is false for the
        // "enhancer" row and true for the other eight.
        const bool moves = checkedButton() != button;
        RestyleCounter restyles(m_window->findChild<QWidget *>("leftWd"));
        // The slot is called by name through the meta-object system; a misspelt or missing slot
        // makes invokeMethod() return false and fails the row.
        QVERIFY(QMetaObject::invokeMethod(m_window, slot.toLatin1()));
        QCOMPARE(checkedButton(), button);
        QCOMPARE(currentPage(), page);
        QCOMPARE(newEvents(), event.isEmpty() ? QStringList() : QStringList { event });
        // Changing the checked button must restyle the column at least once; asking for the button
        // that is already checked must not restyle it at all.
        QCOMPARE(restyles.count > 0, moves);
        // A second call sends its event again; the column, which shows nothing new, is left
        // alone (each page calls this for every file it takes in).
        restyles.count = 0;
        QVERIFY(QMetaObject::invokeMethod(m_window, slot.toLatin1()));
        // For the converter row this is 2, one event from each call; for home it stays 0.
        QCOMPARE(newEvents().size(), event.isEmpty() ? 0 : 2);
        QCOMPARE(restyles.count, 0);
    }

    // A tool can be opened although its button is hidden. The hidden button then holds the check,
    // no visible one looks selected, and a real click on the enhancer button has to bring both
    // page and check back.
    void hiddenButtonCheckedThenEnhancerAgain()
    {
        m_window->onBtnConverterClicked();
        QStringList visibleChecked;
        for (MenuButton *b : m_window->findChildren<MenuButton *>()) {
            if (b->isVisible() && b->isChecked())
                visibleChecked << b->objectName();
        }
        QVERIFY(visibleChecked.isEmpty());
        QTest::mouseClick(button("btnEnhancer"), Qt::LeftButton);
        QCOMPARE(currentPage(), QString("audioEnhancerPage"));
        QCOMPARE(checkedButton(), QString("btnEnhancer"));
    }

    // Card numbers as the home page sends them. Number 2 shows the home page itself and sends no
    // event; 9 stands for no card, so the window stays on the enhancer page it started with.
    void homeCards_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("event");
        QTest::newRow("converter") << 1 << "videoConvertPage"
                                   << "home_Converter";
        QTest::newRow("downloader") << 2 << "homePage"
                                    << "";
        QTest::newRow("compressor") << 3 << "avCompressorPage"
                                    << "home_compressor";
        QTest::newRow("gif") << 4 << "videoToGifPage"
                             << "home_GIF";
        QTest::newRow("trimmer") << 5 << "videoTrimmerPage"
                                 << "home_trimmer";
        QTest::newRow("merger") << 6 << "videoMergerPage"
                                << "home_merger";
        QTest::newRow("image") << 7 << "imageConverterPage"
                               << "home_image_converter";
        QTest::newRow("unknown") << 9 << "audioEnhancerPage"
                                 << "";
    }
    void homeCards()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(QString, event);
        // Both flags are false here, so only the change of page and its event are checked. The
        // converter test passes true for the first flag, and the card then also takes files from
        // the file dialog.
        m_window->onHomePageBtnClicked(type, false, false);
        QCOMPARE(currentPage(), page);
        QCOMPARE(newEvents(), event.isEmpty() ? QStringList() : QStringList { event });
    }

    // The converter page in its place: a file handed over, and one chosen from its home card,
    // each become a row, and the page brings itself forward.
    void converterPageTakesHandedOverAndChosenFiles()
    {
        QTemporaryDir media;
        const QString first = media.filePath("first.mp4");
        const QString second = media.filePath("second.mp4");
        // The real tools: each added file's thumbnail is waited for, and the stand-in that
        // keeps other tests' jobs running would hold every add for its whole limit.
        platform::ToolLocator::setSearchDirectory(QString());
        const auto standInAgain
            = qScopeGuard([this] { platform::ToolLocator::setSearchDirectory(m_tools.path()); });
        QVERIFY(testsupport::MediaFactory::makeVideo(first)
            && testsupport::MediaFactory::makeVideo(second));
        // Other tool pages carry lists of the same name.
        auto *list = m_window->findChild<QWidget *>("videoConvertPage")
                         ->findChild<QListWidget *>("avconverterListWidget");
        QVERIFY(list);
        // True once no visible AddFileDialog is left among the top-level windows. The row can be
        // in the list while that dialog is still up, so both are waited for before the next step.
        auto parsingDone = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("AddFileDialog") && w->isVisible())
                    return false;
            return true;
        };

        m_window->addFileToConverter(first);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(parsingDone(), 60000);
        QCOMPARE(currentPage(), QString("videoConvertPage"));
        QCOMPARE(checkedButton(), QString("btnConverter"));

        // Leaves the converter page first, so that the last check shows the chosen file's arrival
        // bringing it forward again rather than its never having left.
        m_window->onBtnEnhancerClicked();
        // The file dialog's answer is queued before the card is pressed, since the press is what
        // asks for it.
        FileDialogs::setNextOpenFiles({ second });
        m_window->onHomePageBtnClicked(HomePage::Converter, true, false);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(parsingDone(), 60000);
        QCOMPARE(currentPage(), QString("videoConvertPage"));
    }

    // Sends the signal from the page itself instead of calling the window's function, which proves
    // that the two are connected.
    void homePageSignalReachesTheWindow()
    {
        auto *home = m_window->findChild<HomePage *>("homePage");
        emit home->sButtonClicked(HomePage::Compressor, false, false);
        QCOMPARE(currentPage(), QString("avCompressorPage"));
    }

    // The layer may not exist until it is first needed, hence the null check in front of
    // isVisible(). It leaves 10 pixels free on each side: a window of 1044 by 680 gets a layer at
    // (10, 10) of 1024 by 660.
    void maskLayerCoversTheWindowWhileAModalDialogIsOpen()
    {
        QDialog dialog(m_window);
        dialog.setModal(true);
        dialog.show();
        // The window learns that it is blocked through an event, so the layer is waited for rather
        // than expected right after show().
        QTRY_VERIFY(m_window->maskLayer() && m_window->maskLayer()->isVisible());
        QCOMPARE(m_window->maskLayer()->geometry(),
            QRect(10, 10, m_window->width() - 20, m_window->height() - 20));
        dialog.hide();
        QTRY_VERIFY(!m_window->maskLayer()->isVisible());
    }

    // The window's own blocking dims it; the same event handed to a widget inside it (Qt hands
    // it to every one) does nothing more.
    void onlyTheWindowsOwnBlockingDimsIt()
    {
        QWidget *inside = m_window->findChild<QWidget *>("videoTrimmerPage");
        QVERIFY(inside);
        // Sent directly with sendEvent(), which returns after delivery, so the checks that follow
        // need no waiting.
        QEvent blocked(QEvent::WindowBlocked);
        QCoreApplication::sendEvent(inside, &blocked);
        QVERIFY(!m_window->maskLayer() || !m_window->maskLayer()->isVisible());
        QCoreApplication::sendEvent(m_window, &blocked);
        QVERIFY(m_window->maskLayer() && m_window->maskLayer()->isVisible());
        QEvent unblocked(QEvent::WindowUnblocked);
        // The layer must also survive an unblocking event meant for an inner widget; only the one
        // for the window itself takes it away.
        QCoreApplication::sendEvent(inside, &unblocked);
        QVERIFY(m_window->maskLayer()->isVisible());
        QCoreApplication::sendEvent(m_window, &unblocked);
        QVERIFY(!m_window->maskLayer()->isVisible());
    }

    void maskLayerCoversAMaximizedWindowWhole()
    {
        m_window->showMaximized();
        // Some platforms ignore showMaximized(). The test gives the state 100 ms to arrive and is
        // otherwise reported as skipped, not failed.
        if (!QTest::qWaitFor([this] { return m_window->isMaximized(); }, 100))
            QSKIP("no window manager here to maximise the window");
        m_window->showMaskLayer(true);
        // A maximised window has no 10-pixel margin to leave free, so the layer fills the whole
        // rectangle.
        QCOMPARE(m_window->maskLayer()->geometry(), m_window->rect());
        m_window->showMaskLayer(false);
        QVERIFY(!m_window->maskLayer()->isVisible());
    }

    void dialogsThatOptOutAndFileDialogsLeaveNoMask()
    {
        // The window decides on its mask when it hears it is blocked; the application-wide
        // filter that decides runs before this one on the window.
        struct BlockWatch : QObject
        {
            int blocks = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                blocks += event->type() == QEvent::WindowBlocked;
                return false;
            }
        } watch;
        m_window->installEventFilter(&watch);
        const auto restore = qScopeGuard([&] { m_window->removeEventFilter(&watch); });

        QDialog optOut(m_window);
        // Set before show(), because the property has to be there by the time the window hears
        // that it is blocked.
        optOut.setProperty("DontEffectMaskLayer", true);
        optOut.setModal(true);
        optOut.show();
        // Proves that the blocking event did arrive; without this, a missing layer could just mean
        // that nothing had happened yet. The posted events are then delivered too, so a layer
        // asked for late would also be seen.
        QTRY_COMPARE(watch.blocks, 1);
        QVERIFY(testsupport::postedEventsDelivered());
        QVERIFY(!m_window->maskLayer() || !m_window->maskLayer()->isVisible());
        optOut.hide();

        QFileDialog files(m_window);
        // Keeps the dialog a Qt widget, which blocks the window through Qt's own events instead of
        // handing over to the system's dialog.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setModal(true);
        files.show();
        // The counter runs on from the first dialog, so the second one brings it to 2.
        QTRY_COMPARE(watch.blocks, 2);
        QVERIFY(testsupport::postedEventsDelivered());
        QVERIFY(!m_window->maskLayer() || !m_window->maskLayer()->isVisible());
        files.hide();
    }

    // Coming back from inactive to active is an ordinary switch and leaves a minimised window
    // alone. A second "active" with no "inactive" in between is the request to bring the window
    // back. The order of the three events is what the test is about.
    void activatedAgainWhileActiveRestoresTheWindow()
    {
        m_window->showMinimized();
        QTRY_VERIFY(m_window->isMinimized());
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QApplicationStateChangeEvent active(Qt::ApplicationActive);
        QCoreApplication::sendEvent(qApp, &inactive);
        QCoreApplication::sendEvent(qApp, &active);
        QVERIFY(m_window->isMinimized());
        QCoreApplication::sendEvent(qApp, &active);
        QTRY_VERIFY(!m_window->isMinimized());
    }

    void titleBarButtonsDriveTheWindow()
    {
        auto *title = m_window->findChild<TitleBar *>("titleWd");
        QVERIFY(title);
        // Both buttons ask the frameless helper for the same toggle. Without a window manager
        // (as under Xvfb) the maximised state does not stick, so only the request is checked.
        QSignalSpy toggles(m_window->framelessHelper(), &QFramelessHelper::maximizedChanged);
        emit title->sBtnMaxClicked();
        QVERIFY(toggles.count() >= 1);
        QCOMPARE(toggles.first().first().toBool(), true);
        QTRY_VERIFY(title->findChild<QWidget *>("btnRestore")->isVisible());
        QVERIFY(!title->findChild<QWidget *>("btnMax")->isVisible());
        // One request may send the signal more than once, so the restore button is checked against
        // this count and not against a fixed number.
        const int afterMax = toggles.count();
        emit title->sBtnRestoreClicked();
        QVERIFY(toggles.count() > afterMax);
        emit title->sBtnFeedbackClicked();
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first().scheme(), QString("mailto"));
        // Closing is the last step, because the window and its title bar are destroyed soon
        // afterwards and the title pointer must not be used again.
        emit title->sBtnCloseClicked();
        QTRY_VERIFY(m_window.isNull());
    }

    // The keyboard starts in the page, not on the title bar's first button. Maximising or
    // restoring leaves it where it was: in the page after a click on the title bar's button, on
    // the button that takes the pressed one's place after Space; never on the close button.
    void maximiseAndRestoreLeaveTheKeyboardWhereItWas()
    {
        m_window->activateWindow();
        // QApplication::focusWidget() is null unless a window of the application is active, so the
        // focus checks have to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QWidget *page = m_window->findChild<QStackedWidget *>("rightWd")->currentWidget();
        QWidget *start = QApplication::focusWidget();
        QVERIFY(start);
        QVERIFY2(page->isAncestorOf(start), qPrintable(start->objectName()));

        auto *title = m_window->findChild<TitleBar *>("titleWd");
        auto *max = title->findChild<QWidget *>("btnMax");
        auto *restore = title->findChild<QWidget *>("btnRestore");
        QFramelessHelper *frame = m_window->framelessHelper();
        QTest::mouseClick(max, Qt::LeftButton);
        QTRY_VERIFY(restore->isVisible());
        // A mouse click on the title bar's button must not take the keyboard out of the page,
        // neither here nor on restoring.
        QCOMPARE(QApplication::focusWidget(), start);
        QTest::mouseClick(restore, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), start);

        // Without a window manager the window's state does not stick: start again from a normal
        // window's title bar.
        m_window->showNormal();
        // Sent by hand so that the title bar shows its maximise button again even where the
        // window's state never really changed.
        emit frame->maximizedChanged(false);
        QVERIFY(max->isVisible());
        // Puts the keyboard on the button, as tabbing to it would. Pressing Space then hides the
        // very widget that has the focus, and its replacement has to receive it.
        max->setFocus(Qt::TabFocusReason);
        QTest::keyClick(max, Qt::Key_Space);
        QTRY_VERIFY(restore->isVisible());
        QCOMPARE(QApplication::focusWidget(), restore);
        // Restored by the window manager (its key, a double click on the title).
        emit frame->maximizedChanged(false);
        QVERIFY(max->isVisible());
        QCOMPARE(QApplication::focusWidget(), max);
    }

    void closingWithoutJobsAsksNothing()
    {
        QVERIFY(m_window->close());
        QVERIFY(QuestionDialog::answeredTexts().isEmpty());
    }

    // A waiting or running job makes close() ask first. "No" leaves window and job untouched;
    // "Yes" ends the jobs and lets the window go.
    void closingWithAJobAsks()
    {
        auto *job = new FfmpegJob;
        job->setArguments({ "-version" });
        job->setWaiting();
        // Follows the job's lifetime without owning it, so the test can see it being deleted after
        // the window closed.
        QPointer<FfmpegJob> watched(job);
        JobManager::instance()->addJob(job);
        QVERIFY(JobManager::instance()->hasActiveJobs());

        // Queued before close(), which asks its question inside the call and needs the answer
        // there.
        QuestionDialog::setNextAnswer(QDialog::Rejected);
        QVERIFY(!m_window->close());
        QCOMPARE(QuestionDialog::answeredTexts(),
            QStringList { "Converting processing will be canceled after quit. Sure to quit?" });
        QVERIFY(m_window->isVisible());
        QVERIFY(JobManager::instance()->hasActiveJobs());

        QuestionDialog::setNextAnswer(QDialog::Accepted);
        QVERIFY(m_window->close());
        // No job may be active by the time close() returns, whereas the job object and the window
        // are deleted a little later and are waited for.
        QVERIFY(!JobManager::instance()->hasActiveJobs());
        QTRY_VERIFY(watched.isNull());
        QTRY_VERIFY(m_window.isNull());
    }

    // A levelling pass runs beside the job queue; closing asks about it all the same, and
    // "Yes" ends it.
    void closingDuringALevellingPassAsks()
    {
        LoudnorMmode loudness;
        QSignalSpy finished(&loudness, &LoudnorMmode::finish);
        loudness.setFilePath(StoragePath::tempDir() + "in.wav", StoragePath::tempDir() + "out.wav");
        loudness.start();
        // Shows that the job queue alone would give no reason to ask, so the question below has to
        // come from the levelling pass.
        QVERIFY(!JobManager::instance()->hasActiveJobs());

        QuestionDialog::setNextAnswer(QDialog::Rejected);
        QVERIFY(!m_window->close());
        QCOMPARE(QuestionDialog::answeredTexts(),
            QStringList { "Converting processing will be canceled after quit. Sure to quit?" });
        QVERIFY(loudness.isWorking());

        QuestionDialog::setNextAnswer(QDialog::Accepted);
        QVERIFY(m_window->close());
        QVERIFY(!loudness.isWorking());
        QTRY_VERIFY(m_window.isNull());
        // A pass that was cancelled must not report itself finished. This is checked after the
        // wait above, which has run the event loop and would have let a late signal through.
        QCOMPARE(finished.count(), 0);
    }

    // Leaves a file two folders deep and then destroys the window: the contents go, nested folders
    // included, but the temporary folder itself must remain. Hidden entries are listed too, so
    // they would count as leftovers.
    void temporaryFolderIsEmptiedAtTheEnd()
    {
        const QString temp = StoragePath::tempDir();
        QVERIFY(QDir().mkpath(temp + "job/part"));
        QFile leftover(temp + "job/part/x.mp4");
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        delete m_window;
        QVERIFY(QDir(temp).exists());
        QVERIFY(
            QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // Separators are written as "-", so one comparison covers both the entries and the lines
    // between them.
    void optionMenuEntries()
    {
        QMenu *menu = openOptionMenu();
        QVERIFY(menu);
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << (action->isSeparator() ? QString("-") : action->text());
        QCOMPARE(texts,
            (QStringList { "Language", "-", "Help Center", "-", "Check for Updates", "-",
                "Feedback", "-", "About Us" }));
        QMenu *languages = menu->actions().first()->menu();
        QVERIFY(languages);
        QStringList labels;
        int separators = 0;
        QStringList marked;
        for (QAction *action : languages->actions()) {
            if (action->isSeparator()) {
                ++separators;
                continue;
            }
            labels << action->text();
            // The language in use is marked by an icon on its entry; the others have none.
            if (!action->icon().isNull())
                marked << action->text();
        }
        QCOMPARE(labels,
            (QStringList { "English", "Italiano", "Deutsch", QString::fromUtf8("Français"),
                QString::fromUtf8("Português"), "Polski", QString::fromUtf8("Español"),
                QString::fromUtf8("日本語"), QString::fromUtf8("한국어"),
                QString::fromUtf8("中文简体"), QString::fromUtf8("中文繁體") }));
        // Eleven languages with a line between neighbours make ten separators, and none follows
        // the last entry.
        QCOMPARE(separators, 10);
        QVERIFY(!languages->actions().last()->isSeparator());
        // Nothing stored reads as English.
        QCOMPARE(marked, QStringList { "English" });
        menu->hide();
        // The closed menu is removed through the event loop, so its disappearance is waited for.
        QTRY_VERIFY(!m_window->findChild<QMenu *>("option_menu"));
    }

    // "code" is the language in use after the choice, "stored" what is read back from disk. They
    // differ for English, which is in use as "en" but reads back as empty. "languageTitle" is the
    // first menu entry as it reads in the new language.
    void languageEntry_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("languageTitle");
        QTest::newRow("German") << "Deutsch"
                                << "de"
                                << "de"
                                << "set_language_German"
                                << "Sprache";
        QTest::newRow("English") << "English"
                                 << "en"
                                 << ""
                                 << "set_language_English"
                                 << "Language";
        QTest::newRow("Simplified Chinese")
            << QString::fromUtf8("中文简体") << "zh-cn"
            << "zh-cn"
            << "set_language_Chinese_CN" << QString::fromUtf8("语言");
    }
    void languageEntry()
    {
        QFETCH(QString, label);
        QFETCH(QString, code);
        QFETCH(QString, stored);
        QFETCH(QString, event);
        QFETCH(QString, languageTitle);
        QMenu *menu = openOptionMenu();
        QAction *entry = nullptr;
        for (QAction *action : menu->actions().first()->menu()->actions()) {
            if (action->text() == label)
                entry = action;
        }
        QVERIFY(entry);
        // Runs the entry's action directly, so the submenu does not have to be opened on screen.
        entry->trigger();
        QCOMPARE(FennetTranslatorManage::instance()->language(), code);
        QCOMPARE(StoragePath::persistedLanguage(), stored);
        QCOMPARE(newEvents(), QStringList { event });

        // The old menu keeps its old texts, so the new language can only be seen in a menu opened
        // after it has gone.
        menu->hide();
        QTRY_VERIFY(!m_window->findChild<QMenu *>("option_menu"));
        QMenu *next = openOptionMenu();
        QCOMPARE(next->actions().first()->text(), languageTitle);
        QStringList marked;
        for (QAction *action : next->actions().first()->menu()->actions()) {
            if (!action->isSeparator() && !action->icon().isNull())
                marked << action->text();
        }
        QCOMPARE(marked, QStringList { label });
        QCOMPARE(buttonTitle("btnEnhancer"),
            QCoreApplication::translate("MainWindow", "Audio Enhancer"));
        // The comparison above would also hold if neither side were translated; the literal German
        // text shows that the translation was really loaded.
        if (code == "de") {
            QCOMPARE(buttonTitle("btnEnhancer"), QString("Audio-Verbesserer"));
            testsupport::saveScreenshot(m_window, "MainWindow-de");
        }
        next->hide();
    }

    // "sv" has no entry in the language menu. No entry may then carry the mark, not even English,
    // which is marked when nothing is stored.
    void storedLanguageWithoutMenuEntryMarksNothing()
    {
        // The stored choice is a file in this folder, so the folder has to exist first.
        QDir().mkpath(StoragePath::defaultOutputDir());
        QCOMPARE(StoragePath::persistedLanguage("sv"), QString("sv"));
        QMenu *menu = openOptionMenu();
        for (QAction *action : menu->actions().first()->menu()->actions())
            QVERIFY(action->icon().isNull());
        menu->hide();
    }

    // Removes the whole output folder, as on an account where the program has never run; changing
    // the language has to create it before the choice can be stored.
    void languageFolderIsCreatedOnAFreshAccount()
    {
        QDir(StoragePath::defaultOutputDir()).removeRecursively();
        m_window->changeLanguage("fr");
        QCOMPARE(StoragePath::persistedLanguage(), QString("fr"));
    }

    void languageAppliesEvenWhenItCannotBeStored()
    {
        const QString folder = StoragePath::defaultOutputDir();
        QDir(folder).removeRecursively();
        // A file where the folder should be: the language file cannot be written.
        QFile blocker(folder.chopped(1));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Has to be announced before the call. Qt Test hides the expected warning and fails the
        // test if it never comes, so this also checks that the user's choice was reported as not
        // stored.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not store \"de\""));
        m_window->changeLanguage("de");
        QCOMPARE(FennetTranslatorManage::instance()->language(), QString("de"));
        // language() is right at once, while the labels may follow through the event loop and are
        // waited for. cleanup() removes the blocking file.
        QTRY_COMPARE(buttonTitle("btnEnhancer"), QString("Audio-Verbesserer"));
    }

    // Goes to German first so that there is something to undo: choosing English has to bring the
    // original label back on a window that is already built.
    void switchingBackToEnglishRelabels()
    {
        m_window->changeLanguage("de");
        QTRY_COMPARE(buttonTitle("btnEnhancer"), QString("Audio-Verbesserer"));
        m_window->changeLanguage("en");
        QTRY_COMPARE(buttonTitle("btnEnhancer"), QString("Audio Enhancer"));
    }

    // The order of the two calls decides the order of the caught links: https first, then mailto.
    void helpCenterAndFeedbackOpenTheirLinks()
    {
        m_window->onOptionOpenHelpCenter();
        m_window->onBtnFeedbackClicked();
        QCOMPARE(m_catcher.urls.size(), 2);
        QCOMPARE(m_catcher.urls.at(0).scheme(), QString("https"));
        QCOMPARE(m_catcher.urls.at(1).scheme(), QString("mailto"));
    }

    // No browser and no mail program: the user reads where to go instead.
    void helpCenterAndFeedbackWithoutProgramsSaySo()
    {
        {
            // Lives only in this inner block, so links are refused just for the two calls below.
            testsupport::RefusingDesktop desktop;
            // Two answers, one for each of the message dialogs that the two calls open.
            MessageDialog::setNextAnswer(QDialog::Accepted);
            MessageDialog::setNextAnswer(QDialog::Accepted);
            m_window->onOptionOpenHelpCenter();
            m_window->onBtnFeedbackClicked();
        }
        // Sets the handlers again once the refusing desktop is gone, so that links opened in later
        // tests land in m_catcher.
        QDesktopServices::setUrlHandler("https", &m_catcher, "open");
        QDesktopServices::setUrlHandler("mailto", &m_catcher, "open");
        const QUrl help(UrlConfig::instance()->getHelpUrl(), QUrl::TolerantMode);
        const QUrl mail(UrlConfig::instance()->getEmailClientUrl(), QUrl::TolerantMode);
        QCOMPARE(MessageDialog::answeredTexts(),
            QStringList(
                { DesktopOpen::noBrowserText(help), DesktopOpen::noMailProgramText(mail) }));
        // The path of a mailto link is the address itself, which the user has to be able to read
        // in the message.
        QVERIFY(MessageDialog::answeredTexts().at(1).contains(mail.path()));
        // init() clears the answers of QuestionDialog but not those of MessageDialog, so this test
        // clears its own.
        MessageDialog::clearAnswers();
    }

    void checkForUpdatesAsksTheUpdateClient()
    {
        RecordingUpgradeClient client;
        // The client is a local object, so the pointer is set back to null below, before the
        // object goes out of scope.
        IUpgradeClient::setInstance(&client);
        QMenu *menu = openOptionMenu();
        for (QAction *action : menu->actions()) {
            if (action->text() == "Check for Updates")
                action->trigger();
        }
        QCOMPARE(client.calls, QStringList { "showUpgradeCheck" });
        IUpgradeClient::setInstance(nullptr);
        menu->hide();
    }

    void deferredSetUpAndCheckForUpdatesReachTheUpdateClient()
    {
        // Only the window built below may run its deferred set-up against the client.
        delete m_window;
        testsupport::LocalHttpServer updates;
        QVERIFY(updates.listen());
        updates.setDefaultReply(testsupport::LocalHttpServer::answer(
            200, "{\"version\":\"9.0.0\",\"remark\":\"new\"}"));
        // The configuration names the local update server as the place of the version file. It has
        // to be in place before the new window is built, since that window's set-up reads it.
        m_configService.setDefaultReply(testsupport::LocalHttpServer::answer(200,
            testsupport::remoteConfigAnswer("{\"productUrl\":\"\",\"upgradeJsonWin\":\""
                + updates.baseUrl().toUtf8() + "/lumtrel-win.json\"}")));
        StartUp::registerUpgradeClient();
        StdUpgradeManager *client = StdUpgradeManager::instance();
        QCOMPARE(IUpgradeClient::instance(), static_cast<IUpgradeClient *>(client));
        UpgradeBaseDialog::clearAnswers();

        // The window's deferred set-up fills the client and runs the silent check, which finds
        // the newer version.
        UpgradeBaseDialog::setNextAnswer("UpgradeDlg", UpgradeBaseDialog::CloseButton);
        m_window = new MainWindow;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->show();
        QTRY_COMPARE(UpgradeBaseDialog::answeredDialogs(), QStringList { "UpgradeDlg" });
        QCOMPARE(client->productId(), QString("quorvane"));
        QCOMPARE(client->appVersion(), QString("3.0.0"));
        // The address comes from the configuration answer above, which shows that the
        // configuration was read before the client was filled.
        QCOMPARE(client->upgradeJsonUrl(), updates.baseUrl() + "/lumtrel-win.json");
        QCOMPARE(client->downloadDir(), StoragePath::cacheDir());
        QCOMPARE(client->forceDownloadDir(), StoragePath::cacheDir());
        QCOMPARE(client->parentWidget(), static_cast<QWidget *>(m_window.data()));

        // "Check for Updates" runs a check with its dialogs.
        UpgradeBaseDialog::setNextAnswer("UpgradeChecking", UpgradeBaseDialog::Dismiss);
        UpgradeBaseDialog::setNextAnswer("UpgradeDlg", UpgradeBaseDialog::CloseButton);
        QMenu *menu = openOptionMenu();
        for (QAction *action : menu->actions()) {
            if (action->text() == "Check for Updates")
                action->trigger();
        }
        menu->hide();
        // The list still holds the dialog of the silent check, so the asked-for check adds the
        // second and third names.
        QTRY_COMPARE(UpgradeBaseDialog::answeredDialogs(),
            (QStringList { "UpgradeDlg", "UpgradeChecking", "UpgradeDlg" }));
        // One request for the silent check and one for the check from the menu; a repeated or
        // skipped download of the version file would change this number.
        QCOMPARE(updates.requestCount(), 2);

        // Takes back what would outlive this test: the registered client, the recorded answers and
        // the configuration that points to the local update server, which stops existing when the
        // function returns.
        IUpgradeClient::setInstance(nullptr);
        UpgradeBaseDialog::clearAnswers();
        m_configService.setDefaultReply(testsupport::LocalHttpServer::answer(
            200, testsupport::remoteConfigAnswer("{\"productUrl\":\"\"}")));
    }
};

// Provides main() with a QApplication and runs the private slots in the order they are declared.
// The .moc include after it is needed because classes with Q_OBJECT are defined in this source
// file and not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
