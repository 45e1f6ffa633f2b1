#include "player/web/FramePresenter.h"

#include <QChildEvent>
#include <QEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWidget>

namespace {
// The view is repainted once the scene has rendered nothing new for this long,
const int QuietMs = 80;
// or, while the page keeps drawing (a long load's progress), once its first frame not yet on the
// screen has waited this long.
const int LongestWaitMs = 250;
// A render that follows our own repaint this soon is most likely that repaint's.
const int OwnRepaintMs = 60;
// After such a render the view is repainted again after this long, then after twice as long, and
// so on up to the longest; the renders those repaints cause end the series.
const int FirstConfirmMs = 250;
const int LastConfirmMs = 2000;
} // namespace

FramePresenter::FramePresenter(QWidget *view)
    : QObject(view)
    , m_view(view)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &FramePresenter::present);
    m_confirm.setSingleShot(true);
    connect(&m_confirm, &QTimer::timeout, this, &FramePresenter::confirm);
    m_confirmDelayMs = FirstConfirmMs;
    view->installEventFilter(this);
    for (QObject *child : view->children())
        follow(child);
}

bool FramePresenter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::ChildPolished)
        follow(static_cast<QChildEvent *>(event)->child());
    return QObject::eventFilter(watched, event);
}

void FramePresenter::follow(QObject *child)
{
    auto *input = qobject_cast<QQuickWidget *>(child);
    if (!input || input->quickWindow() == m_scene)
        return;
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    m_scene = input->quickWindow();
    m_input = input;
    // Queued: the scene may render while the widget is in the middle of painting.
    connect(m_scene, &QQuickWindow::afterRendering, this, &FramePresenter::onFrameRendered,
        Qt::QueuedConnection);
}

void FramePresenter::onFrameRendered()
{
    // A repaint causes one render: a second render this soon after it is the page's own frame,
    // and is presented as any other (once the repaints after a render have stopped, nothing
    // else would put it on the screen).
    const bool ownRender = m_ownRenderPending && m_sinceOwnRepaint.isValid()
        && m_sinceOwnRepaint.elapsed() < OwnRepaintMs;
    m_ownRenderPending = false;
    if (ownRender) {
        // Probably our repaint's render, but a frame of the page may have come with it.
        if (!m_confirm.isActive() && m_confirmDelayMs <= LastConfirmMs) {
            m_confirm.start(m_confirmDelayMs);
            m_confirmDelayMs *= 2;
        }
        return;
    }
    m_confirmDelayMs = FirstConfirmMs;
    if (!m_quiet.isActive())
        m_waiting.start();
    else if (m_waiting.elapsed() >= LongestWaitMs) {
        m_quiet.stop();
        present();
        return;
    }
    m_quiet.start();
}

void FramePresenter::confirm()
{
    // The page has drawn since: its own frame is on its way and is presented as usual.
    if (m_quiet.isActive())
        return;
    present();
}

void FramePresenter::present()
{
    m_sinceOwnRepaint.start();
    m_ownRenderPending = true;
    ++m_presented;
    m_view->update();
    if (m_input)
        m_input->update();
}
