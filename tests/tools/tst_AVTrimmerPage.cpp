#include "ConverterTestSupport.h"
#include "ToolPageFixture.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "finished/FinishedWd.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "media/intake/AddFileFailedDialog.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/converter/AVConverterListWidget.h"
#include "tools/trimmer/AVTrimmerPage.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::MediaFactory;
using namespace convertertest;

using namespace toolpagetest;

namespace {

// Gives -1 when the probe fails, so a missing or unreadable result misses an expected 10 s by 11
// and fails the comparison instead of slipping through.
double durationOf(const QString &path)
{
    FFProbe prober;
    return prober.probe(path, 10000) ? prober.getMediaInfo().format.duration : -1;
}

} // namespace

// The trimmer page on its own, with real parsing and real conversions; the trim dialogs are
// stand-ins that record their opening.
class tst_AVTrimmerPage : public QObject, private PageFixture<AVTrimmerPage, AVConverterListWidget>
{
    Q_OBJECT

private:
    QString m_mov;
    QString m_m4a;
    QString m_long;
    // Set by the factory in initTestCase and shared by all tests; init uses it without a null
    // check.
    FakeVideoCutDialog *m_videoCut = nullptr;
    // Guarded pointers, because a page can be destroyed while its entry is still in the list; the
    // entry then reads as null.
    QList<QPointer<FakeAudioTrimmerPage>> m_audioTrims;

    // Null if the row's widget is of another type. Callers use the result unchecked, so they wait
    // for parsing to have made the row first.
    AVConverterListItemWidget *row(int i)
    {
        return qobject_cast<AVConverterListItemWidget *>(list()->itemWidget(list()->item(i)));
    }

    // Adds up the openings of the pages still alive. A destroyed page counts as 0, so the sum can
    // fall again.
    int audioTrimsOpened() const
    {
        int opened = 0;
        for (const auto &trim : m_audioTrims)
            opened += trim ? trim->execCount : 0;
        return opened;
    }

    // Counts only entries that are exactly "show"; other recorded calls, such as "setVideoFile"
    // with its path, are left out.
    int videoCutsShown() const { return m_videoCut->calls.count("show"); }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpCase());
        Config::instance()->setHardwareAcceleration(false);
        m_mov = m_dir.filePath("clip.mov");
        m_m4a = m_dir.filePath("song.m4a");
        m_long = m_dir.filePath("long.mkv");
        QVERIFY(MediaFactory::makeVideo(m_mov));
        // 30 s long, so that both ends of the inverted range, 20 and 10, lie inside the file and
        // only their order is wrong.
        QVERIFY(MediaFactory::makeAudio(m_m4a, 30.0));
        // One keyframe a second, so a stream copy starts within a second of the range.
        QVERIFY(MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=30", "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=48000:duration=30", "-pix_fmt", "yuv420p", "-g",
                "25", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-ac", "2",
                "-shortest", m_long },
            120000));
        IVideoCutDialog::setFactory([this] {
            m_videoCut = new FakeVideoCutDialog;
            return m_videoCut;
        });
        // Asking for the instance runs the factory, which sets m_videoCut before init first clears
        // its calls.
        QVERIFY(IVideoCutDialog::instance());
        IAudioTrimmerPage::setFactory([this](const QString &path, QWidget *parent) {
            auto *trim = new FakeAudioTrimmerPage(path, parent);
            m_audioTrims << trim;
            return trim;
        });
    }

    void init()
    {
        // Undoes what the ultrafast case of rangeOfALongFile switches on.
        Config::instance()->setUltrafastConversion(false);
        m_videoCut->calls.clear();
        m_audioTrims.clear();
        QVERIFY(openPage(QSize(1055, 600)));
    }

    void cleanup() { closePage(); }

    // The empty page as all tool pages have it is checked in tst_ToolPages.
    void finishedTabShowsTrims()
    {
        QCOMPARE(child<FinishedWd>(m_page, "page_finished")->convertType(), Database::Trim);
    }

    // The ways files come in are checked with the other pages in tst_ToolPagesAddRoad.
    void rowsKeepTheirContainer()
    {
        // The answer has to be in place before the click that asks for files.
        FileDialogs::setNextOpenFiles({ m_mov, m_m4a });
        button(m_page, "btnAddFiles")->click();
        QVERIFY(waitForParsing(2));
        const AVConverterListWidgetItem *video = row(0)->listWidgetItem();
        const AVConverterListWidgetItem *audio = row(1)->listWidgetItem();
        QCOMPARE(video->convertType(), Database::Trim);
        QCOMPARE(video->outputFormat().suffix, QString("MOV"));
        QCOMPARE(video->outputFormat().mediaType, MediaKind::Video);
        QCOMPARE(audio->outputFormat().suffix, QString("M4A"));
        QCOMPARE(audio->outputFormat().mediaType, MediaKind::Audio);
        QCOMPARE(button(row(0), "btnVideoCut")->toolTip(), QString("Trim Video"));
        QCOMPARE(button(row(1), "btnVideoCut")->toolTip(), QString("Trim Audio"));
        // Two files at once: no trim dialog.
        QCOMPARE(videoCutsShown() + audioTrimsOpened(), 0);
    }

    void oneFileOpensItsTrimDialog_data()
    {
        // "dialog" and "drop" pick their own branch in the test; whatever else is given here goes
        // straight to doAddFileAsync.
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("audio");
        QTest::newRow("video from the file dialog") << "dialog" << false;
        QTest::newRow("audio from the file dialog") << "dialog" << true;
        QTest::newRow("video dropped") << "drop" << false;
        QTest::newRow("audio handed over") << "handover" << true;
    }
    void oneFileOpensItsTrimDialog()
    {
        QFETCH(QString, road);
        QFETCH(bool, audio);
        const QString file = audio ? m_m4a : m_mov;
        if (road == "dialog") {
            FileDialogs::setNextOpenFiles({ file });
            button(m_page, "btnAddFiles")->click();
        } else if (road == "drop") {
            // The drop event only points to this data, so it has to live until onFileDropped
            // returns.
            QMimeData data;
            data.setUrls({ QUrl::fromLocalFile(file) });
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            m_page->onFileDropped(&drop);
        } else {
            // What the main window's hand-over does.
            m_page->doAddFileAsync({ file });
        }
        QVERIFY(waitForParsing(1));
        if (audio) {
            // The dialog may open some time after parsing has ended, so the count is polled rather
            // than read once.
            QTRY_COMPARE_WITH_TIMEOUT(audioTrimsOpened(), 1, 30000);
            QCOMPARE(m_audioTrims.first()->sourcePath, file);
            QCOMPARE(m_audioTrims.first()->listItem, row(0)->listWidgetItem());
            QCOMPARE(videoCutsShown(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(videoCutsShown(), 1, 30000);
            QVERIFY(m_videoCut->calls.contains("setVideoFile " + file));
            QCOMPARE(m_videoCut->listItem(), row(0)->listWidgetItem());
            QCOMPARE(audioTrimsOpened(), 0);
        }
    }

    void rejectedFilesOpenNoTrimDialog()
    {
        const QString corrupt = m_dir.filePath("corrupt.mp4");
        QVERIFY(MediaFactory::makeGarbage(corrupt));
        m_page->doAddFileAsync({ corrupt });
        QTRY_VERIFY_WITH_TIMEOUT(failureDialog(), 60000);
        QCOMPARE(list()->count(), 0);
        // Removed so that the wait for the second failure list cannot be met by this first one.
        delete failureDialog();
        // An opening still queued would arrive here, which gives the count of zero below its
        // meaning.
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(videoCutsShown() + audioTrimsOpened(), 0);

        // One accepted beside one rejected: its dialog follows the failure list.
        m_page->doAddFileAsync({ corrupt, m_mov });
        QTRY_VERIFY_WITH_TIMEOUT(failureDialog(), 60000);
        QCOMPARE(list()->count(), 1);
        QCOMPARE(videoCutsShown(), 0);
        // Closing the failure list is what lets the accepted file's trim dialog open.
        failureDialog()->close();
        QTRY_COMPARE_WITH_TIMEOUT(videoCutsShown(), 1, 30000);
    }

    void rangeOfALongFile_data()
    {
        QTest::addColumn<bool>("ultrafast");
        QTest::addColumn<double>("tolerance");
        // For the 10 s range this accepts 9 to 11 s; the full conversion below must land between
        // 9.9 and 10.1 s.
        QTest::newRow("streams copied, within a keyframe interval") << true << 1.0;
        QTest::newRow("full conversion") << false << 0.1;
    }
    void rangeOfALongFile()
    {
        QFETCH(bool, ultrafast);
        QFETCH(double, tolerance);
        Config::instance()->setUltrafastConversion(ultrafast);
        m_page->doAddFileAsync({ m_long });
        QVERIFY(waitForParsing(1));
        QTRY_COMPARE_WITH_TIMEOUT(videoCutsShown(), 1, 30000);
        // Starts from the row's own settings, so everything but the two times stays as the row had
        // it.
        AVCutInfo cut = row(0)->listWidgetItem()->cutInfo();
        cut.startTime = "00:00:10.000";
        cut.endTime = "00:00:20.000";
        m_videoCut->save(cut);
        QCOMPARE(row(0)->listWidgetItem()->outputFormat().suffix, QString("MKV"));
        button(m_page, "btnConvertAll")->click();
        // A row that converts leaves the list, while a failed one stays, so an empty list means
        // success.
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 120000);
        const QList<Database::ConvertHistoryItem> history
            = Database::instance()->convertHistory(Database::Trim);
        // Expects the history to hold no earlier trims when the test starts.
        QCOMPARE(history.size(), 1);
        QVERIFY(Database::instance()->convertHistory(Database::Convert).isEmpty());
        const double seconds = durationOf(history.first().dest_path);
        QVERIFY2(qAbs(seconds - 10.0) <= tolerance, qPrintable(QString::number(seconds)));
        QCOMPARE(QFileInfo(history.first().dest_path).suffix(), QString("mkv"));
    }

    // ffmpeg exits 0 on an audio range whose end lies before its start, writing a file with no
    // sound; the row must end failed, with nothing in the output folder and no record.
    void invertedAudioRangeFails()
    {
        m_page->doAddFileAsync({ m_m4a });
        QVERIFY(waitForParsing(1));
        QTRY_COMPARE_WITH_TIMEOUT(audioTrimsOpened(), 1, 30000);
        AVCutInfo cut;
        cut.videoCut = false;
        cut.audioEdit.audioCut = true;
        cut.audioEdit.trim = true;
        // Audio ranges are plain numbers of seconds, unlike the time strings of a video cut.
        cut.audioEdit.start = 20;
        cut.audioEdit.end = 10;
        m_audioTrims.first()->save(cut);
        // The row takes the inverted range unchanged, so the failure comes from the conversion and
        // not from saving.
        QCOMPARE(row(0)->listWidgetItem()->cutInfo().audioEdit.end, 10.0);
        button(m_page, "btnConvertAll")->click();
        // isHidden() tells the widget's own state, whether or not its parents are on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(
            !row(0)->findChild<QWidget *>("contactSupportTeam")->isHidden(), 120000);
        QCOMPARE(list()->count(), 1);
        QVERIFY(QDir(m_out).entryList({ "song*" }, QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(Database::instance()->convertHistory(Database::Trim).isEmpty());
    }

    void pageWideFormatOnlyWhileVisible()
    {
        m_page->doAddFileAsync({ m_mov, m_m4a });
        QVERIFY(waitForParsing(2));
        AVOutputFormat avi;
        avi.suffix = "AVI";
        m_page->hide();
        // While the page is hidden the choice is ignored and the button keeps MP4; the same signal
        // takes effect once the page is shown.
        emit OutputFormatDialog::instance()->outputFormatChanged(avi);
        QCOMPARE(button(m_page, "btnSelectOutputFormat")->text(), QString("MP4"));
        m_page->show();
        emit OutputFormatDialog::instance()->outputFormatChanged(avi);
        QCOMPARE(button(m_page, "btnSelectOutputFormat")->text(), QString("AVI"));
        // A page-wide choice also reaches the rows already in the list.
        QCOMPARE(row(0)->listWidgetItem()->outputFormat().suffix, QString("AVI"));
        // A file added afterwards still starts with its own container.
        m_page->doAddFileAsync({ m_long });
        QVERIFY(waitForParsing(3));
        QCOMPARE(row(2)->listWidgetItem()->outputFormat().suffix, QString("MKV"));
    }

    // Clear List and the language change are checked with the other pages in the tst_ToolPages
    // tables.

    void screenshots()
    {
        testsupport::applyGlobalStyleSheet();
        if (testsupport::screenshotsWanted())
            QVERIFY(!testsupport::saveScreenshot(m_page, "AVTrimmerPage-empty").isEmpty());
        // Runs without pictures too, so the parsing of all three files is checked either way.
        m_page->doAddFileAsync({ m_mov, m_m4a, m_long });
        QVERIFY(waitForParsing(3));
        if (testsupport::screenshotsWanted())
            QVERIFY(!testsupport::saveScreenshot(m_page, "AVTrimmerPage-rows").isEmpty());
    }
};

// The page is made of widgets, so the test needs the full QApplication this macro creates.
QTEST_MAIN(tst_AVTrimmerPage)
#include "tst_AVTrimmerPage.moc"
