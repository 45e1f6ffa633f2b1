/*
 * Draws a tip as a rounded box with an optional arrow pointing down from its lower edge.
 * setTipText() stores the arrow's geometry and fixes the widget's size around the text;
 * paintEvent() later derives the box and the arrow from those same values. The other setters
 * change only the look and ask for a repaint.
 */
#include "widgets/ArrowTipWidget.h"

#include "widgets/FramelessDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ArrowTipWidget::ArrowTipWidget(QWidget *parent, bool /*flag*/)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    FramelessDialog::setFramelessFlags(this, Qt::Tool);
    m_label = new QLabel(this);
    m_label->setStyleSheet("font-size: 12px;color: #FFFFFF;");
    setFixedSize(150, 200);
}

void ArrowTipWidget::setTipText(const QString &text, bool showArrow, int arrowX, int arrowWidth,
    int arrowHeight, int horizontalMargin, int verticalMargin, bool topMargin)
{
    m_text = text;
    m_arrowVisible = showArrow;
    m_arrowWidth = arrowWidth;
    m_arrowHeight = arrowHeight;
    m_arrowX = arrowX;

    m_label->setText(text);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->adjustSize();

    // The height includes the arrow's strip: a label of 80 x 16 with margins 10 and 5 and an arrow
    // 6 high gives 100 x 32.
    setFixedSize(m_label->width() + 2 * horizontalMargin,
        arrowHeight + m_label->height() + 2 * verticalMargin);

    // A widget can hold one layout, so later calls reuse it and only renew its margins.
    if (!m_layout) {
        m_layout = new QHBoxLayout(this);
        m_layout->addWidget(m_label);
    }
    m_layout->setSpacing(0);
    // No right margin: the label takes the spare width and keeps its text centred in it.
    m_layout->setContentsMargins(
        horizontalMargin, topMargin ? verticalMargin : 0, 0, arrowHeight + verticalMargin);
    update();
}

void ArrowTipWidget::setArrowPosition(int x)
{
    m_arrowX = x;
    update();
}

void ArrowTipWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void ArrowTipWidget::setRadius(int radius)
{
    m_radius = radius;
    update();
}

void ArrowTipWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void ArrowTipWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);

    QPainterPath path;
    path.addRoundedRect(
        QRectF(0, 0, width(), height() - m_arrowHeight), m_radius, m_radius, Qt::AbsoluteSize);
    // Without the arrow, the strip below the box stays transparent; the box does not grow into it.
    if (m_arrowVisible) {
        const int base = height() - m_arrowHeight;
        QPolygonF triangle;
        // m_arrowX is the arrow's left corner, not its tip. With x 20, width 10, height 32 and
        // base 26 the corners are (20,26), (25,32) and (30,26).
        triangle << QPointF(m_arrowX, base) << QPointF(m_arrowX + m_arrowWidth / 2, height())
                 << QPointF(m_arrowX + m_arrowWidth, base);
        path.addPolygon(triangle);
        path.closeSubpath();
    }
    path.setFillRule(Qt::WindingFill);
    painter.drawPath(path);
}
