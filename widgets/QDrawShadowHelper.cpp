/*
 * Draws a window's shadow from a small image built once for each width, so that a paint only
 * stretches pieces of it. setShadowWidth() rebuilds the image and its nine source rectangles
 * together, and paint() matches them by index with nine rectangles cut from the widget's current
 * size. show() and hide() switch between the shadow with its layout margin and a plain background
 * without one.
 */
#include "widgets/QDrawShadowHelper.h"

#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

constexpr double kStrength = 4.0;
// The never-drawn centre of the cached image.
constexpr int kCentre = 10;

} // namespace

QDrawShadowHelper::QDrawShadowHelper(QWidget *widget, int shadowWidth, QObject *parent)
    : QObject(parent)
    , m_shadowWidth(shadowWidth)
    , m_sourceRects(9)
    , m_shadowColor(QStringLiteral("#C9C9C9"))
    , m_widget(widget)
{
    if (m_widget) {
        // The margin shows what lies behind the window through the shadow.
        m_widget->setAttribute(Qt::WA_TranslucentBackground);
        // Read once, here; paint() fills the whole widget with it while no shadow is drawn.
        m_backgroundColor = m_widget->palette().color(QPalette::Window);
    }
    setShadowWidth(shadowWidth);
}

// The alpha grows faster than linearly towards the inside, and the innermost pixel gets a further
// 1.2 times. With width 10 and strength 4, k = 1 gives 0, k = 5 gives 5 (from 5.85) and k = 10
// gives 47 (from 47.96).
int QDrawShadowHelper::alphaAt(int k, int width, double strength)
{
    if (width <= 0)
        return 0;
    const double s = (k == width) ? strength * 1.2 : strength;
    const double value = std::fabs(k * s * (1.0 - std::cos(double(k) / width * 3.14 / 2.0)));
    return int(value) & 0xFF;
}

// The order is a contract with paint(), which pairs source and target by index and skips index 4,
// the centre. A 30 by 30 rectangle with border 10 gives nine 10 by 10 pieces. Sides shorter than
// twice the border leave the middle pieces without a positive size.
QVector<QRect> QDrawShadowHelper::splitRect(const QRect &r, int a)
{
    const int l = r.left(), t = r.top(), w = r.width(), h = r.height();
    return { QRect(l, t, a, a), QRect(l + a, t, w - 2 * a, a), QRect(l + w - a, t, a, a),
        QRect(l, t + a, a, h - 2 * a), QRect(l + a, t + a, w - 2 * a, h - 2 * a),
        QRect(l + w - a, t + a, a, h - 2 * a), QRect(l, t + h - a, a, a),
        QRect(l + a, t + h - a, w - 2 * a, a), QRect(l + w - a, t + h - a, a, a) };
}

QImage QDrawShadowHelper::buildShadowImage(int a, double strength)
{
    const int size = 2 * a + kCentre;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 255));
    if (a <= 0)
        return image;

    auto set = [&](int x, int y, int k) {
        image.setPixel(x, y, qRgba(0, 0, 0, alphaAt(k, a, strength)));
    };

    // Runs only along the centre span, since the corners are filled separately below. For a = 10
    // the image is 30 wide and i goes from 10 to 19.
    for (int i = a; i < size - a; ++i) {
        for (int j = 0; j < a; ++j) {
            set(j, i, j + 1); // left strip
            set(size - 1 - j, i, j + 1); // right strip: k = size - x
            set(i, j, j + 1); // top strip
            set(i, size - 1 - j, j + 1); // bottom strip: k = size - y
        }
    }

    // Corners fade as quarter circles around their inner point.
    auto corner = [&](int x, int y, int dx, int dy) {
        // The distance is capped at a so that k never falls below 0. With a = 10, the outermost
        // top left pixel has dx = dy = 10, a distance of 14 capped to 10, hence k = 0 and alpha 0.
        const int d = qMin(a, int(std::sqrt(double(dx * dx + dy * dy))));
        set(x, y, a - d);
    };
    for (int y = 0; y < a; ++y) {
        for (int x = 0; x < a; ++x) {
            corner(x, y, a - x, a - y);
            const int rx = size - a + x, by = size - a + y;
            corner(rx, y, a - (size - rx), a - y);
            corner(x, by, a - x, a - (size - by));
            corner(rx, by, a - (size - rx), a - (size - by));
        }
    }
    return image;
}

void QDrawShadowHelper::setShadowWidth(int width)
{
    // Changes neither the layout margins nor what is on screen: the margin follows at the next
    // show(), the picture at the next paint.
    m_shadowWidth = width;
    m_shadowImage = QImage();
    m_shadowImage = buildShadowImage(width, kStrength);
    m_sourceRects = splitRect(m_shadowImage.rect(), width);
}

void QDrawShadowHelper::setShadowColor(const QColor &color)
{
    if (m_shadowColor == color)
        return;
    m_shadowColor = color;
    if (m_widget)
        m_widget->update();
}

void QDrawShadowHelper::paint(QPainter *painter)
{
    if (!painter || !m_widget)
        return;
    painter->save();
    if (m_shadowWidth > 0 && m_shadowShown) {
        // Cut anew on each paint, so a resized widget needs no new image: corners keep their size
        // and only the strips stretch.
        const QVector<QRect> targets = splitRect(m_widget->rect(), m_shadowWidth);
        for (int i = 0; i < 9; ++i) {
            if (i == 4)
                continue;
            painter->drawImage(targets[i], m_shadowImage, m_sourceRects[i]);
        }
    } else {
        painter->setPen(Qt::NoPen);
        painter->fillRect(m_widget->rect(), QBrush(m_backgroundColor));
    }
    painter->restore();
}

void QDrawShadowHelper::setTargetMargins(int margin)
{
    if (!m_widget)
        return;
    QLayout *layout = nullptr;
    // A main window arranges its own parts, so the margin goes to the layout of its central
    // widget. Without a central widget or a layout nothing is changed.
    if (m_widget->inherits("QMainWindow")) {
        if (QWidget *central = static_cast<QMainWindow *>(m_widget)->centralWidget())
            layout = central->layout();
    } else {
        layout = m_widget->layout();
    }
    if (layout)
        layout->setContentsMargins(margin, margin, margin, margin);
}

void QDrawShadowHelper::hide()
{
    // Dropping the margin with the shadow lets the content reach the widget's edges.
    m_shadowShown = false;
    setTargetMargins(0);
}

void QDrawShadowHelper::show()
{
    m_shadowShown = true;
    setTargetMargins(m_shadowWidth);
}
