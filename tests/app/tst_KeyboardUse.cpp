// The main window used from the keyboard: on the home page and on every tool page, Tab reaches
// the controls in reading order and each shows that it has the focus.
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "core/Database.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "jobs/ActiveWork.h"
#include "jobs/JobManager.h"
#include "tests/app/PageRows.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QListWidget>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

class tst_KeyboardUse : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    QTemporaryDir m_dir;
    MainWindow *m_window = nullptr;

    testsupport::FocusWalk walkThePage(const QString &page, const QString &show)
    {
        testsupport::FocusWalk walk;
        walkThePageInto(page, show, &walk);
        return walk;
    }

    void walkThePageInto(const QString &page, const QString &show, testsupport::FocusWalk *into)
    {
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(show)));
        QTRY_COMPARE(
            m_window->findChild<QStackedWidget *>("rightWd")->currentWidget()->objectName(), page);
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        const testsupport::FocusWalk walk = testsupport::walkFocus(m_window, 80);
        *into = walk;
        QVERIFY2(walk.reached.size() > 1, qPrintable(walk.reached.join('\n')));
        testsupport::verifyFocusShown(walk);
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        GAnalytics::instance()->setEnabled(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
        QVERIFY(StartUp::registerFonts() > 0);
        QApplication::setFont(StartUp::applicationFont());
        QVERIFY(m_dir.isValid());
        QVERIFY(pagerows::makeRowsMedia(m_dir.filePath("media")));
        QVERIFY(QDir().mkpath(m_dir.filePath("out")));
        StoragePath::setOutputDir(m_dir.filePath("out"));
        FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));
        m_window = new MainWindow;
        m_window->show();
        m_window->setGeometry(0, 0, 1200, 760);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(m_configService.requestCount() > 0, 10000);
        QCursor::setPos(QPoint(1279, 799));
    }

    void cleanupTestCase()
    {
        ActiveWork::stopAll();
        delete m_window;
    }

    void everyPageShowsItsFocus_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("show");
        QTest::newRow("home") << "homePage"
                              << "onBtnHomeClicked";
        QTest::newRow("enhancer") << "audioEnhancerPage"
                                  << "onBtnEnhancerClicked";
        QTest::newRow("converter") << "videoConvertPage"
                                   << "onBtnConverterClicked";
        QTest::newRow("compressor") << "avCompressorPage"
                                    << "onBtnCompressorClicked";
        QTest::newRow("trimmer") << "videoTrimmerPage"
                                 << "onBtnTrimmerClicked";
        QTest::newRow("merger") << "videoMergerPage"
                                << "onBtnMergerClicked";
        QTest::newRow("gif") << "videoToGifPage"
                             << "onBtnVideoToGifClicked";
        QTest::newRow("image") << "imageConverterPage"
                               << "onBtnImageConverterClicked";
    }

    void everyPageShowsItsFocus()
    {
        QFETCH(QString, page);
        QFETCH(QString, show);
        walkThePage(page, show);
    }

    // With rows, the rows' own buttons and the page's export button take the focus too.
    void everyPageWithRowsShowsItsFocus_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("show");
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media")))
            QTest::newRow(rows.page) << rows.page << rows.show;
    }

    void everyPageWithRowsShowsItsFocus()
    {
        QFETCH(QString, page);
        QFETCH(QString, show);
        for (const pagerows::RowsPage &rows : pagerows::rowsPages(m_dir.filePath("media"))) {
            if (page != QLatin1String(rows.page))
                continue;
            // Two rows are enough to reach every kind of control a row holds.
            pagerows::RowsPage few = rows;
            few.files = rows.files.mid(0, 2);
            QVERIFY(QMetaObject::invokeMethod(m_window, rows.show));
            QWidget *shown = m_window->findChild<QWidget *>(page);
            if (pagerows::rowsOf(shown, rows.list).isEmpty())
                pagerows::addRows(shown, few);
        }
        if (QTest::currentTestFailed())
            return;
        walkThePage(page, show);
    }

    // The Finished tab with finished files in it: the search field, the list and each row's
    // buttons take the focus and show it.
    void theFinishedTabShowsItsFocus_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("show");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("converter") << "videoConvertPage"
                                   << "onBtnConverterClicked" << int(Database::Convert) << "mkv";
        QTest::newRow("trimmer") << "videoTrimmerPage"
                                 << "onBtnTrimmerClicked" << int(Database::Trim) << "mkv";
        QTest::newRow("gif") << "videoToGifPage"
                             << "onBtnVideoToGifClicked" << int(Database::ToGif) << "gif";
        QTest::newRow("image") << "imageConverterPage"
                               << "onBtnImageConverterClicked" << int(Database::ImageConverter)
                               << "png";
        QTest::newRow("enhancer") << "audioEnhancerPage"
                                  << "onBtnEnhancerClicked" << int(Database::Enhancer) << "mp3";
    }

    void theFinishedTabShowsItsFocus()
    {
        QFETCH(QString, page);
        QFETCH(QString, show);
        QFETCH(int, type);
        QFETCH(QString, suffix);
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(show)));
        QWidget *shown = m_window->findChild<QWidget *>(page);
        QVERIFY(shown);
        for (int i = 0; i < 2; ++i) {
            Database::ConvertHistoryItem item;
            item.date = QStringLiteral("2026-01-01");
            item.src_path = m_dir.filePath("media/idle.mkv");
            item.dest_path
                = m_dir.filePath(QStringLiteral("out/%1 %2.%3").arg(page).arg(i).arg(suffix));
            QFile file(item.dest_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(64, 'x'));
            item.convert_type = Database::ConvertType(type);
            item.resolution = suffix == QLatin1String("mp3") ? "128kbps" : "1280*720";
            item.duration = 61;
            Database::instance()->addConvertHistory(item);
        }
        auto *finished = shown->findChild<QAbstractButton *>("btnFinished");
        QVERIFY(finished);
        finished->click();
        auto *list = shown->findChild<QListWidget *>("finishedListWidget");
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        QTRY_VERIFY(list->count() >= 2 && list->itemWidget(list->item(1)));
        // The second time round the list has a current row already, which keeps the focus too.
        for (int round = 0; round < 2 && !QTest::currentTestFailed(); ++round) {
            const testsupport::FocusWalk walk = walkThePage(page, show);
            // Past the list Tab goes on to the controls after it.
            QVERIFY2(walk.reached.filter("finishedSearchEdit").size() == 1,
                qPrintable(walk.reached.join('\n')));
        }
    }

    // A focused pill-shaped button shows a ring that follows its round ends: its corners stay as
    // they are unfocused while the ring shows along its straight edge.
    void theRingFollowsAPillsRoundEnds_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Processing") << "btnProcessing";
        QTest::newRow("Finished") << "btnFinished";
    }

    void theRingFollowsAPillsRoundEnds()
    {
        QFETCH(QString, button);
        QVERIFY(QMetaObject::invokeMethod(m_window, "onBtnEnhancerClicked"));
        auto *pill = m_window->findChild<QWidget *>("audioEnhancerPage")
                         ->findChild<QAbstractButton *>(button);
        QVERIFY(pill && pill->isVisible());
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        // grab() paints the button as it is now.
        const QImage plain = pill->grab().toImage();
        pill->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(pill->hasFocus());
        const QImage focused = pill->grab().toImage();
        pill->clearFocus();
        const int middle = plain.width() / 2;
        QVERIFY2(focused.pixel(middle, 0) != plain.pixel(middle, 0), "no ring along the top");
        for (const QPoint corner : { QPoint(1, 1), QPoint(plain.width() - 2, 1),
                 QPoint(1, plain.height() - 2), QPoint(plain.width() - 2, plain.height() - 2) }) {
            QVERIFY2(focused.pixel(corner) == plain.pixel(corner),
                qPrintable(
                    QString("the ring fills the corner at %1,%2").arg(corner.x()).arg(corner.y())));
        }
    }
};

QTEST_MAIN(tst_KeyboardUse)
#include "tst_KeyboardUse.moc"
