/*
 * Drives a real converter page through its public slots, buttons and signals, and checks what its
 * rows, buttons and dialogs show afterwards. Two media files are made once for the whole run,
 * while the page is opened before each test and closed after it, so rows never carry over. Most
 * tests hand files to the page, wait until the expected number of rows has been parsed, and only
 * then look at the row widgets. Config and the output format chooser are shared singletons, so a
 * test that changes a setting there has to put it back.
 */
#include "ConverterTestSupport.h"
#include "ToolPageFixture.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "finished/FinishedWd.h"
#include "formats/ui/AudioSettingDlg.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "jobs/ui/HardwareAccelerationDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/converter/AVConverterListWidget.h"
#include "tools/converter/AVConverterPage.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;
using namespace convertertest;

using namespace toolpagetest;

class tst_AVConverterPage
    : public QObject,
      private PageFixture<AVConverterPage, AVConverterListWidget, AVConverterListItemWidget>
{
    Q_OBJECT

private:
    // Made once in initTestCase and only read by the tests, so they can share both files.
    QString m_video;
    QString m_song;

private slots:
    void initTestCase()
    {
        QVERIFY(setUpCase());
        // highSpeedButton expects the "off" picture on a fresh page, before it has changed any
        // setting itself.
        Config::instance()->setHardwareAcceleration(false);
        Config::instance()->setUltrafastConversion(false);
        m_video = m_dir.filePath("clip.mkv");
        m_song = m_dir.filePath("song.mp3");
        // A failed check here makes Qt Test skip all the test functions, so none of them runs
        // without its media.
        QVERIFY(MediaFactory::makeVideo(m_video));
        QVERIFY(MediaFactory::makeAudio(m_song));
    }

    void init()
    {
        // Prepared answers are static and outlive the page; one left unused by a test would
        // otherwise answer a dialog in the next.
        AudioSettingDlg::clearAnswers();
        QVERIFY(openPage(QSize(1000, 600)));
    }

    void cleanup() { closePage(); }

    // The empty page is checked with the other tool pages in tst_ToolPages.

    // The ways files come in are checked with the other pages in tst_ToolPagesAddRoad.
    void rowsShowTheirKind()
    {
        m_page->doAddFileAsync({ m_video, m_song });
        QVERIFY(waitForParsing(2));
        // Rows are expected in the order the files were handed over: the video at 0, the song at
        // 1.
        const QList<AVConverterListItemWidget *> rows = rowWidgets();
        QCOMPARE(child<QPushButton>(rows.at(0), "btnVideoCut")->toolTip(), QString("Trim Video"));
        QCOMPARE(child<QPushButton>(rows.at(1), "btnVideoCut")->toolTip(), QString("Trim Audio"));
        QCOMPARE(rows.at(1)->listWidgetItem()->sizeHint(), QSize(600, 116));
        // Plainly added files open no audio settings; only the road in handOverAndAudioSettings
        // does.
        QVERIFY(!rows.at(0)->findChild<AudioSettingDlg *>());
    }

    void badFilesEndInTheFailureDialog()
    {
        const QString corrupt = m_dir.filePath("corrupt.mp4");
        const QString empty = m_dir.filePath("empty.mp3");
        const QString text = m_dir.filePath("text.mkv");
        QVERIFY(MediaFactory::makeGarbage(corrupt));
        // Opening for writing creates a file of zero bytes, and the temporary QFile closes it at
        // the end of the statement.
        QFile(empty).open(QIODevice::WriteOnly);
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a film\n");
        // Closing flushes the buffered text, so the page finds it on disk.
        file.close();
        // The one good file sits between bad ones: of four paths, one must become a row and three
        // must be named in the dialog.
        m_page->doAddFileAsync({ corrupt, m_video, empty, text });
        QTRY_VERIFY_WITH_TIMEOUT(failureDialog(), 60000);
        QCOMPARE(list()->count(), 1);
        const QString listed = failedFiles(failureDialog()).join('\n');
        for (const QString &path : { corrupt, empty, text })
            QVERIFY2(listed.contains(QFileInfo(path).fileName()), qPrintable(listed));
        QVERIFY(failureDialog()->testAttribute(Qt::WA_DeleteOnClose));
    }

    void handOverAndAudioSettings()
    {
        m_page->doAddFileAsync({ m_video });
        QVERIFY(waitForParsing(1));
        // The home card's road: the file's own row opens its audio settings, no other.
        FileDialogs::setNextOpenFiles({ m_song });
        // Set before the files are picked, as the dialog may open as soon as the new row is there.
        AudioSettingDlg::setNextAnswer(QDialog::Rejected);
        m_page->selectFileForAudioSetting();
        QVERIFY(waitForParsing(2));
        const QList<AVConverterListItemWidget *> rows = rowWidgets();
        QTRY_VERIFY(rows.at(1)->findChild<AudioSettingDlg *>());
        QVERIFY(!rows.at(0)->findChild<AudioSettingDlg *>());
        // Not a folder choice: the last folder stays.
        QVERIFY(StoragePath::lastAddFileDir() != m_dir.filePath("elsewhere"));
    }

    // Cancel All, a finished row and the screenshots are checked with the compressor's in
    // tst_ToolPagesRuns.

    // Clear List on both tabs is checked with the other pages in tst_ToolPagesClearList.

    void pageWideFormatOnlyWhileVisible()
    {
        AVOutputFormat avi;
        avi.suffix = "AVI";
        m_page->hide();
        // The chooser is shared, so its signal reaches the page even while hidden; the page itself
        // has to ignore it.
        emit OutputFormatDialog::instance()->outputFormatChanged(avi);
        QCOMPARE(button(m_page, "btnSelectOutputFormat")->text(), QString("MP4"));
        m_page->show();
        m_page->doAddFileAsync({ m_video });
        QVERIFY(waitForParsing(1));
        // A row added after showing the page still gets MP4, so the ignored choice was not kept
        // for later either.
        QCOMPARE(rowWidgets().at(0)->listWidgetItem()->outputFormat().suffix, QString("MP4"));

        emit OutputFormatDialog::instance()->outputFormatChanged(avi);
        QCOMPARE(button(m_page, "btnSelectOutputFormat")->text(), QString("AVI"));
        QCOMPARE(rowWidgets().at(0)->listWidgetItem()->outputFormat().suffix, QString("AVI"));
        // The visible page's choice must hold for files added afterwards, not just for the row
        // already listed.
        m_page->doAddFileAsync({ m_song });
        QVERIFY(waitForParsing(2));
        QCOMPARE(rowWidgets().at(1)->listWidgetItem()->outputFormat().suffix, QString("AVI"));
    }

    void applyAllReachesEveryRow()
    {
        m_page->doAddFileAsync({ m_video, m_song });
        QVERIFY(waitForParsing(2));
        AVOutputFormat mkv;
        mkv.suffix = "MKV";
        // Only row 0 moves to MKV, so the two rows differ in which codecs they can take.
        rowWidgets().at(0)->onOutputFormatChanged(mkv);
        // Sent by row 1 but checked on row 0: the choice has to travel through the list to reach
        // the other row. There "opus" is stored as the encoder name "libopus".
        emit rowWidgets().at(1)->sApplyAllAudioCodec("opus", "48000", "2", true);
        QCOMPARE(rowWidgets().at(0)->listWidgetItem()->outputFormat().audioPreset.codec,
            QString("libopus"));
        // MP4 carries no Opus.
        QVERIFY(!rowWidgets().at(1)->listWidgetItem()->outputFormat().audioPreset.customAudio);
    }

    void highSpeedButton()
    {
        // Compares drawn pixels, because two QIcons loaded separately from the same picture have
        // different cache keys.
        const auto shows = [this](const char *picture) {
            const QImage shown = button(m_page, "btnHighSpeed")->icon().pixmap(40, 40).toImage();
            return shown == QIcon(QString::fromLatin1(picture)).pixmap(40, 40).toImage();
        };
        QVERIFY(shows(":/image/hwacc_off@2x.png"));
        Config::instance()->setUltrafastConversion(true);
        // The test asks for the redraw itself after each change of the setting.
        m_page->onUpdateHighSpeedButtonIcon();
        QVERIFY(shows(":/image/hwacc_on@2x.png"));
        Config::instance()->setUltrafastConversion(false);
        m_page->onUpdateHighSpeedButtonIcon();
        QVERIFY(shows(":/image/hwacc_off@2x.png"));

        // Events from earlier steps stay in the queue. With 4 queued before the click and 5 after,
        // mid(4) leaves just the new one.
        const int before = queuedEventNames().size();
        button(m_page, "btnHighSpeed")->click();
        QVERIFY(queuedEventNames().mid(before).contains("Converter_high_speed_conversion"));
        auto *dialog = m_page->findChild<HardwareAccelerationDialog *>();
        // The dialog is visible after click() has returned, so opening it must not block the
        // caller.
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        dialog->close();
    }

    // The language change is checked with the other pages in tst_ToolPages.
};

// Supplies main() with a QApplication. As the Q_OBJECT class lives in a .cpp file, its moc code
// has to be included after it.
QTEST_MAIN(tst_AVConverterPage)
#include "tst_AVConverterPage.moc"
