/*
 * Runs one row of the GIF list, from the first suggested size through cutting and converting to
 * the finished or failed view. The row and the shared cut dialog both work on the item's cut
 * record, which is read again when the conversion is planned. Job reports are matched by m_jobId
 * and stored in m_state, and updateStateView derives the visible widgets from that state. A
 * stretch changed in the dialog is held to ten seconds by capGifEndTime.
 */
#include "tools/gif/VideoToGifListItemWidget.h"

#include "ui_VideoToGifFileListItem.h"

#include "core/FileUtils.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "jobs/GifArguments.h"
#include "jobs/JobManager.h"
#include "jobs/PostJobActions.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/IVideoCutDialog.h"
#include "widgets/DesktopOpen.h"
#include "widgets/MessageDialog.h"

#include <QFileInfo>

namespace {

const qint64 kLongestGifMs = 10000;
const char *const kPurple = "color: #7419E3;";

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}

} // namespace

VideoToGifListItemWidget::VideoToGifListItemWidget(QListWidgetItem *item, QWidget *parent)
    : AVEntryRowWidget(parent)
    , m_ui(new Ui::VideoToGifFileListItem)
{
    m_progressOverlay = addProgressBand();
    m_ui->setupUi(this);

    m_ui->widget_converting->hide();
    m_ui->widget_finished->hide();
    m_ui->iconFinished->hide();
    m_ui->btnRemoveItem->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnConvert->setCheckable(true);
    m_ui->btnConvert->setChecked(false);

    Controls controls { m_ui->btnConvert, m_ui->btnCancelConvert, { m_ui->btnRemoveItem },
        m_ui->btnPlayVideo, m_ui->btnRename, m_ui->lineEditRename, m_ui->fileName,
        m_ui->contactSupportTeam };
    wireControls(controls);
    connect(
        m_ui->btnVideoCut, &QPushButton::clicked, this, &VideoToGifListItemWidget::onBtnCutClicked);
    followJobReports();

    m_ui->btnConvert->setText(tr("Convert to GIF"));
    // The cast is unchecked: the row must be given an AVConverterListWidgetItem.
    auto *entry = static_cast<AVConverterListWidgetItem *>(item);
    setListWidgetItem(entry);
    if (IVideoCutDialog *dialog = IVideoCutDialog::instance())
        connect(dialog, &IVideoCutDialog::videoCutInfoChanged, this,
            &VideoToGifListItemWidget::onVideoCutInfoChanged);
    // The starting size is stored only after the item is attached, so setListWidgetItem runs a
    // second time to apply the resolution limit to it and show it in the label. An empty size
    // leaves the cut record as it was.
    const QSize gifSize = initialGifSize(entry->videoWidth(), entry->videoHeight());
    if (!gifSize.isEmpty()) {
        AVCutInfo cut = entry->cutInfo();
        cut.outputSize = gifSize;
        entry->setCutInfo(cut);
        setListWidgetItem(entry);
    }
}

VideoToGifListItemWidget::~VideoToGifListItemWidget()
{
    // The job must not outlive its row, which holds the item and the widgets its reports would
    // update.
    JobManager::instance()->cancelJob(m_jobId);
}

QSize VideoToGifListItemWidget::initialGifSize(int videoWidth, int videoHeight)
{
    if (videoWidth <= 0 || videoHeight <= 0)
        return QSize();
    // The width is fixed at 240 and the height keeps the picture's proportions, rounded down: 1920
    // by 1080 gives 240 by 135, and 854 by 480 gives 240 by 134. For an extremely wide picture the
    // height can reach 0, which the constructor treats as empty.
    return QSize(240, int(videoHeight * (240.0 / videoWidth)));
}

QString VideoToGifListItemWidget::capGifEndTime(
    const QString &start, const QString &end, qint64 sourceMs)
{
    // A stretch from 5 s to 20 s is cut to end at 15 s, and in a source of 12 s it ends at 12 s. A
    // sourceMs of 0 or less means the length is not known, and only the ten-second cap applies.
    const qint64 startMs = parseTimeToMs(start);
    qint64 endMs = parseTimeToMs(end);
    if (endMs - startMs > kLongestGifMs)
        endMs = startMs + kLongestGifMs;
    // ffmpeg stops at the source's end whatever it is asked for; the stretch says so too.
    if (sourceMs > 0 && endMs > sourceMs)
        endMs = sourceMs;
    return formatHmsMs(endMs);
}

void VideoToGifListItemWidget::setListWidgetItem(AVConverterListWidgetItem *item)
{
    m_item = item;
    item->limitOutputResolution();
    const QFileInfo source(item->filePath());
    m_ui->duration->setText(formatHms(item->duration()));
    // In seconds, the same ten as kLongestGifMs holds in milliseconds; the two must change
    // together.
    m_ui->outputDuration->setText(formatHms(qMin<qint64>(item->duration(), 10)));
    // A source that has gone from the disk shows a size of 0.
    m_ui->lblFileSize->setText(formatFileSize(source.exists() ? source.size() : 0));
    showOutputName(
        item->outputFileName().isEmpty() ? source.completeBaseName() : item->outputFileName());
    m_ui->lblFormat->setText(source.suffix().toUpper());
    m_ui->thumbnail->setPixmap(item->thumbnail());
    item->keepSourcePictureSize();
    m_ui->lblResolution->setText(item->sourceResolutionText());
    m_ui->lblOutputResolution->setText(sizeText(item->cutInfo().outputSize));
}

void VideoToGifListItemWidget::resetProgress()
{
    m_ui->progressText->setText(progressPercentText(0));
    m_progressOverlay->hide();
}

void VideoToGifListItemWidget::updateStateView()
{
    m_ui->btnRename->show();
    m_ui->iconFinished->hide();
    // The three flags choose which of the convert, converting and finished panels is shown. A
    // state in none of the groups returns early and leaves the panels as they were.
    const bool idle = m_state == AbstractJob::Idle || m_state == AbstractJob::Stopped;
    const bool busy = m_state == AbstractJob::Waiting || m_state == AbstractJob::Running;
    const bool ended = m_state == AbstractJob::Completed || m_state == AbstractJob::Failed;
    if (!idle && !busy && !ended)
        return;
    switch (m_state) {
    case AbstractJob::Waiting:
        m_progressOverlay->hide();
        m_ui->progressText->setText(tr("Waiting"));
        break;
    case AbstractJob::Running:
        // The band starts with no area, so the length it had in an earlier run does not show
        // before the first progress report stretches it.
        m_progressOverlay->setGeometry(0, 0, 0, 0);
        m_progressOverlay->show();
        break;
    default:
        resetProgress();
        break;
    }
    m_ui->btnRename->setVisible(idle);
    m_ui->iconFinished->setVisible(m_state == AbstractJob::Completed);
    m_ui->widget_convert->setVisible(idle);
    m_ui->widget_converting->setVisible(busy);
    m_ui->widget_finished->setVisible(ended);
    // A finished GIF shows no failure link; its row leaves the list at once.
    m_ui->contactSupportTeam->setVisible(m_state == AbstractJob::Failed);
    m_ui->contactSupportTeam->setToolTip(
        m_state == AbstractJob::Failed ? plainToolTip(m_failureReason) : QString());
    showFailureCause();
    // Sent last, once the widgets are set, because a receiver may take the row out of the list.
    if (m_state == AbstractJob::Completed)
        emit finished(this);
}

void VideoToGifListItemWidget::onProgressUpdated(int jobId, double progress)
{
    // Reports carry a job number, and one that is not this row's own job is ignored.
    if (jobId != m_jobId)
        return;
    m_ui->progressText->setText(progressPercentText(progress));
    if (progress <= 0) {
        m_progressOverlay->hide();
        return;
    }
    stretchProgressBand(m_progressOverlay, m_ui->thumbnail, progress);
    m_progressOverlay->show();
}

void VideoToGifListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId)
        return;
    m_state = jobState;
    // The failure is taken in before updateStateView runs, since that puts m_failureReason into
    // the tooltip.
    if (jobState == AbstractJob::Failed)
        takeJobFailure();
    if (jobState == AbstractJob::Completed)
        GAnalytics::instance()->sendEvent(QStringLiteral("G_export_files"));
    updateStateView();
}

void VideoToGifListItemWidget::onBtnConvertClicked()
{
    // The button is checkable, so a click leaves it pressed; it is released here even when nothing
    // gets queued.
    m_ui->btnConvert->setChecked(false);
    if (m_state == AbstractJob::Completed || m_state == AbstractJob::Failed || !m_item)
        return;
    queueFfmpegJob(
        [this](const QString &pendingName) {
            // The plan, the ffmpeg arguments and the post-job action must all name the same
            // temporary file, so the path is built once from the pending name. The cut record is
            // read when this function is called.
            const QString temp = StoragePath::tempDir() + pendingName + QStringLiteral(".gif");
            return FfmpegJobPlan { temp,
                videoToGifArguments(m_item->filePath(), temp, m_item->cutInfo()), {}, QString(),
                new AVConverterPostJobAction(temp, m_item, QStringLiteral("gif")) };
        },
        JobStart::NextPass);
}

void VideoToGifListItemWidget::onBtnRemoveItemClicked()
{
    dropOwnJob();
    emit removeClicked(this);
}

void VideoToGifListItemWidget::onBtnCancelConvertClicked()
{
    if (m_state == AbstractJob::Completed || m_state == AbstractJob::Failed)
        return;
    // Stopped is set by hand, so updateStateView can bring back the convert panel without waiting
    // for a job report. A job that has already ended is left alone by the check above.
    m_state = AbstractJob::Stopped;
    dropOwnJob();
    updateStateView();
    emit cancelConvert();
}

void VideoToGifListItemWidget::onBtnCutClicked()
{
    IVideoCutDialog *dialog = IVideoCutDialog::instance();
    if (!dialog || !m_item)
        return;
    // One dialog serves all rows, so the crop left by the previous one is cleared before this
    // row's file and cut record are loaded. setListItem is what lets onVideoCutInfoChanged tell
    // whose change it receives.
    dialog->resetCropValues();
    dialog->setModal(true);
    dialog->setVideoFile(m_item->filePath());
    dialog->setListItem(m_item);
    dialog->setCutInfo(m_item->cutInfo());
    dialog->setGifOutputSizeVisible(true);
    dialog->show();
}

void VideoToGifListItemWidget::onVideoCutInfoChanged(AVCutInfo trimInfo)
{
    IVideoCutDialog *dialog = IVideoCutDialog::instance();
    // Rows created while the dialog exists are all connected to it, so a change reaches each of
    // them; only the row whose item the dialog holds goes on.
    if (!m_item || !dialog || dialog->listItem() != m_item)
        return;
    const AVCutInfo stored = m_item->cutInfo();
    // The duration is in seconds and may have a fraction: 12.3456 becomes 12346 ms.
    const qint64 sourceMs = qRound64(m_item->mediaInfo().format.duration * 1000);
    trimInfo.endTime = capGifEndTime(stored.startTime, stored.endTime, sourceMs);
    m_item->setCutInfo(trimInfo);
    m_item->limitOutputResolution();
    // Purple marks the values that came from the cut dialog.
    m_ui->outputDuration->setStyleSheet(QLatin1String(kPurple));
    m_ui->outputDuration->setText(formatHms(trimInfo.durationSeconds()));
    m_ui->lblOutputResolution->setStyleSheet(QLatin1String(kPurple));
    m_ui->lblOutputResolution->setText(sizeText(trimInfo.outputSize));
}

void VideoToGifListItemWidget::onOpenOutputFile()
{
    // A missing item, an empty path and a file deleted since all end in the same message.
    const QString output = m_item ? m_item->outputFilePath() : QString();
    if (!output.isEmpty() && QFileInfo::exists(output))
        DesktopOpen::showFile(output, window());
    else
        MessageDialog::showMessage(tr("File does not exist"), window());
}

void VideoToGifListItemWidget::onContactSupportTeamClicked()
{
    showSupportAddress(tr("Failed to convert. Please contact us via email "));
}

void VideoToGifListItemWidget::setHoverButtonsVisible(bool visible)
{
    m_ui->btnPlayVideo->setVisible(visible);
    m_ui->btnRemoveItem->setVisible(visible);
}

void VideoToGifListItemWidget::retranslate()
{
    m_ui->retranslateUi(this);
}
