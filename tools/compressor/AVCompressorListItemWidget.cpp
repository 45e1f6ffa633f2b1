/*
 * Shows one file of the compressor list with its source and expected output facts, and compresses
 * it through a queued ffmpeg job. setListWidgetItem fills the row from its entry, and
 * setCompressSetting then lays the chosen size, quality and format over it and writes the suffix
 * into the entry's output format. Converting repeats both in that order before it queues the job.
 * Job reports change m_state through the base, updateStateView shows the panels for it, and an
 * ended job sends its analytics. m_item can be null, so the slots that need the entry check it
 * first.
 */
#include "tools/compressor/AVCompressorListItemWidget.h"

#include "ui_AVCompressorListItemWidget.h"

#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "formats/EncoderCapabilities.h"
#include "jobs/ConvertArguments.h"
#include "jobs/JobManager.h"
#include "jobs/PostJobActions.h"
#include "tools/compressor/CompressorRowRules.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/EntryFacts.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/converter/item/KeptOutputFormat.h"
#include "tools/converter/item/OutputFacts.h"

#include <QFileInfo>

namespace {

const char *const kVideoPicture = ":/image/center.list.video.png";
const char *const kMusicPicture = ":/image/audio_tool/music.png";

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

AVCompressorListItemWidget::AVCompressorListItemWidget(QWidget *parent)
    : AVEntryRowWidget(parent)
    , m_ui(new Ui::AVCompressorListItemWidget)
{
    AVCompressorItemSettingsDialog::registerMetaTypes();
    // Children made later are stacked above earlier ones, so moving this below setupUi would lay
    // the band over the labels and buttons.
    m_progressOverlay = addProgressBand();
    m_ui->setupUi(this);
    showProgressIn(m_ui->progressText, m_progressOverlay, m_ui->thumbnail);

    // The form contains the panels of all states; these belong to later ones and are hidden so a
    // new row looks idle.
    m_ui->widget_converting->hide();
    m_ui->widget_failed->hide();
    m_ui->iconFinished->hide();
    m_ui->widget_right->setFixedWidth(106);

    // The values fill Controls by position. Several share a type, so two swapped buttons would
    // still compile but trigger each other's slots. takeBlankName is left at false.
    wireControls(
        { m_ui->btnConvert, m_ui->btnCancelConvert, { m_ui->btnRemoveItem }, m_ui->btnPlayVideo,
            m_ui->btnRename, m_ui->lineEditRename, m_ui->fileName, m_ui->contactSupportTeam });
    connect(m_ui->btnSettings, &QPushButton::clicked, this,
        &AVCompressorListItemWidget::onBtnCompressSettingsClicked);
    followJobReports();
    // What the encoders take is learnt in the background; the output's audio follows it.
    connect(EncoderCapabilities::instance(), &EncoderCapabilities::sLearned, this,
        &AVCompressorListItemWidget::showOutputAudio);
}

AVCompressorListItemWidget::~AVCompressorListItemWidget()
{
    // The job is meant for this row alone; without this call it would go on after the row is gone.
    JobManager::instance()->cancelJob(m_jobId);
}

// Read from disk at each call; 0 without an entry or when the file is no longer there.
qint64 AVCompressorListItemWidget::sourceSize() const
{
    return m_item ? QFileInfo(m_item->filePath()).size() : 0;
}

// Runs again at each conversion start, so it must stay repeatable. It resets the output size and
// format labels to general values, which is why setCompressSetting has to follow when a setting is
// already chosen.
void AVCompressorListItemWidget::setListWidgetItem(AVConverterListWidgetItem *item)
{
    m_item = item;
    item->limitOutputResolution();
    const QString duration = formatHms(item->duration());
    m_ui->duration->setText(duration);
    m_ui->lblOutputDuration->setText(duration);

    const QFileInfo source(item->filePath());
    const qint64 size = source.size();
    m_ui->lblFileSize->setText(formatFileSize(size));
    // A range for ratios 0.35 to 0.7, shown until updateEstimatedSize puts the estimate for the
    // chosen ratio in its place.
    m_ui->lblOutputFileSize->setText(estimatedCompressedSizeText(size, 0.35) + QLatin1Char('-')
        + estimatedCompressedSizeText(size, 0.7));
    // A name already kept in the entry wins. Otherwise only the last suffix is dropped:
    // "trip.day1.mp4" gives "trip.day1".
    setOutputNameText(
        item->outputFileName().isEmpty() ? source.completeBaseName() : item->outputFileName());
    const QString suffix = source.suffix().toUpper();
    m_ui->lblFormat->setText(suffix);
    m_ui->lblOutputFormat->setText(suffix);
    m_ui->thumbnail->setPixmap(item->thumbnail());

    item->keepSourcePictureSize();

    // Has to come before showOutputAudio, which works out its text from the source rates in
    // m_compressSetting.
    takeSourceBitRates();
    // Without a picture width the resolution labels carry audio facts instead: the source's bit
    // rate and the expected output audio.
    if (item->videoWidth() < 1) {
        m_ui->lblResolution->setText(item->audioBitrateText());
        showOutputAudio();
    } else {
        m_ui->lblResolution->setText(item->sourceResolutionText());
        m_ui->lblOutputResolution->setText(item->resolutionText());
    }

    m_ui->label_2->setScaledContents(true);
    m_ui->label_8->setScaledContents(true);
    const MediaInfo media = item->mediaInfo();
    // The source picture follows the streams found in the file, the output picture the chosen
    // format. A source with neither audio nor video gets the video picture.
    const bool audioOnly = media.audio.hasAudio && !media.video.hasVideo;
    m_ui->label_2->setPicture(QLatin1String(audioOnly ? kMusicPicture : kVideoPicture));
    const bool videoOutput = item->outputFormat().mediaType == MediaKind::Video;
    m_ui->label_8->setPicture(QLatin1String(videoOutput ? kVideoPicture : kMusicPicture));
    showPictureSizes(*item,
        { m_ui->label_6, m_ui->lblResolution, m_ui->label_9, m_ui->lblOutputResolution }, false);
}

// Takes a setting made for this row or for the whole list. Without an entry it is only stored.
void AVCompressorListItemWidget::setCompressSetting(
    const AVCompressorItemSettingsDialog::CompressSetting &setting)
{
    m_compressSetting = setting;
    if (!m_item)
        return;
    // The incoming source rates may belong to another file when the setting was applied to the
    // whole list, so the row's own replace them before anything is worked out.
    takeSourceBitRates();
    updateEstimatedSize();

    const QString format = m_compressSetting.format;
    const QString sourceSuffix = QFileInfo(m_item->filePath()).suffix();
    if (format.toUpper() == sourceSuffix.toUpper())
        m_ui->lblOutputFormat->setText(format.toUpper());
    // An empty format means "Original" chosen without a particular file. The kept suffix is stored
    // in capitals, such as "MOV", so code that compares or writes the suffix has to lower it
    // first, as onBtnConvertClicked does.
    if (format.isEmpty()) {
        const QString kept
            = keptContainerSuffix(m_item->filePath(), m_item->mediaInfo().video.hasVideo).toUpper();
        AVOutputFormat output = m_item->outputFormat();
        output.suffix = kept;
        m_item->setOutputFormat(output);
        m_ui->lblOutputFormat->setText(kept);
    } else if (sameMediaKind(sourceSuffix, format)) {
        AVOutputFormat output = m_item->outputFormat();
        output.suffix = format;
        m_item->setOutputFormat(output);
        m_ui->lblOutputFormat->setText(format.toUpper());
    }
    showOutputAudio();
}

void AVCompressorListItemWidget::showOutputAudio()
{
    // For a video entry this label holds the resolution. The entry is checked because the encoder
    // signal can arrive at any time.
    if (!m_item || m_item->isVideo())
        return;
    m_ui->lblOutputResolution->setText(OutputFacts::compressedAudioText(
        m_item->outputFormat(), m_item->mediaInfo(), m_compressSetting));
}

// Needs an entry; callers check m_item first or have just set it.
void AVCompressorListItemWidget::takeSourceBitRates()
{
    // A playlist's probed bit rates are those of the list file, a few hundred bit/s: scaled down
    // they make the encoder refuse to start, so they count as unknown (the encoder's default).
    const bool known = !isPlaylistSource(m_item->filePath());
    m_compressSetting.sourceVideoBitRate = known ? m_item->videoBitrate() : 0;
    m_compressSetting.sourceAudioBitRate = known ? m_item->audioBitrate() : 0;
    m_compressSetting.sourceFrameRate = m_item->mediaInfo().video.frameRate;
}

void AVCompressorListItemWidget::updateEstimatedSize()
{
    m_ui->lblOutputFileSize->setText(
        estimatedCompressedSizeText(sourceSize(), m_compressSetting.sizeRatio));
}

// Sets the common look first, then each state overrides what differs, so a new state starts with
// the rename button shown and both the finished icon and the support label hidden.
void AVCompressorListItemWidget::updateStateView()
{
    Ui::AVCompressorListItemWidget &ui = *m_ui;
    ui.contactSupportTeam->hide();
    ui.btnRename->show();
    ui.iconFinished->hide();
    switch (m_state) {
    case AbstractJob::Idle:
    case AbstractJob::Stopped:
        m_progressOverlay->hide();
        // Sets the percentage back to 0. The row's own id is passed because the slot is meant for
        // reports of the row's own job.
        onProgressUpdated(m_jobId, 0);
        ui.widget_convert->show();
        ui.widget_converting->hide();
        ui.widget_failed->hide();
        // Out of sight inside the hidden failure panel: a stopped row looks idle.
        if (m_state == AbstractJob::Stopped)
            ui.contactSupportTeam->show();
        break;
    case AbstractJob::Waiting:
        m_progressOverlay->hide();
        // Stays in the label after the job starts running, until the first progress report
        // replaces it with a percentage.
        ui.progressText->setText(tr("Waiting"));
        ui.btnRename->hide();
        ui.widget_convert->hide();
        ui.widget_converting->show();
        ui.widget_failed->hide();
        break;
    case AbstractJob::Running:
        // Emptied before it is shown, so the width left from an earlier run doesn't flash up.
        m_progressOverlay->setGeometry(0, 0, 0, 0);
        m_progressOverlay->show();
        ui.btnRename->hide();
        ui.widget_convert->hide();
        ui.widget_converting->show();
        ui.widget_failed->hide();
        break;
    case AbstractJob::Completed:
        m_progressOverlay->hide();
        onProgressUpdated(m_jobId, 0);
        ui.btnRename->hide();
        ui.widget_convert->hide();
        ui.widget_converting->hide();
        ui.iconFinished->show();
        break;
    case AbstractJob::Failed:
        m_progressOverlay->hide();
        onProgressUpdated(m_jobId, 0);
        ui.btnRename->hide();
        ui.widget_convert->hide();
        ui.widget_converting->hide();
        ui.widget_failed->show();
        ui.contactSupportTeam->show();
        // The tool tip carries the full reason, while showFailureCause changes the label's words
        // only when the cause is a known one.
        ui.contactSupportTeam->setToolTip(plainToolTip(m_failureReason));
        showFailureCause();
        break;
    }
}

void AVCompressorListItemWidget::setHoverButtonsVisible(bool visible)
{
    m_ui->btnRemoveItem->setVisible(visible);
    m_ui->btnPlayVideo->setVisible(visible);
}

// takeJobState turns away other jobs' reports and repeated ones, so the analytics go out once for
// each end. It also sets m_state, which jobEnded reads, and so has to be called first.
void AVCompressorListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (!takeJobState(jobId, jobState) || !jobEnded())
        return;
    // The size goes in as whole megabytes, rounded down: 1,572,864 bytes count as 1.
    sendJobEndEvents({ "Compress_success", "Compress_failed", compressorCountEvent },
        compressorSizeEvent(sourceSize() / 1024 / 1024));
    // Sent last, since the page answers by removing this row. A failed row stays in the list to
    // show its cause.
    if (jobState == AbstractJob::Completed)
        emit sItemFinished(this);
}

void AVCompressorListItemWidget::onBtnConvertClicked()
{
    // An ended row isn't started again.
    if (m_state == AbstractJob::Completed || m_state == AbstractJob::Failed || !m_item)
        return;
    sendEvent("Compressing");
    const QString suffix = m_item->outputFormat().suffix.toLower();
    AVOutputFormat format = m_item->outputFormat();
    // 3gp gets the frame size from get3gpFrameSize; other containers take the picture size the
    // entry reports.
    if (suffix == QLatin1String("3gp")) {
        const QSize frame = get3gpFrameSize();
        format.videoPreset.width = frame.width();
        format.videoPreset.height = frame.height();
    } else {
        format.videoPreset.width = m_item->videoWidth();
        format.videoPreset.height = m_item->videoHeight();
    }
    m_item->setOutputFormat(format);
    // The order matters: the first call puts the source's suffix and the general size range back
    // in the output labels, and the second restores the chosen format and estimate.
    setListWidgetItem(m_item);
    setCompressSetting(m_compressSetting);

    queueFfmpegJob(
        [this, suffix](const QString &pendingName) {
            // For a pending name "tune" and suffix m4r, ffmpeg writes tune.m4a and the action is
            // given "m4r" for the final name. For other suffixes the action gets an empty string.
            const bool ringtone = suffix == QLatin1String("m4r");
            // The MP4 muxer does not know the ringtone suffix; the finished file is renamed to it.
            const QString written = ringtone ? QStringLiteral("m4a") : suffix;
            const QString temporary
                = QFileInfo(StoragePath::tempDir() + pendingName + QLatin1Char('.') + written)
                      .absoluteFilePath();
            // The fields follow the order of FfmpegJobPlan: no fallback arguments and no refusal
            // here. The duration is in seconds and the plan wants milliseconds, so 12.5 becomes
            // 12500.
            return FfmpegJobPlan { temporary,
                convertVideoArguments(m_item->filePath(), temporary, m_item->outputFormat(),
                    m_item->cutInfo(), &m_compressSetting),
                {}, QString(),
                new AVConverterPostJobAction(
                    temporary, m_item, ringtone ? QStringLiteral("m4r") : QString()),
                qint64(m_item->duration() * 1000) };
        },
        JobStart::NextPass);
}

void AVCompressorListItemWidget::onBtnCancelConvertClicked()
{
    // An ended job has nothing left to stop, and stopping would replace the finished or failed
    // look.
    if (m_state == AbstractJob::Failed || m_state == AbstractJob::Completed)
        return;
    sendEvent("Compress_cancel");
    stopOwnJob();
}

void AVCompressorListItemWidget::onBtnRemoveItemClicked()
{
    // The job is ended before the signal, because the page may take the row and its entry away in
    // answer to it.
    dropOwnJob();
    sendEvent("Compress_cancel");
    emit sRemoveItem(this);
}

void AVCompressorListItemWidget::onBtnCompressSettingsClicked()
{
    if (!m_item)
        return;
    AVCompressorItemSettingsDialog dialog(window());
    // The entry goes in first: it refills the format list, which would otherwise undo the format
    // chosen by setCompressSetting.
    dialog.setListWidgetItem(m_item);
    dialog.setCompressSetting(m_compressSetting);
    // exec() runs its own event loop, during which the entry can be released, so m_item is checked
    // again afterwards.
    if (dialog.exec() != QDialog::Accepted || !m_item)
        return;
    const AVCompressorItemSettingsDialog::CompressSetting chosen = dialog.compressSetting();
    // For the whole list the row changes nothing itself and leaves it to the signal's receiver to
    // hand the setting out.
    if (dialog.isApplyAllToList())
        emit sListCompressSettingChanged(chosen);
    else
        setCompressSetting(chosen);
}

void AVCompressorListItemWidget::onContactSupportTeamClicked()
{
    // The sentence ends in a space because the address is joined directly to it.
    showSupportAddress(tr("Failed to compress. Please contact us via email "));
}

void AVCompressorListItemWidget::setOutputNameText(const QString &name)
{
    showOutputName(name);
}

void AVCompressorListItemWidget::retranslate()
{
    m_ui->retranslateUi(this);
}
