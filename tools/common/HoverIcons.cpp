/*
 * Swaps a button's icon as the pointer enters and leaves. The follow method records both icons
 * under the button and installs this object as its event filter, and eventFilter looks them up
 * there.
 */
#include "tools/common/HoverIcons.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>

void HoverIcons::follow(
    QAbstractButton *button, const QString &normal, const QString &hover, When when)
{
    m_icons.insert(button, { normal, hover, when });
    button->installEventFilter(this);
}

bool HoverIcons::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return QObject::eventFilter(watched, event);
    const auto icons = m_icons.constFind(watched);
    if (icons == m_icons.cend())
        return QObject::eventFilter(watched, event);
    auto *button = static_cast<QAbstractButton *>(watched);
    if (icons->when == WhenEnabled && !button->isEnabled())
        return QObject::eventFilter(watched, event);
    // The event still goes on to the base filter, so the button handles it as usual.
    button->setIcon(QIcon(type == QEvent::Enter ? icons->hover : icons->normal));
    return QObject::eventFilter(watched, event);
}
