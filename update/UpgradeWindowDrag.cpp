/*
 * Drags a window by keeping the grabbed point under the mouse.
 */
#include "update/UpgradeWindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

void UpgradeWindowDrag::press(QWidget *window, const QMouseEvent *event)
{
    if (m_dragging || window->isMaximized() || event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Pressed at (500, 300) with the window at (400, 250), the offset is (100, 50); a move to
    // (520, 310) then puts the window at (420, 260).
    m_offset = event->globalPos() - window->geometry().topLeft();
}

void UpgradeWindowDrag::move(QWidget *window, const QMouseEvent *event)
{
    if (!m_dragging)
        return;
    window->move(event->globalPos() - m_offset);
    m_offset = event->globalPos() - window->geometry().topLeft();
}
