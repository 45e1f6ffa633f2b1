#pragma once

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// Arithmetic of the frameless window: where its resize zones lie, how a drag on each one changes
// the geometry, where a maximised window lands when it is dragged back out, and which part of
// the window a point counts as for the system's own move and resize.
namespace FramelessGeometry {

enum Zone {
    NoZone = -1,
    LeftEdge = 0,
    RightEdge = 1,
    TopEdge = 2,
    BottomEdge = 3,
    TopLeftCorner = 4,
    TopRightCorner = 5,
    BottomLeftCorner = 6,
    BottomRightCorner = 7,
};

// Hit-test answers, with the values the system's own window frame uses for them.
enum HitTest {
    HitClient = 1,
    HitCaption = 2,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17,
};

// The eight resize zones of a width x height window with a resize band of `border` pixels,
// indexed by Zone.
QVector<QRect> resizeZones(int width, int height, int border);
// The first zone (in index order) that holds the point.
Zone zoneAt(const QVector<QRect> &zones, const QPoint &point);
Qt::CursorShape cursorFor(Zone zone);

// The geometry after a drag step on `zone`: `current` is the window now, `pressGeometry` the
// window at the press, (dx, dy) the pointer's offset from the press point in window coordinates.
// Steps that would shrink the window below `minimum` from the left or top are refused.
QRect resizedGeometry(Zone zone, const QRect &current, const QRect &pressGeometry, int dx, int dy,
    const QSize &minimum);

// Top-left of a window dragged out of the maximised state, the pointer at `pointer` in the
// maximised window: it keeps the pointer's relative horizontal position in the window.
QPoint restoreDragPosition(
    const QPoint &pointer, int maximisedWidth, int normalWidth, bool fromTopEdge, int shadowWidth);

// What the point (in window coordinates) is for the window system. `titleBar` is the title bar's
// rectangle in window coordinates (empty without one) and `overButton` tells whether a button of
// the title bar lies under the point.
HitTest hitTest(const QPoint &point, const QSize &size, int border, bool resizable,
    const QRect &titleBar, bool overButton);

// The window edges a hit-test answer resizes from (none for client and caption).
Qt::Edges edgesFor(HitTest hit);

} // namespace FramelessGeometry
