/*
 * Repeats the events QWidget receives as signals, still passing each one to the base class, and
 * has the style draw the widget.
 */
#include "widgets/StdWidget.h"

#include <QPainter>
#include <QStyleOption>

StdWidget::StdWidget(QWidget *parent)
    : QWidget(parent)
{
}

void StdWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Emitted for any mouse button, since the event's button is not checked.
    emit sClicked();
}

void StdWidget::focusOutEvent(QFocusEvent *event)
{
    emit sFocusOut();
    QWidget::focusOutEvent(event);
}

void StdWidget::enterEvent(QEvent *event)
{
    emit sEnter();
    QWidget::enterEvent(event);
}

void StdWidget::leaveEvent(QEvent *event)
{
    emit sLeave();
    QWidget::leaveEvent(event);
}

void StdWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Without this call a style sheet's background would not show on a QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.end();
    QWidget::paintEvent(event);
}

void StdWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized(event);
}
