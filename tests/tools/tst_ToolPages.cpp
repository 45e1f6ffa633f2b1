#include "core/Config.h"
#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/compressor/AVCompressorPage.h"
#include "tools/converter/AVConverterPage.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/merger/AVMergerPage.h"
#include "tools/trimmer/AVTrimmerPage.h"
#include "widgets/StdButton.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// What the tool pages share through their common skeleton, run once per page.
// Each row says how to build its page and where that page differs.

using PageMaker = std::function<QWidget *()>;
Q_DECLARE_METATYPE(PageMaker)
Q_DECLARE_METATYPE(Database::ConvertType)

class tst_ToolPages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_video;
    QWidget *m_page = nullptr;
    testsupport::RecordingMainWindow *m_window = nullptr;

    void addRecord(const QString &dest, Database::ConvertType type)
    {
        Database::ConvertHistoryItem record;
        record.date = "2026-12-14";
        record.src_path = m_video;
        record.dest_path = dest;
        record.convert_type = type;
        record.resolution = "320*240";
        record.duration = 2;
        Database::instance()->addConvertHistory(record);
    }

    void showPage(const PageMaker &make)
    {
        m_window = new testsupport::RecordingMainWindow;
        m_page = make();
        m_page->resize(1055, 600);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        GAnalytics::instance()->setEnabled(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
        m_video = m_dir.filePath("clip.mkv");
        QVERIFY(testsupport::MediaFactory::makeVideo(m_video));
        const QString out = m_dir.filePath("out");
        QVERIFY(QDir().mkpath(out));
        StoragePath::setOutputDir(out);
        Config::instance()->setEnhancerSetting(false, false);
    }

    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
        delete m_window;
        m_window = nullptr;
        for (Database::ConvertType type : { Database::Convert, Database::Compressor, Database::Trim,
                 Database::Merge, Database::Enhancer })
            Database::instance()->clearConvertHistory(type);
    }

    void badgeOnlyForThePagesOwnRecords_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<Database::ConvertType>("own");
        QTest::addColumn<Database::ConvertType>("other");
        // The finished tab is opened before the page's own record comes in.
        QTest::addColumn<bool>("onFinishedTab");
        // Opening the finished tab (again) puts the badge out.
        QTest::addColumn<bool>("clickPutsItOut");
        // The badge exists before any record comes in.
        QTest::addColumn<bool>("badgeUpFront");
        QTest::addColumn<bool>("eightByEight");
        QTest::addColumn<bool>("processingHides");

        QTest::newRow("converter") << PageMaker([] { return new AVConverterPage; }) << Database::Convert
                                   << Database::Trim << true << true << false << false << false;
        QTest::newRow("compressor") << PageMaker([] { return new AVCompressorPage; })
                                    << Database::Compressor << Database::Convert << true << true
                                    << false << false << false;
        QTest::newRow("trimmer") << PageMaker([] { return new AVTrimmerPage; }) << Database::Trim
                                 << Database::Convert << true << true << false << false << false;
        QTest::newRow("merger") << PageMaker([] { return new AVMergerPage; }) << Database::Merge
                                << Database::Trim << false << true << false << true << true;
        QTest::newRow("enhancer") << PageMaker([] { return new AVEnhancerPage; })
                                  << Database::Enhancer << Database::Convert << true << false << true
                                  << true << false;
    }

    void badgeOnlyForThePagesOwnRecords()
    {
        QFETCH(PageMaker, make);
        QFETCH(Database::ConvertType, own);
        QFETCH(Database::ConvertType, other);
        QFETCH(bool, onFinishedTab);
        QFETCH(bool, clickPutsItOut);
        QFETCH(bool, badgeUpFront);
        QFETCH(bool, eightByEight);
        QFETCH(bool, processingHides);
        showPage(make);
        auto *finished = m_page->findChild<StdButton *>("btnFinished");
        QVERIFY(finished);

        addRecord(m_dir.filePath("other.mp4"), other);
        if (badgeUpFront) {
            QVERIFY(finished->badge());
            QVERIFY(!finished->badge()->isVisible());
        } else {
            QVERIFY(!finished->badge() || finished->badge()->isHidden());
        }
        if (onFinishedTab)
            finished->click();
        addRecord(m_dir.filePath("own.mp4"), own);
        QVERIFY(!finished->badge()->isHidden());
        QVERIFY(finished->badge()->isVisible());
        if (eightByEight)
            QCOMPARE(finished->badge()->size(), QSize(8, 8));
        if (clickPutsItOut) {
            finished->click();
            QVERIFY(finished->badge()->isHidden());
        }
        if (processingHides)
            QVERIFY(m_page->findChild<QWidget *>("page_processing")->isHidden());
    }
};

QTEST_MAIN(tst_ToolPages)
#include "tst_ToolPages.moc"
