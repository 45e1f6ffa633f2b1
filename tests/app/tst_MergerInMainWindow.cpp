/*
 * Renders two short clips, merges them by clicking through a live MainWindow, then probes the file
 * that comes out. Widgets are looked up by object name, so renaming one in a form breaks the
 * lookup here. Progress is read from row counts: the page's list goes 1, 2, 0, and then the
 * finished list holds 1. Every stage builds on the rows the stage before it left, so the steps
 * can't be reordered.
 */
#include "app/MainWindow.h"
#include "core/Database.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "finished/FinishedListItemWidget.h"
#include "finished/FinishedWd.h"
#include "jobs/JobManager.h"
#include "tests/support/FfprobeReport.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tools/converter/AVConverterListWidget.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// The merger as a user meets it in the main window: a file handed over from elsewhere brings
// the page forward, more clips are added with the page's button, Start All joins them, and the
// result shows on the Finished tab.
class tst_MergerInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        GAnalytics::instance()->setEnabled(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
        FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
    }

    void mergeThroughTheWindow()
    {
        // Declared before the window, so it is destroyed after it: the clips and the output folder
        // exist for as long as the window does.
        QTemporaryDir dir;
        const QString first = dir.filePath("holiday.mp4");
        const QString second = dir.filePath("beach #2.mp4");
        QVERIFY(testsupport::MediaFactory::makeVideo(first, 2.0));
        QVERIFY(testsupport::MediaFactory::makeVideo(second, 3.0));
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        StoragePath::setOutputDir(out);

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *stack = window.findChild<QStackedWidget *>("rightWd");
        QWidget *page = window.findChild<QWidget *>("videoMergerPage");
        QVERIFY(page->inherits("AVMergerPage"));
        auto *list = page->findChild<AVConverterListWidget *>("avconverterListWidget");

        window.addFileToMerger(first);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 60000);
        QCOMPARE(stack->currentWidget(), page);

        // The answer has to be in place before the click, because mouseClick runs the button's
        // handler before it returns.
        FileDialogs::setNextOpenFiles({ second });
        QTest::mouseClick(page->findChild<QPushButton *>("btnAddFiles"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 60000);
        testsupport::saveScreenshot(&window, "MergerInMainWindow-rows");

        auto *start = page->findChild<QPushButton *>("btnConvertAll");
        // A disabled button ignores mouse clicks, so the test waits until the page enables this
        // one.
        QTRY_VERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 120000);

        QTest::mouseClick(page->findChild<QPushButton *>("btnFinished"), Qt::LeftButton);
        auto *finished = page->findChild<FinishedWd *>("page_finished");
        QVERIFY(finished->isVisible());
        // The macro evaluates the whole expression again on each try, so an entry widget created
        // late is still found.
        QTRY_COMPARE_WITH_TIMEOUT(
            finished->findChildren<FinishedListItemWidget *>().size(), 1, 30000);
        const QString result
            = finished->findChildren<FinishedListItemWidget *>().first()->destPath();
        // The name comes from the first row's clip, the suffix is in capitals, and the comparison
        // is case-sensitive.
        QCOMPARE(QFileInfo(result).fileName(), QString("holiday.MP4"));
        const testsupport::FfprobeReport probe = testsupport::FfprobeReport::of(result);
        // 2.0 s and 3.0 s add up to 5.0 s, with less than 0.1 s of slack for encoding. A result
        // holding just one of the clips would last about 2 or 3 s and fail.
        QVERIFY(qAbs(probe.duration - 5.0) < 0.1);
        QCOMPARE(probe.videoSize, QSize(320, 240));
        testsupport::saveScreenshot(&window, "MergerInMainWindow-finished");
        Database::instance()->clearConvertHistory(Database::Merge);
    }
};

QTEST_MAIN(tst_MergerInMainWindow)
#include "tst_MergerInMainWindow.moc"
