/*
 * Watches key presses across the application and turns a plain Return or Enter on a focused,
 * enabled button into a click, passing every other event on to the normal handling.
 */
#include "widgets/EnterPressesButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

void EnterPressesButton::install(QObject *owner)
{
    qApp->installEventFilter(new EnterPressesButton(owner));
}

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the number pad arrives with KeypadModifier, so that modifier alone is allowed; the
    // repeats of a held key must not click again.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || key->modifiers() & ~Qt::KeypadModifier || key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    auto *button = qobject_cast<QAbstractButton *>(watched);
    // Ticks and choices keep Return for the dialog they are in.
    if (!button || (button->isCheckable() && !qobject_cast<QPushButton *>(button))
        || !button->hasFocus() || !button->isEnabled())
        return QObject::eventFilter(watched, event);
    // A dialog's own buttons press themselves on these keys.
    if (auto *push = qobject_cast<QPushButton *>(button); push && push->autoDefault())
        return QObject::eventFilter(watched, event);
    button->click();
    // The key is used up here, so the button's parents do not act on it too.
    return true;
}
