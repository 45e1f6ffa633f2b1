#include "tools/common/ToolRowWidget.h"

#include "core/TextUtils.h"
#include "jobs/JobManager.h"
#include "tools/common/ProgressBand.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

ToolRowWidget::ToolRowWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ToolRowWidget::releaseListWidgetItem() { }

void ToolRowWidget::followJobReports()
{
    JobManager *jobs = JobManager::instance();
    connect(jobs, &JobManager::jobProgressUpdated, this, &ToolRowWidget::onProgressUpdated);
    connect(jobs, &JobManager::jobStateChanged, this, &ToolRowWidget::onJobStateChanged);
}

void ToolRowWidget::watchRenameButton(QAbstractButton *button)
{
    m_renameButton = button;
    button->installEventFilter(this);
}

bool ToolRowWidget::takeJobState(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId || jobState == m_state)
        return false;
    m_state = jobState;
    updateStateView();
    return true;
}

void ToolRowWidget::stopOwnJob()
{
    m_state = AbstractJob::Stopped;
    updateStateView();
    // Paint the stopped view before the process is asked to end.
    QCoreApplication::processEvents();
    dropOwnJob();
}

void ToolRowWidget::dropOwnJob()
{
    JobManager::instance()->cancelJob(m_jobId);
    JobManager::instance()->scheduleNext();
}

void ToolRowWidget::stretchProgressBand(QWidget *band, const QWidget *thumbnail, double progress)
{
    const QRect picture = thumbnail->geometry();
    band->setGeometry(progressBandGeometry(
        picture.topRight().x(), picture.width(), width(), height(), progress));
}

void ToolRowWidget::showJobProgress(
    int jobId, double progress, QLabel *text, QWidget *band, const QWidget *thumbnail)
{
    if (jobId != m_jobId)
        return;
    text->setText(progressPercentText(progress));
    if (progress > 0)
        stretchProgressBand(band, thumbnail, progress);
    update();
}

void ToolRowWidget::startRename(QLabel *name, QLineEdit *edit)
{
    name->hide();
    edit->setText(m_outputName);
    edit->show();
    edit->setFocus();
}

void ToolRowWidget::endRename(QLabel *name, QLineEdit *edit)
{
    name->show();
    edit->hide();
}

void ToolRowWidget::showOutputName(QLabel *label, const QString &name)
{
    m_outputName = name;
    label->setText(elideTextRight(name, label->font(), label->width()));
    label->setToolTip(name);
}

bool ToolRowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_renameButton && m_renameButton) {
        if (event->type() == QEvent::Enter)
            m_renameButton->setIcon(QIcon(QStringLiteral(":/image/rename.hover@2x.png")));
        else if (event->type() == QEvent::Leave)
            m_renameButton->setIcon(QIcon(QStringLiteral(":/image/rename@2x.png")));
    }
    return QWidget::eventFilter(watched, event);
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
