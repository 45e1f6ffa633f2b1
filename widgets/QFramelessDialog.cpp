/*
 * Passes the dialog's native and paint events to the helper created in its constructor.
 */
#include "widgets/QFramelessDialog.h"

#include "widgets/QFramelessHelper.h"

QFramelessDialog::QFramelessDialog(QWidget *parent, bool resizable, bool shadow, bool nativeMode)
    : FramelessDialog(parent, {}, Background::Opaque)
{
    m_helper = new QFramelessHelper(this, resizable, shadow, nativeMode, this);
}

bool QFramelessDialog::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return m_helper ? m_helper->nativeEvent(eventType, message, result) : false;
}

void QFramelessDialog::paintEvent(QPaintEvent *)
{
    // The base class's painting is not called, so without a shadow nothing is painted here.
    if (m_helper)
        m_helper->paintShadow();
}
