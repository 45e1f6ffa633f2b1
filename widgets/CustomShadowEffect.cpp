/*
 * Paints a widget's shadow from a pixmap of the widget itself. The setters store the shape and
 * colour and ask Qt for a repaint; draw() then enlarges the pixmap, blurs it, tints the result and
 * paints the widget on top. boundingRectFor() has to cover the shadow's reach, because draw()
 * takes its pixmap padded to that area.
 */
#include "widgets/CustomShadowEffect.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// Qt's exported image blur (used by its own drop-shadow effect).
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(
    QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void CustomShadowEffect::setDistance(double distance)
{
    // The effect's bounds depend on this value, so a plain update() would leave Qt with the old
    // area.
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    // With distance 6 and blur 20 the area grows by 26 on each side.
    const qreal d = m_distance + m_blurRadius;
    return rect.united(rect.adjusted(-d, -d, d, d));
}

void CustomShadowEffect::draw(QPainter *painter)
{
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;

    // The pixmap and its offset are in device coordinates, so the painter's transform is set aside
    // until both images are drawn.
    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    const int w = int(source.width() + 2 * m_distance);
    const int h = int(source.height() + 2 * m_distance);
    QImage grown(w, h, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // The shift keeps the enlarged copy centred: a source 100 wide with distance 6 becomes 112
        // wide and starts at -6, so both have their middle at 50.
        p.drawPixmap(QPointF(-m_distance, -m_distance),
            source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    QImage blurred(w, h, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter p(&blurred);
        qt_blurImage(&p, grown, m_blurRadius, false, true);
    }
    {
        QPainter p(&blurred);
        // SourceIn keeps the blurred alpha and takes the colour from the fill, so the widget's own
        // colours do not show in the shadow.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(blurred.rect(), m_color);
    }

    painter->drawImage(offset, blurred);
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(saved);
}

void applyCustomShadow(QWidget *widget)
{
    auto *effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    // The widget takes ownership of the effect and deletes one set earlier.
    widget->setGraphicsEffect(effect);
}
