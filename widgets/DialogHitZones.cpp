/*
 * Works out resize, cursor and placement results from plain points and rectangles, with no state
 * kept between calls. A resize goes through two steps: resizeEdgesAt() turns the press into Edge
 * bits, and resizedGeometry() applies the mouse movement to those edges. The cursor is chosen
 * separately, with bands of its own. centredIn() and keptInside() complement each other, the first
 * placing a box without regard to limits and the second pulling it back into an area.
 */
#include "widgets/DialogHitZones.h"

#include <algorithm>

namespace DialogHitZones {

namespace {
// Also the width of the single-edge bands in resizeEdgesAt().
constexpr int CornerBand = 20;
constexpr int RightBottomCursorBand = 15;
constexpr int DragKeepVisible = 50;
constexpr int TopJumpPosition = -40;
} // namespace

bool inOuterBand(const QPoint &global, const QRect &geometry, int band)
{
    // right() is the last pixel inside, so the bands are equally wide: for left 100, width 400 and
    // band 20 they are 100 to 119 and 480 to 499.
    return global.x() < geometry.left() + band || global.x() > geometry.right() - band
        || global.y() > geometry.bottom() - band || global.y() < geometry.top() + band;
}

int resizeEdgesAt(const QPoint &global, const QRect &g)
{
    // The tests have no outer limit, so a point beyond an edge counts as on it. In a rectangle too
    // small for separate bands, opposite flags can both be true and the order below decides.
    const bool right = global.x() > g.right() - CornerBand;
    const bool left = global.x() < g.left() + CornerBand;
    const bool bottom = global.y() > g.bottom() - CornerBand;
    const bool top = global.y() < g.top() + CornerBand;
    // Corners first, then the single edges, so a press near a corner grabs both edges.
    if (right && bottom)
        return RightEdge | BottomEdge;
    if (left && top)
        return LeftEdge | TopEdge;
    if (right && top)
        return RightEdge | TopEdge;
    if (left && bottom)
        return LeftEdge | BottomEdge;
    if (right)
        return RightEdge;
    if (bottom)
        return BottomEdge;
    if (left)
        return LeftEdge;
    if (top)
        return TopEdge;
    return 0;
}

Qt::CursorShape resizeCursorAt(const QPoint &global, const QRect &g, int leftTopBand)
{
    const int x = global.x();
    const int y = global.y();
    // These flags count only in pairs. With right() at 499, x = 482 shows a diagonal cursor near
    // the top or bottom, but an arrow at mid-height, where the right band starts at 485.
    const bool cornerRight = x > g.right() - CornerBand;
    const bool cornerLeft = x < g.left() + CornerBand;
    const bool cornerBottom = y > g.bottom() - CornerBand;
    const bool cornerTop = y < g.top() + CornerBand;
    if ((cornerRight && cornerBottom) || (cornerLeft && cornerTop))
        return Qt::SizeFDiagCursor;
    if ((cornerRight && cornerTop) || (cornerLeft && cornerBottom))
        return Qt::SizeBDiagCursor;
    if (x > g.right() - RightBottomCursorBand)
        return Qt::SizeHorCursor;
    if (y > g.bottom() - RightBottomCursorBand)
        return Qt::SizeVerCursor;
    if (x < g.left() + leftTopBand)
        return Qt::SizeHorCursor;
    if (y < g.top() + leftTopBand)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

QRect resizedGeometry(const QRect &start, int edges, const QPoint &delta, const QSize &minimum)
{
    // The delta counts from the geometry at the start of the drag, not from the last step.
    QRect r = start;
    if (edges & RightEdge)
        r.setWidth(r.width() + delta.x());
    if (edges & BottomEdge)
        r.setHeight(r.height() + delta.y());
    if (edges & LeftEdge) {
        int left = r.left() + delta.x();
        // The opposite edge stays put: from 100 to 499 with minimum 300, a delta of 150 would
        // leave 250 pixels, so left stops at 200.
        if (r.right() - left + 1 < minimum.width())
            left = r.right() - minimum.width() + 1;
        r.setLeft(left);
    }
    if (edges & TopEdge) {
        int top = r.top() + delta.y();
        if (r.bottom() - top + 1 < minimum.height())
            top = r.bottom() - minimum.height() + 1;
        r.setTop(top);
    }
    return r;
}

QPoint clampedDragPosition(QPoint p, const QRect &available, int totalWidth)
{
    if (p.y() + DragKeepVisible > available.bottom())
        p.setY(available.bottom() - DragKeepVisible);
    if (p.x() + DragKeepVisible >= totalWidth)
        p.setX(totalWidth - DragKeepVisible);
    // Checked last, so it overrides the bottom limit. A y of -50 or less becomes -40, while -49 is
    // left as it is.
    if (p.y() + DragKeepVisible <= 0)
        p.setY(TopJumpPosition);
    return p;
}

QPoint centredIn(const QSize &size, const QRect &area)
{
    // A box larger than the area gets a negative offset and sticks out on both sides: 1000 in 800
    // starts at -100.
    return QPoint(area.x() + (area.width() - size.width()) / 2,
        area.y() + (area.height() - size.height()) / 2);
}

QRect keptInside(const QRect &rect, const QRect &area)
{
    if (area.isEmpty())
        return rect;
    QRect r = rect;
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    // Left and top come last so that they win for an oversized rectangle: 1000 wide in an area
    // from 0 to 799 is first moved to -200, then back to 0.
    r.moveLeft(std::max(r.left(), area.left()));
    r.moveTop(std::max(r.top(), area.top()));
    return r;
}

} // namespace DialogHitZones
