#include "widgets/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

bool WindowDrag::press(QWidget *window, const QMouseEvent *event, Qt::MouseButtons buttons)
{
    if (m_dragging || window->isMaximized() || !(buttons & event->button()))
        return false;
    m_dragging = true;
    m_offset = event->globalPos() - window->pos();
    return true;
}

QPoint WindowDrag::move(QWidget *window, const QMouseEvent *event, const Limit &limit)
{
    if (!m_dragging)
        return QPoint();
    const QPoint before = window->pos();
    QPoint target = event->globalPos() - m_offset;
    if (limit)
        target = limit(target);
    window->move(target);
    // Where a limit held the window back, the grip stays where it was on the window, so the
    // window catches up once the pointer comes back.
    m_offset += target - window->pos();
    return window->pos() - before;
}
