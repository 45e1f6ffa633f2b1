#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "ui_AVEnhancerListItemWidget.h"

#include "core/Config.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "core/ui/Picture.h"
#include "formats/AudioFit.h"
#include "jobs/JobFailureText.h"
#include "jobs/JobManager.h"
#include "jobs/PostJobActions.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/AudioEnhancerSettingBase.h"
#include "tools/enhancer/EnhancerExportPlan.h"
#include "tools/enhancer/KeptListeningCopies.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

// The export plan reads chosen audio settings only where they differ from the source's.
AVEnhancerListItemWidget::AVEnhancerListItemWidget(QWidget *parent)
    : AVEntryRowWidget(parent, true)
{
    // In a list of thousands, most rows are never seen: a row waiting for its first show is
    // data alone, and makes its widgets only then.
    if (!firstShowWaits())
        makeForm();
    followJobReports();
}

void AVEnhancerListItemWidget::prepareFirstShow()
{
    if (m_ui)
        return;
    makeForm();
    showEverything();
    // An export started but with no job yet has the busy look; any other row its state's.
    if (m_enhancing && (m_state == AbstractJob::Idle || m_state == AbstractJob::Stopped))
        showExportLook();
    else
        showStateLook();
}

void AVEnhancerListItemWidget::makeForm()
{
    m_progressOverlay = addProgressBand();
    m_ui = new Ui::AVEnhancerListItemWidget;
    m_ui->setupUi(this);
    const std::pair<QAbstractButton *, const char *> icons[] = {
        { m_ui->btnPlayVideo, ":/image/center.list.playvideo.png" },
        { m_ui->btnRename, ":/image/rename@2x.png" },
        { m_ui->btnRemoveItem, ":/image/nav_close@2x.png" },
        { m_ui->btnCancelConvert, ":/image/center.list.reomoveitem.png" },
        { m_ui->btnOutputFormat, ":/image/audio_enhancer/Setting_line@2x.png" },
        { m_ui->btnVideoCut, ":/image/center.list.cut.png" },
    };
    for (const auto &icon : icons)
        icon.first->setIcon(bundleIcon(QLatin1String(icon.second)));

    m_ui->btnVideoCut->hide();
    m_ui->sourceDamage->hide();
    wireOutputForm(*m_ui);
    connect(m_ui->btnOutputFormat, &QPushButton::clicked, this,
        &AVEnhancerListItemWidget::onBtnOutputFormatClicked);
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
    // Facts given without the file they were read from are taken for the file there now.
    if (!item->sourceIdentity().known)
        item->setSourceIdentity(platform::fileIdentity(item->filePath()));
    showEntry();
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
        m_settingJobId = -1;
        AudioEnhancerSettingBase *dialog = m_enhancerSetting;
        connect(dialog, &AudioEnhancerSettingBase::videoCutInfoChanged, this,
            &AVEnhancerListItemWidget::onVideoCutInfoChanged);
        connect(dialog, &AudioEnhancerSettingBase::sEnhancerFinish, this,
            &AVEnhancerListItemWidget::sEnhancerFinish);
        connect(dialog, &AudioEnhancerSettingBase::sCommitConverter, this,
            &AVEnhancerListItemWidget::onSettingCommit);
        connect(dialog, &AudioEnhancerSettingBase::sExportFailed, this,
            &AVEnhancerListItemWidget::onExportFailed);
        connect(dialog, &AudioEnhancerSettingBase::sExportProgress, this,
            &AVEnhancerListItemWidget::onExportProgress);
        connect(dialog, &AudioEnhancerSettingBase::sExportCoreAwaited, this,
            &AVEnhancerListItemWidget::onExportCoreAwaited);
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

void AVEnhancerListItemWidget::onEnhancerSettingClosed(int result)
{
    if (!m_enhancerSetting)
        return;
    // Only Export makes the choice the row's; a dialog cancelled leaves the row as it was.
    if (result == QDialog::Accepted) {
        m_mode = m_enhancerSetting->chosenMode();
        m_autoVolume = m_enhancerSetting->chosenAutoVolume();
    }
    releaseEnhancerSetting();
}

void AVEnhancerListItemWidget::releaseEnhancerSetting()
{
    AudioEnhancerSettingBase *dialog = m_enhancerSetting;
    if (!dialog || dialog->isVisible())
        return;
    // Nothing shows what a closed dialog previews, whether it goes now or stays.
    dialog->stopPreviews();
    // The file the dialog's Export handed over is one of the dialog's, and goes with it: the
    // dialog stays until the final job reading it has ended (onJobStateChanged looks again).
    // The row's other jobs read nothing of the dialog's.
    if (jobUnderWay(m_settingJobId))
        return;
    // A run the dialog's Export started still hands its file to this row: the dialog stays
    // until its last such run has gone.
    const QList<AudioEnhancementRun *> runs
        = dialog->findChildren<AudioEnhancementRun *>(QString(), Qt::FindDirectChildrenOnly);
    for (AudioEnhancementRun *run : runs) {
        if (!run->isFinished() && !run->previewOnly()) {
            // Looked at again once the run is wholly gone from the dialog.
            connect(run, &QObject::destroyed, this,
                &AVEnhancerListItemWidget::releaseEnhancerSetting, Qt::QueuedConnection);
            return;
        }
    }
    m_enhancerSetting = nullptr;
    m_settingJobId = -1;
    dialog->deleteLater();
}

void AVEnhancerListItemWidget::onSettingCommit(const QString &path)
{
    // Until the job reading this file is queued, the end of an earlier one (which queueing
    // this one cancels) must not let the dialog go.
    m_settingJobId = -1;
    const int earlier = m_jobId;
    onCommitConverter(path);
    if (m_jobId != earlier)
        m_settingJobId = m_jobId;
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
    // so do the dialog and the runs, and the listening copy kept for the dialog.
    const QString source = m_item ? m_item->filePath() : QString();
    m_item = nullptr;
    m_enhancing = false;
    dropSourceReading();
    JobManager::instance()->cancelJob(m_jobId);
    delete m_enhancerSetting;
    dropRuns();
    if (!source.isEmpty())
        KeptListeningCopies::forget(source);
}

bool AVEnhancerListItemWidget::isBusy() const
{
    return m_enhancing || jobUnderWay();
}

bool AVEnhancerListItemWidget::jobUnderWay(int jobId)
{
    const AbstractJob *job = JobManager::instance()->job(jobId);
    return job
        && (job->jobState() == AbstractJob::Waiting || job->jobState() == AbstractJob::Running);
}

QString AVEnhancerListItemWidget::sourceDamage() const
{
    return m_state == AbstractJob::Completed && m_item ? m_item->sourceDamage() : QString();
}

void AVEnhancerListItemWidget::updateStateView()
{
    if (m_state == AbstractJob::Running && !encoderFollowsRun())
        m_progress.update(EnhancementProgress::Encode, 0);
    if (m_state == AbstractJob::Idle || m_state == AbstractJob::Stopped)
        m_progressText = QStringLiteral("0%");
    showStateLook();
}

void AVEnhancerListItemWidget::showStateLook()
{
    if (!m_ui)
        return;
    showStatePanels();
    m_progressOverlay->hide();
    if (m_state == AbstractJob::Waiting || m_state == AbstractJob::Running)
        showProgress();
    else
        m_ui->progressText->setText(m_progressText);
    showFailureText();
    // A source that could not be read whole is told beside the finished output, which stays.
    const QString damage = sourceDamage();
    m_ui->sourceDamage->setText(damage);
    m_ui->sourceDamage->setToolTip(plainToolTip(damage));
    m_ui->sourceDamage->setVisible(!damage.isEmpty());
}

void AVEnhancerListItemWidget::showFailureText()
{
    m_ui->contactSupportTeam->setText(m_failureCause != 0
            ? failureCauseText(m_failureCause)
            : tr("Failed to convert. Please contact us >"));
}

void AVEnhancerListItemWidget::takeJobFailure()
{
    ToolRowWidget::takeJobFailure();
    const QString detail = jobFailureText(JobManager::instance()->job(m_jobId));
    m_failureReason = detail.isEmpty() ? tr("The enhanced audio could not be converted.") : detail;
}

void AVEnhancerListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    // The enhanced audio was the final job's input and nothing else's: it goes when the job
    // ends, whatever its end, unless the run writing it still feeds the job.
    if (jobId == m_jobId && (jobState == AbstractJob::Completed || jobState == AbstractJob::Failed)
        && !encoderFollowsRun())
        dropRuns();
    // A closed dialog kept for the job reading its file may go now, however that job ended.
    if (jobId == m_settingJobId && m_enhancerSetting && !jobUnderWay(jobId))
        releaseEnhancerSetting();
    AVToolRowWidget::onJobStateChanged(jobId, jobState);
}
void AVEnhancerListItemWidget::onBtnConvertClicked()
{
    // A row that is already under way is not started a second time, nor one kept finished.
    if (!m_item || isBusy() || m_state == AbstractJob::Completed)
        return;
    showExportStarted();
    GAnalytics::instance()->sendEvent(m_mode == AudioEnhancementRun::Music
            ? QStringLiteral("Enhancer_music")
            : QStringLiteral("Enhancer_voice"));
    // The run, its encoder's length and the record's judgement of the source all go by the
    // facts of the file that is there now, which may not be the one added.
    whenSourceKnown([this] {
        if (m_item && m_enhancing)
            startExportRun();
    });
}

void AVEnhancerListItemWidget::startExportRun()
{
    auto *run = new AudioEnhancementRun(*m_item, m_mode, m_autoVolume, false, this);
    m_run = run;
    m_workPaths << run->workPath();
    // An encode that may have to start again (its first arguments may fail) reads a finished
    // file; any other reads the run's audio as it comes. Whether there is a second way does not
    // depend on the audio the encoder is fitted to: nothing is learnt for this look, which would
    // run ffmpeg here, on the GUI thread, for seconds on a busy machine.
    bool feed = true;
    {
        FitScope known(FitLearning::Known);
        feed = EnhancerExportPlan::make(
            *m_item, StoragePath::tempDir(), QString(), Config::instance()->ultrafastConversion())
                   .fallbackArguments.isEmpty();
    }
    run->setEncoderFeed(feed);
    connect(run, &AudioEnhancementRun::sEncodeFrom, this, [this, run](const QString &pipe) {
        // Nobody would read what the run writes: it is given up.
        if (!m_item || !m_enhancing) {
            run->deleteLater();
            return;
        }
        m_item->setEnhancedFilePath(pipe);
        m_item->setSourceDecodeErrors(run->decodeErrors());
        startConversion();
    });
    connect(run, &AudioEnhancementRun::sProgress, this, [this, run](int step, double fraction) {
        onExportProgress(run->mode(), run->autoVolume(), step, fraction);
    });
    connect(run, &AudioEnhancementRun::sCoreAwaited, this,
        &AVEnhancerListItemWidget::onExportCoreAwaited);
    connect(run, &AudioEnhancementRun::sFinished, this,
        [this, run](bool ok) { onRunFinished(run, ok); });
    run->start();
}

bool AVEnhancerListItemWidget::encoderFollowsRun() const
{
    return m_run && m_run->encoderFeed() && !m_run->isFinished();
}

void AVEnhancerListItemWidget::onRunFinished(AudioEnhancementRun *run, bool ok)
{
    run->deleteLater();
    // What a failed run made is of no use: a new export makes its own.
    if (!ok)
        AudioEnhancementRun::removeWorkFiles(run->workPath());
    if (run->encodeStarted()) {
        if (!ok) {
            // The encoder goes before the run lets its input end, so a cut stream is never
            // taken for a whole recording.
            const int encoder = m_jobId;
            m_jobId = -1;
            JobManager::instance()->cancelJob(encoder);
            onExportFailed(run->failureReason(), run->failureCause());
            emit sEnhancerFinish(false);
            return;
        }
        // The encode under way already reads this run's audio.
        m_enhancing = false;
        if (m_item)
            m_item->setEnhancedFilePath(run->resultPath());
        if (run->loudnessRan())
            emit sEnhancerFinish(true);
        return;
    }
    if (!ok) {
        onExportFailed(run->failureReason(), run->failureCause());
        emit sEnhancerFinish(false);
        return;
    }
    if (m_item)
        m_item->setSourceDecodeErrors(run->decodeErrors());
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
    m_failureCause = 0;
    if (m_item)
        m_item->setSourceDamage(QString());
    m_progress = EnhancementProgress();
    m_coreAwaited = false;
    setProgressText(tr("Waiting"));
    m_enhancing = true;
    showExportLook();
    emit sExportStarted();
}

void AVEnhancerListItemWidget::showExportLook()
{
    if (!m_ui)
        return;
    m_progressOverlay->hide();
    m_ui->btnRename->hide();
    m_ui->btnAudio->setEnabled(false);
    m_ui->widget_converting->show();
    m_ui->widget_convert->hide();
    m_ui->widget_finished->hide();
    setHoverButtonsVisible(underMouse());
    if (m_progress.started())
        showProgress();
    else
        m_ui->progressText->setText(m_progressText);
}

void AVEnhancerListItemWidget::onCommitConverter(QString path)
{
    if (!m_item || m_state == AbstractJob::Stopped) {
        m_enhancing = false;
        return;
    }
    // A file handed over outside an export of this row (the dialog's Export of a result it
    // had made already) starts one, as Enhance does: a row that failed before starts again,
    // and its final encode is all there is of it.
    if (!m_enhancing) {
        m_progress = EnhancementProgress();
        onExportStarted();
    }
    m_enhancing = false;
    m_item->setEnhancedFilePath(path);
    startConversion();
}

void AVEnhancerListItemWidget::onExportFailed(const QString &reason, int cause)
{
    m_enhancing = false;
    // A final job under way (from the dialog's own Export) or a cancel decides the look.
    if (!m_item || m_state == AbstractJob::Stopped || isBusy())
        return;
    m_failureReason = reason;
    m_failureCause = cause;
    m_state = AbstractJob::Failed;
    updateStateView();
}

void AVEnhancerListItemWidget::startConversion()
{
    if (!m_item || m_state == AbstractJob::Completed || m_state == AbstractJob::Failed)
        return;
    GAnalytics::instance()->sendEvent(QStringLiteral("Converterting"));
    // Started at once when a slot is free: the export's progress runs on without a pause.
    queueFfmpegJob(
        [this](const QString &pendingName) {
            const EnhancerExportPlan plan = EnhancerExportPlan::make(*m_item,
                StoragePath::tempDir(), pendingName, Config::instance()->ultrafastConversion());
            return FfmpegJobPlan { plan.temporaryOutput, plan.arguments, plan.fallbackArguments,
                QString(),
                new AVEnhancerPostJobAction(plan.temporaryOutput, m_item, plan.suffixOverride),
                qint64(m_item->duration() * 1000) };
        },
        JobStart::AtOnce);
}

void AVEnhancerListItemWidget::onBtnCancelConvertClicked()
{
    if (m_state == AbstractJob::Failed || m_state == AbstractJob::Completed)
        return;
    m_enhancing = false;
    m_state = AbstractJob::Stopped;
    updateStateView();
    dropSourceReading();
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

void AVEnhancerListItemWidget::reloadEnhancerSetting()
{
    bool music = false;
    Config::instance()->getEnhancerSetting(music, m_autoVolume);
    m_mode = music ? AudioEnhancementRun::Music : AudioEnhancementRun::Voice;
    if (m_enhancerSetting)
        m_enhancerSetting->showSettings(m_mode, m_autoVolume, false);
}

void AVEnhancerListItemWidget::onBtnOutputFormatClicked()
{
    // A click while the source is read again is the one already on its way.
    if (!m_item || m_sourceReading)
        return;
    // The facts of an export under way are those of what it reads, which its end is judged by.
    if (isBusy()) {
        showEnhancerSetting();
        return;
    }
    // The row, the dialog and the runs it starts show and read the file there now.
    whenSourceKnown([this] { showEnhancerSetting(); });
}

void AVEnhancerListItemWidget::showEnhancerSetting()
{
    AudioEnhancerSettingBase *dialog = enhancerSetting();
    if (!dialog)
        return;
    // The dialog opens on what the row will run, which its Export alone changes.
    dialog->showSettings(m_mode, m_autoVolume, true);
    connect(dialog, &QDialog::finished, this, &AVEnhancerListItemWidget::onEnhancerSettingClosed,
        Qt::UniqueConnection);
    const QPointer<AudioEnhancerSettingBase> shown = dialog;
    QTimer::singleShot(kDialogDelayMs, this, [shown] {
        if (shown)
            shown->open();
    });
}

void AVEnhancerListItemWidget::onBtnPlayVideoClicked()
{
    if (m_item && QFileInfo::exists(m_item->filePath()))
        onBtnOutputFormatClicked();
}

void AVEnhancerListItemWidget::onVideoCutInfoChanged(AVCutInfo trimInfo)
{
    if (m_item)
        showTrimResult(trimInfo, trimInfo.audioDurationText());
}
void AVEnhancerListItemWidget::onContactSupportTeamClicked()
{
    showSupportAddress(tr("Failed to convert. Please contact us via email "));
}

QString AVEnhancerListItemWidget::outputAudioText() const
{
    return EnhancerExportPlan::audioText(
        EnhancerExportPlan::outputAudio(m_item->mediaInfo(), m_item->outputFormat()));
}

AVToolRowWidget::WrittenAudio AVEnhancerListItemWidget::writtenAudio(
    const AVOutputFormat &format) const
{
    const EnhancedAudio audio = EnhancerExportPlan::outputAudio(m_item->mediaInfo(), format);
    return { audio.sampleRate, audio.channels };
}

void AVEnhancerListItemWidget::retranslate()
{
    // A form made later takes the language then.
    if (!m_ui)
        return;
    m_ui->retranslateUi(this);
    m_ui->progressText->setText(m_progressText);
    showFailureText();
}

const char *const AVEnhancerListItemWidget::kSharedTexts[]
    = { QT_TR_NOOP("No Audio"), QT_TR_NOOP("Audio Setting"), QT_TR_NOOP("File does not exist") };