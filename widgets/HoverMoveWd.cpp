/*
 * Slides the widget up on enter and back on leave. Both handlers set m_hovered first, because
 * lift() picks its target from it.
 */
#include "widgets/HoverMoveWd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyleOption>

HoverMoveWd::HoverMoveWd(QWidget *parent)
    : QWidget(parent)
{
}

void HoverMoveWd::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit sClicked();
    QWidget::mousePressEvent(event);
}

void HoverMoveWd::enterEvent(QEvent *event)
{
    m_hovered = true;
    lift();
    QWidget::enterEvent(event);
}

void HoverMoveWd::leaveEvent(QEvent *event)
{
    m_hovered = false;
    lift();
    QWidget::leaveEvent(event);
}

void HoverMoveWd::lift()
{
    // A running animation is stopped (and deletes itself) so the new one starts from where the
    // widget is now.
    if (m_restTaken && m_animation)
        m_animation->stop();
    if (!m_restTaken) {
        m_restPosition = pos();
        m_restTaken = true;
    }
    // Measured from the rest position and not from pos(), so interrupted slides don't add up: rest
    // y 50 always lifts to 47.
    const QPoint target = m_hovered ? m_restPosition + QPoint(0, -3) : m_restPosition;

    auto *animation = new QPropertyAnimation(this, "pos");
    // The QPointer goes null once the finished animation deletes itself, so the next lift() never
    // touches a dead one.
    m_animation = animation;
    animation->setDuration(100);
    animation->setStartValue(pos());
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void HoverMoveWd::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass doesn't draw its style sheet background unless its paintEvent() asks the
    // style to.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
