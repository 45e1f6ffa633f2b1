#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a frameless update window with the left mouse button: press starts, move follows,
// release ends. The window's own handlers call in and then pass the event on.
class UpgradeWindowDrag
{
public:
    void press(QWidget *window, const QMouseEvent *event);
    void move(QWidget *window, const QMouseEvent *event);
    void release() { m_dragging = false; }
    bool isDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_offset;
};
