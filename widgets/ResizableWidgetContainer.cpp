#include "widgets/ResizableWidgetContainer.h"

#include "widgets/ResizableWidget.h"

ResizableWidgetContainer::ResizableWidgetContainer(QWidget *parent)
    : QWidget(parent)
{
    m_inner = new ResizableWidget(this, QPoint(0, 0), nullptr);
    connect(m_inner, &ResizableWidget::newGeometry, this, &ResizableWidgetContainer::newGeometry);
}

ResizableWidgetContainer::~ResizableWidgetContainer()
{
    delete m_inner.data();
}

void ResizableWidgetContainer::setResizableGeometry(const QRect &rect)
{
    if (m_inner)
        m_inner->setGeometry(rect);
}

QRect ResizableWidgetContainer::resizableGeometry() const
{
    return m_inner ? m_inner->geometry() : QRect();
}

void ResizableWidgetContainer::resizeEvent(QResizeEvent *)
{
    // The rectangle is a child: it covers the container in the container's own coordinates,
    // wherever the container sits in its parent.
    if (m_inner)
        m_inner->setGeometry(rect());
}
