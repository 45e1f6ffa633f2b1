#pragma once

#include <QPoint>

#include <functional>

class QMouseEvent;
class QWidget;

// Moves a frameless window with the mouse: a press starts, moves follow, a release ends, and the
// point pressed stays under the pointer. The window's own mouse handlers call in and then pass
// the event on.
class WindowDrag
{
public:
    // Where the window may go when the pointer asks for wanted.
    using Limit = std::function<QPoint(const QPoint &wanted)>;

    // Starts a drag on a press of one of buttons; a maximised window stays where it is.
    bool press(QWidget *window, const QMouseEvent *event, Qt::MouseButtons buttons);
    // Follows the pointer and gives back how far the window went.
    QPoint move(QWidget *window, const QMouseEvent *event, const Limit &limit = Limit());
    void release() { m_dragging = false; }
    bool isDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_offset;
};
