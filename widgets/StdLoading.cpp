/*
 * Draws a turning wait sign, either a ring of dots of falling size or a rotated picture. The timer
 * only asks for a repaint; the paint itself moves the animation on, so a repaint for another
 * reason advances it too. Dot positions and radii are worked out in layoutDots() on a resize and
 * reused by the paints that follow.
 */
#include "widgets/StdLoading.h"

#include <QPainter>
#include <QtMath>

StdLoading::StdLoading(QWidget *parent)
    : QWidget(parent)
{
    setColor(QColor(116, 47, 226));
    setMaxDotSize(8);
    setMinDotSize(3);
    m_image.load(":/image/loading@2x.png");
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
}

void StdLoading::start()
{
    m_timer.setInterval(m_interval);
    m_timer.start();
}

void StdLoading::stop()
{
    // The step is kept, so a later start() goes on from the same position.
    m_timer.stop();
}

void StdLoading::setImageMode()
{
    m_imageMode = true;
}

void StdLoading::setColor(const QColor &color)
{
    m_color = color;
}

void StdLoading::setMaxDotSize(float size)
{
    m_maxDotSize = size;
}

void StdLoading::setMinDotSize(float size)
{
    m_minDotSize = size;
}

void StdLoading::refresh()
{
    // Paints at once instead of queueing an update, so ticks are not merged into one step.
    repaint();
}

void StdLoading::resizeEvent(QResizeEvent *event)
{
    layoutDots();
    QWidget::resizeEvent(event);
}

void StdLoading::layoutDots()
{
    m_size = float(qMin(width(), height()));
    const float half = m_size / 2;
    // Keeps the largest dot one pixel inside the widget: size 40 with dots of 8 gives a ring
    // radius of 15, and 15 + 4 reaches 19 of 20.
    m_ringRadius = half - m_maxDotSize / 2 - 1;

    m_dotCount = 8;
    // Dot sizes are diameters, hence the last halving: from 8 to 3 over seven gaps the radius
    // falls by about 0.36 each, from 4 to 1.5.
    const float shrink = (m_maxDotSize - m_minDotSize) / float(m_dotCount - 1) / 2;
    const float angleStep = 360.0f / float(m_dotCount);

    m_radii.clear();
    m_centres.clear();
    for (int i = 0; i < m_dotCount; ++i) {
        m_radii.append(m_maxDotSize / 2 - float(i) * shrink);
        // Negative angles run clockwise on screen (y grows downwards).
        const double angle = qDegreesToRadians(double(-(angleStep * float(i))));
        m_centres.append(QPointF(half + m_ringRadius * float(std::cos(angle)),
            half - m_ringRadius * float(std::sin(angle))));
    }
}

void StdLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_color);
    painter.setBrush(QBrush(m_color));
    if (m_imageMode)
        drawImage(painter);
    else
        drawDots(painter);
}

void StdLoading::drawDots(QPainter &painter)
{
    // A paint can come before any resize only for a widget that was never laid out.
    if (m_centres.size() != m_dotCount)
        layoutDots();
    for (int i = 0; i < m_dotCount; ++i) {
        // Adding the count keeps the index from going negative. At step 0 dot 0 has the largest
        // radius and dot 1 the smallest; at step 1 dot 1 has the largest, so the big dot travels
        // clockwise with smaller ones behind it.
        const float r = m_radii.at((m_step + m_dotCount - i) % m_dotCount);
        painter.drawEllipse(m_centres.at(i), qreal(r), qreal(r));
    }
    ++m_step;
}

void StdLoading::drawImage(QPainter &painter)
{
    // Five degrees a paint make a full turn in 72 paints.
    m_step += 5;
    // With the origin at the centre, the rotation turns the picture in place and not about the
    // widget's corner.
    painter.translate(width() / 2, height() / 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.rotate(m_step);
    painter.drawPixmap(QRect(-width() / 2, -height() / 2, width(), height()), m_image);
    painter.restore();
}
