#pragma once

#include <QSlider>
#include <QTimer>

#include "widgets/BubbleWidget.h"

// A slider that jumps to the clicked position instead of stepping by a page, follows the mouse
// anywhere on the track while dragged, and can show its value as a percentage in a bubble above
// the handle that hides itself two seconds after the last change.
class ClickableSlider : public QSlider
{
    Q_OBJECT

public:
    explicit ClickableSlider(QWidget *parent = nullptr, quint16 handleLength = 0);

    void setValueTipEnabled(bool enabled);
    // Moves a visible tip along with a window that is being dragged.
    void moveValueTip(const QPoint &offset);
    void setPositionAndNotify(int position, bool notify);
    // The value under a point in widget coordinates. With an empty range or a track no longer
    // than the handle it is the current value.
    int valueAtPoint(const QPoint &point) const;

    BubbleWidget *valueTip() { return &m_valueTip; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void placeValueTip();
    void jumpTo(int value);

    quint16 m_handleLength = 0;
    bool m_moved = false;
    BubbleWidget m_valueTip;
    bool m_valueTipEnabled = false;
    QTimer m_hideTimer;
};
