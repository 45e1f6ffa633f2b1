// Pictures of the seven tool pages as the main window shows them: each page empty, its Finished
// tab, and with rows in every state, in English and in German. Two runs of the same program draw
// the same pixels, so the pictures of one build can be compared byte for byte with those of
// another. Each picture is also checked for what a broken page would lose: the empty panel's
// add button, the tab switch, the language, and rows that are painted. LUMTREL_PAGE_SHOTS names the
// folder they are written to (by default the usual screenshot folder); the media the rows show and
// the output folder the pages name are kept in fixed folders under the temporary folder, so that
// they are the same from run to run.
#include "app/MainWindow.h"
#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "jobs/ActiveWork.h"
#include "jobs/JobManager.h"
#include "media/intake/AddFileWd.h"
#include "platform/ToolLocator.h"
#include "tests/app/PageRows.h"
#include "tests/support/FakeTools.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QtTest>

using pagerows::RowsPage;

namespace {

QString mediaDir()
{
    return QDir::tempPath() + QStringLiteral("/lumtrel-page-shots-media");
}

QList<RowsPage> pages()
{
    return pagerows::rowsPages(mediaDir());
}

const QColor kBrand(0x74, 0x19, 0xE3);

// The colours in area of the picture, counted up to limit.
int coloursIn(const QImage &picture, const QRect &area, int limit)
{
    QSet<QRgb> seen;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            seen.insert(picture.pixel(x, y));
            if (seen.size() >= limit)
                return limit;
        }
    }
    return seen.size();
}

} // namespace

class tst_PageScreenshots : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    QTemporaryDir m_tools;
    MainWindow *m_window = nullptr;
    // Every picture taken, by its file name.
    QHash<QString, QImage> m_shots;

    static QString shotsDir()
    {
        if (qEnvironmentVariableIsSet("LUMTREL_PAGE_SHOTS"))
            return qEnvironmentVariable("LUMTREL_PAGE_SHOTS");
        const QString base = qEnvironmentVariableIsSet("LUMTREL_TEST_BINARY_DIR")
            ? qEnvironmentVariable("LUMTREL_TEST_BINARY_DIR")
            : QDir::tempPath();
        return base + QStringLiteral("/lumtrel-screenshots/pages");
    }

    // English and German, or the languages LUMTREL_PAGE_SHOT_LANGUAGES names ("en,de,ja").
    static QStringList languages()
    {
        const QString named = qEnvironmentVariable("LUMTREL_PAGE_SHOT_LANGUAGES");
        return named.isEmpty() ? QStringList { "en", "de" } : named.split(QLatin1Char(','));
    }

    QWidget *page(const RowsPage &shot) const
    {
        return m_window->findChild<QWidget *>(QLatin1String(shot.page));
    }

    void bringForward(const RowsPage &shot)
    {
        QVERIFY(QMetaObject::invokeMethod(m_window, shot.show));
        settle();
        QCOMPARE(m_window->findChild<QStackedWidget *>("rightWd")->currentWidget(), page(shot));
    }

    // Lets layouts and paints run, with the pointer out of the window so nothing shows hovered.
    void settle()
    {
        QCursor::setPos(QPoint(1279, 799));
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }

    void shoot(const QString &name)
    {
        settle();
        const QPixmap shot = m_window->grab();
        QCOMPARE(shot.devicePixelRatio(), 1.0);
        QVERIFY(QDir().mkpath(shotsDir()));
        QVERIFY(shot.save(shotsDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
        m_shots.insert(name, shot.toImage());
    }

    static QString shotName(const RowsPage &shot, const char *state, const QString &language)
    {
        return QStringLiteral("%1-%2-%3")
            .arg(QLatin1String(shot.page), QLatin1String(state), language);
    }

    // Where a point of one of the window's widgets lies in a picture of the window.
    QColor colourAt(const QString &picture, const QWidget *widget, const QPoint &point) const
    {
        return m_shots.value(picture).pixelColor(widget->mapTo(m_window, point));
    }

    QRect areaOf(const QWidget *widget) const
    {
        return QRect(widget->mapTo(m_window, QPoint(0, 0)), widget->size());
    }

    QPushButton *addButtonOf(const RowsPage &shot) const
    {
        auto *panel
            = page(shot)->findChild<AddFileWd *>(QStringLiteral("page_processing_add_file"));
        return panel ? panel->findChild<QPushButton *>(QStringLiteral("btnAddFile")) : nullptr;
    }

    // The list is what the picture shows, not the empty panel, and every row in view is drawn
    // with its picture and texts rather than left blank.
    void checkRowsPainted(const RowsPage &shot, const QString &picture)
    {
        QPushButton *add = addButtonOf(shot);
        QVERIFY2(add && !add->isVisible(), shot.page);
        auto *list = page(shot)->findChild<QListWidget *>(QLatin1String(shot.list));
        QVERIFY2(list && list->isVisible(), shot.page);
        const QRect view = areaOf(list->viewport());
        int painted = 0;
        for (QWidget *row : pagerows::rowsOf(page(shot), shot.list)) {
            const QRect area = areaOf(row) & view;
            if (area.height() < row->height())
                continue;
            QVERIFY2(coloursIn(m_shots.value(picture), area, 64) == 64,
                qPrintable(picture + QLatin1Char(' ') + row->objectName()));
            ++painted;
        }
        QVERIFY2(painted > 0, shot.page);
    }

    void tab(QWidget *page, const char *button)
    {
        page->findChild<QPushButton *>(QLatin1String(button))->click();
        settle();
    }

    // The empty panel is what the picture shows, with its add button in the brand colour; the
    // Finished tab's picture is another one, without that panel.
    void shootEmpty(const QString &language)
    {
        for (const RowsPage &shot : pages()) {
            bringForward(shot);
            const QString empty = shotName(shot, "empty", language);
            shoot(empty);
            QPushButton *add = addButtonOf(shot);
            QVERIFY2(add && add->isVisible(), shot.page);
            QVERIFY2(colourAt(empty, add, QPoint(add->width() / 2, 3)) == kBrand, shot.page);

            tab(page(shot), "btnFinished");
            const QString finished = shotName(shot, "finished", language);
            shoot(finished);
            QVERIFY2(!add->isVisible(), shot.page);
            QVERIFY2(m_shots.value(finished) != m_shots.value(empty), shot.page);
            tab(page(shot), "btnProcessing");
        }
    }

    // A page whose texts did not follow the language change would draw the same picture.
    void differsByLanguage(const char *state)
    {
        const QStringList all = languages();
        for (const RowsPage &shot : pages()) {
            for (int i = 1; i < all.size(); ++i) {
                const QString name = shotName(shot, state, all.at(i));
                QVERIFY2(m_shots.value(name) != m_shots.value(shotName(shot, state, all.first())),
                    qPrintable(name));
            }
        }
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        QApplication::setApplicationVersion("3.0.0");
        GAnalytics::instance()->setEnabled(false);
        Config::instance()->setHardwareAcceleration(false);
        Config::instance()->setUltrafastConversion(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
        FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
        QVERIFY(pagerows::makeRowsMedia(mediaDir()));
        const QString out = QDir::tempPath() + QStringLiteral("/lumtrel-page-shots-out");
        QVERIFY(QDir().mkpath(out));
        StoragePath::setOutputDir(out);
        // No Products page: the navigation column stays as built.
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));

        m_window = new MainWindow;
        m_window->show();
        m_window->setGeometry(0, 0, 1200, 760);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The deferred set-up asks for the remote configuration first.
        QTRY_VERIFY_WITH_TIMEOUT(m_configService.requestCount() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<QWidget *>("btnProduct")->isHidden(), 10000);
    }

    void cleanupTestCase()
    {
        ActiveWork::stopAll();
        delete m_window;
        FennetTranslatorManage::instance()->setLanguage(QString());
        QFile::remove(StoragePath::defaultOutputDir() + ".lan");
    }

    // The empty panel's add button is drawn from the panel's own sheet on every page: a page form
    // that sets a sheet on the panel replaces it and leaves the button as plain text.
    void addButtonLooksTheSameOnEveryPage()
    {
        const auto buttonOf = [this](const RowsPage &shot) { return addButtonOf(shot); };
        const auto middleColour = [](QPushButton *button) {
            const QImage image = button->grab().toImage();
            return image.pixelColor(image.width() / 2, 3);
        };
        const RowsPage first = pages().first();
        bringForward(first);
        QPushButton *reference = buttonOf(first);
        QVERIFY(reference);
        const QColor brand = middleColour(reference);
        QCOMPARE(brand, kBrand);
        for (const RowsPage &shot : pages()) {
            bringForward(shot);
            QPushButton *button = buttonOf(shot);
            QVERIFY2(button, shot.page);
            QVERIFY2(button->isVisible(), shot.page);
            QCOMPARE(button->height(), reference->height());
            QVERIFY2(middleColour(button) == brand, shot.page);
        }
    }

    void emptyPages()
    {
        const QStringList all = languages();
        for (int i = 0; i < all.size(); ++i) {
            // The window starts in English.
            if (i > 0 || all.at(i) != QLatin1String("en"))
                m_window->changeLanguage(all.at(i));
            shootEmpty(all.at(i));
            if (QTest::currentTestFailed())
                return;
        }
        m_window->changeLanguage("en");
        differsByLanguage("empty");
        differsByLanguage("finished");
    }

    void pagesWithRows()
    {
        // Parsed with the real tools; the conversions then start stand-ins that never end.
        for (const RowsPage &shot : pages()) {
            pagerows::addRows(page(shot), shot);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(testsupport::FakeTools::writeBusyFfmpeg(m_tools.path()));
        QVERIFY(testsupport::FakeTools::write(
            m_tools.path(), platform::ToolLocator::Convert, "exec sleep 600"));
        platform::ToolLocator::setSearchDirectory(m_tools.path());
        for (const RowsPage &shot : pages()) {
            // The merger's rows follow its one job for the whole list; the enhancer's stay idle.
            if (QByteArray(shot.page) != "videoMergerPage"
                && QByteArray(shot.page) != "audioEnhancerPage")
                pagerows::putRowsInTheirStates(page(shot), shot.list);
        }
        for (const QString &language : languages()) {
            m_window->changeLanguage(language);
            for (const RowsPage &shot : pages()) {
                bringForward(shot);
                const QString name = shotName(shot, "rows", language);
                shoot(name);
                checkRowsPainted(shot, name);
            }
        }
        differsByLanguage("rows");

        // The merger's one job for the whole list, running.
        const RowsPage merger = pages().at(3);
        bringForward(merger);
        page(merger)->findChild<QPushButton *>("btnConvertAll")->click();
        QTRY_VERIFY_WITH_TIMEOUT(pagerows::rowsOf(page(merger), merger.list)
                                     .first()
                                     ->findChild<QWidget *>("progressText")
                                     ->isVisible(),
            10000);
        const QString mergingLast = shotName(merger, "merging", languages().last());
        shoot(mergingLast);
        QVERIFY(m_shots.value(mergingLast)
            != m_shots.value(shotName(merger, "rows", languages().last())));
        m_window->changeLanguage("en");
        shoot("videoMergerPage-merging-en");
        QVERIFY(m_shots.value("videoMergerPage-merging-en")
            != m_shots.value(shotName(merger, "rows", "en")));
        platform::ToolLocator::setSearchDirectory(QString());
    }
};

QTEST_MAIN(tst_PageScreenshots)
#include "tst_PageScreenshots.moc"
