/*
 * Turns a mouse release on the label into a signal.
 */
#include "widgets/StdLabel.h"

StdLabel::StdLabel(QWidget *parent)
    : QLabel(parent)
{
}

void StdLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    emit sClicked();
}
