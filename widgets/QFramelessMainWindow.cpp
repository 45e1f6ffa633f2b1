/*
 * Hands a main window's native messages and painting to one helper, constructed with the window as
 * its parent; without a helper, messages count as unhandled and nothing is painted.
 */
#include "widgets/QFramelessMainWindow.h"

#include "widgets/QFramelessHelper.h"

QFramelessMainWindow::QFramelessMainWindow(
    QWidget *parent, bool resizable, bool shadow, bool nativeMode)
    : QMainWindow(parent, Qt::WindowFlags())
{
    m_helper = new QFramelessHelper(this, resizable, shadow, nativeMode, this);
}

bool QFramelessMainWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return m_helper ? m_helper->nativeEvent(eventType, message, result) : false;
}

void QFramelessMainWindow::paintEvent(QPaintEvent *)
{
    if (m_helper)
        m_helper->paintShadow();
}
