/*
 * Turns mouse moves seen by one shared filter into a signal carrying the live event, valid only
 * during delivery.
 */
#include "core/GlobalEventFilter.h"

#include <QEvent>
#include <QMouseEvent>

GlobalEventFilter *GlobalEventFilter::instance()
{
    static GlobalEventFilter filter;
    return &filter;
}

bool GlobalEventFilter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        emit sMouseMove(static_cast<QMouseEvent *>(event));
    return false;
}
