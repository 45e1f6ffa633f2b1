/*
 * Keeps an on/off state and a thumb position from 0.1 (off) to 1.0 (on), and paints from the
 * position. A click flips the state at once, then an animation feeds setThumbPosition(), which
 * schedules a repaint for each step. switchOn() and switchOff() set both values directly, with no
 * animation and no signal.
 */
#include "widgets/custom_switch_button.h"

#include <QPainter>
#include <QVariantAnimation>

custom_switch_button::custom_switch_button(QWidget *parent)
    : QWidget(parent)
{
    if (m_animation)
        m_animation->stop();
}

void custom_switch_button::setTrackColor(const QString &color)
{
    m_trackColor = color;
}

void custom_switch_button::setThumbColor(const QString &color)
{
    m_thumbColor = color;
}

void custom_switch_button::switchOn()
{
    m_checked = true;
    m_thumbPosition = 1.0f;
    repaint();
}

void custom_switch_button::switchOff()
{
    m_checked = false;
    m_thumbPosition = 0.1f;
    repaint();
}

void custom_switch_button::setSwitchEnabled(bool enabled)
{
    m_switchEnabled = enabled;
}

void custom_switch_button::setThumbPosition(float position)
{
    m_thumbPosition = position;
    update();
}

// Leaves the press accepted, so it does not go on to the parent widget.
void custom_switch_button::mousePressEvent(QMouseEvent *) { }

void custom_switch_button::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_switchEnabled) {
        emit disClicked();
        return;
    }
    m_checked = !m_checked;
    // The state is already the new one here, while the thumb has yet to move.
    emit clicked(m_checked);

    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { setThumbPosition(v.toFloat()); });
    }
    m_animation->setStartValue(0.1f);
    m_animation->setEndValue(1.0f);
    m_animation->setDuration(150);
    // Reversing a running animation turns the thumb round where it is.
    m_animation->setDirection(
        m_checked ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    m_animation->start();
}

void custom_switch_button::enterEvent(QEvent *)
{
    if (!m_switchEnabled)
        return;
    m_hovered = true;
    setCursor(Qt::PointingHandCursor);
    repaint();
}

void custom_switch_button::leaveEvent(QEvent *)
{
    if (!m_switchEnabled)
        return;
    m_hovered = false;
    unsetCursor();
    repaint();
}

void custom_switch_button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const double r = height() * 0.5;
    const int start = int(r);
    const int end = int(width() - r);
    // The thumb's centre travels between r and width - r: at 60 by 20 that is 10 to 50, so
    // position 0.1 gives 14 and 1.0 gives 50.
    const int x = int(start + (end - start) * m_thumbPosition);

    QColor track(m_trackColor);
    // The track colour is used as set once the thumb is at the on end; elsewhere it is half
    // opaque, or a quarter when disabled.
    if (x != end)
        track.setAlpha(m_switchEnabled ? 128 : 64);
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), r, r);
    if (m_hovered) {
        painter.setBrush(QColor(255, 255, 255, 63));
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), r, r);
    }
    painter.setPen(QColor(m_thumbColor));
    painter.setBrush(QColor(m_thumbColor));
    // Two pixels less than r leave a rim of track round the thumb.
    painter.drawEllipse(QPointF(x, r), r - 2, r - 2);
}
