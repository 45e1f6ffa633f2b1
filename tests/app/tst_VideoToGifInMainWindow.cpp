/*
 * Runs a real MainWindow through one whole conversion: two generated clips go in by the page's add
 * button, become GIFs and are then checked as rows of the finished list. The work goes on while
 * the event loop runs, so the test waits for row counts to change instead of expecting results at
 * once. The output folder is set before the window is created.
 */
#include "app/MainWindow.h"
#include "core/Database.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "finished/FinishedListItemWidget.h"
#include "finished/FinishedWd.h"
#include "tests/support/FfprobeReport.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tools/converter/AVConverterListWidget.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// The video-to-GIF tool as a user meets it in the main window: the tool comes forward, clips
// are added with the page's button, Convert All makes the GIFs, and they show on the Finished
// tab.
class tst_VideoToGifInMainWindow : public QObject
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

    void gifsThroughTheWindow()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath("walk.mp4");
        // The hash comes out as a blank, so "run #2" is expected below as "run  2" with two
        // blanks.
        const QString second = dir.filePath("run #2.mkv");
        QVERIFY(testsupport::MediaFactory::makeVideo(first, 3.0, 640, 360));
        QVERIFY(testsupport::MediaFactory::makeVideo(second, 2.0));
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        StoragePath::setOutputDir(out);

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *stack = window.findChild<QStackedWidget *>("rightWd");
        QWidget *page = window.findChild<QWidget *>("videoToGifPage");
        QVERIFY(page->inherits("VideoToGifPage"));
        window.onBtnVideoToGifClicked();
        QCOMPARE(stack->currentWidget(), page);
        auto *list = page->findChild<AVConverterListWidget *>("avconverterListWidget");

        // Set before the click, because the click is what asks for files and takes these two paths
        // as the user's choice.
        FileDialogs::setNextOpenFiles({ first, second });
        QTest::mouseClick(page->findChild<QPushButton *>("btnAddFiles"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 60000);
        testsupport::saveScreenshot(&window, "VideoToGifInMainWindow-rows");

        auto *convertAll = page->findChild<QPushButton *>("btnConvertAll");
        QTRY_VERIFY(convertAll->isEnabled());
        QTest::mouseClick(convertAll, Qt::LeftButton);
        // Rows leave the list as their conversions end, so a count of zero means that neither clip
        // is still waiting.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 120000);

        QTest::mouseClick(page->findChild<QPushButton *>("btnFinished"), Qt::LeftButton);
        auto *finished = page->findChild<FinishedWd *>("page_finished");
        QVERIFY(finished->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(
            finished->findChildren<FinishedListItemWidget *>().size(), 2, 30000);
        QStringList names;
        for (FinishedListItemWidget *row : finished->findChildren<FinishedListItemWidget *>()) {
            names << QFileInfo(row->destPath()).fileName();
            const testsupport::FfprobeReport probe
                = testsupport::FfprobeReport::of(row->destPath());
            QCOMPARE(probe.formatName, QString("gif"));
            // Both GIFs are 240 wide, although the first clip was made 640 wide: the size does not
            // simply follow the source.
            QCOMPARE(probe.videoSize.width(), 240);
        }
        // Sorted so that the check does not depend on the order in which the two conversions
        // reached the Finished tab.
        names.sort();
        // The quote, hash and per cent sign are left out of output names.
        QCOMPARE(names, QStringList({ "run  2.gif", "walk.gif" }));
        testsupport::saveScreenshot(&window, "VideoToGifInMainWindow-finished");
        // The history belongs to the shared Database instance and not to this window, so it is
        // emptied by hand.
        Database::instance()->clearConvertHistory(Database::ToGif);
    }
};

QTEST_MAIN(tst_VideoToGifInMainWindow)
#include "tst_VideoToGifInMainWindow.moc"
