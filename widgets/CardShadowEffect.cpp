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

namespace {

// One byte per pixel: what the shadow is made of.
QByteArray alphaOf(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage();
    if (image.format() != QImage::Format_ARGB32_Premultiplied
        && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray alpha(image.width() * image.height(), Qt::Uninitialized);
    char *out = alpha.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            *out++ = char(qAlpha(line[x]));
    }
    return alpha;
}

} // namespace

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
    forgetShadow();
    update();
}

void CardShadowEffect::setOffset(const QPointF &offset)
{
    if (m_offset == offset)
        return;
    m_offset = offset;
    forgetShadow();
    updateBoundingRect();
}

void CardShadowEffect::setBlurRadius(qreal radius)
{
    if (qFuzzyCompare(m_blurRadius, radius))
        return;
    m_blurRadius = radius;
    forgetShadow();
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
    QByteArray alpha = alphaOf(source);
    if (m_shadow.isNull() || source.size() != m_shadowSourceSize
        || source.devicePixelRatio() != m_shadowSourceRatio || alpha != m_shadowSourceAlpha) {
        m_shadow = blurredShadow(source);
        m_shadowSourceSize = source.size();
        m_shadowSourceRatio = source.devicePixelRatio();
        m_shadowSourceAlpha = std::move(alpha);
        ++m_blurCount;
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
    qt_blurImage(&blurPainter, placed, m_blurRadius, false, true);
    blurPainter.end();

    painter.begin(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), m_color);
    painter.end();
    return shadow;
}

void CardShadowEffect::forgetShadow()
{
    m_shadow = QImage();
    m_shadowSourceAlpha.clear();
}
