#include "CompressorTestSupport.h"

#include "core/StoragePath.h"
#include "formats/EncoderCapabilities.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/MediaFactory.h"
#include "widgets/MessageDialog.h"
#include "widgets/StdIconDropdown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using namespace compressortest;
using convertertest::queuedEventNames;
using Setting = AVCompressorItemSettingsDialog::CompressSetting;

namespace {

// Reads a label by its object name in the form; the name must exist there, as findChild gives null
// otherwise.
QString text(QWidget *row, const char *label)
{
    return row->findChild<QLabel *>(QString::fromLatin1(label))->text();
}

// Used with isHidden(), which reports a widget's own hidden flag and so works although the tests
// never show the list.
QWidget *part(QWidget *row, const char *name)
{
    return row->findChild<QWidget *>(QString::fromLatin1(name));
}

// Makes a file of an exact length without writing content, which is enough where only the size
// counts: the media facts reach the rows through the MediaInfo the tests pass. An empty result
// means the file could not be made.
QString makeSized(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
        return QString();
    return path;
}

} // namespace

// The three media files are made once and shared by the tests, while m_list and the rows in it
// live for one test function or one data row.
class tst_AVCompressorListItemWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QListWidget *m_list = nullptr;
    QString m_mkv;
    QString m_mp4;
    QString m_song;

    // Gives null once the manager has dropped the job, which the tests use to see that a cancel
    // went through.
    AbstractJob *jobOf(AVCompressorListItemWidget *row)
    {
        return JobManager::instance()->job(row->jobId());
    }

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        // 100 * 1048576 bytes is exactly 100.00MB on the label, so a share of it reads directly as
        // a percentage.
        m_mkv = makeSized(m_dir.filePath("film.mkv"), 100 * 1048576);
        m_mp4 = makeSized(m_dir.filePath("clip.mp4"), 2000000);
        m_song = makeSized(m_dir.filePath("song.flac"), 1000000);
        QVERIFY(!m_mkv.isEmpty() && !m_mp4.isEmpty() && !m_song.isEmpty());
        // Stand-in compressions that run until cancelled.
        QVERIFY(testsupport::FakeTools::writeBusyFfmpeg(m_dir.filePath("tools")));
        // What its encoders take is learnt once, here, so no row's start waits for it.
        platform::ToolLocator::setSearchDirectory(m_dir.filePath("tools"));
        QVERIFY(EncoderCapabilities::instance()->answers());
    }

    // The folder is set again each time because cleanup() resets it. Clearing the answers keeps
    // one that a failed test left unused from reaching a dialog of the next.
    void init()
    {
        platform::ToolLocator::setSearchDirectory(m_dir.filePath("tools"));
        AVCompressorItemSettingsDialog::clearAnswers();
        MessageDialog::clearAnswers();
        m_list = new QListWidget;
        m_list->resize(1300, 600);
    }

    void cleanup()
    {
        // The list deletes its items and the row widgets set on them, so no test deletes a row it
        // added, and a row pointer must not be kept beyond its test.
        delete m_list;
        platform::ToolLocator::setSearchDirectory(QString());
    }

    // A row with no item bound must be usable by itself: it has no job, which is id -1, and the
    // default ratio of 0.7. The progress text reads Waiting until updateStateView() runs and finds
    // no progress to show but 0%.
    void formAloneShowsEverything()
    {
        AVCompressorListItemWidget row;
        QCOMPARE(row.height(), 116);
        QCOMPARE(part(&row, "widget_right")->width(), 106);
        QVERIFY(!part(&row, "widget_convert")->isHidden());
        QVERIFY(part(&row, "widget_converting")->isHidden());
        QVERIFY(part(&row, "widget_failed")->isHidden());
        QCOMPARE(row.jobId(), -1);
        QCOMPARE(row.compressSetting().sizeRatio, 0.7);
        QCOMPARE(text(&row, "progressText"), QString("Waiting"));
        row.updateStateView();
        QCOMPARE(text(&row, "progressText"), QString("0%"));
    }

    // Builds the row by hand, where other tests use addRow, to see it between binding the item and
    // taking its first setting.
    void bindingAndTheFirstRecord()
    {
        auto *item = makeItem(m_mkv, videoMedia(1280, 720, 3000000));
        m_list->addItem(item);
        auto *row = new AVCompressorListItemWidget;
        row->setListWidgetItem(item);
        QCOMPARE(text(row, "lblFileSize"), QString("100.00MB"));
        // Before a setting is taken the label gives a range, 35 to 70 percent of the 100.00MB
        // source. Afterwards it gives the one size that the ratio of 0.7 leads to.
        QCOMPARE(text(row, "lblOutputFileSize"), QString("35.00MB-70.00MB"));
        QCOMPARE(text(row, "lblFormat"), QString("MKV"));
        QCOMPARE(text(row, "lblResolution"), QString("1280*720"));
        QCOMPARE(text(row, "duration"), QString("00:01:05"));
        QCOMPARE(row->outputNameText(), QString("film"));
        QCOMPARE(row->compressSetting().sourceVideoBitRate, 3000000);
        row->setCompressSetting(Setting());
        QCOMPARE(text(row, "lblOutputFileSize"), QString("70.00MB"));
        QCOMPARE(item->outputFormat().suffix, QString("MKV"));
        QCOMPARE(text(row, "lblOutputFormat"), QString("MKV"));
        // Hands the row to the list, which deletes it in cleanup(); up to here it has no parent.
        m_list->setItemWidget(item, row);
    }

    // The suffix keeps the spelling it came with, while the label is shown in capitals: mov is
    // stored as mov and shown as MOV.
    void takingFormats_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("label");
        QTest::newRow("empty keeps the source") << "clip.mp4" << true << ""
                                                << "MP4"
                                                << "MP4";
        // A film cannot become MP3, so the target is dropped and the suffix of the source, mp4, is
        // used.
        QTest::newRow("audio target on a film") << "clip.mp4" << true << "MP3"
                                                << "mp4"
                                                << "MP4";
        QTest::newRow("video to video") << "clip.mp4" << true << "mov"
                                        << "mov"
                                        << "MOV";
        QTest::newRow("audio to audio") << "song.flac" << false << "MP3"
                                        << "MP3"
                                        << "MP3";
        // A playlist's own suffix is no format to write, so keeping the source means MP4 here.
        QTest::newRow("playlist kept as MP4") << "live.m3u8" << true << ""
                                              << "MP4"
                                              << "MP4";
    }
    void takingFormats()
    {
        QFETCH(QString, source);
        QFETCH(bool, video);
        QFETCH(QString, format);
        QFETCH(QString, suffix);
        QFETCH(QString, label);
        Setting setting;
        setting.format = format;
        AVCompressorListItemWidget *row
            = addRow(*m_list, m_dir.filePath(source), video ? videoMedia() : audioMedia(), setting);
        QCOMPARE(row->listWidgetItem()->outputFormat().suffix, suffix);
        QCOMPARE(text(row, "lblOutputFormat"), label);
    }

    // The dialog has the same rule. Both rows are given the same rate of 230, and only the
    // playlist's is replaced by 0, so it is the kind of source that decides and not the low
    // number.
    void playlistRatesCountAsUnknown()
    {
        AVCompressorListItemWidget *row
            = addRow(*m_list, m_dir.filePath("live.m3u8"), videoMedia(320, 240, 230));
        QCOMPARE(row->compressSetting().sourceVideoBitRate, 0);
        QCOMPARE(row->compressSetting().sourceAudioBitRate, 0);
        AVCompressorListItemWidget *film = addRow(*m_list, m_mp4, videoMedia(320, 240, 230));
        QCOMPARE(film->compressSetting().sourceVideoBitRate, 230);
    }

    // An audio row shows what the compression writes: the bit rate the encoder keeps to, and
    // where it keeps to none (lossless FLAC ignores a bit rate), the codec and rate instead.
    void audioRowsShowTheWrittenBitRate_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shown");
        QTest::newRow("kept FLAC") << ""
                                   << "flac 44100Hz";
        QTest::newRow("to MP3") << "MP3"
                                << "96kbps";
        QTest::newRow("to WMA") << "WMA"
                                << "96kbps";
    }
    void audioRowsShowTheWrittenBitRate()
    {
        QFETCH(QString, target);
        QFETCH(QString, shown);
        Setting half;
        // Half of the source's 192 kbps gives the 96kbps expected for MP3 and WMA.
        half.sizeRatio = 0.5;
        half.format = target;
        AVCompressorListItemWidget *row = addRow(*m_list, m_song, audioMedia(), half);
        QCOMPARE(text(row, "lblResolution"), QString("192kbps"));
        // What the encoder keeps to may be learnt after the row is made, so the label is given
        // time to settle.
        QTRY_COMPARE_WITH_TIMEOUT(
            text(row, "lblOutputResolution"), shown, testsupport::kFfmpegAnswerMs);
        // The setting goes on holding the rates of the source, not the halved one; a source
        // without video has 0 for its video rate.
        QCOMPARE(row->compressSetting().sourceAudioBitRate, 192000);
        QCOMPARE(row->compressSetting().sourceVideoBitRate, 0);
    }

    // Each row holds its own copy of the setting, even when two rows show the same file. Otherwise
    // raising the first to 0.9 would change the second as well.
    void copiesStayApart()
    {
        Setting shared;
        shared.sizeRatio = 0.4;
        AVCompressorListItemWidget *first = addRow(*m_list, m_mp4, videoMedia(), shared);
        AVCompressorListItemWidget *second = addRow(*m_list, m_mp4, videoMedia(), shared);
        Setting changed = shared;
        changed.sizeRatio = 0.9;
        first->setCompressSetting(changed);
        QCOMPARE(second->compressSetting().sizeRatio, 0.4);
    }

    // The band behind the row follows the progress of the row's own job.
    void progressBand()
    {
        AVCompressorListItemWidget *row = addRow(*m_list, m_mp4, videoMedia());
        row->resize(1234, 116);
        row->onBtnConvertClicked();
        // Sent as the manager's own signal, so this also covers the connection from manager to
        // row; the other tests call the row's slot directly.
        emit JobManager::instance()->jobStateChanged(row->jobId(), AbstractJob::Running);
        // Looked for among direct children only, so the geometry checked below is in the row's own
        // coordinates.
        QWidget *band = row->findChild<QWidget *>(
            QStringLiteral("progressBand"), Qt::FindDirectChildrenOnly);
        QVERIFY(band && !band->isHidden());
        row->onProgressUpdated(row->jobId(), 50);
        QCOMPARE(text(row, "progressText"), QString("50.00%"));
        // With a row height of 116, a top of 14 and a height of 88 leave 14 below as well.
        QCOMPARE(band->geometry(), QRect(147, 14, 536, 88));
        // A report of 0 changes the text but leaves the band at the width it had, so the band does
        // not jump back.
        row->onProgressUpdated(row->jobId(), 0);
        QCOMPARE(text(row, "progressText"), QString("0%"));
        QCOMPARE(band->width(), 536);
        // The job manager's signals carry the id of a job, and a report for a different id must
        // leave this row as it is.
        row->onProgressUpdated(row->jobId() + 1000, 80);
        QCOMPARE(text(row, "progressText"), QString("0%"));
    }

    // The numbers are cast to AbstractJob::JobState, so they have to follow that enum. Waiting and
    // running share one view, and renaming is not offered in any of the four states.
    void stateViews_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("convert");
        QTest::addColumn<bool>("converting");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("finishedIcon");
        QTest::addColumn<bool>("rename");
        QTest::newRow("waiting") << 1 << false << true << false << false << false;
        QTest::newRow("running") << 2 << false << true << false << false << false;
        QTest::newRow("completed") << 3 << false << false << false << true << false;
        QTest::newRow("failed") << 4 << false << false << true << false << false;
    }
    void stateViews()
    {
        QFETCH(int, state);
        QFETCH(bool, convert);
        QFETCH(bool, converting);
        QFETCH(bool, failed);
        QFETCH(bool, finishedIcon);
        QFETCH(bool, rename);
        AVCompressorListItemWidget *row = addRow(*m_list, m_mp4, videoMedia());
        // The row forgets its stand-in job's own reports; only the ones below count.
        row->onBtnConvertClicked();
        const int id = row->jobId();
        QCOMPARE(row->state(), AbstractJob::Waiting);
        QCOMPARE(text(row, "progressText"), QString("Waiting"));
        row->onJobStateChanged(id, AbstractJob::JobState(state));
        QCOMPARE(!part(row, "widget_convert")->isHidden(), convert);
        QCOMPARE(!part(row, "widget_converting")->isHidden(), converting);
        QCOMPARE(!part(row, "widget_failed")->isHidden(), failed);
        QCOMPARE(!part(row, "iconFinished")->isHidden(), finishedIcon);
        QCOMPARE(!part(row, "btnRename")->isHidden(), rename);
        // The link to support belongs to the failed state, number 4, alone.
        QCOMPARE(!part(row, "contactSupportTeam")->isHidden(), state == 4);
    }

    // Failed and completed are final. The first report of an end sends its events, a repeated one
    // sends nothing, and sItemFinished is emitted for a completed row but not for a failed one.
    void endsSendTheirEvents()
    {
        AVCompressorListItemWidget *row = addRow(*m_list, m_mkv, videoMedia());
        QSignalSpy finished(row, &AVCompressorListItemWidget::sItemFinished);
        row->onBtnConvertClicked();
        int before = queuedEventNames().size();
        row->onJobStateChanged(row->jobId(), AbstractJob::Failed);
        QCOMPARE(queuedEventNames().mid(before),
            QStringList(
                { "Compress_failed", "Compressor_count_1_5", "compressor_file_duration_60_600" }));
        row->onJobStateChanged(row->jobId(), AbstractJob::Failed);
        // Still the three names from the first report; the second one added nothing.
        QCOMPARE(queuedEventNames().size(), before + 3);
        QCOMPARE(finished.count(), 0);

        // Final: neither compress nor cancel does anything more.
        before = queuedEventNames().size();
        // A new job would bring a new id, so an unchanged id shows that the click on compress
        // started nothing.
        const int id = row->jobId();
        row->onBtnConvertClicked();
        row->onBtnCancelConvertClicked();
        QCOMPARE(row->jobId(), id);
        QCOMPARE(queuedEventNames().size(), before);

        AVCompressorListItemWidget *done = addRow(*m_list, m_mp4, videoMedia());
        QSignalSpy doneSpy(done, &AVCompressorListItemWidget::sItemFinished);
        done->onBtnConvertClicked();
        // A job no longer known: the run-time event is left out.
        JobManager::instance()->cancelJob(done->jobId());
        // Taken after the job was cancelled in the manager, so that names queued by that step are
        // not counted.
        before = queuedEventNames().size();
        done->onJobStateChanged(done->jobId(), AbstractJob::Completed);
        QCOMPARE(queuedEventNames().mid(before),
            QStringList({ "Compress_success", "compressor_file_duration_1_60" }));
        QCOMPARE(doneSpy.count(), 1);
    }

    // Stopped is not final, unlike failed and completed: the row shows its compress button again
    // and can be started. Cancelling works without a job too and still sends its event.
    void cancelAnIdleRowThenStart()
    {
        AVCompressorListItemWidget *row = addRow(*m_list, m_mp4, videoMedia());
        const int before = queuedEventNames().size();
        row->onBtnCancelConvertClicked();
        QCOMPARE(queuedEventNames().mid(before), QStringList("Compress_cancel"));
        QCOMPARE(row->state(), AbstractJob::Stopped);
        QVERIFY(!part(row, "widget_convert")->isHidden());
        row->onBtnConvertClicked();
        QVERIFY(jobOf(row));
        QCOMPARE(row->state(), AbstractJob::Waiting);
        const int first = row->jobId();
        row->onBtnCancelConvertClicked();
        // Cancelling a row with a job also makes the manager forget that job, so the old id no
        // longer finds one.
        QVERIFY(!JobManager::instance()->job(first));
    }

    // frame is the size put into the preset and written the suffix of the file ffmpeg makes.
    // Neither has to match what was asked for.
    void jobPlan_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QString>("written");
        QTest::newRow("own size") << "clip.mp4" << 640 << 360 << "" << QSize(640, 360) << "mp4";
        QTest::newRow("3gp") << "clip.mp4" << 640 << 360 << "3gp" << QSize(352, 288) << "3gp";
        // The preset takes the cap itself, 1920x1080. Scaling 4096x2160 in proportion would give a
        // height of about 1012 instead.
        QTest::newRow("4k capped")
            << "clip.mp4" << 4096 << 2160 << "" << QSize(1920, 1080) << "mp4";
        // A ringtone is written as m4a although m4r is the target, and sound has no frame, hence
        // 0x0.
        QTest::newRow("ringtone") << "song.m4a" << 0 << 0 << "m4r" << QSize(0, 0) << "m4a";
    }
    void jobPlan()
    {
        QFETCH(QString, source);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, target);
        QFETCH(QSize, frame);
        QFETCH(QString, written);
        // clip.mp4 is the same file as m_mp4, so the rows that use it cut that file down to 1000
        // bytes. Tests after this one must not count on its first size of 2,000,000.
        const QString path = makeSized(m_dir.filePath(source), 1000);
        Setting setting;
        setting.format = target;
        AVCompressorListItemWidget *row
            = addRow(*m_list, path, width ? videoMedia(width, height) : audioMedia(), setting);
        row->onBtnConvertClicked();
        const VideoFormat preset = row->listWidgetItem()->outputFormat().videoPreset;
        QCOMPARE(QSize(preset.width, preset.height), frame);
        // The job exists as soon as the button is clicked; its argument list is filled in later.
        auto *job = qobject_cast<FfmpegJob *>(jobOf(row));
        QVERIFY(job);
        // The list is made once what the encoder takes of this source is learnt.
        QTRY_VERIFY_WITH_TIMEOUT(!job->arguments().isEmpty(), 60000);
        // The job's object name is the path it writes to, which lies in the temporary folder and
        // is also the last argument.
        QCOMPARE(QFileInfo(job->objectName()).suffix(), written);
        QVERIFY(job->objectName().startsWith(QFileInfo(StoragePath::tempDir()).absoluteFilePath()));
        QCOMPARE(job->arguments().last(), job->objectName());
        // Compression works by bit rate, so one of the two is set: for the picture of a film or
        // for the sound of a song.
        QVERIFY(job->arguments().contains("-b:v") || job->arguments().contains("-b:a"));
    }

    // The next answer takes the place of the user: it gets the dialog the row has opened, changes
    // its widgets and returns the dialog's result.
    void ownSettingsDialog()
    {
        AVCompressorListItemWidget *row = addRow(*m_list, m_mp4, videoMedia());
        QSignalSpy toAll(row, &AVCompressorListItemWidget::sListCompressSettingChanged);
        AVCompressorItemSettingsDialog::setNextAnswer([](AVCompressorItemSettingsDialog &dialog) {
            dialog.findChild<QSlider *>("horizontalSlider")->setValue(40);
            return int(QDialog::Rejected);
        });
        row->onBtnCompressSettingsClicked();
        // The slider was moved to 40 before rejecting, and the row must still have its 0.7.
        QCOMPARE(row->compressSetting().sizeRatio, 0.7);

        int shown = 0;
        AVCompressorItemSettingsDialog::setNextAnswer([&](AVCompressorItemSettingsDialog &dialog) {
            shown = dialog.findChild<QSlider *>("horizontalSlider")->value();
            dialog.findChild<QSlider *>("horizontalSlider")->setValue(40);
            dialog.findChild<StdIconDropdown *>("comboBox_outputformat")->setCurrentText("MKV");
            return int(QDialog::Accepted);
        });
        row->onBtnCompressSettingsClicked();
        // The dialog opened on the row's setting, 0.7 as 70, and not on the 40 left by the
        // rejected one.
        QCOMPARE(shown, 70);
        QCOMPARE(row->compressSetting().sizeRatio, 0.4);
        QCOMPARE(row->listWidgetItem()->outputFormat().suffix, QString("MKV"));

        AVCompressorItemSettingsDialog::setNextAnswer([](AVCompressorItemSettingsDialog &dialog) {
            dialog.findChild<QSlider *>("horizontalSlider")->setValue(25);
            dialog.findChild<QCheckBox *>("checkBox_applyAllToList")->setChecked(true);
            return int(QDialog::Accepted);
        });
        row->onBtnCompressSettingsClicked();
        // The spy was there from the start, so a count of 1 also shows that the two earlier
        // dialogs sent nothing.
        QCOMPARE(toAll.count(), 1);
        QCOMPARE(toAll.first().first().value<Setting>().sizeRatio, 0.25);
        // With the box ticked the row only passes the new setting on and keeps its own 0.4.
        // Whoever receives the signal has to set it on the rows, this one included.
        QCOMPARE(row->compressSetting().sizeRatio, 0.4);
    }

    // Removing cancels the job and emits sRemoveItem, but the row does not delete itself: it is
    // used further below, and taking it out of the list is left to the receiver.
    void removeAndRename()
    {
        AVCompressorListItemWidget *row = addRow(*m_list, m_mp4, videoMedia());
        QSignalSpy removal(row, &AVCompressorListItemWidget::sRemoveItem);
        row->onBtnConvertClicked();
        const int id = row->jobId();
        row->onBtnRemoveItemClicked();
        QCOMPARE(removal.count(), 1);
        QVERIFY(!JobManager::instance()->job(id));

        row->onBtnRenameClicked();
        auto *editor = row->findChild<QLineEdit *>("lineEditRename");
        QCOMPARE(editor->text(), QString("clip"));
        // A name of blanks is not taken, so the output keeps the name clip.
        editor->setText("   ");
        row->onRenameOutputFile();
        QCOMPARE(row->outputNameText(), QString("clip"));
        editor->setText("new name");
        row->onRenameOutputFile();
        // The new name is stored in the list item, and the editor closes once it is taken.
        QCOMPARE(row->listWidgetItem()->outputFileName(), QString("new name"));
        QVERIFY(editor->isHidden());
    }

    void failureMessage()
    {
        AVCompressorListItemWidget *row = addRow(*m_list, m_mp4, videoMedia());
        MessageDialog::setNextAnswer();
        row->onContactSupportTeamClicked();
        QCOMPARE(MessageDialog::answeredTexts().size(), 1);
        // Compared by its beginning, so the test does not depend on the address that follows.
        QVERIFY(MessageDialog::answeredTexts().first().startsWith(
            "Failed to compress. Please contact us via email <u>"));
    }

    // A language change renews the button's text and must keep the progress text that belongs to
    // the row's state.
    void languageChange()
    {
        AVCompressorListItemWidget *row = addRow(*m_list, m_mp4, videoMedia());
        testsupport::FakeTranslator translator;
        translator.add("AVCompressorListItemWidget", "Compress", "Komprimieren");
        qApp->installTranslator(&translator);
        // The change arrives through the event loop, so the translated text has to be waited for.
        QTRY_COMPARE(row->findChild<QPushButton *>("btnConvert")->text(), QString("Komprimieren"));
        QCOMPARE(text(row, "progressText"), QString("Waiting"));
        qApp->removeTranslator(&translator);
    }
};

QTEST_MAIN(tst_AVCompressorListItemWidget)
#include "tst_AVCompressorListItemWidget.moc"
