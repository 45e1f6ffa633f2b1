// How a row shows its export's progress: one percentage over every step, and the bar under it.
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "ui_AVEnhancerListItemWidget.h"

#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/EnhancementProgress.h"
#include "widgets/FractionalRepaint.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// The rows' steady clock, in milliseconds.
qint64 paceClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

void AVEnhancerListItemWidget::setProgressText(const QString &text)
{
    m_progressText = text;
    if (!m_ui)
        return;
    m_ui->progressText->setText(text);
    FractionalRepaint::update(m_ui->progressText, m_ui->progressText->rect());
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
    if (step == EnhancementProgress::Denoise)
        m_coreAwaited = false;
    showProgress();
}

void AVEnhancerListItemWidget::onExportCoreAwaited()
{
    if (!m_enhancing)
        return;
    m_coreAwaited = true;
    showProgress();
}

void AVEnhancerListItemWidget::showProgress()
{
    // Nothing has started yet: the export waits for a run slot; or its denoise waits for a core
    // that other rows hold. The figure then stands, and says why.
    if (!m_progress.started() || m_coreAwaited) {
        setProgressText(tr("Waiting"));
        return;
    }
    // Whole percents: 100% only once everything is done.
    const int shown = m_progress.shownAt(paceClock());
    setProgressText(QStringLiteral("%1%").arg(shown));
    if (shown < 100)
        keepPace();
    if (!m_ui)
        return;
    const double percent = qMax(m_progress.percent(), double(shown));
    const int x = m_ui->thumbnail->geometry().topRight().x() + 2;
    const int width = int((this->width() - 32 - m_ui->thumbnail->width()) * percent / 100);
    m_progressOverlay->setGeometry(x, 14, width, height() - 28);
    m_progressOverlay->show();
    // The whole row, its band and figure with it, in one pass that leaves no line at its edges.
    FractionalRepaint::update(this, rect());
}

void AVEnhancerListItemWidget::keepPace()
{
    if (!m_paceTimer) {
        m_paceTimer = new QTimer(this);
        m_paceTimer->setInterval(100);
        connect(m_paceTimer, &QTimer::timeout, this, [this] {
            if (isBusy() && m_progress.started()
                && (m_enhancing || m_state == AbstractJob::Running))
                showProgress();
            else
                m_paceTimer->stop();
        });
    }
    if (!m_paceTimer->isActive())
        m_paceTimer->start();
}
