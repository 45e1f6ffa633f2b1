#include "tools/common/ToolRowWidget.h"

#include "core/GAnalytics.h"
#include "core/TextUtils.h"
#include "core/UrlConfig.h"
#include "core/ui/Picture.h"
#include "jobs/FfmpegJob.h"
#include "jobs/FittedStart.h"
#include "jobs/IConvertRecord.h"
#include "jobs/JobFailureText.h"
#include "jobs/JobManager.h"
#include "jobs/PostJobActions.h"
#include "tools/common/ProgressBand.h"
#include "tools/common/ToolListWidget.h"
#include "widgets/DesktopOpen.h"
#include "widgets/FractionalRepaint.h"
#include "widgets/ListRowFocus.h"
#include "widgets/MessageDialog.h"
#include "widgets/PolishHold.h"
#include "widgets/PressElsewhereEndsEdit.h"
#include "widgets/StdLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

#include <utility>

ToolRowWidget::ToolRowWidget(QWidget *parent)
    : QWidget(parent)
{
    if (listOfViewport())
        m_polishHold = std::make_unique<PolishHold>(this);
}

// The reports reach the row's own slots through the base's; once the row's class is gone, a job
// that ends while the row's children go (a dialog stopping its runs) must not reach them.
ToolRowWidget::~ToolRowWidget()
{
    disconnect(m_progressReports);
    disconnect(m_stateReports);
}

void ToolRowWidget::releaseListWidgetItem() { }

ToolListWidget *ToolRowWidget::listOfViewport() const
{
    return qobject_cast<ToolListWidget *>(ListRowFocus::listOf(this));
}

void ToolRowWidget::setVisible(bool visible)
{
    if (visible && !m_shownOnce && !m_showReleased) {
        if (ToolListWidget *list = listOfViewport()) {
            if (!m_showHeld)
                list->holdRow(this);
            m_showHeld = true;
            if (!m_polishHold)
                m_polishHold = std::make_unique<PolishHold>(this);
            return;
        }
    }
    m_showHeld = false;
    if (visible && !m_shownOnce) {
        m_shownOnce = true;
        // What the row makes here is polished with the rest of it below. A form made now resizes
        // the row to its designed size; the row keeps the place its list gave it, which the list
        // does not give again before it next lays out.
        const QRect placed = geometry();
        prepareFirstShow();
        if (geometry() != placed)
            setGeometry(placed);
    }
    if (visible && m_polishHold)
        std::exchange(m_polishHold, nullptr)->end();
    QWidget::setVisible(visible);
}

void ToolRowWidget::showHeldRow()
{
    if (!m_showHeld)
        return;
    m_showHeld = false;
    m_showReleased = true;
    setVisible(true);
}

void ToolRowWidget::followJobReports()
{
    JobManager *jobs = JobManager::instance();
    m_progressReports
        = connect(jobs, &JobManager::jobProgressUpdated, this, &ToolRowWidget::onProgressUpdated);
    m_stateReports
        = connect(jobs, &JobManager::jobStateChanged, this, &ToolRowWidget::onJobStateChanged);
}

void ToolRowWidget::wireControls(const Controls &controls)
{
    m_controls = controls;
    // The name is the file's or the one the user typed: never markup.
    if (controls.name)
        controls.name->setTextFormat(Qt::PlainText);
    for (QWidget *part : std::initializer_list<QWidget *> {
             controls.renameBox, controls.play, controls.contactSupport }) {
        if (part)
            part->hide();
    }
    const auto click = &QAbstractButton::clicked;
    if (controls.convert)
        connect(controls.convert, click, this, &ToolRowWidget::onBtnConvertClicked);
    if (controls.cancel)
        connect(controls.cancel, click, this, &ToolRowWidget::onBtnCancelConvertClicked);
    for (QAbstractButton *remove : controls.remove) {
        remove->hide();
        connect(remove, click, this, &ToolRowWidget::onBtnRemoveItemClicked);
    }
    if (controls.play)
        connect(controls.play, click, this, &ToolRowWidget::onBtnPlayVideoClicked);
    if (controls.rename) {
        connect(controls.rename, click, this, &ToolRowWidget::onBtnRenameClicked);
        controls.rename->installEventFilter(this);
    }
    if (controls.renameBox) {
        connect(controls.renameBox, &QLineEdit::editingFinished, this,
            &ToolRowWidget::onRenameOutputFile);
        PressElsewhereEndsEdit::install(controls.renameBox);
    }
    if (controls.contactSupport)
        connect(controls.contactSupport, &StdLabel::sClicked, this,
            &ToolRowWidget::onContactSupportTeamClicked);
}

void ToolRowWidget::onBtnPlayVideoClicked()
{
    const IConvertRecord *record = convertRecord();
    if (!record)
        return;
    const QFileInfo source(record->filePath());
    if (source.exists())
        DesktopOpen::openFile(source.absoluteFilePath(), window());
}

void ToolRowWidget::showSupportAddress(const QString &lead)
{
    UrlConfig *urls = UrlConfig::instance();
    const QString address = urls->getSupportEmail().toHtmlEscaped();
    MessageDialog::showMessageWithLink(
        lead + QStringLiteral("<u>%1</u>").arg(address), QUrl(urls->getEmailClientUrl()), window());
}

bool ToolRowWidget::takeJobState(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId || jobState == m_state)
        return false;
    m_state = jobState;
    if (jobState == AbstractJob::Failed)
        takeJobFailure();
    updateStateView();
    return true;
}

void ToolRowWidget::takeJobFailure()
{
    m_failureCause = jobFailureCause(JobManager::instance()->job(m_jobId));
}

void ToolRowWidget::showFailureCause()
{
    if (m_controls.contactSupport && m_state == AbstractJob::Failed && m_failureCause != 0)
        m_controls.contactSupport->setText(failureCauseText(m_failureCause));
}

void ToolRowWidget::stopOwnJob()
{
    m_state = AbstractJob::Stopped;
    updateStateView();
    dropOwnJob();
}

void ToolRowWidget::dropOwnJob()
{
    JobManager::instance()->cancelJob(m_jobId);
    JobManager::instance()->scheduleNext();
}

FfmpegJob *ToolRowWidget::queueFfmpegJob(
    const std::function<FfmpegJobPlan(const QString &)> &plan, JobStart start)
{
    JobManager *jobs = JobManager::instance();
    jobs->cancelJob(m_jobId);
    auto *job = new FfmpegJob;
    jobs->addJob(job);
    m_jobId = job->getJobId();
    // The job waits from here on, held by the queue while what the ffmpeg in use takes is
    // learnt for its audio.
    job->setHeld(true);
    job->setWaiting();
    updateStateView();
    const int jobId = m_jobId;
    const QString pendingName = job->getPendingName();
    const auto ownWaitingJob = [this, jobId]() -> FfmpegJob * {
        auto *job = qobject_cast<FfmpegJob *>(JobManager::instance()->job(jobId));
        return job && jobId == m_jobId && job->jobState() == AbstractJob::Waiting ? job : nullptr;
    };
    startWhenFitted<FfmpegJobPlan>(
        this, [plan, pendingName] { return plan(pendingName); },
        [ownWaitingJob, start](const FfmpegJobPlan &planned) {
            // A cancel, a removal or a second start may have come while the plan waited.
            FfmpegJob *job = ownWaitingJob();
            if (!job) {
                delete planned.onSuccess;
                discardArguments(planned.arguments + planned.fallbackArguments);
                return;
            }
            if (planned.durationMs >= 0)
                job->setDuration(planned.durationMs);
            else
                job->setSimulatedProgress();
            // Named after the file it writes, so the runner removes exactly that after a failure.
            job->setObjectName(planned.temporaryPath);
            job->setArguments(planned.arguments);
            if (!planned.fallbackArguments.isEmpty())
                job->setFallbackArguments(planned.fallbackArguments);
            job->setRefusal(planned.refusal);
            job->setPostJobAction(planned.onSuccess);
            job->setPostJobFailedAction(new ConvertPostJobFailedAction(planned.temporaryPath));
            job->setHeld(false);
            if (start == JobStart::AtOnce)
                JobManager::instance()->startWaitingJobs();
            else
                JobManager::instance()->scheduleNext();
        },
        [](const FfmpegJobPlan &planned) {
            delete planned.onSuccess;
            discardArguments(planned.arguments + planned.fallbackArguments);
        },
        [ownWaitingJob] { return ownWaitingJob() != nullptr; });
    return job;
}

void ToolRowWidget::stretchProgressBand(QWidget *band, const QWidget *thumbnail, double progress)
{
    const QRect picture = thumbnail->geometry();
    band->setGeometry(
        progressBandGeometry(picture.topRight().x(), picture.width(), width(), height(), progress));
}

QWidget *ToolRowWidget::addProgressBand()
{
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("progressBand"));
    band->setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    band->hide();
    return band;
}

void ToolRowWidget::showProgressIn(QLabel *text, QWidget *band, const QWidget *thumbnail)
{
    m_progressText = text;
    m_progressBand = band;
    m_thumbnail = thumbnail;
}

void ToolRowWidget::onProgressUpdated(int jobId, double progress)
{
    if (jobId != m_jobId || !m_progressText)
        return;
    m_progressText->setText(progressPercentText(progress));
    if (progress > 0)
        stretchProgressBand(m_progressBand, m_thumbnail, progress);
    // The whole row, its band and figure with it, in one pass that leaves no line at its edges.
    FractionalRepaint::update(this, rect());
}

void ToolRowWidget::sendJobEndEvents(const JobEndEvents &events, const QString &sizeBucket)
{
    GAnalytics *analytics = GAnalytics::instance();
    const bool done = m_state == AbstractJob::Completed;
    analytics->sendEvent(QString::fromLatin1(done ? events.success : events.failure));
    if (AbstractJob *job = JobManager::instance()->job(m_jobId))
        analytics->sendEvent(events.runTimeBucket(job->elapsedTimer().elapsed() / 1000));
    if (!sizeBucket.isEmpty())
        analytics->sendEvent(sizeBucket);
}

void ToolRowWidget::onBtnRenameClicked()
{
    QLineEdit *edit = m_controls.renameBox;
    m_controls.name->hide();
    edit->setText(m_outputName);
    edit->show();
    edit->setFocus();
}

void ToolRowWidget::onRenameOutputFile()
{
    const QString typed = m_controls.renameBox->text();
    const bool blank = m_controls.takeBlankName ? typed.isEmpty() : typed.simplified().isEmpty();
    if (!blank && convertRecord()) {
        keepOutputName(typed);
        showOutputName(typed);
    }
    m_controls.name->show();
    m_controls.renameBox->hide();
}

void ToolRowWidget::showOutputName(const QString &name)
{
    QLabel *label = m_controls.name;
    m_outputName = name;
    // A row without its form yet shows the name once the form is made.
    if (!label)
        return;
    label->setText(elideTextRight(name, label->font(), label->width()));
    label->setToolTip(plainToolTip(name));
}

bool ToolRowWidget::eventFilter(QObject *watched, QEvent *event)
{
    QAbstractButton *rename = m_controls.rename;
    if (watched == rename && rename) {
        if (event->type() == QEvent::Enter)
            rename->setIcon(bundleIcon(QStringLiteral(":/image/rename.hover@2x.png")));
        else if (event->type() == QEvent::Leave)
            rename->setIcon(bundleIcon(QStringLiteral(":/image/rename@2x.png")));
    }
    return QWidget::eventFilter(watched, event);
}

bool ToolRowWidget::focusNextPrevChild(bool next)
{
    // Qt would pass the focus to the next control in the window's Tab order, which after a list's
    // last row is the window's title bar: a Space meant for the row would press a button there.
    if (ListRowFocus::keepInList(this, QApplication::focusWidget()))
        return true;
    return QWidget::focusNextPrevChild(next);
}

bool ToolRowWidget::event(QEvent *event)
{
    // A control hidden or locked while its window was inactive (a click that activates the
    // window presses the button first) is still the window's focus: activated, the window would
    // hand it to its first control in Tab order, the title bar. Activation reaches the rows
    // before the window picks where the focus goes.
    if (event->type() == QEvent::WindowActivate)
        ListRowFocus::keepInList(this, window()->focusWidget());
    return QWidget::event(event);
}

void ToolRowWidget::enterEvent(QEvent *event)
{
    setHoverButtonsVisible(true);
    QWidget::enterEvent(event);
}

void ToolRowWidget::leaveEvent(QEvent *event)
{
    setHoverButtonsVisible(false);
    QWidget::leaveEvent(event);
}
