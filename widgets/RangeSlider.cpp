/*
 * Maps two values of a 64-bit range to the pixel positions of two handles and turns drags back
 * into values. Painting and hit tests both start from lowerPosition() and upperPosition(), and
 * valueAt() is their inverse, so a change to the margin or handle size must keep both directions
 * in step. A press records which handle was caught and where, moves update the value and emit it,
 * and a release clears the grab. The value setters only clamp and repaint; the moved signals come
 * from mouse moves.
 */
#include "widgets/RangeSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kHandleSize = 11;
constexpr int kHalfHandle = kHandleSize / 2;
constexpr int kTrackMargin = 1;

void registerValueType()
{
    // Lets queued connections and signal spies carry the slider's value type by its name.
    static const int id = qRegisterMetaType<int64_t>("int64_t");
    Q_UNUSED(id);
}

} // namespace

RangeSlider::RangeSlider(QWidget *parent)
    : RangeSlider(Qt::Horizontal, BothHandles, parent)
{
}

RangeSlider::RangeSlider(Qt::Orientation orientation, Options options, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_options(options)
{
    registerValueType();
    setMouseTracking(true);
}

QSize RangeSlider::minimumSizeHint() const
{
    // Two 11-pixel handles and a margin of 1 at each end, which leaves usableLength() at 0.
    return QSize(24, 11);
}

void RangeSlider::setLowerValue(int64_t aLowerValue)
{
    m_lowerValue = qMax(qMin(aLowerValue, m_maximum), m_minimum);
    update();
}

void RangeSlider::setUpperValue(int64_t aUpperValue)
{
    m_upperValue = qMax(qMin(aUpperValue, m_maximum), m_minimum);
    update();
}

void RangeSlider::setMinimum(int64_t aMinimum)
{
    // A minimum above the maximum becomes the new maximum, and the old maximum the minimum, so the
    // range stays ordered: 150 on a range of 0 to 100 gives 100 to 150.
    if (aMinimum <= m_maximum) {
        m_minimum = aMinimum;
    } else {
        m_minimum = m_maximum;
        m_maximum = aMinimum;
    }
    m_interval = m_maximum - m_minimum;
    update();
    emit rangeChanged(m_minimum, m_maximum);
}

void RangeSlider::setMaximum(int64_t aMaximum)
{
    if (aMaximum >= m_minimum) {
        m_maximum = aMaximum;
    } else {
        m_maximum = m_minimum;
        m_minimum = aMaximum;
    }
    m_interval = m_maximum - m_minimum;
    update();
    emit rangeChanged(m_minimum, m_maximum);
}

void RangeSlider::setRange(int64_t aMinimum, int64_t aMaximum)
{
    setMinimum(aMinimum);
    setMaximum(aMaximum);
}

QString RangeSlider::toString() const
{
    return QStringLiteral(
        "RangeSlider - lower value: %1, upper value: %2, minimum: %3, maximum: %4")
        .arg(m_lowerValue)
        .arg(m_upperValue)
        .arg(m_minimum)
        .arg(m_maximum);
}

int RangeSlider::length() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

int RangeSlider::usableLength() const
{
    // Each handle gives up the other's width as well as its own, so a 124-pixel slider with both
    // has 124 - 2 - 22 = 100 pixels of travel.
    const int handles = hasOption(BothHandles) ? 2 : 1;
    return length() - 2 * kTrackMargin - kHandleSize * handles;
}

bool RangeSlider::hasGeometry() const
{
    return m_interval > 0 && usableLength() > 0;
}

int RangeSlider::lowerPosition() const
{
    if (!hasGeometry())
        return kTrackMargin;
    const float fraction = float(double(m_lowerValue - m_minimum) / double(m_interval));
    return int(fraction * float(usableLength()) + float(kTrackMargin));
}

int RangeSlider::upperPosition() const
{
    // The upper handle is shifted by the lower one's width, so equal values put them side by side:
    // at 40 of 0 to 100 with 100 usable pixels, the lower starts at 41 and the upper at 52.
    const int lowerSpan = hasOption(LowerHandle) ? kHandleSize : 0;
    if (!hasGeometry())
        return kTrackMargin + lowerSpan;
    const float fraction = float(double(m_upperValue - m_minimum) / double(m_interval));
    return int(fraction * float(usableLength()) + float(kTrackMargin) + float(lowerSpan));
}

QRect RangeSlider::handleRect(int position) const
{
    if (m_orientation == Qt::Horizontal)
        return QRect(position, (height() - kHandleSize) / 2, kHandleSize, kHandleSize);
    return QRect((width() - kHandleSize) / 2, position, kHandleSize, kHandleSize);
}

QRect RangeSlider::lowerHandleRect() const
{
    return handleRect(lowerPosition());
}

QRect RangeSlider::upperHandleRect() const
{
    return handleRect(upperPosition());
}

int RangeSlider::axisCoordinate(const QPoint &p) const
{
    return m_orientation == Qt::Horizontal ? p.x() : p.y();
}

int64_t RangeSlider::valueAt(double offset) const
{
    // Divides by the usable length, so callers check hasGeometry() first. The cast drops the
    // fraction.
    return int64_t(offset / double(usableLength()) * double(m_interval) + double(m_minimum));
}

void RangeSlider::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    static const QPixmap handle(QStringLiteral(":/image/dialog.cut.png"));
    QPainter painter(this);
    if (hasOption(LowerHandle))
        painter.drawPixmap(lowerHandleRect().topLeft(), handle);
    if (hasOption(UpperHandle)) {
        const QRect r = upperHandleRect();
        // The image is 8 pixels wide: align its right side with the handle's last column.
        painter.drawPixmap(QPoint(r.right() - 8, r.top()), handle);
    }
}

void RangeSlider::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int coordinate = axisCoordinate(event->pos());
    // Where the two rectangles overlap, the upper handle wins.
    m_upperGrabbed = upperHandleRect().contains(event->pos());
    m_lowerGrabbed = !m_upperGrabbed && lowerHandleRect().contains(event->pos());
    // Keeps the pointer's distance from the handle's centre, so that the handle does not jump on
    // the first move: a press at 44 on a handle starting at 41 has its centre at 46 and stores -2.
    if (m_upperGrabbed)
        m_grabOffset = coordinate - (upperPosition() + kHalfHandle);
    else if (m_lowerGrabbed)
        m_grabOffset = coordinate - (lowerPosition() + kHalfHandle);
    m_pressed = true;
    emit mousePressed();
}

void RangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    const bool overHandle
        = lowerHandleRect().contains(event->pos()) || upperHandleRect().contains(event->pos());
    setCursor(overHandle || m_lowerGrabbed || m_upperGrabbed ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (!(event->buttons() & Qt::LeftButton))
        return;

    // The handle centre the pointer asks for, with the grab distance taken out.
    const int64_t c = axisCoordinate(event->pos()) - m_grabOffset;
    const bool both = hasOption(BothHandles);

    if (m_lowerGrabbed && hasOption(LowerHandle)) {
        // Once the lower handle's last column would pass the upper one's first, the values are
        // made equal. Otherwise 6, half a handle plus the track margin, turns the centre into a
        // track offset: 46 gives 40.
        if (c + kHalfHandle > upperPosition())
            setLowerValue(m_upperValue);
        else if (hasGeometry())
            setLowerValue(valueAt(double(c) - 6.0));
        emit lowerValueMoved(m_lowerValue);
        return;
    }
    if (m_upperGrabbed && hasOption(UpperHandle)) {
        // Centres of touching handles are 11 pixels apart, and the lower centre is 5 past its
        // start. With the lower handle at 41 the limit is 57.5, so a centre at 57 takes the lower
        // value and one at 58 gives offset 58 - 6 - 11 = 41.
        const double k = both ? 1.5 : 0.5;
        if (double(c) >= double(lowerPosition()) + kHandleSize * k) {
            if (hasGeometry())
                setUpperValue(valueAt(double(c) - 6.0 - (both ? kHandleSize : 0)));
        } else {
            setUpperValue(m_lowerValue);
        }
        emit upperValueMoved(m_upperValue);
    }
}

void RangeSlider::mouseReleaseEvent(QMouseEvent *)
{
    m_lowerGrabbed = false;
    m_upperGrabbed = false;
    // A release that follows no left press emits nothing.
    if (m_pressed) {
        m_pressed = false;
        emit mouseReleased();
    }
}
