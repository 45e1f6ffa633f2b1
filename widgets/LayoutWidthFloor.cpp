#include "widgets/LayoutWidthFloor.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

LayoutWidthFloor::LayoutWidthFloor(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_floor(window->minimumWidth())
    , m_applied(window->minimumWidth())
{
    window->installEventFilter(this);
}

bool LayoutWidthFloor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::LayoutRequest)
        follow();
    return QObject::eventFilter(watched, event);
}

void LayoutWidthFloor::follow()
{
    QLayout *layout = m_window->layout();
    if (!layout)
        return;
    if (m_window->minimumWidth() != m_applied)
        m_floor = m_window->minimumWidth();
    m_applied = qMax(m_floor, layout->totalMinimumSize().width());
    if (m_applied != m_window->minimumWidth())
        m_window->setMinimumWidth(m_applied);
}
