#pragma once

#include <QColor>
#include <QGraphicsEffect>

class QWidget;

// A soft coloured shadow behind its widget: the widget's shape, grown by the distance, blurred
// and filled with the colour.
class CustomShadowEffect : public QGraphicsEffect
{
public:
    explicit CustomShadowEffect(QObject *parent = nullptr);

    void setDistance(double distance);
    double distance() const { return m_distance; }
    void setBlurRadius(double radius);
    double blurRadius() const { return m_blurRadius; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};

// Installs a light grey shadow (blur 20, distance 6) on the widget.
void applyCustomShadow(QWidget *widget);
