/*
 * Takes over the paint event of a focused button that carries the radius property: the button
 * handles the event first, then two rounded lines are stroked over it. The application holds a
 * single filter for this, however often install is called. The drawing itself is separate and
 * restores the painter it is given.
 */
#include "widgets/FilledButtonRing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

const QColor DarkLine(0x4A, 0x0E, 0x9C);
const QColor LightLine(Qt::white);
const int LineWidth = 2;

} // namespace

void FilledButtonRing::install()
{
    static FilledButtonRing *filter = nullptr;
    if (filter)
        return;
    filter = new FilledButtonRing(qApp);
    qApp->installEventFilter(filter);
}

void FilledButtonRing::paint(QPainter &painter, const QRect &rect, int radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Each line is stroked along its middle, half a width inside the edge it follows.
    const QRectF edge(rect);
    const qreal half = LineWidth / 2.0;
    // The lines run 1 and 3 pixels inside the edge, so a corner radius of 8 becomes 7 and 5.
    const QList<QPair<QColor, qreal>> lines { { DarkLine, half }, { LightLine, LineWidth + half } };
    for (const auto &line : lines) {
        painter.setPen(QPen(line.first, LineWidth));
        const qreal r = std::max<qreal>(0, radius - line.second);
        painter.drawRoundedRect(
            edge.adjusted(line.second, line.second, -line.second, -line.second), r, r);
    }
    painter.restore();
}

bool FilledButtonRing::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || !button->hasFocus())
        return false;
    const QVariant radius = button->property(RadiusProperty);
    if (!radius.isValid())
        return false;
    // The button paints itself first; the ring goes over its fill, still within this paint.
    static_cast<QObject *>(button)->event(event);
    // Opened only now, as a widget takes one active painter at a time.
    QPainter painter(button);
    paint(painter, button->rect(), radius.toInt());
    // Stops a second delivery, which would paint the button over the ring.
    return true;
}
