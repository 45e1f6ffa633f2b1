#include "widgets/FocusKeepingLock.h"

#include <QWidget>

#include <algorithm>

void FocusKeepingLock::setEnabled(
    QWidget *window, const QList<QWidget *> &controls, bool enabled, QWidget *fallback)
{
    QWidget *focus = window->focusWidget();
    // Nothing focused yet counts as locked with the focus: the window opening locked would
    // otherwise give its first focus to whatever Tab order reaches first.
    if (!enabled && focus != window) {
        const bool locksFocus = !focus
            || std::any_of(controls.cbegin(), controls.cend(),
                [focus](const QWidget *c) { return c == focus || c->isAncestorOf(focus); });
        if (locksFocus) {
            m_heldFrom = focus;
            window->setFocus(Qt::OtherFocusReason);
        }
    }
    for (QWidget *control : controls)
        control->setEnabled(enabled);
    if (enabled && window->focusWidget() == window) {
        QWidget *back = m_heldFrom;
        if (!back || !back->isVisibleTo(window) || !back->isEnabled())
            back = fallback;
        if (back)
            back->setFocus(Qt::OtherFocusReason);
    }
}
