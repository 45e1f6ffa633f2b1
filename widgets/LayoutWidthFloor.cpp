/*
 * Holds a window's minimum width to the larger of its floor and its layout's need, driven by the
 * window's own events. Layout requests run follow(), which sets the minimum and may widen or
 * narrow the window. Resize and state events clear the remembered widths once another width has
 * taken over.
 */
#include "widgets/LayoutWidthFloor.h"

#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QWidget>

LayoutWidthFloor::LayoutWidthFloor(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_floor(window->minimumWidth())
    , m_applied(window->minimumWidth())
{
    window->installEventFilter(this);
}

bool LayoutWidthFloor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::LayoutRequest) {
            follow();
        } else if (event->type() == QEvent::Resize && m_widenedTo >= 0
            && static_cast<QResizeEvent *>(event)->size().width() != m_widenedTo) {
            // Resized by someone else since: that width is the one to keep.
            m_givenWidth = m_widenedTo = -1;
        } else if (event->type() == QEvent::WindowStateChange
            && (m_window->isMaximized() || m_window->isFullScreen())) {
            m_givenWidth = m_widenedTo = -1;
        }
    }
    return QObject::eventFilter(watched, event);
}

void LayoutWidthFloor::follow()
{
    QLayout *layout = m_window->layout();
    if (!layout)
        return;
    if (m_window->minimumWidth() != m_applied)
        m_floor = m_window->minimumWidth();
    const int need = qMax(m_floor, layout->totalMinimumSize().width());
    const int width = m_window->width();
    m_applied = need;
    if (need > width) {
        // A second widening keeps the first remembered width, so the window can still go all the
        // way back.
        if (m_givenWidth < 0)
            m_givenWidth = width;
        // Stored before the resize, so that the filter sees its own width in the resulting event
        // and does not drop the memory.
        m_widenedTo = need;
        m_window->setMinimumWidth(need);
        // Setting the minimum widens a shown window itself; one not shown yet takes it here.
        m_window->resize(need, m_window->height());
        return;
    }
    if (need != m_window->minimumWidth())
        m_window->setMinimumWidth(need);
    if (m_widenedTo >= 0 && width == m_widenedTo) {
        // Given 400 and widened to 600, a need of 500 goes back to 500 and still remembers 400; a
        // later need of 380 goes back to 400 and clears both.
        const int back = qMax(need, m_givenWidth);
        if (back == m_givenWidth)
            m_givenWidth = m_widenedTo = -1;
        else
            m_widenedTo = back;
        if (back != width)
            m_window->resize(back, m_window->height());
    }
}
