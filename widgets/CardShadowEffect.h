#pragma once

#include "widgets/CardShadowCache.h"

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>
#include <QPointF>

// The soft shadow under a card or a button, drawn as QGraphicsDropShadowEffect draws it, pixel
// for pixel, with the same defaults. Qt's effect blurs the whole source again on every paint,
// which on a dialog costs a frame or more each time anything in it repaints (a progress bar's
// tick). The shadow depends only on the source's outline, its alpha channel, so this one keeps
// the finished shadow and blurs again only when that outline, the source's size or its pixel
// ratio, or the shadow's own settings change. Finished shadows are shared through
// CardShadowCache: a card alike in outline and settings to one drawn before, a dialog of the same
// kind and size, draws that one's shadow without a blur of its own.
class CardShadowEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit CardShadowEffect(QObject *parent = nullptr);
    ~CardShadowEffect() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QPointF offset() const { return m_offset; }
    void setOffset(const QPointF &offset);
    void setOffset(qreal dx, qreal dy) { setOffset(QPointF(dx, dy)); }
    qreal blurRadius() const { return m_blurRadius; }
    void setBlurRadius(qreal radius);

    // How many shadows this effect has blurred itself: one per outline its source has shown that
    // no effect had a shadow for yet.
    int blurCount() const { return m_blurCount; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    const QImage &shadowFor(const QPixmap &source);
    QImage blurredShadow(const QPixmap &source) const;

    QColor m_color { 63, 63, 63, 180 };
    QPointF m_offset { 8, 8 };
    qreal m_blurRadius = 1;

    // The shadow last made and what it was made from.
    QImage m_shadow;
    CardShadowKey m_shadowKey;
    int m_blurCount = 0;
};
