// Every text the main window shows on its tool pages fits the widget that shows it, in every
// language of the program, or is shortened with an ellipsis and carries the whole text in its
// tool tip. Labels and buttons are measured with their own font against the room their style
// leaves for text, clipped by the widgets around them.
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextsFit.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

struct Page
{
    const char *name;
    // The main window's slot that brings the page forward.
    const char *show;
};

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
    MainWindow *m_window = nullptr;

    QWidget *page(const Page &page) const
    {
        return m_window->findChild<QWidget *>(QLatin1String(page.name));
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        QApplication::setApplicationVersion("3.0.0");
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
        m_window->setGeometry(0, 0, 1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(m_configService.requestCount() > 0, 10000);
    }

    void cleanupTestCase()
    {
        delete m_window;
        FennetTranslatorManage::instance()->setLanguage(QString());
        QFile::remove(StoragePath::defaultOutputDir() + ".lan");
    }

    void everyTextFitsOrIsShortenedWithItsTip_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList codes = testsupport::programLanguages();
        QCOMPARE(codes.size(), 13);
        for (const QString &code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyTextFitsOrIsShortenedWithItsTip()
    {
        QFETCH(QString, language);
        m_window->changeLanguage(language);
        QStringList clipped;
        for (const Page &shown : kPages) {
            QVERIFY(QMetaObject::invokeMethod(m_window, shown.show));
            settle();
            QCOMPARE(
                m_window->findChild<QStackedWidget *>("rightWd")->currentWidget(), page(shown));
            for (const char *tab : { "btnProcessing", "btnFinished" }) {
                page(shown)->findChild<QPushButton *>(QLatin1String(tab))->click();
                settle();
                for (const QString &text : testsupport::clippedTexts(m_window)) {
                    if (!clipped.contains(text))
                        clipped << text;
                }
            }
            page(shown)->findChild<QPushButton *>("btnProcessing")->click();
        }
        if (qEnvironmentVariableIsSet("LUMTREL_TEXTS_FIT_SHOTS")) {
            for (const Page &shown : kPages) {
                QMetaObject::invokeMethod(m_window, shown.show);
                settle();
                m_window->grab().save(QStringLiteral("%1/%2-%3.png")
                                          .arg(qEnvironmentVariable("LUMTREL_TEXTS_FIT_SHOTS"),
                                              QLatin1String(shown.name), language));
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }
};

QTEST_MAIN(tst_TextsFit)
#include "tst_TextsFit.moc"
