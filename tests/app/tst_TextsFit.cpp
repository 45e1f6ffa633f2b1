// Every text the main window shows on its tool pages fits the widget that shows it, in every
// language of the program, or is shortened with an ellipsis and carries the whole text in its
// tool tip: on the empty pages and their Finished tabs, then with rows in every state and
// finished files of sound and picture. Labels and buttons are measured with their own font
// against the room their style leaves for text, clipped by the widgets around them.
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "core/Config.h"
#include "core/Database.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "jobs/ActiveWork.h"
#include "jobs/JobManager.h"
#include "platform/ToolLocator.h"
#include "tests/app/PageRows.h"
#include "tests/support/FakeTools.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextsFit.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both fields are plain Latin-1 strings: name is an object name looked up with findChild, and show
// is passed as it is to QMetaObject::invokeMethod, which finds the slot by name at run time. The
// compiler therefore catches no misspelling in either.
struct Page
{
    const char *name;
    // The main window's slot that brings the page forward.
    const char *show;
};

// A page added here is covered by the measuring and by the screenshots. A wrong slot or object
// name shows up as the "did not come forward" entry from clippedOnEveryPage.
const QList<Page> kPages {
    { "audioEnhancerPage", "onBtnEnhancerClicked" },
    { "videoConvertPage", "onBtnConverterClicked" },
    { "avCompressorPage", "onBtnCompressorClicked" },
    { "videoTrimmerPage", "onBtnTrimmerClicked" },
    { "videoMergerPage", "onBtnMergerClicked" },
    { "videoToGifPage", "onBtnVideoToGifClicked" },
    { "imageConverterPage", "onBtnImageConverterClicked" },
};

} // namespace

class tst_TextsFit : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    QTemporaryDir m_dir;
    MainWindow *m_window = nullptr;

    QWidget *page(const Page &page) const
    {
        return m_window->findChild<QWidget *>(QLatin1String(page.name));
    }

    // One pass is not enough, because a layout or repaint handled in it can post further events.
    // Three passes with a 10 ms wait each let these follow-ups run before anything is measured.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }

    // Measures the whole window, not just the page in front, so a text outside the pages comes
    // back on every call. The contains check keeps one entry for it.
    void collectClipped(QStringList &clipped)
    {
        for (const QString &text :
            testsupport::clippedTexts(m_window, testsupport::Wrapped::Measured)) {
            if (!clipped.contains(text))
                clipped << text;
        }
    }

    // The texts that do not fit on every page's Processing and Finished tabs, each once.
    QStringList clippedOnEveryPage()
    {
        QStringList clipped;
        for (const Page &shown : kPages) {
            QMetaObject::invokeMethod(m_window, shown.show);
            settle();
            // Without this check a slot that did nothing would leave another page in front, and
            // that page would be measured again and could pass. The message goes back as the only
            // entry, so reportClipped fails on it. A page that is not found gives null here and
            // ends the same way, before it is dereferenced below.
            if (m_window->findChild<QStackedWidget *>("rightWd")->currentWidget() != page(shown))
                return { QStringLiteral("%1 did not come forward").arg(shown.name) };
            for (const char *tab : { "btnProcessing", "btnFinished" }) {
                page(shown)->findChild<QPushButton *>(QLatin1String(tab))->click();
                settle();
                collectClipped(clipped);
                // Every row of a list is measured in view.
                for (QListWidget *list : page(shown)->findChildren<QListWidget *>()) {
                    // Lists that are not on screen, such as those of a tab that is not in front,
                    // are passed over, since scrolling them would bring nothing into view.
                    if (!list->isVisible())
                        continue;
                    for (int i = 0; i < list->count(); ++i) {
                        list->scrollToItem(list->item(i));
                        settle();
                        collectClipped(clipped);
                    }
                }
            }
            // Leaves each page on its Processing tab, which is therefore the tab that saveShots
            // grabs afterwards.
            page(shown)->findChild<QPushButton *>("btnProcessing")->click();
        }
        return clipped;
    }

    // Each text on a line of its own: a test message is cut after a few lines.
    static void reportClipped(const QStringList &clipped)
    {
        for (const QString &line : clipped)
            qWarning().noquote() << line;
        // On failure QVERIFY2 returns from this helper only, not from the test that called it, so
        // the tests call it as their last step.
        QVERIFY2(clipped.isEmpty(),
            qPrintable(QStringLiteral("%1 texts do not fit").arg(clipped.size())));
    }

    // Writes one picture per page into the folder named by the variable, for example
    // "videoTrimmerPage-rows-en.png", and does nothing when the variable is not set. The folder
    // must already exist, because saving does not create it.
    void saveShots(const QString &state, const QString &language)
    {
        if (!qEnvironmentVariableIsSet("LUMTREL_TEXTS_FIT_SHOTS"))
            return;
        for (const Page &shown : kPages) {
            QMetaObject::invokeMethod(m_window, shown.show);
            settle();
            m_window->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                      .arg(qEnvironmentVariable("LUMTREL_TEXTS_FIT_SHOTS"),
                                          QLatin1String(shown.name), state, language));
        }
    }

    // A finished file of each kind the page makes, under a name longer than its row shows.
    void addFinishedFiles()
    {
        using Type = Database::ConvertType;
        const QString video = m_dir.filePath("media/idle.mkv");
        const QString sound = m_dir.filePath("media/song.mp3");
        const QString picture = m_dir.filePath("media/idle.png");
        // One row per history entry. The same few sources serve many rows; fact is stored as the
        // entry's resolution, and holds either a picture size or a bit rate.
        const struct
        {
            Type type;
            QString source;
            QString suffix;
            QString fact;
        } files[] = {
            { Database::Convert, video, "mkv", "1920*1080" },
            { Database::Convert, sound, "mp3", "128kbps" },
            { Database::Compressor, video, "mkv", "1280*720" },
            { Database::Compressor, sound, "mp3", "64kbps" },
            { Database::Trim, video, "mkv", "1920*1080" },
            { Database::Trim, sound, "mp3", "320kbps" },
            { Database::Merge, video, "mkv", "3840*2160" },
            { Database::ToGif, picture, "gif", "480*270" },
            { Database::ImageConverter, picture, "png", "4000*3000" },
            { Database::Enhancer, sound, "mp3", "1411kbps" },
            { Database::Enhancer, video, "mkv", "128kbps" },
        };
        int n = 0;
        for (const auto &file : files) {
            // The first arg fills %1 with the counter and the second fills %2 with the suffix, so
            // the first file ends in "family 1.mkv". The counter keeps the names apart, which
            // matters because QFile::copy refuses to overwrite an existing file.
            const QString dest = m_dir.filePath(
                QStringLiteral("out/Summer evening by the lake with the whole family %1.%2")
                    .arg(++n)
                    .arg(file.suffix));
            QVERIFY(QFile::copy(file.source, dest));
            Database::ConvertHistoryItem item;
            item.date = QStringLiteral("2026-01-01");
            item.src_path = file.source;
            item.dest_path = dest;
            item.convert_type = file.type;
            item.resolution = file.fact;
            item.duration = 3725;
            Database::instance()->addConvertHistory(item);
        }
    }

private slots:
    // The order counts: style sheet, fonts, output folder and the local configuration service are
    // all in place before the window is built, so it never starts with other settings.
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        QApplication::setApplicationVersion("3.0.0");
        GAnalytics::instance()->setEnabled(false);
        Config::instance()->setHardwareAcceleration(false);
        Config::instance()->setUltrafastConversion(false);
        QVERIFY(m_dir.isValid());
        QVERIFY(pagerows::makeRowsMedia(m_dir.filePath("media")));
        QVERIFY(QDir().mkpath(m_dir.filePath("out")));
        StoragePath::setOutputDir(m_dir.filePath("out"));
        QVERIFY(testsupport::applyGlobalStyleSheet());
        QVERIFY(StartUp::registerFonts() > 0);
        QApplication::setFont(StartUp::applicationFont());
        FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));

        m_window = new MainWindow;
        m_window->show();
        // One fixed size for the whole run, so that every language is measured against the same
        // room.
        m_window->setGeometry(0, 0, 1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Waits up to ten seconds until at least one request has reached the local service.
        QTRY_VERIFY_WITH_TIMEOUT(m_configService.requestCount() > 0, 10000);
    }

    void cleanupTestCase()
    {
        // Jobs are stopped before the window goes, since the rows test starts tools that do not
        // end by themselves.
        ActiveWork::stopAll();
        platform::ToolLocator::setSearchDirectory(QString());
        delete m_window;
        FennetTranslatorManage::instance()->setLanguage(QString());
        QFile::remove(StoragePath::defaultOutputDir() + ".lan");
    }

    void everyTextFitsOrIsShortenedWithItsTip_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList codes = testsupport::programLanguages();
        // Pins the number of languages, so a language that drops out of the list fails here
        // instead of silently going unmeasured. Adding one means raising this number.
        QCOMPARE(codes.size(), 13);
        for (const QString &code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyTextFitsOrIsShortenedWithItsTip()
    {
        QFETCH(QString, language);
        m_window->changeLanguage(language);
        const QStringList clipped = clippedOnEveryPage();
        // Pictures are saved before the result is reported, so a language that fails has its
        // pictures too.
        saveShots("empty", language);
        reportClipped(clipped);
    }

    // Qt Test runs the slots in the order of declaration. This one has to stay between the two
    // language tests: the first needs empty pages, and the second measures the rows and files left
    // here in the shared window.
    void rowsInEveryStateAndFinishedFiles()
    {
        // The test before this one left the window in the last language of its table.
        m_window->changeLanguage("en");
        // Parsed with the real tools; the conversions then start stand-ins that never end.
        const QList<pagerows::RowsPage> pages = pagerows::rowsPages(m_dir.filePath("media"));
        for (const pagerows::RowsPage &rows : pages) {
            QVERIFY(QMetaObject::invokeMethod(m_window, rows.show));
            QWidget *shown = m_window->findChild<QWidget *>(QLatin1String(rows.page));
            pagerows::addRows(shown, rows);
            // A failed check inside addRows returns only from addRows, so the failure has to be
            // asked for here to stop the test.
            if (QTest::currentTestFailed())
                return;
        }
        const QString tools = m_dir.filePath("tools");
        QVERIFY(QDir().mkpath(tools));
        QVERIFY(testsupport::FakeTools::writeBusyFfmpeg(tools));
        // With exec the shell is replaced by sleep, so stopping the started process stops the
        // sleep itself and leaves no child behind. Ten minutes keep the job running while the
        // languages are measured.
        QVERIFY(
            testsupport::FakeTools::write(tools, platform::ToolLocator::Convert, "exec sleep 600"));
        platform::ToolLocator::setSearchDirectory(tools);
        for (const pagerows::RowsPage &rows : pages) {
            // The merger's rows follow its one job for the whole list; the enhancer's stay idle.
            if (QByteArray(rows.page) != "videoMergerPage"
                && QByteArray(rows.page) != "audioEnhancerPage") {
                pagerows::putRowsInTheirStates(
                    m_window->findChild<QWidget *>(QLatin1String(rows.page)), rows.list);
            }
        }
        addFinishedFiles();
    }

    void everyTextFitsWithRows_data() { everyTextFitsOrIsShortenedWithItsTip_data(); }
    void everyTextFitsWithRows()
    {
        QFETCH(QString, language);
        m_window->changeLanguage(language);
        const QStringList clipped = clippedOnEveryPage();
        saveShots("rows", language);
        reportClipped(clipped);
    }
};

QTEST_MAIN(tst_TextsFit)
#include "tst_TextsFit.moc"
