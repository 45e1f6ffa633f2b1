// Pictures of the seven tool pages as the main window shows them: each page empty, its Finished
// tab, and with rows in every state, in English and in German. Two runs of the same program draw
// the same pixels, so the pictures of one build can be compared byte for byte with those of
// another. LUMTREL_PAGE_SHOTS names the folder they are written to (by default the usual
// screenshot folder); the media the rows show and the output folder the pages name are kept in
// fixed folders under the temporary folder, so that they are the same from run to run.
#include "app/MainWindow.h"
#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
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
#include <QPushButton>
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

} // namespace

class tst_PageScreenshots : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    QTemporaryDir m_tools;
    MainWindow *m_window = nullptr;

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
        QVERIFY(QDir().mkpath(shotsDir()));
        QVERIFY(shot.save(shotsDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    void tab(QWidget *page, const char *button)
    {
        page->findChild<QPushButton *>(QLatin1String(button))->click();
        settle();
    }

    void shootEmpty(const QString &language)
    {
        for (const RowsPage &shot : pages()) {
            bringForward(shot);
            shoot(QStringLiteral("%1-empty-%2").arg(shot.page, language));
            tab(page(shot), "btnFinished");
            shoot(QStringLiteral("%1-finished-%2").arg(shot.page, language));
            tab(page(shot), "btnProcessing");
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
        QVERIFY(m_configService.listen());
        m_configService.setDefaultReply(testsupport::LocalHttpServer::answer(
            200, testsupport::remoteConfigAnswer("{\"productUrl\":\"\"}")));
        testsupport::useRemoteConfigService(m_configService.baseUrl());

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
        JobManager::instance()->stopAll();
        delete m_window;
        FennetTranslatorManage::instance()->setLanguage(QString());
        QFile::remove(StoragePath::defaultOutputDir() + ".lan");
    }

    // The empty panel's add button is drawn from the panel's own sheet on every page: a page form
    // that sets a sheet on the panel replaces it and leaves the button as plain text.
    void addButtonLooksTheSameOnEveryPage()
    {
        const auto buttonOf = [this](const RowsPage &shot) {
            auto *panel
                = page(shot)->findChild<AddFileWd *>(QStringLiteral("page_processing_add_file"));
            return panel ? panel->findChild<QPushButton *>(QStringLiteral("btnAddFile")) : nullptr;
        };
        const auto middleColour = [](QPushButton *button) {
            const QImage image = button->grab().toImage();
            return image.pixelColor(image.width() / 2, 3);
        };
        const RowsPage first = pages().first();
        bringForward(first);
        QPushButton *reference = buttonOf(first);
        QVERIFY(reference);
        const QColor brand = middleColour(reference);
        QCOMPARE(brand, QColor(0x74, 0x19, 0xE3));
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
        }
        m_window->changeLanguage("en");
    }

    void pagesWithRows()
    {
        // Parsed with the real tools; the conversions then start stand-ins that never end.
        for (const RowsPage &shot : pages()) {
            pagerows::addRows(page(shot), shot);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(testsupport::FakeTools::write(m_tools.path(), "ffmpeg", "exec sleep 600"));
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
                shoot(QStringLiteral("%1-rows-%2").arg(shot.page, language));
            }
        }

        // The merger's one job for the whole list, running.
        const RowsPage merger = pages().at(3);
        bringForward(merger);
        page(merger)->findChild<QPushButton *>("btnConvertAll")->click();
        QTRY_VERIFY_WITH_TIMEOUT(pagerows::rowsOf(page(merger), merger.list)
                                     .first()
                                     ->findChild<QWidget *>("progressText")
                                     ->isVisible(),
            10000);
        shoot(QStringLiteral("videoMergerPage-merging-%1").arg(languages().last()));
        m_window->changeLanguage("en");
        shoot("videoMergerPage-merging-en");
        platform::ToolLocator::setSearchDirectory(QString());
    }
};

QTEST_MAIN(tst_PageScreenshots)
#include "tst_PageScreenshots.moc"
