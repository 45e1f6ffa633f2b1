#include "FocusWalk.h"

#include "PostedEvents.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace testsupport {

namespace {

// What a focus change posts (a repolish, a layout, a scroll into view) is delivered before the
// control is pictured.
void settle()
{
    postedEventsDelivered();
}

// The control and a few pixels around it, where a ring drawn outside its edge would show: as far
// out as the ring of a button whose picture reaches its edge, two pixels clear of it and two thick,
// and a pixel more.
QRect areaAround(QWidget *window, QWidget *control)
{
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    return area.adjusted(-5, -5, 5, 5) & window->rect();
}

QImage pictureAround(QWidget *window, QWidget *control)
{
    return window->grab(areaAround(window, control)).toImage();
}

// The control's place and size in the window.
QRect placeIn(QWidget *window, QWidget *control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The control pictured with its focus and without it, taken where it stood for both.
struct Pictures
{
    QImage focused;
    QImage plain;
    // What the control draws itself without the focus, on nothing: the ink of its own picture.
    QImage own;
    QRect from;
    QRect to;
};

QImage ownPicture(QWidget *control)
{
    QImage own(control->size(), QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::transparent);
    control->render(&own, QPoint(), QRegion(), QWidget::RenderFlags());
    return own;
}

// A row may still be settling when it is reached (its elided text fitting a width given late, an
// update of the row arriving): the pictures are taken again until the control stood still for
// both, or the time runs out and they are handed back with the two places they were taken at.
Pictures picturesOf(QWidget *window, QWidget *control)
{
    const int settlingLimitMs = 5000;
    QDeadlineTimer deadline(settlingLimitMs);
    Pictures pictures;
    for (;;) {
        pictures.from = placeIn(window, control);
        pictures.focused = pictureAround(window, control);
        control->clearFocus();
        settle();
        pictures.plain = pictureAround(window, control);
        pictures.own = ownPicture(control);
        pictures.to = placeIn(window, control);
        control->setFocus(Qt::TabFocusReason);
        settle();
        if ((pictures.from == pictures.to && placeIn(window, control) == pictures.to)
            || deadline.hasExpired())
            return pictures;
        QTest::qWait(20);
    }
}

// Whether the ring of a button with round corners strays from its edge. The button is taken as
// rounded when its picture shows a body along the middle of its top edge while, at each corner,
// the first pixels inward along the diagonal still show what lies just outside it. Its ring then
// must show along that edge, and leave those corner pixels as they were.
bool ringStraysFromRoundEdge(
    const QImage &plain, const QImage &focused, const QPoint &at, const QSize &size)
{
    const QRect area = plain.rect();
    const QPoint middle = at + QPoint(size.width() / 2, 0);
    if (!area.contains(middle - QPoint(0, 1)) || !area.contains(middle))
        return false;
    if (plain.pixel(middle) == plain.pixel(middle - QPoint(0, 1)))
        return false;
    const QRect control(at, size);
    const QList<QPair<QPoint, QPoint>> corners {
        { control.topLeft(), QPoint(1, 1) },
        { control.topRight(), QPoint(-1, 1) },
        { control.bottomLeft(), QPoint(1, -1) },
        { control.bottomRight(), QPoint(-1, -1) },
    };
    QList<QPoint> outsideTheRound;
    for (const auto &corner : corners) {
        const QPoint outside = corner.first - corner.second;
        if (!area.contains(outside))
            return false;
        // The last such pixel may be touched by the smoothed edge; the ones before it lie
        // clear of it.
        int k = 0;
        while (k < std::min(size.width(), size.height()) / 2
            && plain.pixel(corner.first + k * corner.second) == plain.pixel(outside))
            ++k;
        if (k < 3)
            return false;
        for (int i = 0; i < k - 1; ++i)
            outsideTheRound << corner.first + i * corner.second;
    }
    if (focused.pixel(middle) == plain.pixel(middle))
        return true;
    for (const QPoint &p : outsideTheRound) {
        if (focused.pixel(p) != plain.pixel(p))
            return true;
    }
    return false;
}

// The contrast ratio of two colours by their relative luminance, from 1 (the same) to 21 (black
// and white).
double contrast(QRgb a, QRgb b)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&channel](QRgb c) {
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The controls whose ring follows their own edge: buttons, drop-down boxes and text fields.
bool ringedAlongItsEdge(const QWidget *control)
{
    return qobject_cast<const QAbstractButton *>(control)
        || qobject_cast<const QComboBox *>(control) || qobject_cast<const QLineEdit *>(control);
}

// A button without a label, of its own or laid on it: its ring goes round its picture, the icon
// or image it draws.
bool showsOnlyAPicture(const QWidget *control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!button || !button->text().isEmpty() || qobject_cast<const QCheckBox *>(button)
        || qobject_cast<const QRadioButton *>(button))
        return false;
    const auto labels = button->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return std::none_of(labels.cbegin(), labels.cend(),
        [button](const QLabel *label) { return label->isVisibleTo(button); });
}

// The clear pixels between a button's ring and its picture, what the button itself draws; -1 when
// the focus changes nothing.
int pictureRoom(QWidget *window, QWidget *control, const Pictures &pictures)
{
    const QPoint at = control->mapTo(window, QPoint(0, 0)) - areaAround(window, control).topLeft();
    return ringRound(pictures.plain, pictures.focused, pictures.own, at).room;
}

// Whether later starts before earlier when both are read left to right, top to bottom: above
// it, or on the same line (their heights overlap) and to its left.
bool readBefore(const QWidget *later, const QWidget *earlier)
{
    const QRect a(later->mapToGlobal(QPoint(0, 0)), later->size());
    const QRect b(earlier->mapToGlobal(QPoint(0, 0)), earlier->size());
    const bool sameLine = a.top() < b.bottom() && b.top() < a.bottom();
    if (sameLine)
        return a.left() < b.left();
    return a.top() < b.top();
}

} // namespace

QString describeWidget(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(w->objectName());
    }
    return QStringLiteral("%1 (%2)").arg(path.join('/'), widget->metaObject()->className());
}

bool ringStandsOut(const QImage &plain, const QImage &focused, const QSize &control)
{
    if (plain.size() != focused.size())
        return false;
    int standingOut = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (contrast(plain.pixel(x, y), focused.pixel(x, y)) >= 3.0)
                ++standingOut;
        }
    }
    return standingOut >= control.width() + control.height();
}

QString ringOffTheEdge(const QImage &plain, const QImage &focused, int ringWidth)
{
    if (plain.size() != focused.size())
        return QStringLiteral("the pictures differ in size");
    // Deeper inside than the ring, with a pixel more for its smoothed inner edge: the control's
    // area drawn in that far, its corners taken as round as they can be, so that a ring following
    // a round corner lies outside it whatever the control's radius.
    const qreal depth = ringWidth + 1;
    const QRectF inside = QRectF(plain.rect()).adjusted(depth, depth, -depth, -depth);
    const qreal round = std::min(inside.width(), inside.height()) / 2;
    QPainterPath deep;
    deep.addRoundedRect(inside, round, round);
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != focused.pixel(x, y)
                && deep.contains(QPointF(x + 0.5, y + 0.5)))
                return QStringLiteral("the ring shows at %1,%2, inside the edge").arg(x).arg(y);
        }
    }
    const int w = plain.width();
    const int h = plain.height();
    const QList<QPair<QString, QPair<QPoint, QPoint>>> edges {
        { QStringLiteral("top"), { QPoint(w / 2, 0), QPoint(0, 1) } },
        { QStringLiteral("bottom"), { QPoint(w / 2, h - 1), QPoint(0, -1) } },
        { QStringLiteral("left"), { QPoint(0, h / 2), QPoint(1, 0) } },
        { QStringLiteral("right"), { QPoint(w - 1, h / 2), QPoint(-1, 0) } },
    };
    for (const auto &edge : edges) {
        bool shown = false;
        for (int i = 0; i < ringWidth && !shown; ++i) {
            const QPoint p = edge.second.first + i * edge.second.second;
            shown = plain.pixel(p) != focused.pixel(p);
        }
        if (!shown)
            return QStringLiteral("no ring along the %1 edge").arg(edge.first);
    }
    return QString();
}

QString ringOffTheRound(const QImage &plain, const QImage &focused, int ringWidth)
{
    if (plain.size() != focused.size())
        return QStringLiteral("the pictures differ in size");
    // A pixel beyond the circle for the smoothed outer edge of a round ring; the corners of a
    // square one stand several pixels further out.
    const QPointF centre(plain.width() / 2.0, plain.height() / 2.0);
    const qreal reach = std::min(plain.width(), plain.height()) / 2.0 + 1;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            if (plain.pixel(x, y) != focused.pixel(x, y) && std::hypot(d.x(), d.y()) > reach)
                return QStringLiteral("the ring shows at %1,%2, outside the round edge")
                    .arg(x)
                    .arg(y);
        }
    }
    return ringOffTheEdge(plain, focused, ringWidth);
}

RingRound ringRound(const QImage &plain, const QImage &focused, const QImage &own, QPoint at)
{
    RingRound round;
    if (plain.size() != focused.size())
        return round;
    const auto changed = [&](int x, int y) { return plain.pixel(x, y) != focused.pixel(x, y); };
    QList<QPoint> ring;
    QHash<QRgb, int> beneath;
    QRect around;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (!changed(x, y))
                continue;
            ring << QPoint(x, y);
            ++beneath[plain.pixel(x, y)];
            around |= QRect(x, y, 1, 1);
        }
    }
    if (ring.isEmpty())
        return round;
    QRgb ground = beneath.constBegin().key();
    for (auto it = beneath.constBegin(); it != beneath.constEnd(); ++it) {
        if (it.value() > beneath.value(ground))
            ground = it.key();
    }
    // What the control draws this faintly is what is left of a smoothed edge.
    const int ownInk = 48;
    // A faint edge of a smoothed letter, lighter than this, reads as the ground.
    const auto isInk = [ground](QRgb c) {
        const int apart = 40;
        return std::abs(qRed(c) - qRed(ground)) > apart
            || std::abs(qGreen(c) - qGreen(ground)) > apart
            || std::abs(qBlue(c) - qBlue(ground)) > apart;
    };
    QRect ink;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (changed(x, y) || !isInk(plain.pixel(x, y)))
                continue;
            if (!own.isNull()
                && (!own.rect().contains(QPoint(x, y) - at)
                    || qAlpha(own.pixel(QPoint(x, y) - at)) <= ownInk))
                continue;
            ink |= QRect(x, y, 1, 1);
            int nearest = std::numeric_limits<int>::max();
            for (const QPoint &r : qAsConst(ring))
                nearest = std::min(nearest, std::max(std::abs(r.x() - x), std::abs(r.y() - y)));
            round.room = round.room < 0 ? nearest - 1 : std::min(round.room, nearest - 1);
        }
    }
    if (ink.isNull())
        return round;
    const QPoint middle = ink.center();
    const auto across = [&](QPoint from, QPoint step) {
        int thick = 0;
        for (QPoint p = from; plain.rect().contains(p); p += step)
            thick += changed(p.x(), p.y()) ? 1 : 0;
        return thick;
    };
    round.thinnest = std::min({ across(QPoint(middle.x(), ink.top() - 1), QPoint(0, -1)),
        across(QPoint(middle.x(), ink.bottom() + 1), QPoint(0, 1)),
        across(QPoint(ink.left() - 1, middle.y()), QPoint(-1, 0)),
        across(QPoint(ink.right() + 1, middle.y()), QPoint(1, 0)) });
    return round;
}

bool ringLeavesRoom(const RingRound &round)
{
    return round.room >= 2 && round.thinnest >= 2;
}

QString describeRound(const RingRound &round)
{
    return QStringLiteral("%1 px clear, %2 px thick").arg(round.room).arg(round.thinnest);
}

TabRound tabRound(QWidget *window, bool forward, int maxTabs)
{
    TabRound round;
    for (int i = 0; i < maxTabs; ++i) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(
            from ? from : window, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        settle();
        QWidget *control = QApplication::focusWidget();
        if (!control || control->window() != window)
            break;
        if (round.reached.contains(control)) {
            round.cameBackTo = control;
            break;
        }
        round.reached << control;
        for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
            auto *view = qobject_cast<QAbstractScrollArea *>(w);
            if (!view)
                continue;
            const QRect place(control->mapTo(view->viewport(), QPoint(0, 0)), control->size());
            if (!view->viewport()->rect().contains(place))
                round.outOfView << QStringLiteral("%1 at %2,%3 in a view of %4x%5")
                                       .arg(describeWidget(control))
                                       .arg(place.x())
                                       .arg(place.y())
                                       .arg(view->viewport()->width())
                                       .arg(view->viewport()->height());
        }
    }
    return round;
}

FocusWalk walkFocus(QWidget *window, int maxTabs)
{
    FocusWalk walk;
    QApplication::setActiveWindow(window);
    settle();
    QList<QWidget *> seen;
    for (int i = 0; i < maxTabs; ++i) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from ? from : window, Qt::Key_Tab);
        settle();
        QWidget *control = QApplication::focusWidget();
        if (!control || control == window || seen.contains(control))
            break;
        if (!seen.isEmpty() && seen.last()->parentWidget() == control->parentWidget()
            && readBefore(control, seen.last()))
            walk.outOfOrder << QStringLiteral("%1 -> %2")
                                   .arg(describeWidget(seen.last()), describeWidget(control));
        seen << control;
        walk.reached << describeWidget(control);
        const Pictures pictures = picturesOf(window, control);
        if (pictures.from != pictures.to) {
            walk.moved << QStringLiteral("%1 from %2,%3 %4x%5 to %6,%7 %8x%9")
                              .arg(describeWidget(control))
                              .arg(pictures.from.x())
                              .arg(pictures.from.y())
                              .arg(pictures.from.width())
                              .arg(pictures.from.height())
                              .arg(pictures.to.x())
                              .arg(pictures.to.y())
                              .arg(pictures.to.width())
                              .arg(pictures.to.height());
            continue;
        }
        const QImage &focused = pictures.focused;
        const QImage &plain = pictures.plain;
        // A text field's caret and selection are no ring: only its edge counts. A field without
        // a border of its own has its text nearly at its edge, so the whole line of text is left
        // out, from end to end.
        QImage focusedEdge = focused;
        if (qobject_cast<QLineEdit *>(control)) {
            const QPoint at
                = control->mapTo(window, QPoint(0, 0)) - areaAround(window, control).topLeft();
            const QRect line
                = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(0, -1, 0, 1);
            const QRect textLine(at.x(), at.y() + line.top(), control->width(), line.height());
            const QRect inside = QRect(at, control->size()).adjusted(3, 3, -3, -3);
            for (const QRect &masked : { inside, textLine & focused.rect() }) {
                for (int y = masked.top(); y <= masked.bottom(); ++y)
                    for (int x = masked.left(); x <= masked.right(); ++x)
                        focusedEdge.setPixel(x, y, plain.pixel(x, y));
            }
        }
        if (focusedEdge == plain)
            walk.unseen << QStringLiteral("%1 %2x%3")
                               .arg(describeWidget(control))
                               .arg(control->width())
                               .arg(control->height());
        else if (qobject_cast<QAbstractButton *>(control)
            && !ringStandsOut(plain, focused, control->size()))
            walk.faintRings << describeWidget(control);
        else if (qobject_cast<QCheckBox *>(control) && !ringLeavesRoom(ringRound(plain, focused)))
            walk.crampedRings << QStringLiteral("%1: %2").arg(
                describeWidget(control), describeRound(ringRound(plain, focused)));
        else if (showsOnlyAPicture(control) && pictureRoom(window, control, pictures) < 2)
            walk.crampedRings << QStringLiteral("%1: %2 px clear of its picture")
                                     .arg(describeWidget(control))
                                     .arg(pictureRoom(window, control, pictures));
        else if (ringedAlongItsEdge(control)
            && ringStraysFromRoundEdge(plain, focused,
                control->mapTo(window, QPoint(0, 0)) - areaAround(window, control).topLeft(),
                control->size()))
            walk.strayRings << describeWidget(control);
    }
    return walk;
}

void verifyFocusShown(const FocusWalk &walk)
{
    QVERIFY2(walk.unseen.isEmpty(),
        qPrintable(QStringLiteral("focus not shown on:\n") + walk.unseen.join('\n')));
    QVERIFY2(walk.strayRings.isEmpty(),
        qPrintable(
            QStringLiteral("ring strays from the round edge of:\n") + walk.strayRings.join('\n')));
    QVERIFY2(walk.crampedRings.isEmpty(),
        qPrintable(QStringLiteral("ring cramped round the label or picture of:\n")
            + walk.crampedRings.join('\n')));
    QVERIFY2(walk.faintRings.isEmpty(),
        qPrintable(QStringLiteral("ring hardly stands out on:\n") + walk.faintRings.join('\n')));
    QVERIFY2(walk.moved.isEmpty(),
        qPrintable(QStringLiteral("moved between the pictures with and without the focus:\n")
            + walk.moved.join('\n')));
    QVERIFY2(walk.outOfOrder.isEmpty(),
        qPrintable(QStringLiteral("out of reading order:\n") + walk.outOfOrder.join('\n')));
}

} // namespace testsupport
