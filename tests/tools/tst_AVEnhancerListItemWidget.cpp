// The enhancer row on its own: binding, the look per state, progress, analytics, output format,
// audio settings, rename and the enhancement dialog's hooks. Exports are tst_EnhancerRowExport.
#include "EnhancerStandIn.h"

#include "core/GAnalytics.h"
#include "core/GAnalyticsWorker.h"
#include "core/UrlConfig.h"
#include "formats/EncoderCapabilities.h"
#include "formats/ui/OutputFormatDialog.h"
#include "media/FFProbe.h"
#include "platform/FileIdentity.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FileClock.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/RunSlotHolder.h"
#include "tests/support/Screenshot.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "widgets/MessageDialog.h"
#include "widgets/PictureLabel.h"
#include "widgets/StdLabel.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

using testsupport::FakeTools;
using testsupport::MediaFactory;

namespace {

QStringList analyticsEvents()
{
    QStringList names;
    for (const GAnalyticsWorker::QueuedMessage &m :
        GAnalytics::instance()->worker()->queuedMessages()) {
        for (const QJsonValue &event : m.message.value("events").toArray())
            names << event.toObject().value("name").toString();
    }
    return names;
}

// The events sent since the list had `before` entries.
QStringList eventsSince(int before)
{
    return analyticsEvents().mid(before);
}

} // namespace

class tst_AVEnhancerListItemWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_audio;

    // The row's audio text follows what is learnt of the encoders in the background.
    static void learnWhatTheEncodersTake()
    {
        EncoderCapabilities::instance()->waitForLearning();
        QCoreApplication::processEvents();
    }

    QString m_video;
    QString m_wav;
    MediaInfo m_audioInfo;
    MediaInfo m_wavInfo;
    MediaInfo m_videoInfo;
    QListWidget *m_list = nullptr;
    AVEnhancerListWidgetItem *m_item = nullptr;
    AVEnhancerListItemWidget *m_row = nullptr;

    // A row over a fresh item in a list, as the page builds it.
    void makeRow(const QString &path, const MediaInfo &info)
    {
        m_item = new AVEnhancerListWidgetItem(Database::Enhancer);
        m_item->setFilePath(path);
        m_item->setThumbnail(QPixmap(":/image/music.png"));
        m_item->setMediaInfo(info);
        m_item->setSizeHint(QSize(600, 116));
        m_list->addItem(m_item);
        m_row = new AVEnhancerListItemWidget(m_list);
        m_row->setListWidgetItem(m_item);
        m_row->updateStateView();
        m_list->setItemWidget(m_item, m_row);
        AVOutputFormat mp3;
        mp3.mediaType = MediaKind::Audio;
        mp3.suffix = "MP3";
        mp3.audioPreset = AudioPreset(0, "Same as source");
        m_row->onOutputFormatChanged(mp3);
    }

    template <typename T> T *child(const char *name) const
    {
        return m_row->findChild<T *>(QString::fromLatin1(name));
    }
    bool shown(const char *name) const { return !child<QWidget>(name)->isHidden(); }
    QWidget *overlay() const
    {
        // The one plain widget made before the form: the first child.
        return qobject_cast<QWidget *>(m_row->children().first());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::applyGlobalStyleSheet();
        m_audio = m_dir.filePath("Talk Show.mp3");
        m_video = m_dir.filePath("clip.mp4");
        QVERIFY(MediaFactory::makeAudio(m_audio, 3.0, 44100, 2));
        QVERIFY(MediaFactory::makeVideo(m_video, 2.0, 320, 240, true));
        FFProbe probe;
        QVERIFY(probe.probe(m_audio, 10000));
        m_audioInfo = probe.getMediaInfo();
        FFProbe videoProbe;
        QVERIFY(videoProbe.probe(m_video, 10000));
        m_videoInfo = videoProbe.getMediaInfo();
        m_wav = m_dir.filePath("interview.wav");
        QVERIFY(MediaFactory::makeAudio(m_wav, 2.0, 48000, 1));
        FFProbe wavProbe;
        QVERIFY(wavProbe.probe(m_wav, 10000));
        m_wavInfo = wavProbe.getMediaInfo();
        QCOMPARE(m_wavInfo.audio.codecName, QString("pcm_s16le"));
    }

    void init()
    {
        EnhancerStandIn::install();
        m_list = new QListWidget;
        m_list->resize(1100, 200);
        // As the enhancer page draws its list.
        m_list->setStyleSheet(
            "QListWidget { border: none; } QListWidget::item { background: #F7F9FC;"
            " border-radius: 10px; margin-left: 16px; margin-right: 16px; }");
        m_list->show();
        makeRow(m_audio, m_audioInfo);
        QVERIFY(QTest::qWaitForWindowExposed(m_list));
    }

    void cleanup()
    {
        delete m_list;
        m_list = nullptr;
        EnhancerStandIn::uninstall();
        MessageDialog::clearAnswers();
    }

    void bindingFillsTheRow()
    {
        QCOMPARE(child<QLabel>("fileName")->toolTip(), QString("Talk Show"));
        QCOMPARE(m_row->outputNameText(), QString("Talk Show"));
        QCOMPARE(child<QLabel>("lblFormat")->text(), QString("MP3"));
        QCOMPARE(child<QLabel>("duration")->text(), QString("00:00:03"));
        QCOMPARE(child<QLabel>("outputDuration")->text(), QString("00:00:03"));
        QCOMPARE(child<QLabel>("lblResolution")->text(), QString("None"));
        QCOMPARE(child<QLabel>("lblOutputFormat")->text(), QString("MP3"));
        QVERIFY(child<QPushButton>("btnAudio")->toolTip().startsWith("mp3 "));
        QTRY_VERIFY_WITH_TIMEOUT(
            child<QPushButton>("btnAudio")->toolTip().endsWith(" 44100Hz Stereo"),
            testsupport::kFfmpegAnswerMs);
        QCOMPARE(m_row->rowState(), 0);
        QCOMPARE(m_row->jobId(), -1);
        // No dialog (nor its waveform page) until the user opens one; the row's enhancement
        // settings are the list setting.
        QVERIFY(EnhancerStandIn::made().isEmpty());
        QVERIFY(!m_row->openEnhancerSetting());
        QCOMPARE(m_row->enhancementMode(), int(AudioEnhancementRun::Voice));
        QVERIFY(!m_row->autoVolume());
        QVERIFY(!m_row->isBusy());
    }

    // A long list must not hold the same pixels once per row: a second row shows its pictures
    // and icons from the first row's pixmaps.
    void rowsSharePicturesAndIcons()
    {
        AVEnhancerListItemWidget *first = m_row;
        makeRow(m_audio, m_audioInfo);
        QTRY_VERIFY(m_row->isVisible());
        QApplication::processEvents();
        QVERIFY(m_row != first);
        // A picture not drawn counts as 0.
        const auto pictureKeys = [](const QWidget *row) {
            QList<qint64> keys;
            for (const PictureLabel *label : row->findChildren<PictureLabel *>()) {
                if (!label->picture().isEmpty())
                    keys << label->pixmap(Qt::ReturnByValue).cacheKey();
            }
            return keys;
        };
        const QList<qint64> firstPictures = pictureKeys(first);
        QVERIFY(firstPictures.size() >= 8);
        QVERIFY(!firstPictures.contains(0));
        QCOMPARE(pictureKeys(m_row), firstPictures);
        const QList<QPushButton *> firstButtons = first->findChildren<QPushButton *>();
        const QList<QPushButton *> buttons = m_row->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), firstButtons.size());
        int withIcon = 0;
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->objectName(), firstButtons[i]->objectName());
            if (buttons[i]->icon().isNull())
                continue;
            ++withIcon;
            QVERIFY2(buttons[i]->icon().cacheKey() == firstButtons[i]->icon().cacheKey(),
                qPrintable(buttons[i]->objectName()));
        }
        QVERIFY(withIcon >= 6);
    }

    void lookPerState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<bool>("convert");
        QTest::addColumn<bool>("converting");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("audioEnabled");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("support");
        QTest::addColumn<bool>("finishedIcon");
        QTest::addColumn<bool>("overlayShown");
        // Every state is reached from the idle look, as a job reports it.
        QTest::newRow("waiting") << 1 << "Waiting" << false << true << false << false << false
                                 << true << false << false << false;
        QTest::newRow("running") << 2 << "0%" << false << true << false << false << false << true
                                 << false << false << true;
        QTest::newRow("completed") << 3 << "0%" << false << false << true << false << false << true
                                   << false << true << false;
        QTest::newRow("failed") << 4 << "0%" << false << false << true << false << false << false
                                << true << false << false;
        QTest::newRow("stopped") << 5 << "0%" << true << false << false << true << true << true
                                 << false << false << false;
    }
    void lookPerState()
    {
        QFETCH(int, state);
        // The row has no job yet, so its job id is -1: reports for -1 are its own.
        m_row->onJobStateChanged(-1, AbstractJob::JobState(state));
        QCOMPARE(m_row->rowState(), state);
        QTEST(child<QLabel>("progressText")->text(), "progress");
        QTEST(shown("widget_convert"), "convert");
        QTEST(shown("widget_converting"), "converting");
        QTEST(shown("widget_finished"), "finished");
        QTEST(shown("btnRename"), "rename");
        QTEST(child<QPushButton>("btnAudio")->isEnabled(), "audioEnabled");
        QTEST(shown("btnOpen"), "open");
        QTEST(shown("contactSupportTeam"), "support");
        QTEST(shown("iconFinished"), "finishedIcon");
        QTEST(overlay()->isVisible(), "overlayShown");
    }

    void idleLook()
    {
        QVERIFY(shown("widget_convert"));
        QVERIFY(!shown("widget_converting"));
        QVERIFY(!shown("widget_finished"));
        QVERIFY(shown("btnRename"));
        QVERIFY(child<QPushButton>("btnAudio")->isEnabled());
        QCOMPARE(child<QLabel>("progressText")->text(), QString("0%"));
        QVERIFY(!shown("btnVideoCut"));
        QVERIFY(!overlay()->isVisible());
    }

    void progress_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("share");
        QTest::newRow("37.5") << 37.5 << "37%" << 0.375;
        QTest::newRow("99.99") << 99.99 << "99%" << 0.9999;
        QTest::newRow("100") << 100.0 << "100%" << 1.0;
        QTest::newRow("0 leaves the bar") << 0.0 << "0%" << -1.0;
    }
    void progress()
    {
        QFETCH(double, percent);
        QFETCH(double, share);
        m_row->onJobStateChanged(-1, AbstractJob::Running);
        m_row->onProgressUpdated(7, 50.0);
        QCOMPARE(child<QLabel>("progressText")->text(), QString("0%"));
        m_row->onProgressUpdated(-1, percent);
        QTEST(child<QLabel>("progressText")->text(), "text");
        const QLabel *thumb = child<QLabel>("thumbnail");
        const int full = m_row->width() - 32 - thumb->width();
        if (share < 0) {
            QCOMPARE(overlay()->width(), 0);
        } else {
            QCOMPARE(overlay()->geometry(),
                QRect(thumb->geometry().right() + 2, 14, int(full * share), m_row->height() - 28));
        }
    }

    void jobEndsSendEventsOnce_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("finishedSignal");
        // No job is known to the job manager, so the run-time bucket is left out.
        QTest::newRow("completed")
            << 3 << QStringList { "Converter_success", "converter_file_duration_1_60" } << true;
        QTest::newRow("failed") << 4
                                << QStringList { "Converter_failed",
                                       "converter_file_duration_1_60" }
                                << false;
        QTest::newRow("running") << 2 << QStringList() << false;
    }
    void jobEndsSendEventsOnce()
    {
        QFETCH(int, state);
        QFETCH(bool, finishedSignal);
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        const int before = analyticsEvents().size();
        m_row->onJobStateChanged(-1, AbstractJob::JobState(state));
        m_row->onJobStateChanged(-1, AbstractJob::JobState(state));
        m_row->onJobStateChanged(12345, AbstractJob::Completed);
        QTEST(eventsSince(before), "events");
        QCOMPARE(finished.size(), finishedSignal ? 1 : 0);
    }

    // A list-wide choice comes through the enhancer page's own list, never straight from the
    // chooser, which every page shares.
    void outputFormatFromItsList()
    {
        AVOutputFormat wav;
        wav.mediaType = MediaKind::Audio;
        wav.suffix = "WAV";
        emit OutputFormatDialog::instance()->outputFormatChanged(wav);
        QCOMPARE(m_item->outputFormat().suffix, QString("MP3"));
        QCOMPARE(child<QLabel>("lblOutputFormat")->text(), QString("MP3"));
        m_row->onOutputFormatChanged(wav);
        QCOMPARE(m_item->outputFormat().suffix, QString("WAV"));
        QCOMPARE(child<QLabel>("lblOutputFormat")->text(), QString("WAV"));
        QCOMPARE(child<QLabel>("lblOutputFormat")->styleSheet(), QString("color: #7419E3;"));
        QCOMPARE(child<QLabel>("lblOutputResolution")->text(), QString("None"));
        learnWhatTheEncodersTake();
        QTRY_COMPARE(
            child<QPushButton>("btnAudio")->toolTip(), QString("pcm_s16le 44100Hz Stereo"));
    }

    // The output column tells what will be written, whatever the source holds.
    void outputColumnDescribesTheOutput_data()
    {
        QTest::addColumn<bool>("wavSource");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("resolution");
        QTest::newRow("PCM to MP3") << true << 0 << "MP3" << 0 << "mp3 320kbps 48000Hz Mono"
                                    << "None";
        QTest::newRow("PCM to MP3 128k") << true << 0 << "MP3" << 3 << "mp3 128kbps 48000Hz Mono"
                                         << "None";
        // AAC in MP4 declares no bit rate that its file holds to; the row promises none.
        QTest::newRow("PCM to M4A 256k") << true << 0 << "M4A" << 2 << "aac 48000Hz Mono"
                                         << "None";
        QTest::newRow("MP3 to WAV") << false << 0 << "WAV" << 0 << "pcm_s16le 44100Hz Stereo"
                                    << "None";
        QTest::newRow("MP3 to OGG 320k")
            << false << 0 << "OGG" << 1 << "vorbis 320kbps 44100Hz Stereo"
            << "None";
        QTest::newRow("PCM to MP4") << true << 1 << "MP4" << 3 << "aac 48000Hz Mono"
                                    << "Auto";
    }
    void outputColumnDescribesTheOutput()
    {
        QFETCH(bool, wavSource);
        QFETCH(int, mediaType);
        QFETCH(QString, suffix);
        QFETCH(int, quality);
        delete m_list->takeItem(0);
        makeRow(wavSource ? m_wav : m_audio, wavSource ? m_wavInfo : m_audioInfo);
        AVOutputFormat format;
        format.mediaType = MediaKind(mediaType);
        format.suffix = suffix;
        format.audioPreset = AudioPreset(quality, "preset");
        m_row->onOutputFormatChanged(format);
        learnWhatTheEncodersTake();
        // The row takes in what was learnt when it hears of it, a turn of the event loop on.
        QFETCH(QString, audio);
        QTRY_COMPARE(child<QPushButton>("btnAudio")->toolTip(), audio);
        QTEST(child<QLabel>("lblOutputResolution")->text(), "resolution");
        // The source column keeps the source's facts.
        QCOMPARE(child<QLabel>("lblResolution")->text(), QString("None"));
        // Choosing the source's track in the menu keeps describing the output.
        child<QPushButton>("btnAudio")->click();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(menu->actions().first()->text().startsWith(wavSource ? "pcm_s16le " : "mp3 "));
        menu->actions().first()->trigger();
        menu->close();
        QTEST(child<QPushButton>("btnAudio")->toolTip(), "audio");
    }

    void audioMenuOffersNoAudioOnlyForVideo_data()
    {
        QTest::addColumn<bool>("videoSource");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("entries");
        QTest::newRow("audio source, audio output") << false << 0 << 2;
        QTest::newRow("video source, audio output") << true << 0 << 2;
        QTest::newRow("video source, video output") << true << 1 << 3;
    }
    void audioMenuOffersNoAudioOnlyForVideo()
    {
        QFETCH(bool, videoSource);
        QFETCH(int, mediaType);
        QFETCH(int, entries);
        if (videoSource) {
            m_list->clear();
            makeRow(m_video, m_videoInfo);
        }
        AVOutputFormat format;
        format.mediaType = MediaKind(mediaType);
        format.suffix = mediaType ? "MP4" : "MP3";
        m_row->onOutputFormatChanged(format);
        child<QPushButton>("btnAudio")->click();
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(menu->actions().size(), entries);
        QCOMPARE(menu->actions().first()->text(), m_item->audioParamsText());
        QCOMPARE(menu->actions().last()->text(), QString("Audio Setting"));
        if (entries == 3) {
            menu->actions().at(1)->trigger();
            QVERIFY(m_item->outputFormat().noAudio);
            QCOMPARE(child<QPushButton>("btnAudio")->text(), QString("No Audio"));
            QVERIFY(child<QPushButton>("btnAudio")->toolTip().isEmpty());
            menu->actions().first()->trigger();
            QVERIFY(!m_item->outputFormat().noAudio);
        }
        menu->close();
    }

    void applyAudioCodec_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("taken");
        QTest::newRow("mp3 into MP3") << "MP3" << 0 << "mp3" << true;
        QTest::newRow("flac into MP3") << "MP3" << 0 << "flac" << false;
        QTest::newRow("unknown container") << "XYZ" << 0 << "mp3" << false;
        QTest::newRow("stopped row") << "MP3" << 5 << "mp3" << true;
        QTest::newRow("waiting row") << "MP3" << 1 << "mp3" << false;
        QTest::newRow("failed row") << "MP3" << 4 << "mp3" << false;
    }
    void applyAudioCodec()
    {
        QFETCH(QString, suffix);
        QFETCH(int, state);
        QFETCH(QString, codec);
        QFETCH(bool, taken);
        AVOutputFormat format;
        format.mediaType = MediaKind::Audio;
        format.suffix = suffix;
        m_row->onOutputFormatChanged(format);
        if (state)
            m_row->onJobStateChanged(-1, AbstractJob::JobState(state));
        m_row->applyAudioCodec(codec, "22050", "1", true);
        const AudioPreset audio = m_item->outputFormat().audioPreset;
        QCOMPARE(audio.customAudio, taken);
        if (taken) {
            QCOMPARE(audio.codec, QString("libmp3lame"));
            QCOMPARE(audio.sampleRate, QString("22050"));
            QCOMPARE(audio.channel, QString("1"));
            QVERIFY(audio.resetCodec);
            QTRY_VERIFY_WITH_TIMEOUT(
                child<QPushButton>("btnAudio")->toolTip().endsWith(" 22050Hz Mono"),
                testsupport::kFfmpegAnswerMs);
            QVERIFY(child<QPushButton>("btnAudio")->toolTip().startsWith("mp3 "));
        }
    }

    // The export writes from the enhanced audio, at most 48 kHz: a choice that is the source's
    // own 96 kHz still differs from what would be written without it, and is written.
    void aChoiceOfTheSourcesRateIsWrittenAtIt()
    {
        const QString source = m_dir.filePath("studio.flac");
        QVERIFY(MediaFactory::makeAudio(source, 0.3, 96000, 2));
        FFProbe probe;
        QVERIFY(probe.probe(source, 10000));
        delete m_list->takeItem(0);
        makeRow(source, probe.getMediaInfo());
        AVOutputFormat flac;
        flac.mediaType = MediaKind::Audio;
        flac.suffix = "FLAC";
        m_row->onOutputFormatChanged(flac);
        learnWhatTheEncodersTake();
        QTRY_COMPARE(child<QPushButton>("btnAudio")->toolTip(), QString("flac 48000Hz Stereo"));
        // As the list hands over a choice made on a row whose source it is.
        m_row->applyAudioCodec("flac", "96000", "2", false);
        QVERIFY(m_item->outputFormat().audioPreset.customAudio);
        learnWhatTheEncodersTake();
        QTRY_COMPARE(child<QPushButton>("btnAudio")->toolTip(), QString("flac 96000Hz Stereo"));
    }

    void rename()
    {
        child<QPushButton>("btnRename")->click();
        QLineEdit *box = child<QLineEdit>("lineEditRename");
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString("Talk Show"));
        box->setText("   ");
        emit box->editingFinished();
        QVERIFY(!box->isVisible());
        QCOMPARE(m_item->outputFileName(), QString());
        QCOMPARE(m_row->outputNameText(), QString("Talk Show"));

        child<QPushButton>("btnRename")->click();
        box->setText("Interview take 2");
        emit box->editingFinished();
        QCOMPARE(m_item->outputFileName(), QString("Interview take 2"));
        QCOMPARE(child<QLabel>("fileName")->toolTip(), QString("Interview take 2"));
        QVERIFY(child<QLabel>("fileName")->isVisible());
    }

    void dialogHooks()
    {
        m_row->reloadEnhancerSetting();
        QVERIFY(EnhancerStandIn::made().isEmpty());
        EnhancerStandIn *dialog = static_cast<EnhancerStandIn *>(m_row->enhancerSetting());
        QVERIFY(dialog && m_row->openEnhancerSetting() == dialog);
        m_row->reloadEnhancerSetting();
        QCOMPARE(dialog->calls, QStringList { "showSettings 1 0 0" });
        QSignalSpy all(m_row, &AVEnhancerListItemWidget::sUpdateAllSetting);
        QSignalSpy finish(m_row, &AVEnhancerListItemWidget::sEnhancerFinish);
        emit dialog->sUpdateAllSetting();
        emit dialog->sEnhancerFinish(true);
        QCOMPARE(all.size(), 1);
        QCOMPARE(finish.size(), 1);

        // The settings button shows the row's settings with a rerun and opens the dialog 100 ms
        // later; once closed, the dialog goes. The play button does the same while the source
        // exists.
        int opened = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            AudioEnhancerSettingBase *shown = m_row->openEnhancerSetting();
            if (shown && shown->isVisible()) {
                ++opened;
                shown->reject();
            }
        });
        closer.start(10);
        child<QPushButton>("btnOutputFormat")->click();
        QCOMPARE(dialog->calls.last(), QString("showSettings 1 0 1"));
        QTRY_COMPARE(opened, 1);
        QTRY_VERIFY(EnhancerStandIn::made().first().isNull());
        QVERIFY(!m_row->openEnhancerSetting());
        child<QPushButton>("btnPlayVideo")->click();
        QCOMPARE(EnhancerStandIn::made().size(), 2);
        QCOMPARE(EnhancerStandIn::made().last()->calls, QStringList { "showSettings 1 0 1" });
        QTRY_COMPARE(opened, 2);
        QTRY_VERIFY(EnhancerStandIn::made().last().isNull());
        // Not once the source is gone.
        m_item->setFilePath(m_dir.filePath("gone.mp3"));
        QSignalSpy rounds(&closer, &QTimer::timeout);
        child<QPushButton>("btnPlayVideo")->click();
        // A dialog shown for it would have been closed in one of the closer's next rounds.
        QTRY_VERIFY(rounds.size() >= 3);
        QCOMPARE(opened, 2);
        QCOMPARE(EnhancerStandIn::made().size(), 2);
    }

    // A source that another recording was copied over since it was added is read again before
    // its dialog opens, off the window's thread: the row and the dialog's row model hold the
    // new facts by the time the dialog shows.
    void aReplacedSourceIsReadBeforeItsDialogOpens()
    {
        const QString source = m_dir.filePath("Replaced Talk.mp3");
        QFile::remove(source);
        QVERIFY(QFile::copy(m_audio, source));
        makeRow(source, m_audioInfo);
        const QString longer = m_dir.filePath("longer talk.mp3");
        QVERIFY(MediaFactory::makeAudio(longer, 5.0, 22050, 1));
        {
            QFile in(longer);
            QFile out(source);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(in.readAll()), in.size());
        }
        // ffprobe answers of that file only once the test lets it.
        const QString tools = m_dir.filePath("held tools");
        const QString gate = m_dir.filePath("ffprobe may answer");
        const QString held = m_dir.filePath("ffprobe is held");
        QFile::remove(gate);
        QFile::remove(held);
        QVERIFY(FakeTools::write(tools, "ffprobe",
            QString("case \"$*\" in *'%1'*)\n"
                    "    : > '%3'\n"
                    "    while [ ! -e '%2' ]; do sleep 0.02; done ;;\n"
                    "esac\n"
                    "exec ffprobe \"$@\"\n")
                .arg(source, gate, held)));
        platform::ToolLocator::setSearchDirectory(tools);
        const auto restore
            = qScopeGuard([] { platform::ToolLocator::setSearchDirectory(QString()); });
        const auto dialogShown = [this] {
            AudioEnhancerSettingBase *dialog = m_row->openEnhancerSetting();
            return dialog && dialog->isVisible();
        };

        child<QPushButton>("btnOutputFormat")->click();
        // The row opens its dialog a moment after it is told to. A timer as long, started
        // after the click, fires after any the click started: a dialog that did not wait for
        // the read has opened by then.
        bool pastTheDialogsDelay = false;
        QTimer::singleShot(AVEnhancerListItemWidget::kDialogDelayMs, Qt::PreciseTimer, this,
            [&] { pastTheDialogsDelay = true; });
        // The window goes on while the file is read; nothing of it shows before it is read,
        // not even once the read is under way, all the click posted has arrived and the
        // dialog's own delay has passed.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(held), 30000);
        QTRY_VERIFY(pastTheDialogsDelay);
        QVERIFY(testsupport::postedEventsDelivered());
        QVERIFY(!dialogShown());
        QCOMPARE(child<QLabel>("duration")->text(), QString("00:00:03"));
        QVERIFY(QFile(gate).open(QIODevice::WriteOnly));
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(), 10000);
        QCOMPARE(m_item->duration(), qint64(5));
        QCOMPARE(m_item->audioSampleRate(), 22050);
        QCOMPARE(child<QLabel>("duration")->text(), QString("00:00:05"));
        QCOMPARE(child<QLabel>("outputDuration")->text(), QString("00:00:05"));
        m_row->openEnhancerSetting()->reject();

        // Read once: opened again, it shows at once.
        QVERIFY(QFile::remove(gate));
        QTRY_VERIFY(!m_row->openEnhancerSetting());
        child<QPushButton>("btnOutputFormat")->click();
        QTRY_VERIFY(dialogShown());
        m_row->openEnhancerSetting()->reject();
    }

    // While the row's export is under way, its facts are those the export goes by: a dialog
    // opened meanwhile over a replaced source does not change them under it.
    void aSourceReplacedDuringItsExportKeepsItsFacts()
    {
        const QString source = m_dir.filePath("Busy Talk.wav");
        QFile::remove(source);
        QVERIFY(QFile::copy(m_wav, source));
        makeRow(source, m_wavInfo);
        const QList<int> holders = testsupport::RunSlotHolder::holdAllSlots();
        const auto release
            = qScopeGuard([&holders] { testsupport::RunSlotHolder::release(holders); });
        m_row->onBtnConvertClicked();
        QVERIFY(m_row->isBusy());
        QVERIFY(MediaFactory::makeAudio(source, 4.0, 48000, 1));

        child<QPushButton>("btnPlayVideo")->click();
        QTRY_VERIFY(m_row->openEnhancerSetting() && m_row->openEnhancerSetting()->isVisible());
        QCOMPARE(m_item->duration(), qint64(2));
        QCOMPARE(child<QLabel>("duration")->text(), QString("00:00:02"));
        m_row->openEnhancerSetting()->reject();
        m_row->onBtnCancelConvertClicked();
        QVERIFY(!m_row->isBusy());
    }

    // The source is read again only when it holds new content. Content that no tool could read
    // is read once (each reading may wait half a minute on the tools), and the row keeps the
    // facts it had until the content changes again; a change of the file's status alone (its
    // permissions, another hard link to it) reads nothing and leaves what the row found of it.
    void aSourceIsReadAgainOnlyForNewContent_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("reads");
        QTest::newRow("unreadable, opened again") << true << "none" << 1;
        QTest::newRow("unreadable, its permissions changed") << true << "chmod" << 1;
        QTest::newRow("unreadable, written again") << true << "write" << 2;
        QTest::newRow("its permissions changed") << false << "chmod" << 0;
        QTest::newRow("another hard link to it") << false << "link" << 0;
    }

    void aSourceIsReadAgainOnlyForNewContent()
    {
        QFETCH(bool, unreadable);
        QFETCH(QString, change);
        QFETCH(int, reads);
        const QString source = m_dir.filePath("Kept Talk.mp3");
        const QString link = m_dir.filePath("Kept Talk link.mp3");
        QFile::remove(source);
        QFile::remove(link);
        QVERIFY(QFile::copy(m_audio, source));
        makeRow(source, m_audioInfo);
        const QString damage = QStringLiteral("Part of the recording could not be read.");
        m_item->setSourceDamage(damage);
        m_item->setSourceDecodeErrors(3);
        // Every reading of the source is counted.
        const QString tools = m_dir.filePath("counting tools");
        const QString count = m_dir.filePath("source readings");
        QFile::remove(count);
        QVERIFY(FakeTools::write(tools, "ffprobe",
            QString("case \"$*\" in *'%1'*) echo read >> '%2' ;; esac\n"
                    "exec ffprobe \"$@\"\n")
                .arg(source, count)));
        platform::ToolLocator::setSearchDirectory(tools);
        const auto restore = qScopeGuard([link] {
            platform::ToolLocator::setSearchDirectory(QString());
            QFile::remove(link);
        });
        const auto readings = [count] {
            QFile file(count);
            return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
        };
        const auto writeOver = [source](const QByteArray &bytes) {
            QFile file(source);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && file.write(bytes) == bytes.size();
        };
        const auto openAndClose = [this] {
            child<QPushButton>("btnOutputFormat")->click();
            QTRY_VERIFY(m_row->openEnhancerSetting() && m_row->openEnhancerSetting()->isVisible());
            m_row->openEnhancerSetting()->reject();
            QTRY_VERIFY(!m_row->openEnhancerSetting());
        };

        if (unreadable) {
            QVERIFY(writeOver("no recording"));
            openAndClose();
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(readings(), 1);
        }
        const platform::FileIdentity before = platform::fileIdentity(source);
        if (change == "chmod" || change == "link") {
            // The change time moves on only with the kernel's clock.
            QVERIFY(testsupport::waitUntilFileClockPasses(source));
            if (change == "chmod")
                QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner));
            else
                QCOMPARE(::link(QFile::encodeName(source).constData(),
                             QFile::encodeName(link).constData()),
                    0);
            QVERIFY(platform::fileIdentity(source) != before);
        } else if (change == "write") {
            QVERIFY(writeOver("still no recording"));
        }
        openAndClose();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(readings(), reads);
        QCOMPARE(child<QLabel>("duration")->text(), QString("00:00:03"));
        QCOMPARE(m_item->sourceDamage(), damage);
        QCOMPARE(m_item->sourceReading()->decodeErrors, 3);
    }

    void openAndSupportMessages()
    {
        MessageDialog::setNextAnswer();
        child<QPushButton>("btnOpen")->click();
        QCOMPARE(MessageDialog::answeredTexts(), QStringList { "File does not exist" });

        MessageDialog::setNextAnswer();
        emit child<StdLabel>("contactSupportTeam")->sClicked();
        const QString text = MessageDialog::answeredTexts().last();
        QVERIFY2(text.startsWith("Failed to convert. Please contact us via email <u>"),
            qPrintable(text));
        QVERIFY(text.contains(UrlConfig::instance()->getSupportEmail()));
    }

    void removeCancelsAndAsksThePage()
    {
        QSignalSpy removed(m_row, &AVEnhancerListItemWidget::sRemoveItem);
        const int before = analyticsEvents().size();
        m_row->onBtnRemoveItemClicked();
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(0).value<AVEnhancerListItemWidget *>(), m_row);
        QCOMPARE(eventsSince(before), QStringList { "Convert_cancel" });
    }

    void deletedItemIsLetGo()
    {
        QPointer<AudioEnhancerSettingBase> dialog = m_row->enhancerSetting();
        QVERIFY(dialog);
        delete m_list->takeItem(0);
        QVERIFY(m_row->listWidgetItem() == nullptr);
        QVERIFY(dialog.isNull());
        // Whatever still arrives finds no model to touch.
        m_row->onCommitConverter("/tmp/x.wav");
        m_row->onBtnConvertClicked();
        m_row->onOutputFormatChanged(AVOutputFormat());
        QCOMPARE(m_row->jobId(), -1);
    }

    // A working row offers its cancel button as its one "x"; the remove button comes back with
    // the end of the work.
    void workingRowShowsOneCross_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("removeShown");
        QTest::addColumn<bool>("cancelShown");
        QTest::newRow("idle") << 0 << true << false;
        QTest::newRow("enhancing") << -1 << false << true;
        QTest::newRow("waiting") << 1 << false << true;
        QTest::newRow("running") << 2 << false << true;
        QTest::newRow("completed") << 3 << true << false;
        QTest::newRow("failed") << 4 << true << false;
        QTest::newRow("stopped") << 5 << true << false;
    }
    void workingRowShowsOneCross()
    {
        QFETCH(int, state);
        QFETCH(bool, removeShown);
        QFETCH(bool, cancelShown);
        // The pointer rests on the row while the work starts (as the application marks a
        // widget it has entered).
        m_row->setAttribute(Qt::WA_UnderMouse, true);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(m_row, &enter);
        if (state == -1)
            m_row->onBtnConvertClicked();
        else if (state > 0)
            m_row->onJobStateChanged(-1, AbstractJob::JobState(state));
        QCOMPARE(child<QWidget>("btnRemoveItem")->isVisible(), removeShown);
        QCOMPARE(child<QWidget>("btnCancelConvert")->isVisible(), cancelShown);
        QVERIFY(child<QWidget>("btnPlayVideo")->isVisible());
        // And when it comes back later.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_row, &leave);
        QApplication::sendEvent(m_row, &enter);
        QCOMPARE(child<QWidget>("btnRemoveItem")->isVisible(), removeShown);
        QCOMPARE(child<QWidget>("btnCancelConvert")->isVisible(), cancelShown);
        if (state == -1)
            m_row->onBtnCancelConvertClicked();
    }

    void hoverShowsPlayAndRemove()
    {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(m_row, &enter);
        QVERIFY(shown("btnPlayVideo"));
        QVERIFY(shown("btnRemoveItem"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_row, &leave);
        QVERIFY(!shown("btnPlayVideo"));
        QVERIFY(!shown("btnRemoveItem"));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("progress");
        QTest::newRow("idle") << 0 << 0.0;
        QTest::newRow("enhancing") << -1 << 0.0;
        QTest::newRow("converting") << 2 << 42.0;
        QTest::newRow("finished") << 3 << 0.0;
        QTest::newRow("failed") << 4 << 0.0;
    }
    // Pictures of each look for a person to judge; what the rows show in each state is checked
    // above.
    void screenshots()
    {
        if (!testsupport::screenshotsWanted())
            QSKIP("pictures are kept only when LUMTREL_SCREENSHOT_DIR names a folder");
        QFETCH(int, state);
        QFETCH(double, progress);
        if (state == -1) {
            // The waiting look of an export whose enhancement is under way.
            m_row->onBtnConvertClicked();
        } else if (state > 0) {
            m_row->onJobStateChanged(-1, AbstractJob::JobState(state));
            m_row->onProgressUpdated(-1, progress);
        }
        // The row lays out the buttons its state shows or hides on the event loop.
        QTest::qWait(50);
        QVERIFY(!testsupport::saveScreenshot(
            m_list, QStringLiteral("enhancer_row_%1").arg(QTest::currentDataTag()))
                     .isEmpty());
        if (state == -1)
            m_row->onBtnCancelConvertClicked();
    }
};

QTEST_MAIN(tst_AVEnhancerListItemWidget)
#include "tst_AVEnhancerListItemWidget.moc"
