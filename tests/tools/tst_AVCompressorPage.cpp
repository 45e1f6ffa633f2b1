/*
 * Drives the whole compressor page with generated media files and checks how its one page-wide
 * setting reaches the rows. Files are added through the file dialog or doAddFileAsync(), and since
 * parsing runs in the background, each test waits for it before it touches a row. The setting then
 * changes by the slider, the settings dialog or a row's signal, and the tests read it back from
 * page and rows. Rows that are busy or failed are expected to keep what they had. Dialog answers
 * must be set before the click that opens the dialog.
 */
#include "CompressorTestSupport.h"
#include "ToolPageFixture.h"

#include "core/Database.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "finished/FinishedWd.h"
#include "jobs/JobManager.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/compressor/AVCompressorListWidget.h"
#include "tools/compressor/AVCompressorPage.h"
#include "widgets/ClickableSlider.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"
#include "widgets/StdIconDropdown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;
using namespace compressortest;
using convertertest::queuedEventNames;
using Setting = AVCompressorItemSettingsDialog::CompressSetting;

using namespace toolpagetest;

// QObject has to be the first base, as moc requires. The fixture supplies the page, the temporary
// directory and the helpers such as rowWidgets() and waitForParsing().
class tst_AVCompressorPage
    : public QObject,
      private PageFixture<AVCompressorPage, AVCompressorListWidget, AVCompressorListItemWidget>
{
    Q_OBJECT

private:
    QString m_video;
    QString m_song;

private slots:
    void initTestCase()
    {
        // The fixture must be set up before the paths are built, and the media files are made once
        // because the tests only read them.
        QVERIFY(setUpCase());
        m_video = m_dir.filePath("clip.mkv");
        m_song = m_dir.filePath("song.mp3");
        QVERIFY(MediaFactory::makeVideo(m_video));
        QVERIFY(MediaFactory::makeAudio(m_song));
    }

    void init()
    {
        // Answers are held statically by the dialog class, so one left unused by a failed test
        // would otherwise be given to the next.
        AVCompressorItemSettingsDialog::clearAnswers();
        QVERIFY(openPage(QSize(1000, 600)));
    }

    void cleanup() { closePage(); }

    // The empty page as all tool pages have it is checked in tst_ToolPages.
    void startsWithTheDefaultRatio()
    {
        // The slider counts whole percents, so 70 matches the ratio of 0.7 that untouched rows
        // show in the tests below.
        QCOMPARE(child<QSlider>(m_page, "sliderCompressPercent")->value(), 70);
        QCOMPARE(child<QSlider>(m_page, "sliderCompressPercent")->minimum(), 10);
        QCOMPARE(child<QSlider>(m_page, "sliderCompressPercent")->maximum(), 100);
        QCOMPARE(child<QWidget>(m_page, "page_processing_bottom")->height(), 92);
    }

    // The ways files come in are checked with the other pages in tst_ToolPagesAddRoad.
    void rowsFromTheDialogTakeThePagesSetting()
    {
        Setting setting;
        setting.sizeRatio = 0.5;
        setting.format = "MKV";
        // The answer runs while the click below is being handled, so capturing the local setting
        // by reference is sound. The page takes the setting before any file is added, which shows
        // that new rows start from it.
        AVCompressorItemSettingsDialog::setNextAnswer([&](AVCompressorItemSettingsDialog &dialog) {
            dialog.setCompressSetting(setting);
            return int(QDialog::Accepted);
        });
        button(m_page, "btnCompressSetting")->click();
        FileDialogs::setNextOpenFiles({ m_video, m_song, m_video });
        button(m_page, "btnAddFiles")->click();
        QVERIFY(waitForParsing(3));
        // The same video is given twice and must yield two rows: the page does not drop
        // duplicates.
        QCOMPARE(paths(), QStringList({ m_video, m_song, m_video }));
        QCOMPARE(button(m_page, "btnConvertAll")->text(), QString("Compress All"));
        const QList<AVCompressorListItemWidget *> rows = rowWidgets();
        for (AVCompressorListItemWidget *row : rows)
            QCOMPARE(row->compressSetting().sizeRatio, 0.5);
        QCOMPARE(rows.at(0)->listWidgetItem()->outputFormat().suffix, QString("MKV"));
        // A film's container is no target for a song: it keeps its own.
        QCOMPARE(rows.at(1)->listWidgetItem()->outputFormat().suffix, QString("mp3"));
        QCOMPARE(rows.at(1)->listWidgetItem()->outputFormat().mediaType, MediaKind::Audio);
        QCOMPARE(rows.at(1)->listWidgetItem()->sizeHint(), QSize(600, 116));
        // The view has to end up at the bottom, where the rows added last are.
        QCOMPARE(list()->verticalScrollBar()->value(), list()->verticalScrollBar()->maximum());
    }

    // Cancel All is checked with the other pages in tst_ToolPagesRuns.
    void sliderPassesBusyRows()
    {
        m_page->doAddFileAsync({ m_video, m_song });
        QVERIFY(waitForParsing(2));
        QVERIFY(testsupport::FakeTools::writeBusyFfmpeg(m_dir.filePath("tools")));
        platform::ToolLocator::setSearchDirectory(m_dir.filePath("tools"));
        button(m_page, "btnConvertAll")->click();
        const QList<AVCompressorListItemWidget *> rows = rowWidgets();
        // The slider may move only once conversion is under way, or the rows would still be idle
        // and accept it. Row 0 was started by the same click and must stay at 0.7 instead of going
        // to 0.45.
        QTRY_COMPARE_WITH_TIMEOUT(rows.at(1)->state(), AbstractJob::Running, 60000);
        child<QSlider>(m_page, "sliderCompressPercent")->setValue(45);
        QCOMPARE(rows.at(0)->compressSetting().sizeRatio, 0.7);
    }

    void sliderReachesIdleRows()
    {
        m_page->doAddFileAsync({ m_video });
        QVERIFY(waitForParsing(1));
        AVCompressorListItemWidget *row = rowWidgets().at(0);
        // The row is given values that differ from the page's, quality 26 against 20, so that a
        // copy of the whole setting can be told from a change of the ratio alone.
        Setting own;
        own.quality = 26;
        own.format = "MKV";
        row->setCompressSetting(own);
        child<QSlider>(m_page, "sliderCompressPercent")->setValue(45);
        // QCOMPARE allows a tiny relative difference between doubles, so 45 turned into a ratio
        // need not match 0.45 to the last bit.
        QCOMPARE(m_page->compressSetting().sizeRatio, 0.45);
        QCOMPARE(row->compressSetting().sizeRatio, 0.45);
        // The page's own quality and format go with it, not the row's.
        QCOMPARE(row->compressSetting().quality, 20);
        QCOMPARE(m_page->compressSetting().quality, 20);
        QVERIFY(m_page->compressSetting().format.isEmpty());
    }

    // The kind is what the dialog's choice of formats is expected to follow: 2 offers both video
    // and audio formats, also for an empty page, and 1 offers no MP4.
    void pageDialog_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("kind");
        QTest::newRow("empty") << QStringList() << 2;
        QTest::newRow("mixed") << QStringList({ "video", "song" }) << 2;
        QTest::newRow("songs") << QStringList({ "song" }) << 1;
    }
    void pageDialog()
    {
        QFETCH(QStringList, files);
        QFETCH(int, kind);
        QStringList paths;
        for (const QString &file : files)
            paths << (file == "song" ? m_song : m_video);
        // With no files there is nothing to parse, so the empty case goes straight to the dialog.
        if (!paths.isEmpty()) {
            m_page->doAddFileAsync(paths);
            QVERIFY(waitForParsing(paths.size()));
        }
        QStringList offered;
        AVCompressorItemSettingsDialog::setNextAnswer([&](AVCompressorItemSettingsDialog &dialog) {
            auto *combo = dialog.findChild<StdIconDropdown *>("comboBox_outputformat");
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            // 29 is a telling value: 0.29 * 100 comes out just below 29 in double arithmetic, so
            // cutting off the fraction on the way back to the slider would give 28.
            dialog.findChild<QSlider *>("horizontalSlider")->setValue(29);
            return int(QDialog::Accepted);
        });
        button(m_page, "btnCompressSetting")->click();
        QCOMPARE(offered.contains("MP4"), kind != 1);
        QCOMPARE(offered.contains("MP3"), kind != 0);
        QCOMPARE(child<QSlider>(m_page, "sliderCompressPercent")->value(), 29);
        for (AVCompressorListItemWidget *row : rowWidgets())
            QCOMPARE(row->compressSetting().sizeRatio, 0.29);

        // A rejected dialog must leave no trace: its slider goes to 90, but the page stays at the
        // 29 accepted before.
        AVCompressorItemSettingsDialog::setNextAnswer([](AVCompressorItemSettingsDialog &dialog) {
            dialog.findChild<QSlider *>("horizontalSlider")->setValue(90);
            return int(QDialog::Rejected);
        });
        button(m_page, "btnCompressSetting")->click();
        QCOMPARE(child<QSlider>(m_page, "sliderCompressPercent")->value(), 29);
    }

    void rowApplyAllKeepsBusyAndFailedRows()
    {
        // The copy has the same content as the video, so only its name makes the script fail it
        // while the other two rows can run.
        const QString failing = m_dir.filePath("fail.mkv");
        QFile::copy(m_video, failing);
        m_page->doAddFileAsync({ m_video, failing, m_video });
        QVERIFY(waitForParsing(3));
        const QList<AVCompressorListItemWidget *> rows = rowWidgets();
        QVERIFY(testsupport::FakeTools::writeFfmpeg(
            m_dir.filePath("tools"), "case \"$*\" in *fail.mkv*) exit 1 ;; esac\nexec sleep 60"));
        platform::ToolLocator::setSearchDirectory(m_dir.filePath("tools"));
        rows.at(1)->onBtnConvertClicked();
        QTRY_COMPARE_WITH_TIMEOUT(rows.at(1)->state(), AbstractJob::Failed, 30000);
        Setting setting;
        setting.sizeRatio = 0.29;
        // Emitting the row's signal directly skips its dialog. The page must take the setting
        // over, moving its slider to 29, and pass it on to rows 0 and 2, while the failed row 1
        // keeps 0.7.
        emit rows.at(0)->sListCompressSettingChanged(setting);
        QCOMPARE(child<QSlider>(m_page, "sliderCompressPercent")->value(), 29);
        QCOMPARE(rows.at(0)->compressSetting().sizeRatio, 0.29);
        QCOMPARE(rows.at(1)->compressSetting().sizeRatio, 0.7);
        QCOMPARE(rows.at(2)->compressSetting().sizeRatio, 0.29);
        // A failed row stays, and Compress All leaves it as it is.
        button(m_page, "btnConvertAll")->click();
        QCOMPARE(rows.at(1)->state(), AbstractJob::Failed);
        // The button is clicked again after the run was started, this time with an acceptance
        // ready for the question. Clear List is given an answer of its own, since each one is set
        // for the next question only.
        QuestionDialog::setNextAnswer(QDialog::Accepted);
        button(m_page, "btnConvertAll")->click();
        QuestionDialog::setNextAnswer(QDialog::Accepted);
        button(m_page, "btnClearList")->click();
        QCOMPARE(list()->count(), 0);
    }

    // Clear List on both tabs is checked with the other pages in tst_ToolPagesClearList.

    // The language change is checked with the other pages in tst_ToolPages.

    // A finished row and the screenshots are checked with the converter's in tst_ToolPagesRuns.
};

// As the test class is defined here and not in a header, the moc output is included after it to
// supply the meta object that Qt Test uses to find the slots.
QTEST_MAIN(tst_AVCompressorPage)
#include "tst_AVCompressorPage.moc"
