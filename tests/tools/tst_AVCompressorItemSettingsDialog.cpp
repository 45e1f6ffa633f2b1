/*
 * Drives the compressor's settings dialog without a user: the tests find its widgets by object
 * name, change them or hand the dialog a setting, and compare what it shows with what
 * compressSetting() gives back. The dialog is either bound to one list item through
 * setListWidgetItem or told a kind of media through setMediaKind, and both uses are covered.
 * Previews run a real encoding job, so those tests need real media and wait for the job through
 * the event loop. The player is reached through a runner set on the dialog class, which cleanup
 * takes away after each test function.
 */
#include "CompressorTestSupport.h"

#include "core/StoragePath.h"
#include "player/VideoPreviewDialog.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tools/compressor/AVCompressorItemSettingsDialog.h"
#include "widgets/ClickableSlider.h"
#include "widgets/LoadingButton.h"
#include "widgets/StdIconDropdown.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace compressortest;
using convertertest::queuedEventNames;
using testsupport::MediaFactory;
using Dialog = AVCompressorItemSettingsDialog;
using Setting = Dialog::CompressSetting;

namespace {

// Finds a widget by the object name the form gives it. findChild returns null when name or type
// does not match, so a widget renamed in the form has to be renamed in these tests too.
template <typename T> T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

// Reads the drop-down from index 0 upwards, so comparing the result checks the order of the
// formats as well as their presence.
QStringList entries(Dialog &dialog)
{
    QStringList list;
    auto *combo = child<StdIconDropdown>(&dialog, "comboBox_outputformat");
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

QString currentFormat(Dialog &dialog)
{
    return child<StdIconDropdown>(&dialog, "comboBox_outputformat")->currentText();
}

QString text(Dialog &dialog, const char *label)
{
    return child<QLabel>(&dialog, label)->text();
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and, where a _data() function
// exists, around each of its rows. A row therefore starts without the preview files, dialog
// answers or player runner of the row before.
class tst_AVCompressorItemSettingsDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_video;
    QString m_long;
    std::unique_ptr<AVConverterListWidgetItem> m_item;

    // The fixture owns the item. Each call destroys the item of the call before, so a returned
    // pointer is good only until the next call.
    AVConverterListWidgetItem *item(const QString &path, const MediaInfo &media)
    {
        m_item.reset(makeItem(path, media));
        return m_item.get();
    }

private slots:
    void initTestCase()
    {
        // The tests still read event names through queuedEventNames() with analytics disabled, so
        // the queue has to fill in this state too.
        GAnalytics::instance()->setEnabled(false);
        m_video = m_dir.filePath("clip.mp4");
        QVERIFY(MediaFactory::makeVideo(m_video));
        // 100 seconds is five times the 20 seconds a preview covers, long enough to show both the
        // cut and the rescaled progress.
        m_long = m_dir.filePath("long.mp4");
        QVERIFY(MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=15:duration=100", "-c:v", "libx264",
                "-preset", "ultrafast", "-pix_fmt", "yuv420p", m_long }));
    }

    // Removes previews left by an earlier test, since previewsReplaceEachOtherAndOkDeletes
    // compares the complete list of preview files. entryList gives bare names, so tempDir() has to
    // supply the separator in front of them.
    void init()
    {
        for (const QString &name : QDir(StoragePath::tempDir()).entryList({ "compress_preview.*" }))
            QFile::remove(StoragePath::tempDir() + name);
    }

    // Answers and runner belong to the class, not to one dialog, and outlive the test that set
    // them. Several runners capture local variables by reference, so a runner left in place would
    // write to variables that are gone.
    void cleanup()
    {
        Dialog::clearAnswers();
        Dialog::setPlayerRunner({});
    }

    // The state of a dialog that has been given neither an item nor a media kind: high quality, 70
    // on the slider and Original as the first format. resetAndApplyAll expects the same three
    // values after a reset.
    void startsWithTheFormDefaults()
    {
        Dialog dialog;
        QCOMPARE(dialog.size(), QSize(380, 402));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(child<QRadioButton>(&dialog, "radioButton_high")->isChecked());
        // isHidden() tells whether the widget itself was hidden, which also works here, where the
        // dialog is not shown. isVisible() would be false for each widget of an unshown dialog.
        QVERIFY(child<QWidget>(&dialog, "btnPreviewProgress")->isHidden());
        QVERIFY(child<QPushButton>(&dialog, "btnReset")->isDefault());
        QCOMPARE(child<QSlider>(&dialog, "horizontalSlider")->value(), 70);
        QCOMPARE(entries(dialog).first(), QString("Original"));
        QCOMPARE(text(dialog, "lblDialogTitle"), QString("Compression Setting"));
    }

    void sliderRoundTrip()
    {
        Dialog dialog;
        dialog.setMediaKind(0);
        Setting setting;
        // 0.57 * 100 is slightly below 57 in floating point, so cutting off the decimals would put
        // the slider at 56. The ratio has to be rounded.
        setting.sizeRatio = 0.57;
        dialog.setCompressSetting(setting);
        QCOMPARE(child<QSlider>(&dialog, "horizontalSlider")->value(), 57);
        // Walks the whole range of 10 to 100 percent, because a rounding slip may show at a few
        // values only.
        for (int value = 10; value <= 100; ++value) {
            setting.sizeRatio = value / 100.0;
            dialog.setCompressSetting(setting);
            QCOMPARE(dialog.compressSetting().sizeRatio, value / 100.0);
        }
    }

    void qualityCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("readBack");
        QTest::addColumn<QString>("event");
        QTest::newRow("high") << 20 << "radioButton_high" << 20
                              << "Compressor_setting_quality_high";
        QTest::newRow("medium") << 26 << "radioButton_medium" << 26
                                << "Compressor_setting_quality_medium";
        QTest::newRow("low") << 28 << "radioButton_low" << 28 << "Compressor_setting_quality_low";
        // A code that is none of the three falls to low and reads back as 28, not as the 0 that
        // was set.
        QTest::newRow("unknown") << 0 << "radioButton_low" << 28
                                 << "Compressor_setting_quality_low";
    }
    void qualityCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, button);
        QFETCH(int, readBack);
        QFETCH(QString, event);
        Dialog dialog;
        Setting setting;
        setting.quality = code;
        // The event queue is shared and keeps growing over the run, so only the names added after
        // this point are compared.
        const int before = queuedEventNames().size();
        dialog.setCompressSetting(setting);
        // Exactly one event per setting taken. The row for high expects it too, although that
        // button is already checked in a new dialog, so the event cannot depend on the button
        // changing.
        QCOMPARE(queuedEventNames().mid(before), QStringList(event));
        QVERIFY(child<QRadioButton>(&dialog, qPrintable(button))->isChecked());
        QCOMPARE(dialog.compressSetting().quality, readBack);
    }

    void formatLists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("formats");
        const QString video = "Original MP4 MKV MOV WMV AVI WEBM 3GP FLV";
        QTest::newRow("all video") << 0 << video;
        QTest::newRow("no video") << 1 << "Original MP3 WMA";
        QTest::newRow("mixed") << 2 << video + " MP3 WMA";
        // A kind outside 0 to 2 gets the same full list as mixed media.
        QTest::newRow("other") << 7 << video + " MP3 WMA";
    }
    void formatLists()
    {
        QFETCH(int, kind);
        QFETCH(QString, formats);
        Dialog dialog;
        dialog.setMediaKind(kind);
        QCOMPARE(entries(dialog).join(' '), formats);
        // A dialog that serves a whole list has no single file to preview or measure, so the
        // preview button, the apply-to-all part and the size parts stay hidden.
        QVERIFY(child<QWidget>(&dialog, "btnPreview")->isHidden());
        QVERIFY(child<QWidget>(&dialog, "widget_apply_all")->isHidden());
        QVERIFY(child<QWidget>(&dialog, "widget_file_size_2")->isHidden());
        QVERIFY(child<QWidget>(&dialog, "lblOutputFileSize")->isHidden());
    }

    // What Original stands for when the setting is read back. For a file it is the suffix just as
    // the name spells it, so b.MOV gives MOV and a.mov gives mov; a playlist gives mp4 instead of
    // its own suffix.
    void originalPerMode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("videoRate");
        QTest::newRow("lower") << "a.mov"
                               << "mov" << 800000;
        QTest::newRow("upper") << "b.MOV"
                               << "MOV" << 800000;
        // A playlist's probed rates are those of the list file: unknown.
        QTest::newRow("playlist") << "c.m3u8"
                                  << "mp4" << 0;
    }
    void originalPerMode()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(int, videoRate);
        Dialog file;
        file.setListWidgetItem(item(m_dir.filePath(name), videoMedia()));
        QCOMPARE(currentFormat(file), QString("Original"));
        QCOMPARE(file.compressSetting().format, format);
        QCOMPARE(file.compressSetting().sourceVideoBitRate, videoRate);
        // videoRate doubles as the flag for known rates: where the video rate is expected to be 0,
        // the audio rate must be 0 as well.
        QCOMPARE(file.compressSetting().sourceAudioBitRate, videoRate ? 192000 : 0);

        // Without an item there is no source to take a suffix or rates from, so the format stays
        // empty and the rate 0.
        Dialog list;
        list.setMediaKind(2);
        QVERIFY(list.compressSetting().format.isEmpty());
        QCOMPARE(list.compressSetting().sourceVideoBitRate, 0);
    }

    // A format the drop-down does not offer must select Original instead of leaving the previous
    // choice or a blank entry. MP3 is such a format for a video source.
    void formatsThatDoNotFitShowOriginal()
    {
        Dialog dialog;
        dialog.setListWidgetItem(item(m_video, videoMedia()));
        Setting setting;
        setting.format = "MP3";
        dialog.setCompressSetting(setting);
        QCOMPARE(currentFormat(dialog), QString("Original"));
        // Lower-case mp4 is what Original reads back as for this source, so setting it again has
        // to lead to Original and not to the MP4 entry.
        setting.format = "mp4";
        dialog.setCompressSetting(setting);
        QCOMPARE(currentFormat(dialog), QString("Original"));
        setting.format = "MKV";
        dialog.setCompressSetting(setting);
        QCOMPARE(currentFormat(dialog), QString("MKV"));
        QCOMPARE(dialog.outputFormatText(), QString("MKV"));
    }

    // The labels come from the real file size and the slider. Of 10,000,000 bytes, 70 percent is
    // 7,000,000 / 1,048,576 = 6.68MB, the lowest 10 percent is 1,000,000 / 1,024 = 976.56KB, and
    // the whole is 9.54MB. Moving the slider to 29 gives 2,900,000 bytes, or 2.77MB.
    void sizeLabels()
    {
        QFile file(m_dir.filePath("ten.mkv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(10000000));
        file.close();
        Dialog dialog;
        dialog.setListWidgetItem(item(file.fileName(), videoMedia()));
        QCOMPARE(text(dialog, "lblOutputFileSize"), QString("6.68MB"));
        QCOMPARE(text(dialog, "lblSizeMin"), QString("976.56KB"));
        QCOMPARE(text(dialog, "lblSizeMax"), QString("9.54MB"));
        child<QSlider>(&dialog, "horizontalSlider")->setValue(29);
        QCOMPARE(text(dialog, "lblOutputFileSize"), QString("2.77MB"));

        // A source that does not exist counts as 0 bytes, so the three labels read 0B.
        Dialog missing;
        missing.setListWidgetItem(item(m_dir.filePath("gone.mkv"), videoMedia()));
        for (const char *label : { "lblOutputFileSize", "lblSizeMin", "lblSizeMax" })
            QCOMPARE(text(missing, label), QString("0B"));
    }

    // Reset puts back ratio, format and quality but leaves the apply-to-all box as the user set
    // it, and it queues no event of its own.
    void resetAndApplyAll()
    {
        Dialog dialog;
        dialog.setListWidgetItem(item(m_video, videoMedia()));
        child<QSlider>(&dialog, "horizontalSlider")->setValue(20);
        child<StdIconDropdown>(&dialog, "comboBox_outputformat")->setCurrentText("AVI");
        child<QRadioButton>(&dialog, "radioButton_medium")->setChecked(true);
        auto *box = child<QCheckBox>(&dialog, "checkBox_applyAllToList");
        const int before = queuedEventNames().size();
        // Two events for three changes: ticking the box sends one, clearing it sends none.
        box->setChecked(true);
        box->setChecked(false);
        box->setChecked(true);
        QCOMPARE(queuedEventNames().mid(before),
            QStringList({ "Compressor_setting_apply_all", "Compressor_setting_apply_all" }));
        child<QPushButton>(&dialog, "btnReset")->click();
        QCOMPARE(dialog.compressSetting().sizeRatio, 0.7);
        QCOMPARE(currentFormat(dialog), QString("Original"));
        QCOMPARE(dialog.compressSetting().quality, 20);
        QVERIFY(dialog.isApplyAllToList());
        QCOMPARE(queuedEventNames().size(), before + 2);
    }

    // Return and Enter must not close the dialog, whichever of these widgets has the focus, even
    // though btnReset is the default button. Escape and the close button both end it as rejected.
    void keysEndings()
    {
        Dialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char *focus : { "btnReset", "btnOK", "horizontalSlider" }) {
            child<QWidget>(&dialog, focus)->setFocus();
            QTest::keyClick(&dialog, Qt::Key_Return);
            QTest::keyClick(&dialog, Qt::Key_Enter);
            QVERIFY(dialog.isVisible());
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        Dialog closing;
        closing.show();
        QVERIFY(QTest::qWaitForWindowExposed(&closing));
        child<QPushButton>(&closing, "btnClose")->click();
        QVERIFY(!closing.isVisible());
        QCOMPARE(closing.result(), int(QDialog::Rejected));
    }

    // The rows at 49 and 50 pin the lower edge of the area that drags: 49 still moves the dialog,
    // 50 does not.
    void dragsOnlyByTheTitle_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("title") << 20 << int(Qt::LeftButton) << true;
        QTest::newRow("margin below the title") << 49 << int(Qt::LeftButton) << true;
        QTest::newRow("body") << 50 << int(Qt::LeftButton) << false;
        QTest::newRow("right button") << 20 << int(Qt::RightButton) << false;
    }
    void dragsOnlyByTheTitle()
    {
        QFETCH(int, y);
        QFETCH(int, button);
        QFETCH(bool, moves);
        Dialog dialog;
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read after the window is exposed, because a window manager may have placed it somewhere
        // other than 100, 100.
        const QPoint before = dialog.pos();
        const auto mouse
            = [&](QEvent::Type type, QPoint at, Qt::MouseButton which, Qt::MouseButtons held) {
                  QMouseEvent event(type, at, dialog.mapToGlobal(at), which, held, Qt::NoModifier);
                  QApplication::sendEvent(&dialog, &event);
              };
        const Qt::MouseButton which = Qt::MouseButton(button);
        mouse(QEvent::MouseButtonPress, QPoint(100, y), which, which);
        mouse(QEvent::MouseMove, QPoint(130, y + 20), Qt::NoButton, which);
        // The global position is worked out anew here, after the dialog has moved, so it lies a
        // further (30, 20) away. The release must not be taken as another move, or the final
        // offset would not be (30, 20).
        mouse(QEvent::MouseButtonRelease, QPoint(130, y + 20), which, Qt::NoButton);
        QCOMPARE(dialog.pos() != before, moves);
        if (moves)
            QCOMPARE(dialog.pos(), before + QPoint(30, 20));
    }

    // A clip longer than 20 seconds is previewed by its first 20 seconds, and the job's progress
    // is rescaled to that part.
    void previewOfALongClip()
    {
        Dialog dialog;
        AVConverterListWidgetItem *clip = item(m_long, videoMedia());
        // mediaInfo() is copied into a local here, so the changed duration has to be put back into
        // the item, and that before the dialog is given the item.
        MediaInfo media = clip->mediaInfo();
        media.format.duration = 100;
        clip->setMediaInfo(media);
        dialog.setListWidgetItem(clip);
        dialog.show();
        bool played = false;
        Dialog::setPlayerRunner([&](VideoPreviewDialog &) { played = true; });
        child<QPushButton>(&dialog, "btnPreview")->click();
        QVERIFY(child<QWidget>(&dialog, "btnPreview")->isHidden());
        QVERIFY(!child<QWidget>(&dialog, "btnPreviewProgress")->isHidden());
        // The preview runs once what the encoder takes is learnt.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.previewJob().arguments().isEmpty(), 60000);
        const QStringList args = dialog.previewJob().arguments();
        const int at = args.indexOf("-ss");
        QCOMPARE(args.mid(at, 4), QStringList({ "-ss", "00:00:00", "-to", "00:00:20" }));
        // 10 percent of 100 seconds is 10 seconds, which is half of the 20 second preview, hence
        // 50%.
        dialog.onPreviewProgressUpdated(10);
        QCOMPARE(
            child<LoadingButton>(&dialog, "btnPreviewProgress")->label()->text(), QString("50%"));
        // 30 percent would be 30 of 20 seconds, or 150%, so the shown value is capped at 100%.
        dialog.onPreviewProgressUpdated(30);
        QCOMPARE(
            child<LoadingButton>(&dialog, "btnPreviewProgress")->label()->text(), QString("100%"));
        QTRY_VERIFY_WITH_TIMEOUT(!child<QWidget>(&dialog, "btnPreview")->isHidden(), 60000);
        QTRY_VERIFY(played);
        const QString preview = StoragePath::tempDir() + "compress_preview.mp4";
        QCOMPARE(args.last(), preview);
        QVERIFY(QFileInfo(preview).isFile());
    }

    // A 2 second clip is previewed whole, so the job's percentage already fits and 10 stays 10%.
    void shortClipProgressIsNotRescaled()
    {
        Dialog dialog;
        MediaInfo media = videoMedia();
        media.format.duration = 2;
        dialog.setListWidgetItem(item(m_video, media));
        dialog.onPreviewProgressUpdated(10);
        QCOMPARE(
            child<LoadingButton>(&dialog, "btnPreviewProgress")->label()->text(), QString("10%"));
    }

    // At most one preview file exists at a time: the MKV preview takes the place of the MP4 one
    // although the names differ, and OK removes the last. The suffix is spelled as in the
    // drop-down, so the file ends in .MKV.
    void previewsReplaceEachOtherAndOkDeletes()
    {
        Dialog dialog;
        dialog.setListWidgetItem(item(m_video, videoMedia()));
        Dialog::setPlayerRunner([](VideoPreviewDialog &) {});
        auto *combo = child<StdIconDropdown>(&dialog, "comboBox_outputformat");
        auto *preview = child<QPushButton>(&dialog, "btnPreview");
        for (const char *format : { "MP4", "MKV" }) {
            combo->setCurrentText(format);
            preview->click();
            // The click hides the button at once, so this wait cannot pass before the preview has
            // ended.
            QTRY_VERIFY_WITH_TIMEOUT(!preview->isHidden(), 60000);
        }
        const QDir temp(StoragePath::tempDir());
        QCOMPARE(temp.entryList({ "compress_preview.*" }, QDir::Files),
            QStringList("compress_preview.MKV"));
        child<QPushButton>(&dialog, "btnOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(temp.entryList({ "compress_preview.*" }, QDir::Files).isEmpty());
    }

    // 3GP sound is fitted to the ffmpeg in use (Debian's has no AMR-NB, so AAC is written) and
    // its preview plays; a source ffmpeg cannot read fails without a message and gives the
    // button back.
    void previewEndsWithTheButtonBack_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("3GP fitted to this ffmpeg") << true;
        QTest::newRow("unreadable source") << false;
    }

    void previewEndsWithTheButtonBack()
    {
        QFETCH(bool, readable);
        QString source = m_video;
        if (!readable) {
            source = m_dir.filePath("broken.mp4");
            QVERIFY(MediaFactory::makeGarbage(source));
        }
        Dialog dialog;
        dialog.setListWidgetItem(item(source, videoMedia()));
        bool played = false;
        Dialog::setPlayerRunner([&](VideoPreviewDialog &) { played = true; });
        child<StdIconDropdown>(&dialog, "comboBox_outputformat")->setCurrentText("3GP");
        child<QPushButton>(&dialog, "btnPreview")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!child<QWidget>(&dialog, "btnPreview")->isHidden(), 60000);
        QVERIFY(child<QWidget>(&dialog, "btnPreviewProgress")->isHidden());
        // The player opens only for a preview that was made; after a failure the button comes back
        // and the runner is not called.
        QCOMPARE(played, readable);
        const QStringList args = dialog.previewJob().arguments();
        // 3GP is written at 352x288, and the arguments can still be read after the job has ended,
        // failed or not.
        QCOMPARE(args.at(args.indexOf("-s") + 1), QString("352x288"));
    }

    // Runs the player window itself on a finished preview, which the other tests skip by putting
    // an empty or flag-setting runner in its place.
    void realPlayerShowsThePreview()
    {
        testsupport::applyGlobalStyleSheet();
        QWidget opener;
        opener.resize(1000, 700);
        opener.show();
        Dialog dialog(&opener);
        dialog.setListWidgetItem(item(m_long, videoMedia()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (testsupport::screenshotsWanted())
            QVERIFY(!testsupport::saveScreenshot(&dialog, "AVCompressorItemSettingsDialog-file")
                         .isEmpty());
        bool shown = false;
        bool playing = false;
        QString length;
        // A failing check inside the runner would return from the runner alone, so the findings
        // are carried out in variables and checked in the test body.
        Dialog::setPlayerRunner([&](VideoPreviewDialog &player) {
            length = player.findChild<QLabel *>("duration")->text();
            player.show();
            shown = QTest::qWaitForWindowExposed(&player);
            auto *seek = player.findChild<QSlider *>("videoProgressSlider");
            playing = QTest::qWaitFor([&] { return seek->value() > 1000; }, 30000);
            testsupport::saveScreenshot(&player, "AVCompressorItemSettingsDialog-player");
            QCOMPARE(player.property("DontEffectMaskLayer").toBool(), true);
            player.close();
        });
        child<QPushButton>(&dialog, "btnPreview")->click();
        // The runner works on this thread, so shown is looked at again only after the runner has
        // returned; length and playing are set by then too.
        QTRY_VERIFY_WITH_TIMEOUT(shown, 60000);
        QCOMPARE(length, QString("00:20"));
        QVERIFY(playing);

        Dialog list(&opener);
        list.setMediaKind(2);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        if (testsupport::screenshotsWanted())
            QVERIFY(!testsupport::saveScreenshot(&list, "AVCompressorItemSettingsDialog-list")
                         .isEmpty());
    }

    void languageChange()
    {
        Dialog dialog;
        dialog.setListWidgetItem(item(m_video, videoMedia()));
        testsupport::FakeTranslator translator;
        translator.add("AVCompressorItemSettingsDialog", "Quality:", "Qualitaet:");
        qApp->installTranslator(&translator);
        // Qt hands the language change to the widgets through the event loop, so the new text has
        // to be waited for.
        QTRY_COMPARE(text(dialog, "label_3"), QString("Qualitaet:"));
        // Setting the texts anew must not leave the size label at this fixed value in place of the
        // size worked out for the file.
        QVERIFY(text(dialog, "lblOutputFileSize") != "111.25MB");
        qApp->removeTranslator(&translator);
    }
};

QTEST_MAIN(tst_AVCompressorItemSettingsDialog)
#include "tst_AVCompressorItemSettingsDialog.moc"
