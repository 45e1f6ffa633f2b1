#include "widgets/PictureLabel.h"

#include "core/ui/Picture.h"

PictureLabel::PictureLabel(QWidget *parent)
    : QLabel(parent)
{
}

void PictureLabel::setPicture(const QString &picture)
{
    m_picture = picture;
    m_renderedSize = QSize();
    if (picture.isEmpty())
        clear();
    render();
}

void PictureLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    render();
}

void PictureLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    render();
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    // A move to a screen of another scale reaches the label as a paint.
    if (devicePixelRatioF() != m_renderedRatio)
        render();
    QLabel::paintEvent(event);
}

void PictureLabel::render()
{
    // Without a picture the label shows what it was given, as any label.
    if (m_picture.isEmpty())
        return;
    const QSize shown = contentsRect().size();
    if (shown.isEmpty() || (shown == m_renderedSize && devicePixelRatioF() == m_renderedRatio))
        return;
    m_renderedSize = shown;
    m_renderedRatio = devicePixelRatioF();
    setPixmap(renderPicture(m_picture, shown, m_renderedRatio));
}
