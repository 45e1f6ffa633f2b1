#include "tools/converter/AVConverterListItemWidget.h"

#include "ui_AVConverterListItemWidget.h"

#include "formats/EncoderCapabilities.h"

#include "core/Config.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/Utils.h"
#include "core/ui/IMainWindow.h"
#include "formats/ui/AudioSettingDlg.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "jobs/PostJobActions.h"
#include "tools/converter/ConverterJobPlan.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/EntryFacts.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"
#include "tools/trimmer/dialogs/IVideoCutDialog.h"
#include "widgets/DesktopOpen.h"
#include "widgets/MessageDialog.h"

#include <QEvent>
#include <QFileInfo>

namespace {

const char *const kVideoPicture = ":/image/center.list.video.png";
const char *const kMusicPicture = ":/image/audio_tool/music.png";
const char *const kPurple = "color: #7419E3;";

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

AVConverterListItemWidget::AVConverterListItemWidget(QWidget *parent)
    : AVToolRowWidget(parent)
    , m_ui(new Ui::AVConverterListItemWidget)
{
    m_ui->setupUi(this);
    m_progressOverlay = addProgressBand();
    // Behind the row's transparent widgets, so the texts stay readable on the band.
    m_progressOverlay->lower();
    showProgressIn(m_ui->progressText, m_progressOverlay, m_ui->thumbnail);

    m_ui->widget_converting->hide();
    m_ui->widget_finished->hide();
    m_ui->iconFinished->hide();
    m_ui->btnRemoveItem->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->widget_right->setFixedWidth(106);

    wireControls(
        { m_ui->btnConvert, m_ui->btnCancelConvert, { m_ui->btnRemoveItem }, m_ui->btnPlayVideo,
            m_ui->btnRename, m_ui->lineEditRename, m_ui->fileName, m_ui->contactSupportTeam });
    connect(
        m_ui->btnAudio, &QPushButton::clicked, this, &AVConverterListItemWidget::onBtnAudioClicked);
    connect(
        m_ui->btnOpen, &QPushButton::clicked, this, &AVConverterListItemWidget::onOpenOutputFile);
    connect(m_ui->btnVideoCut, &QPushButton::clicked, this,
        &AVConverterListItemWidget::onBtnCutClicked);
    connect(m_ui->btnOutputFormat, &QPushButton::clicked, this,
        &AVConverterListItemWidget::onBtnOutputFormatClicked);
    followJobReports();
    // What the encoders take is learnt in the background; the audio text follows what is known.
    connect(EncoderCapabilities::instance(), &EncoderCapabilities::sLearned, this, [this] {
        if (m_item)
            showOutputAudioText();
    });
    if (IVideoCutDialog *cut = IVideoCutDialog::instance())
        connect(cut, &IVideoCutDialog::videoCutInfoChanged, this,
            &AVConverterListItemWidget::onVideoCutInfoChanged);
}

AVConverterListItemWidget::~AVConverterListItemWidget()
{
    JobManager::instance()->cancelJob(m_jobId);
}

void AVConverterListItemWidget::setListWidgetItem(AVConverterListWidgetItem *item)
{
    m_item = item;
    setOutputNameText(showEntryFacts(*item,
        { m_ui->duration, m_ui->outputDuration, m_ui->lblFileSize, m_ui->lblFormat, m_ui->thumbnail,
            m_ui->lblResolution, m_ui->lblOutputResolution }));
    showOutputAudioText();
    if (!m_audioArrow) {
        m_audioArrow = new QLabel(m_ui->btnAudio);
        m_audioArrow->setStyleSheet(
            QStringLiteral("border-image:url(:/image/audio_tool/arrow.png)"));
        m_audioArrow->setGeometry(78, 3, 12, 12);
    }
    showMediaPictures();
}

void AVConverterListItemWidget::showMediaPictures()
{
    const MediaInfo media = m_item->mediaInfo();
    const bool audioOnly = media.audio.hasAudio && !media.video.hasVideo;
    m_ui->label_2->setPicture(QLatin1String(audioOnly ? kMusicPicture : kVideoPicture));
    const bool videoOutput = m_item->outputFormat().mediaType == 1;
    m_ui->label_3->setPicture(QLatin1String(videoOutput ? kVideoPicture : kMusicPicture));
    showPictureSizes(
        *m_item, { m_ui->label_6, m_ui->lblResolution, m_ui->label_8, m_ui->lblOutputResolution });
}

void AVConverterListItemWidget::updateStateView()
{
    Ui::AVConverterListItemWidget &ui = *m_ui;
    ui.contactSupportTeam->hide();
    ui.btnRename->show();
    ui.btnOpen->setEnabled(true);
    ui.iconFinished->hide();

    const bool editable = m_state == AbstractJob::Idle || m_state == AbstractJob::Stopped;
    const bool busy = m_state == AbstractJob::Waiting || m_state == AbstractJob::Running;
    const bool ended = m_state == AbstractJob::Completed || m_state == AbstractJob::Failed;
    ui.btnRename->setVisible(editable);
    ui.btnAudio->setEnabled(editable);
    ui.widget_convert->setVisible(editable);
    ui.widget_converting->setVisible(busy);
    ui.widget_finished->setVisible(ended);
    setHoverButtonsVisible(underMouse());

    switch (m_state) {
    case AbstractJob::Waiting:
        m_progressOverlay->hide();
        ui.progressText->setText(tr("Waiting"));
        break;
    case AbstractJob::Running:
        m_progressOverlay->setGeometry(0, 0, 0, 0);
        m_progressOverlay->show();
        break;
    case AbstractJob::Completed:
        ui.btnOpen->show();
        ui.iconFinished->show();
        break;
    case AbstractJob::Failed:
        ui.btnOpen->hide();
        ui.contactSupportTeam->show();
        ui.contactSupportTeam->setToolTip(m_failureReason);
        break;
    case AbstractJob::Stopped:
        // Out of sight inside the hidden finished panel: a stopped row looks idle.
        ui.contactSupportTeam->setVisible(true);
        break;
    default:
        break;
    }
    if (m_state != AbstractJob::Waiting && m_state != AbstractJob::Running) {
        m_progressOverlay->hide();
        onProgressUpdated(m_jobId, 0);
    }
}

void AVConverterListItemWidget::setCutButtonToolTip(const QString &toolTip)
{
    m_ui->btnVideoCut->setToolTip(toolTip);
}

void AVConverterListItemWidget::setOutputNameText(const QString &name)
{
    showOutputName(name);
}

void AVConverterListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (!takeJobState(jobId, jobState) || !jobEnded())
        return;
    // A row that has let go of its entry has no size to tell.
    const QString size
        = m_item ? converterSizeEvent(QFileInfo(m_item->filePath()).size() / 1048576) : QString();
    sendJobEndEvents({ "Converter_success", "Converter_failed", converterCountEvent }, size);
    if (jobState == AbstractJob::Completed)
        emit sItemFinished(this);
}

void AVConverterListItemWidget::onBtnCancelConvertClicked()
{
    if (m_state == AbstractJob::Failed || m_state == AbstractJob::Completed)
        return;
    stopOwnJob();
}

void AVConverterListItemWidget::onBtnConvertClicked()
{
    if (m_state == AbstractJob::Failed || m_state == AbstractJob::Completed || !m_item)
        return;
    sendEvent("Converterting");
    JobManager *jobs = JobManager::instance();
    jobs->cancelJob(m_jobId);

    auto *job = new FfmpegJob;
    jobs->addJob(job);
    m_jobId = job->getJobId();
    job->setDuration(m_item->duration() * 1000);

    const ConverterJobPlan plan = converterJobPlan(*m_item, StoragePath::tempDir(),
        job->getPendingName(), Config::instance()->ultrafastConversion());
    job->setObjectName(plan.temporaryPath);
    job->setPostJobAction(
        new AVConverterPostJobAction(plan.temporaryPath, m_item, plan.forcedSuffix));
    job->setArguments(plan.arguments);
    job->setFallbackArguments(plan.fallbackArguments);
    job->setRefusal(plan.refusal);
    m_failureReason = plan.refusal;
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(plan.temporaryPath));
    job->setWaiting();

    // The queue starts the job on a later pass of the event loop, after the waiting look paints.
    updateStateView();
    jobs->scheduleNext();
}

void AVConverterListItemWidget::onBtnRemoveItemClicked()
{
    dropOwnJob();
    sendEvent("Convert_cancel");
    emit sRemoveItem(this);
}

void AVConverterListItemWidget::onOutputFormatChanged(const AVOutputFormat &format)
{
    if (!m_item)
        return;
    if (AbstractJob *job = JobManager::instance()->job(m_jobId)) {
        const AbstractJob::JobState state = job->jobState();
        if (state == AbstractJob::Waiting || state == AbstractJob::Running
            || state == AbstractJob::Completed || state == AbstractJob::Failed)
            return;
    }
    // The row's audio choice stays where the new format can carry it.
    AVOutputFormat carried = format;
    carryAudioChoice(m_item->outputFormat(), carried, m_item->mediaInfo().video.hasVideo, m_codec);
    if (m_audioSettingDlg)
        m_audioSettingDlg->setOutputFormat(carried, m_item->filePath());
    m_item->setOutputFormat(carried);
    m_item->limitOutputResolution();

    m_ui->lblOutputFormat->setStyleSheet(QLatin1String(kPurple));
    m_ui->lblOutputResolution->setStyleSheet(QLatin1String(kPurple));
    const AVOutputFormat capped = m_item->outputFormat();
    m_ui->lblOutputFormat->setText(capped.suffix.toUpper());
    const QString quality = m_item->outputQualityText();
    m_ui->lblOutputResolution->setText(quality.isEmpty() ? m_ui->lblResolution->text() : quality);
    showMediaPictures();
    showOutputAudioText();
}

void AVConverterListItemWidget::onBtnOutputFormatClicked()
{
    OutputFormatDialog *chooser = OutputFormatDialog::instance();
    QPushButton *button = m_ui->btnOutputFormat;
    const QPoint at = button->mapToGlobal(button->pos());
    int y = at.y() - 70;
    if (QWidget *window = mainWindowWidget())
        y = qMin(y, window->geometry().bottomLeft().y() - chooser->height() - 40);
    chooser->move(at.x() - chooser->width() - 55, y);
    chooser->setOutputFormatChangable(this);
    chooser->show();
}

void AVConverterListItemWidget::onBtnCutClicked()
{
    if (!m_item)
        return;
    if (!m_item->isVideo() && m_item->isAudio()) {
        if (!m_audioTrimmerPage) {
            m_audioTrimmerPage = IAudioTrimmerPage::create(m_item->filePath(), this);
            if (!m_audioTrimmerPage)
                return;
            connect(m_audioTrimmerPage, &IAudioTrimmerPage::videoCutInfoChanged, this,
                &AVConverterListItemWidget::onAudioTrimInfoChanged);
        }
        m_audioTrimmerPage->setListItem(m_item);
        m_audioTrimmerPage->runModal();
        return;
    }
    IVideoCutDialog *dialog = IVideoCutDialog::instance();
    if (!dialog)
        return;
    dialog->resetCropValues();
    dialog->setModal(true);
    dialog->setVideoFile(m_item->filePath());
    dialog->setListItem(m_item);
    dialog->setCutInfo(m_item->cutInfo());
    dialog->show();
}

void AVConverterListItemWidget::onVideoCutInfoChanged(AVCutInfo trimInfo)
{
    IVideoCutDialog *dialog = IVideoCutDialog::instance();
    if (!m_item || !dialog || dialog->listItem() != m_item)
        return;
    showTrimResult(trimInfo, formatHms(trimInfo.durationSeconds()));
}

void AVConverterListItemWidget::onAudioTrimInfoChanged(const AVCutInfo &trimInfo)
{
    const AudioEditInfo &audio = trimInfo.audioEdit;
    showTrimResult(trimInfo, formatHms(qint64(audio.end - audio.start)));
}

void AVConverterListItemWidget::showTrimResult(
    const AVCutInfo &trimInfo, const QString &durationText)
{
    m_item->setCutInfo(trimInfo);
    if (m_ui->outputDuration->text() != durationText) {
        m_ui->outputDuration->setStyleSheet(QLatin1String(kPurple));
        m_ui->outputDuration->setText(durationText);
    }
    m_ui->btnOutputFormat->show();
    m_ui->mid->show();
    m_ui->widget_outputFormatInfo->show();
    m_ui->btnConvert->show();
}

void AVConverterListItemWidget::onContactSupportTeamClicked()
{
    QString lead = tr("Failed to convert. Please contact us via email") + QLatin1Char(' ');
    if (!m_failureReason.isEmpty())
        lead.prepend(m_failureReason.toHtmlEscaped() + QStringLiteral("<br><br>"));
    showSupportAddress(lead);
}

void AVConverterListItemWidget::onOpenOutputFile()
{
    const QString output = m_item ? m_item->outputFilePath() : QString();
    if (!output.isEmpty() && QFileInfo(output).isFile())
        DesktopOpen::showFile(output, window());
    else
        MessageDialog::showMessage(tr("File does not exist"), window());
}

void AVConverterListItemWidget::setHoverButtonsVisible(bool hovered)
{
    m_ui->btnPlayVideo->setVisible(hovered);
    // A working row's cancel button is its one "x".
    m_ui->btnRemoveItem->setVisible(hovered && m_ui->widget_converting->isHidden());
}

void AVConverterListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        if (m_item) {
            m_ui->lblResolution->setText(m_item->sourceResolutionText());
            m_ui->lblOutputResolution->setText(m_item->outputQualityText());
        }
        return;
    }
    QWidget::changeEvent(event);
}
