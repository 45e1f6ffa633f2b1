/*
 * Replaces QSlider's mouse handling so that a click anywhere jumps to that spot and a drag follows
 * the pointer. The press only marks the slider as down; m_moved then tells the release whether a
 * drag has already set the position or a click still has to. Both ways turn the point into a value
 * with valueAtPoint and apply it through jumpTo. Separately, value changes place a floating tip
 * above the handle, which a timer hides again.
 */
#include "widgets/ClickableSlider.h"

#include "widgets/FramelessDialog.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

ClickableSlider::ClickableSlider(QWidget *parent, quint16 handleLength)
    : QSlider(parent)
    , m_handleLength(handleLength)
{
    FramelessDialog::setFramelessFlags(&m_valueTip, Qt::Tool);
    m_valueTip.setAttribute(Qt::WA_TranslucentBackground);
    m_hideTimer.setInterval(2000);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        m_valueTip.hide();
        // The timer is not single-shot and would otherwise keep firing.
        m_hideTimer.stop();
    });
    connect(this, &QSlider::valueChanged, this, [this] {
        if (m_valueTipEnabled)
            placeValueTip();
    });
}

void ClickableSlider::setValueTipEnabled(bool enabled)
{
    m_valueTipEnabled = enabled;
}

void ClickableSlider::moveValueTip(const QPoint &offset)
{
    m_valueTip.move(m_valueTip.pos() + offset);
}

void ClickableSlider::setPositionAndNotify(int position, bool notify)
{
    setSliderPosition(position);
    if (notify)
        emit sliderMoved(position);
}

// Maps the handle's centre, not its edge, to the point. With a length of 210, a handle of 10 and a
// range of 0 to 100, the track is 200; a point at 55 gives f = 50, hence 25 when horizontal.
// Vertically the maximum is at the top, so the same point gives 75.
int ClickableSlider::valueAtPoint(const QPoint &point) const
{
    const int range = maximum() - minimum();
    const bool vertical = orientation() == Qt::Vertical;
    const double handle
        = m_handleLength != 0 ? double(m_handleLength) : (vertical ? width() : height()) / 2.0;
    const int e = int(quint16(handle));
    const int length = vertical ? height() : width();
    const int track = length - e;
    // Avoids dividing by zero and a clamp whose upper bound lies below its lower one.
    if (range == 0 || track <= 0)
        return value();
    const int f = qBound(0, (vertical ? point.y() : point.x()) - e / 2, track);
    if (vertical)
        return int(maximum() - double(range) * f / track);
    return int(minimum() + double(range) * f / track);
}

void ClickableSlider::jumpTo(int v)
{
    if (v == sliderPosition())
        return;
    setSliderPosition(v);
    // QSlider emits sliderMoved itself only while the slider is down. A click jumps after that
    // state has ended, so it needs this.
    emit sliderMoved(v);
}

void ClickableSlider::mousePressEvent(QMouseEvent *event)
{
    // The handle moves on release (a click) or on the first move (a drag), never on the press.
    if (event->button() == Qt::LeftButton)
        setSliderDown(true);
}

void ClickableSlider::mouseMoveEvent(QMouseEvent *event)
{
    m_moved = true;
    jumpTo(valueAtPoint(event->pos()));
}

void ClickableSlider::mouseReleaseEvent(QMouseEvent *event)
{
    setSliderDown(false);
    if (!isEnabled() || event->button() != Qt::LeftButton) {
        m_moved = false;
        return;
    }
    if (m_moved) {
        QSlider::mouseReleaseEvent(event);
        m_moved = false;
        return;
    }
    jumpTo(valueAtPoint(event->pos()));
}

void ClickableSlider::placeValueTip()
{
    m_valueTip.show();
    m_valueTip.raise();
    m_valueTip.setText(QString("%1%").arg(value()));

    QStyleOptionSlider option;
    const QRect handle
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int range = maximum() - minimum();
    const double ratio = range == 0 ? 0.0 : double(value() - minimum()) / range;
    // Centres the tip on the handle: width 210, handle 10, tip 40 and ratio 0.5 give 100 - 20 + 5
    // = 85, so the tip's middle is at 105.
    const int x
        = int(ratio * (width() - handle.width()) - m_valueTip.width() / 2 + handle.width() / 2);
    const int y = -(m_valueTip.height() + 4);
    // The tip is a window of its own, hence the global coordinates.
    m_valueTip.move(mapToGlobal(QPoint(x, y)));

    // Each change restarts the full two seconds, so the tip stays up during a drag.
    m_hideTimer.stop();
    m_hideTimer.start();
}
