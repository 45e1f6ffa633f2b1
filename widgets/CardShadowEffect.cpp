#include "widgets/CardShadowEffect.h"

#include <QPainter>
#include <QPixmap>
#include <QtWidgets/qtwidgetsglobal.h>

// Qt's own blur, the one its drop shadow uses; exported from QtWidgets but declared in no public
// header. Using it, rather than a blur of our own, keeps every pixel as Qt's effect draws it.
QT_BEGIN_NAMESPACE
Q_WIDGETS_EXPORT void qt_blurImage(
    QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

// Qt's drop shadow blurs at the faster of the two qualities.
constexpr bool BlurQuality = false;

CardShadowEffect::CardShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

CardShadowEffect::~CardShadowEffect() = default;

void CardShadowEffect::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void CardShadowEffect::setOffset(const QPointF &offset)
{
    if (m_offset == offset)
        return;
    m_offset = offset;
    updateBoundingRect();
}

void CardShadowEffect::setBlurRadius(qreal radius)
{
    if (qFuzzyCompare(m_blurRadius, radius))
        return;
    m_blurRadius = radius;
    updateBoundingRect();
}

QRectF CardShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const qreal r = m_blurRadius;
    return rect.united(rect.translated(m_offset).adjusted(-r, -r, r, r));
}

void CardShadowEffect::draw(QPainter *painter)
{
    if (m_blurRadius <= 0 && m_offset.isNull()) {
        drawSource(painter);
        return;
    }
    // In device pixels, so that neither the source nor its shadow is scaled on the way.
    QPoint position;
    const QPixmap source
        = sourcePixmap(Qt::DeviceCoordinates, &position, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    const QTransform transform = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(position), shadowFor(source));
    painter->drawPixmap(QPointF(position), source, QRectF());
    painter->setWorldTransform(transform);
}

const QImage &CardShadowEffect::shadowFor(const QPixmap &source)
{
    CardShadowKey key { QByteArray(), source.size(), source.devicePixelRatio(), m_color, m_offset,
        m_blurRadius, BlurQuality };
    // Most paints are of a card whose outline has not changed since the last: checked where it
    // lies, which costs a small part of copying it out.
    if (!m_shadow.isNull() && key.sameSettings(m_shadowKey) && m_shadowKey.alphaMatches(source))
        return m_shadow;
    key.alpha = CardShadowKey::alphaOf(source);
    if (m_shadow.isNull() || key != m_shadowKey) {
        m_shadow = CardShadowCache::shared().shadow(key, [&] {
            ++m_blurCount;
            return blurredShadow(source);
        });
        m_shadowKey = std::move(key);
    }
    return m_shadow;
}

// The steps and calls of Qt's drop shadow, so the result is the same to the last bit: the source
// placed at the offset, its alpha blurred into a clear image, that painted in the shadow's colour.
QImage CardShadowEffect::blurredShadow(const QPixmap &source) const
{
    QImage placed(source.size(), QImage::Format_ARGB32_Premultiplied);
    placed.setDevicePixelRatio(source.devicePixelRatio());
    placed.fill(0);
    QPainter painter(&placed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(m_offset, source);
    painter.end();

    QImage shadow(placed.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(source.devicePixelRatio());
    shadow.fill(0);
    QPainter blurPainter(&shadow);
    qt_blurImage(&blurPainter, placed, m_blurRadius, BlurQuality, true);
    blurPainter.end();

    painter.begin(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), m_color);
    painter.end();
    return shadow;
}
