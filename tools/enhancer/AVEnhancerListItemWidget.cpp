#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "ui_AVEnhancerListItemWidget.h"

#include "core/Config.h"
#include "core/FileUtils.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "formats/EncoderCapabilities.h"
#include "formats/ui/AudioSettingDlg.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "jobs/PostJobActions.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/EntryFacts.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/AudioEnhancerSettingBase.h"
#include "tools/enhancer/EnhancerExportPlan.h"
#include "tools/enhancer/JobFailureText.h"
#include "widgets/DesktopOpen.h"
#include "widgets/MessageDialog.h"

#include <QEvent>
#include <QFileInfo>
#include <QTimer>

namespace {

const int registeredTypes = [] {
    qRegisterMetaType<AVEnhancerListItemWidget *>("AVEnhancerListItemWidget*");
    return 0;
}();

void sendEvent(const QString &name)
{
    GAnalytics::instance()->sendEvent(name);
}

} // namespace

AVEnhancerListItemWidget::AVEnhancerListItemWidget(QWidget *parent)
    : ToolRowWidget(parent)
    , m_ui(new Ui::AVEnhancerListItemWidget)
{
    Q_UNUSED(registeredTypes)
    m_progressOverlay = addProgressBand();
    m_ui->setupUi(this);

    m_ui->iconFinished->hide();
    m_ui->widget_finished->hide();
    m_ui->widget_converting->hide();
    m_ui->btnVideoCut->hide();
    m_ui->widget_right->setFixedWidth(106);
    m_ui->btnRemoveItem->setStyleSheet(borderlessButtonStyleSheet());

    wireControls(
        { m_ui->btnConvert, m_ui->btnCancelConvert, { m_ui->btnRemoveItem }, m_ui->btnPlayVideo,
            m_ui->btnRename, m_ui->lineEditRename, m_ui->fileName, m_ui->contactSupportTeam });
    connect(
        m_ui->btnAudio, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onBtnAudioClicked);
    connect(
        m_ui->btnOpen, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onOpenOutputFile);
    connect(m_ui->btnOutputFormat, &QPushButton::clicked, this,
        &AVEnhancerListItemWidget::onBtnOutputFormatClicked);
    // What the encoders take is learnt in the background; the audio text follows what is known.
    connect(EncoderCapabilities::instance(), &EncoderCapabilities::sLearned, this,
        &AVEnhancerListItemWidget::showOutputAudioText);
    followJobReports();
}

AVEnhancerListItemWidget::~AVEnhancerListItemWidget()
{
    JobManager::instance()->cancelJob(m_jobId);
    if (m_item)
        m_item->setRowWidget(nullptr);
    delete m_enhancerSetting;
    dropRuns();
    delete m_ui;
}

void AVEnhancerListItemWidget::setListWidgetItem(AVEnhancerListWidgetItem *item)
{
    m_item = item;
    item->setRowWidget(this);
    setOutputNameText(showEntryFacts(*item,
        { m_ui->duration, m_ui->outputDuration, m_ui->lblFileSize, m_ui->lblFormat, m_ui->thumbnail,
            m_ui->lblResolution, m_ui->lblOutputResolution }));
    showOutputAudioText();
    if (!m_arrow) {
        m_arrow = new QLabel(m_ui->btnAudio);
        m_arrow->setGeometry(78, 3, 12, 12);
        m_arrow->setStyleSheet(QStringLiteral("border-image:url(:/image/audio_tool/arrow.png)"));
    }
    const MediaInfo info = item->mediaInfo();
    setFileTypePicture(m_ui->label_2, !(info.audio.hasAudio && !info.video.hasVideo));
    setFileTypePicture(m_ui->label_3, item->outputFormat().mediaType == 1);
    showPictureSizes(
        *item, { m_ui->label_6, m_ui->lblResolution, m_ui->label_8, m_ui->lblOutputResolution });
    m_state = AbstractJob::Idle;
    reloadEnhancerSetting();
}

AudioEnhancerSettingBase *AVEnhancerListItemWidget::enhancerSetting()
{
    if (!m_item)
        return nullptr;
    if (!m_enhancerSetting) {
        m_enhancerSetting = AudioEnhancerSettingBase::create(m_item->filePath(), this);
        if (!m_enhancerSetting)
            return nullptr;
        AudioEnhancerSettingBase *dialog = m_enhancerSetting;
        connect(dialog, &AudioEnhancerSettingBase::videoCutInfoChanged, this,
            &AVEnhancerListItemWidget::onVideoCutInfoChanged);
        connect(dialog, &AudioEnhancerSettingBase::sEnhancerFinish, this,
            &AVEnhancerListItemWidget::sEnhancerFinish);
        connect(dialog, &AudioEnhancerSettingBase::sCommitConverter, this,
            &AVEnhancerListItemWidget::onCommitConverter);
        connect(dialog, &AudioEnhancerSettingBase::sExportFailed, this,
            &AVEnhancerListItemWidget::onExportFailed);
        connect(dialog, &AudioEnhancerSettingBase::sExportProgress, this,
            &AVEnhancerListItemWidget::onExportProgress);
        connect(dialog, &AudioEnhancerSettingBase::sExportStarted, this,
            &AVEnhancerListItemWidget::onExportStarted);
        dialog->setExportBusyCheck([this] { return isBusy(); });
        connect(dialog, &AudioEnhancerSettingBase::sUpdateAllSetting, this,
            &AVEnhancerListItemWidget::sUpdateAllSetting);
    }
    m_enhancerSetting->setListItem(m_item);
    return m_enhancerSetting;
}

AudioEnhancerSettingBase *AVEnhancerListItemWidget::openEnhancerSetting() const
{
    return m_enhancerSetting;
}

void AVEnhancerListItemWidget::onEnhancerSettingClosed()
{
    if (!m_enhancerSetting)
        return;
    m_mode = m_enhancerSetting->chosenMode();
    m_autoVolume = m_enhancerSetting->chosenAutoVolume();
    releaseEnhancerSetting();
}

void AVEnhancerListItemWidget::releaseEnhancerSetting()
{
    AudioEnhancerSettingBase *dialog = m_enhancerSetting;
    if (!dialog || dialog->isVisible())
        return;
    // A run the dialog's Export started still hands its file to this row: the dialog stays
    // until its last run has gone.
    const QList<AudioEnhancementRun *> runs
        = dialog->findChildren<AudioEnhancementRun *>(QString(), Qt::FindDirectChildrenOnly);
    for (AudioEnhancementRun *run : runs) {
        if (!run->isFinished()) {
            // Looked at again once the run is wholly gone from the dialog.
            connect(run, &QObject::destroyed, this,
                &AVEnhancerListItemWidget::releaseEnhancerSetting, Qt::QueuedConnection);
            return;
        }
    }
    m_enhancerSetting = nullptr;
    dialog->deleteLater();
}

void AVEnhancerListItemWidget::dropRuns()
{
    delete m_run;
    for (const QString &work : qAsConst(m_workPaths))
        AudioEnhancementRun::removeWorkFiles(work);
    m_workPaths.clear();
}

void AVEnhancerListItemWidget::itemDestroyed()
{
    // Nothing may reach the model from here on: the job that would write into it goes, and
    // so do the dialog and the runs.
    m_item = nullptr;
    m_enhancing = false;
    JobManager::instance()->cancelJob(m_jobId);
    delete m_enhancerSetting;
    dropRuns();
}

bool AVEnhancerListItemWidget::isBusy() const
{
    if (m_enhancing)
        return true;
    const AbstractJob *job = JobManager::instance()->job(m_jobId);
    return job
        && (job->jobState() == AbstractJob::Waiting || job->jobState() == AbstractJob::Running);
}

void AVEnhancerListItemWidget::updateStateView()
{
    m_ui->contactSupportTeam->hide();
    m_ui->btnRename->show();
    m_ui->btnOpen->setEnabled(true);
    m_ui->iconFinished->hide();
    const bool idle = m_state == AbstractJob::Idle || m_state == AbstractJob::Stopped;
    const bool busy = m_state == AbstractJob::Waiting || m_state == AbstractJob::Running;
    const bool ended = m_state == AbstractJob::Completed || m_state == AbstractJob::Failed;
    m_progressOverlay->hide();
    if (m_state == AbstractJob::Running)
        m_progress.update(EnhancementProgress::Encode, 0);
    if (busy)
        showProgress();
    else if (idle)
        setProgressText(QStringLiteral("0%"));
    m_ui->btnRename->setVisible(idle);
    m_ui->btnAudio->setEnabled(idle);
    m_ui->widget_convert->setVisible(idle);
    m_ui->widget_converting->setVisible(busy);
    m_ui->widget_finished->setVisible(ended);
    setHoverButtonsVisible(underMouse());
    if (m_state == AbstractJob::Completed)
        m_ui->iconFinished->show();
    if (m_state == AbstractJob::Failed) {
        m_ui->btnOpen->hide();
        m_ui->contactSupportTeam->show();
    } else {
        m_ui->btnOpen->show();
    }
    m_ui->contactSupportTeam->setToolTip(
        m_state == AbstractJob::Failed ? m_failureReason : QString());
}

void AVEnhancerListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId || int(jobState) == m_state)
        return;
    m_state = jobState;
    if (jobState == AbstractJob::Failed) {
        const QString detail = jobFailureText(JobManager::instance()->job(jobId));
        m_failureReason
            = detail.isEmpty() ? tr("The enhanced audio could not be converted.") : detail;
    }
    updateStateView();
    if (!jobEnded())
        return;
    const qint64 sourceSize = m_item ? QFileInfo(m_item->filePath()).size() : 0;
    sendJobEndEvents({ "Converter_success", "Converter_failed", converterCountEvent },
        converterSizeEvent(sourceSize / 1048576));
    if (jobState == AbstractJob::Completed)
        emit sItemFinished(this);
}

void AVEnhancerListItemWidget::onBtnConvertClicked()
{
    onBtnConvertClicked(false);
}

void AVEnhancerListItemWidget::onBtnConvertClicked(bool converAll)
{
    // A row that is already under way is not started a second time.
    if (!m_item || isBusy())
        return;
    Q_UNUSED(converAll)
    showExportStarted();
    sendEvent(m_mode == AudioEnhancementRun::Music ? QStringLiteral("Enhancer_music")
                                                   : QStringLiteral("Enhancer_voice"));
    auto *run = new AudioEnhancementRun(*m_item, m_mode, m_autoVolume, false, this);
    m_run = run;
    m_workPaths << run->workPath();
    connect(run, &AudioEnhancementRun::sProgress, this, [this, run](int step, double fraction) {
        onExportProgress(run->mode(), run->autoVolume(), step, fraction);
    });
    connect(run, &AudioEnhancementRun::sFinished, this,
        [this, run](bool ok) { onRunFinished(run, ok); });
    run->start();
}

void AVEnhancerListItemWidget::onRunFinished(AudioEnhancementRun *run, bool ok)
{
    run->deleteLater();
    if (!ok) {
        onExportFailed(run->failureReason());
        emit sEnhancerFinish(false);
        return;
    }
    onCommitConverter(run->resultPath());
    if (run->loudnessRan())
        emit sEnhancerFinish(true);
}

void AVEnhancerListItemWidget::onExportStarted()
{
    // An export from the dialog itself is this row's export like any other.
    if (m_item && !isBusy())
        showExportStarted();
}

void AVEnhancerListItemWidget::showExportStarted()
{
    m_state = AbstractJob::Idle;
    m_failureReason.clear();
    m_progressOverlay->hide();
    m_progress = EnhancementProgress();
    setProgressText(tr("Waiting"));
    m_ui->btnRename->hide();
    m_ui->btnAudio->setEnabled(false);
    m_ui->widget_converting->show();
    m_ui->widget_convert->hide();
    m_ui->widget_finished->hide();
    setHoverButtonsVisible(underMouse());
    m_enhancing = true;
    emit sExportStarted();
}

void AVEnhancerListItemWidget::onCommitConverter(QString path)
{
    // A file handed over outside an export of this row: its final encode is all there is.
    if (!m_enhancing)
        m_progress = EnhancementProgress();
    m_enhancing = false;
    if (!m_item || m_state == AbstractJob::Stopped)
        return;
    m_item->setEnhancedFilePath(path);
    startConversion();
}

void AVEnhancerListItemWidget::onExportFailed(const QString &reason)
{
    m_enhancing = false;
    // A final job under way (from the dialog's own Export) or a cancel decides the look.
    if (!m_item || m_state == AbstractJob::Stopped || isBusy())
        return;
    m_failureReason = reason;
    m_state = AbstractJob::Failed;
    updateStateView();
}

void AVEnhancerListItemWidget::startConversion()
{
    if (!m_item || m_state == AbstractJob::Completed || m_state == AbstractJob::Failed)
        return;
    sendEvent(QStringLiteral("Converterting"));
    JobManager *manager = JobManager::instance();
    manager->cancelJob(m_jobId);
    auto *job = new FfmpegJob;
    manager->addJob(job);
    m_jobId = job->getJobId();
    job->setDuration(m_item->duration() * 1000);
    const EnhancerExportPlan plan = EnhancerExportPlan::make(*m_item, StoragePath::tempDir(),
        job->getPendingName(), Config::instance()->ultrafastConversion());
    // Named after the file it writes, so the runner removes exactly that after a failure.
    job->setObjectName(plan.temporaryOutput);
    job->setArguments(plan.arguments);
    if (!plan.fallbackArguments.isEmpty())
        job->setFallbackArguments(plan.fallbackArguments);
    job->setPostJobAction(
        new AVEnhancerPostJobAction(plan.temporaryOutput, m_item, plan.suffixOverride));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(plan.temporaryOutput));
    job->setWaiting();
    updateStateView();
    // Started at once when a slot is free: the export's progress runs on without a pause.
    manager->startWaitingJobs();
}

void AVEnhancerListItemWidget::onBtnCancelConvertClicked()
{
    if (m_state == AbstractJob::Failed || m_state == AbstractJob::Completed)
        return;
    m_enhancing = false;
    m_state = AbstractJob::Stopped;
    updateStateView();
    dropOwnJob();
    if (m_enhancerSetting) {
        // Cut off at once: nothing of its runs may reach this row any more.
        disconnect(m_enhancerSetting, nullptr, this, nullptr);
        m_enhancerSetting->deleteLater();
        m_enhancerSetting = nullptr;
    }
    dropRuns();
    // Stopped looks like idle, and the row can start again.
    m_state = AbstractJob::Idle;
}

void AVEnhancerListItemWidget::setCutButtonToolTip(const QString &toolTip)
{
    m_ui->btnVideoCut->setToolTip(toolTip);
}

void AVEnhancerListItemWidget::onOutputFormatChanged(const AVOutputFormat &format)
{
    if (!m_item)
        return;
    if (const AbstractJob *job = JobManager::instance()->job(m_jobId)) {
        const AbstractJob::JobState state = job->jobState();
        if (state == AbstractJob::Waiting || state == AbstractJob::Running
            || state == AbstractJob::Completed || state == AbstractJob::Failed)
            return;
    }
    if (m_audioSettingDlg)
        m_audioSettingDlg->setOutputFormat(format, m_item->filePath());
    m_item->setOutputFormat(format);
    m_item->limitOutputResolution();
    const QString marked = QStringLiteral("color: #7419E3;");
    m_ui->lblOutputFormat->setStyleSheet(marked);
    m_ui->lblOutputResolution->setStyleSheet(marked);
    m_ui->lblOutputFormat->setText(format.suffix.toUpper());
    const QString quality = m_item->outputQualityText();
    m_ui->lblOutputResolution->setText(quality.isEmpty() ? m_ui->lblResolution->text() : quality);
    setFileTypePicture(m_ui->label_3, format.mediaType == 1);
    showPictureSizes(
        *m_item, { m_ui->label_6, m_ui->lblResolution, m_ui->label_8, m_ui->lblOutputResolution });
    showOutputAudioText();
}

void AVEnhancerListItemWidget::showAudioText(const QString &text, const QString &toolTip)
{
    m_audioText = text;
    m_ui->btnAudio->setText(
        elideTextRight(text, m_ui->btnAudio->font(), m_ui->btnAudio->width() - 25));
    m_ui->btnAudio->setToolTip(toolTip);
}

void AVEnhancerListItemWidget::setFileTypePicture(PictureLabel *label, bool video)
{
    label->setPicture(
        video ? QStringLiteral("center.list.video.png") : QStringLiteral("audio_tool/music.png"));
}

void AVEnhancerListItemWidget::reloadEnhancerSetting()
{
    bool music = false;
    Config::instance()->getEnhancerSetting(music, m_autoVolume);
    m_mode = music ? AudioEnhancementRun::Music : AudioEnhancementRun::Voice;
    if (m_enhancerSetting)
        m_enhancerSetting->loadSettings(false);
}

void AVEnhancerListItemWidget::onBtnOutputFormatClicked()
{
    AudioEnhancerSettingBase *dialog = enhancerSetting();
    if (!dialog)
        return;
    dialog->loadSettings(true);
    connect(dialog, &QDialog::finished, this, &AVEnhancerListItemWidget::onEnhancerSettingClosed,
        Qt::UniqueConnection);
    const QPointer<AudioEnhancerSettingBase> shown = dialog;
    QTimer::singleShot(100, this, [shown] {
        if (shown)
            shown->open();
    });
}

void AVEnhancerListItemWidget::onBtnPlayVideoClicked()
{
    if (m_item && QFileInfo::exists(m_item->filePath()))
        onBtnOutputFormatClicked();
}

void AVEnhancerListItemWidget::onBtnRemoveItemClicked()
{
    JobManager::instance()->cancelJob(m_jobId);
    JobManager::instance()->scheduleNext();
    sendEvent(QStringLiteral("Convert_cancel"));
    emit sRemoveItem(this);
}

void AVEnhancerListItemWidget::onVideoCutInfoChanged(AVCutInfo trimInfo)
{
    if (!m_item)
        return;
    m_item->setCutInfo(trimInfo);
    const QString text = trimInfo.audioDurationText();
    if (m_ui->outputDuration->text() != text) {
        m_ui->outputDuration->setStyleSheet(QStringLiteral("color: #7419E3;"));
        m_ui->outputDuration->setText(text);
    }
    m_ui->btnOutputFormat->show();
    m_ui->mid->show();
    m_ui->widget_outputFormatInfo->show();
    m_ui->btnConvert->show();
}

void AVEnhancerListItemWidget::onContactSupportTeamClicked()
{
    showSupportAddress(tr("Failed to convert. Please contact us via email "));
}

IConvertRecord *AVEnhancerListItemWidget::convertRecord() const
{
    return m_item;
}

void AVEnhancerListItemWidget::keepOutputName(const QString &name)
{
    m_item->setOutputFileName(name);
}

void AVEnhancerListItemWidget::setOutputNameText(const QString &name)
{
    showOutputName(name);
}

void AVEnhancerListItemWidget::onOpenOutputFile()
{
    const QString output = m_item ? m_item->outputFilePath() : QString();
    if (!output.isEmpty() && QFileInfo::exists(output))
        DesktopOpen::showFile(output, window());
    else
        MessageDialog::showMessage(tr("File does not exist"), window());
}

void AVEnhancerListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui->retranslateUi(this);
    if (!m_item)
        return;
    m_ui->lblResolution->setText(m_item->sourceResolutionText());
    m_ui->lblOutputResolution->setText(m_item->outputQualityText());
    // Relabelling puts the form's placeholders back; the row's own texts return over them.
    showAudioText(m_audioText, m_ui->btnAudio->toolTip());
    m_ui->progressText->setText(m_progressText);
}
