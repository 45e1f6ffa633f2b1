// The main window used from the keyboard: on the home page and on every tool page, Tab reaches
// the controls in reading order and each shows that it has the focus.
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "jobs/JobManager.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCursor>
#include <QStackedWidget>
#include <QtTest>

class tst_KeyboardUse : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    MainWindow *m_window = nullptr;

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        GAnalytics::instance()->setEnabled(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
        QVERIFY(StartUp::registerFonts() > 0);
        QApplication::setFont(StartUp::applicationFont());
        FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
        QVERIFY(m_configService.listen());
        m_configService.setDefaultReply(testsupport::LocalHttpServer::answer(
            200, testsupport::remoteConfigAnswer("{\"productUrl\":\"\"}")));
        testsupport::useRemoteConfigService(m_configService.baseUrl());
        m_window = new MainWindow;
        m_window->show();
        m_window->setGeometry(0, 0, 1200, 760);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(m_configService.requestCount() > 0, 10000);
        QCursor::setPos(QPoint(1279, 799));
    }

    void cleanupTestCase()
    {
        JobManager::instance()->stopAll();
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
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(show)));
        QTRY_COMPARE(
            m_window->findChild<QStackedWidget *>("rightWd")->currentWidget()->objectName(), page);
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        const testsupport::FocusWalk walk = testsupport::walkFocus(m_window, 80);
        QVERIFY2(walk.reached.size() > 1, qPrintable(walk.reached.join('\n')));
        QVERIFY2(walk.unseen.isEmpty(),
            qPrintable(QStringLiteral("focus not shown on:\n") + walk.unseen.join('\n')));
        QVERIFY2(walk.outOfOrder.isEmpty(),
            qPrintable(QStringLiteral("out of reading order:\n") + walk.outOfOrder.join('\n')));
    }
};

QTEST_MAIN(tst_KeyboardUse)
#include "tst_KeyboardUse.moc"
