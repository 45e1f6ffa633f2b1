#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QVector>

class QPainter;
class QWidget;

// Paints a soft drop shadow in a margin around a frameless window that has no system shadow.
// The shadow is one small cached image whose corners and edge strips are stretched along the
// window's sides on every paint.
class QDrawShadowHelper : public QObject
{
    Q_OBJECT

public:
    QDrawShadowHelper(QWidget *widget, int shadowWidth, QObject *parent = nullptr);

    void setShadowWidth(int width);
    int shadowWidth() const { return m_shadowWidth; }
    const QImage &shadowImage() const { return m_shadowImage; }

    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);

    void paint(QPainter *painter);

    // Alpha of the shadow k pixels in from its outer edge (k = 1 outermost, k = width innermost).
    static int alphaAt(int k, int width, double strength);
    // The nine pieces of a rectangle with the given border: corners, edges and centre, row by row.
    static QVector<QRect> splitRect(const QRect &rect, int border);
    static QImage buildShadowImage(int width, double strength);

public slots:
    void hide();
    void show();

private:
    void setTargetMargins(int margin);

    int m_shadowWidth = 0;
    QImage m_shadowImage;
    QVector<QRect> m_sourceRects;
    QColor m_shadowColor;
    QColor m_backgroundColor;
    QWidget *m_widget = nullptr;
    bool m_shadowShown = true;
};
