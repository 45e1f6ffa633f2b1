#pragma once

#include <QWidget>

// Whether Tab can stop on widget now: it accepts focus from the keyboard, is enabled, and shows
// once its window does (a window still being laid out or shown counts as showing).
inline bool takesTabFocus(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
        && widget->isVisibleTo(widget->window());
}

// The first control inside area that Tab stops on, in the Tab order of area's window; none when
// area holds none.
inline QWidget *firstTabStop(const QWidget *area)
{
    for (QWidget *w = area->nextInFocusChain(); w && w != area; w = w->nextInFocusChain()) {
        if (area->isAncestorOf(w) && takesTabFocus(w))
            return w;
    }
    return nullptr;
}
