// How a row shows its export's progress: one percentage over every step, and the bar under it.
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "ui_AVEnhancerListItemWidget.h"

#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/EnhancementProgress.h"

void AVEnhancerListItemWidget::setProgressText(const QString &text)
{
    m_progressText = text;
    if (m_ui)
        m_ui->progressText->setText(text);
}

void AVEnhancerListItemWidget::onProgressUpdated(int jobId, double progress)
{
    // While the run feeds the encoder, the run's own progress is the slower and so the truer.
    if (jobId != m_jobId || encoderFollowsRun())
        return;
    m_progress.update(EnhancementProgress::Encode, progress / 100);
    showProgress();
}

void AVEnhancerListItemWidget::onExportProgress(int mode, bool levelling, int step, double done)
{
    if (!m_enhancing)
        return;
    if (!m_progress.started())
        m_progress.begin(mode, levelling, m_run && m_run->encoderFeed());
    m_progress.update(EnhancementProgress::Step(step), done);
    showProgress();
}

void AVEnhancerListItemWidget::showProgress()
{
    // Nothing has started yet: the export waits for a run slot.
    if (!m_progress.started()) {
        setProgressText(tr("Waiting"));
        return;
    }
    const double percent = m_progress.percent();
    // Whole percents, rounded down: 100% only once everything is done.
    setProgressText(QStringLiteral("%1%").arg(int(percent + 1e-6)));
    if (!m_ui)
        return;
    const int x = m_ui->thumbnail->geometry().topRight().x() + 2;
    const int width = int((this->width() - 32 - m_ui->thumbnail->width()) * percent / 100);
    m_progressOverlay->setGeometry(x, 14, width, height() - 28);
    m_progressOverlay->show();
    update();
}
