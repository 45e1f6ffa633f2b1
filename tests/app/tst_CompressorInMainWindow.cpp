// The compressor page in the real main window, driven as a user drives it: the navigation
// button, a clip handed over from another tool, the page's size slider, Compress All, and the
// result found again under Finished.
#include "app/MainWindow.h"
#include "core/Config.h"
#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "finished/FinishedWd.h"
#include "media/FFProbe.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/compressor/AVCompressorListWidget.h"
#include "widgets/ClickableSlider.h"
#include "widgets/StdButton.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;

// One slot carries a single clip through the whole page, and each block relies on what the one
// before it left: the row, its ratio, the history entry, the badge. The blocks can't be reordered
// or run alone.
class tst_CompressorInMainWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // These are process-wide singletons, so what is set here also holds for the conversion the
        // window starts later.
        GAnalytics::instance()->setEnabled(false);
        Config::instance()->setUltrafastConversion(false);
        Config::instance()->setHardwareAcceleration(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
    }

    void compressAHandedOverClip()
    {
        // The space in the name goes through every step with the path. Length and frame size are
        // compared with the result's at the end.
        const QString clip = m_dir.filePath("holiday clip.mp4");
        QVERIFY(MediaFactory::makeVideo(clip, 6.0, 640, 360));
        const QString out = m_dir.filePath("out");
        QDir().mkpath(out);
        // Set before the window exists; the result's folder is compared with it below.
        StoragePath::setOutputDir(out);

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *stack = window.findChild<QStackedWidget *>("rightWd");
        QWidget *page = window.findChild<QWidget *>("avCompressorPage");
        // inherits() goes by the meta-object's class name, so the page's header isn't needed here.
        QVERIFY(page && page->inherits("AVCompressorPage"));
        auto *list = page->findChild<AVCompressorListWidget *>("listwidget_compressor");

        QTest::mouseClick(window.findChild<QPushButton *>("btnCompressor"), Qt::LeftButton);
        QCOMPARE(stack->currentWidget(), page);
        // Leaves the page again; otherwise its coming forward after the hand-over would prove
        // nothing.
        QTest::mouseClick(window.findChild<QPushButton *>("btnHome"), Qt::LeftButton);
        QVERIFY(stack->currentWidget() != page);

        // Another tool hands the clip over: the page comes forward with its row.
        window.addFileToCompressor(clip);
        // The row appears only after the event loop has run, so the count is polled, for up to a
        // minute.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 60000);
        QCOMPARE(stack->currentWidget(), page);
        QVERIFY(window.findChild<QPushButton *>("btnCompressor")->isChecked());

        // Half the size, with the page's slider.
        auto *slider = page->findChild<ClickableSlider *>("sliderCompressPercent");
        slider->setValue(50);
        auto *row = qobject_cast<AVCompressorListItemWidget *>(list->itemWidget(list->item(0)));
        QCOMPARE(row->compressSetting().sizeRatio, 0.5);
        testsupport::saveScreenshot(&window, "CompressorInMainWindow-row");

        QTest::mouseClick(page->findChild<QPushButton *>("btnConvertAll"), Qt::LeftButton);
        // A finished row leaves the list, so an empty list means the history can be read.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 120000);
        const QList<Database::ConvertHistoryItem> history
            = Database::instance()->convertHistory(Database::Compressor);
        QCOMPARE(history.size(), 1);
        const QString result = history.first().dest_path;
        QCOMPARE(QFileInfo(result).absolutePath(), out);
        QCOMPARE(QFileInfo(result).suffix().toLower(), QString("mp4"));
        FFProbe probe;
        QVERIFY(probe.probe(result, 10000));
        const MediaInfo media = probe.getMediaInfo();
        QCOMPARE(media.video.width, 640);
        QCOMPARE(media.video.height, 360);
        // Allows for rounding to whole frames: 5.75 s passes, 5.6 s fails.
        QVERIFY2(qAbs(media.format.duration - 6.0) < 0.3,
            qPrintable(QString::number(media.format.duration)));

        auto *finished = page->findChild<StdButton *>("btnFinished");
        // isHidden() looks at the badge's own flag, whereas isVisible() would also depend on its
        // parents.
        QVERIFY(finished->badge() && !finished->badge()->isHidden());
        QTest::mouseClick(finished, Qt::LeftButton);
        QVERIFY(finished->badge()->isHidden());
        auto *finishedList = page->findChild<FinishedWd *>("page_finished");
        QVERIFY(finishedList->isVisible());
        QTRY_VERIFY(!finishedList->isEmpty());
        testsupport::saveScreenshot(&window, "CompressorInMainWindow-finished");
        // The count of exactly one above needs a history that starts empty.
        Database::instance()->clearConvertHistory(Database::Compressor);
    }
};

QTEST_MAIN(tst_CompressorInMainWindow)
#include "tst_CompressorInMainWindow.moc"
