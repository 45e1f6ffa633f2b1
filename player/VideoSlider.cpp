/*
 * Turns presses and drags into slider values by itself and paints a marked stretch over the normal
 * slider. The mouse handlers map the cursor through valueAt, set the value and emit it; setting
 * the value from code does not emit sig_valueChanged, so a listener can tell the user's moves
 * apart. Within this class the two marks affect only the painted bar and the text form, not the
 * values the slider can take.
 */
#include "player/VideoSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

VideoSlider::VideoSlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setMouseTracking(true);
}

void VideoSlider::setLowerValue(qint64 value)
{
    m_lowerValue = value;
    update();
}

void VideoSlider::setUpperValue(qint64 value)
{
    m_upperValue = value;
    update();
}

QString VideoSlider::toString() const
{
    return QStringLiteral(
        "VideoSlider - lower value %1, upper value %2, minimum value %3, maximum value %4, "
        "current value %5")
        .arg(m_lowerValue)
        .arg(m_upperValue)
        .arg(minimum())
        .arg(maximum())
        .arg(value());
}

// A range of 0 to 10000 on a width of 200 gives 2500 at x 50; a cursor dragged past either end
// gives the minimum or maximum.
int VideoSlider::valueAt(int x) const
{
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x, width(), false);
}

void VideoSlider::mousePressEvent(QMouseEvent *event)
{
    // The base class would page towards the click or grab the handle; this one jumps.
    m_pressed = true;
    const int value = valueAt(event->pos().x());
    setValue(value);
    emit sliderPressed();
    emit sig_valueChanged(value);
}

void VideoSlider::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking also delivers moves with no button held, and those must not change the value.
    if (m_pressed) {
        const int value = valueAt(event->pos().x());
        setValue(value);
        emit sig_valueChanged(value);
    }
    QSlider::mouseMoveEvent(event);
}

void VideoSlider::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    emit sliderReleased();
}

void VideoSlider::wheelEvent(QWheelEvent *) { }

void VideoSlider::keyPressEvent(QKeyEvent *) { }

void VideoSlider::enterEvent(QEvent *) { }

void VideoSlider::leaveEvent(QEvent *) { }

// Scaled by maximum() alone, so it fits a range that starts at 0: marks 2500 and 7500 of 10000 on
// a width of 200 give x 50 and width 100.
QRect VideoSlider::markedBar() const
{
    if (maximum() < 1 || m_upperValue < 1 || m_lowerValue == m_upperValue)
        return QRect();
    const int x = int(double(m_lowerValue) / maximum() * width());
    const int w = int(double(m_upperValue - m_lowerValue) / maximum() * width());
    return QRect(x, (height() - 6) / 2, w, 6);
}

void VideoSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    const QRect bar = markedBar();
    if (bar.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(116, 25, 227);
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawRoundedRect(bar, 3, 3, Qt::AbsoluteSize);
}
