#pragma once

#include <QWidget>

// Whether Tab can stop on widget now: it accepts focus from the keyboard, is enabled, and shows
// once its window does (a window still being laid out or shown counts as showing).
inline bool takesTabFocus(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
        && widget->isVisibleTo(widget->window());
}
