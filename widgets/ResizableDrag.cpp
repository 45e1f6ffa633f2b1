/*
 * Works out crop-frame geometry in two steps: a pointer position selects a zone, and that zone
 * decides which edges a drag may move. Moves clamp the top-left corner, while resizes clamp the
 * dragged edges and leave the opposite ones in place. The functions keep no state, so the caller
 * has to hold the zone for the length of a drag.
 */
#include "widgets/ResizableDrag.h"

#include <QtGlobal>

namespace ResizableDrag {

Mode modeAt(const QPoint &p, const QRect &frame)
{
    // For a frame at x 100 that is 200 wide, the left band is x below 106 and the right band x
    // above 294.
    const bool nearLeft = p.x() < frame.x() + GrabMargin;
    const bool nearRight = p.x() > frame.x() + frame.width() - GrabMargin;
    const bool nearTop = p.y() < frame.y() + GrabMargin;
    const bool nearBottom = p.y() > frame.y() + frame.height() - GrabMargin;

    // Corners come before edges, because a point in a corner is near two edges at once.
    if (nearTop && nearRight)
        return TopRight;
    if (nearTop && nearLeft)
        return TopLeft;
    if (nearBottom && nearRight)
        return BottomRight;
    if (nearBottom && nearLeft)
        return BottomLeft;
    if (!nearLeft && !nearRight) {
        if (!nearTop && !nearBottom)
            return Move;
        return nearTop ? Top : Bottom;
    }
    return nearLeft ? Left : Right;
}

Qt::CursorShape cursorFor(Mode mode)
{
    switch (mode) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case Move:
    case None:
        break;
    }
    return Qt::SizeAllCursor;
}

QPoint movedTo(const QPoint &wanted, const QSize &size, const QSize &parent)
{
    // The lower bound is applied last, so it wins for an oversized frame. In a parent 640 wide, a
    // 200-pixel frame wanted at 500 goes to 440; a 700-pixel one gets -60, raised to 0.
    int x = qMin(wanted.x(), parent.width() - size.width());
    int y = qMin(wanted.y(), parent.height() - size.height());
    return QPoint(qMax(x, 0), qMax(y, 0));
}

QRect resizedTo(
    Mode mode, const QRect &before, const QPoint &t, const QPoint &local, const QSize &parent)
{
    const int pw = parent.width();
    const int ph = parent.height();
    QRect g = before;
    // Both clamps work on g after its new size is set. A width of 10 puts right() at left() + 9,
    // which is pushed out to left() + 19, 20 pixels wide.
    auto clampRight = [&](int limit) {
        if (g.right() < g.left() + MinSpan)
            g.setRight(g.left() + MinSpan);
        if (g.right() > pw)
            g.setRight(limit);
    };
    auto clampBottom = [&](int limit) {
        if (g.bottom() < g.top() + MinSpan)
            g.setBottom(g.top() + MinSpan);
        if (g.bottom() > ph)
            g.setBottom(limit);
    };
    // setLeft() and setTop() keep the opposite edge, so the limit is measured from there: with
    // right() at 299 the left edge stops at 280.
    auto newLeft = [&]() { return qMin(qMax(t.x(), 0), g.right() - MinSpan); };
    auto newTop = [&]() { return qMin(qMax(t.y(), 0), g.bottom() - MinSpan); };

    switch (mode) {
    case TopLeft:
        g.setLeft(newLeft());
        g.setTop(newTop());
        break;
    case Top:
        g.setTop(newTop());
        break;
    case Left:
        g.setLeft(newLeft());
        break;
    case Right:
        // The left edge stays put here, so the pointer's x within the frame is the new width.
        g.setWidth(local.x());
        clampRight(pw - 1);
        break;
    case Bottom:
        g.setHeight(local.y());
        clampBottom(ph - 1);
        break;
    case BottomRight:
        g.setWidth(local.x());
        g.setHeight(local.y());
        clampRight(pw - 1);
        clampBottom(ph - 1);
        break;
    case TopRight:
        // The top edge moves during this drag and the frame's own coordinates move with it, so the
        // top comes from the wanted corner and only the width from the local position.
        g.setTop(t.y());
        g.setWidth(local.x());
        if (g.right() < before.left() + MinSpan)
            g.setRight(before.left() + MinSpan);
        if (g.right() > pw)
            g.setRight(pw);
        if (g.top() < 0)
            g.setTop(0);
        if (g.top() > before.bottom() - MinSpan)
            g.setTop(before.bottom() - MinSpan);
        break;
    case BottomLeft:
        g.setLeft(t.x());
        g.setHeight(local.y());
        if (g.left() < 0)
            g.setLeft(0);
        if (g.left() > before.right() - MinSpan)
            g.setLeft(before.right() - MinSpan);
        if (g.bottom() < before.top() + MinSpan)
            g.setBottom(before.top() + MinSpan);
        if (g.bottom() > ph)
            g.setBottom(ph);
        // The bottom-left handle keeps the top-right corner where it was.
        g.moveTopRight(before.topRight());
        break;
    case None:
    case Move:
        break;
    }
    return g;
}

} // namespace ResizableDrag
