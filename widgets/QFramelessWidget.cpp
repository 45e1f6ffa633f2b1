/*
 * Forwards a plain widget's native messages and paint events to its helper, whose return value
 * tells Qt whether a native message has been dealt with.
 */
#include "widgets/QFramelessWidget.h"

#include "widgets/QFramelessHelper.h"

QFramelessWidget::QFramelessWidget(QWidget *parent, bool resizable, bool shadow, bool nativeMode)
    : QWidget(parent, Qt::WindowFlags())
{
    m_helper = new QFramelessHelper(this, resizable, shadow, nativeMode, this);
}

bool QFramelessWidget::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return m_helper ? m_helper->nativeEvent(eventType, message, result) : false;
}

void QFramelessWidget::paintEvent(QPaintEvent *)
{
    if (m_helper)
        m_helper->paintShadow();
}
