#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// Geometry arithmetic of the frameless dialogs: which edge a press grabs, which cursor a
// position shows, how a resize or a drag ends up. Kept free of widgets so it can be checked
// as plain input and output. All rectangles and points are in global screen coordinates;
// right() and bottom() are the last pixel, as QRect has them.
namespace DialogHitZones {

enum Edge { RightEdge = 1, BottomEdge = 2, LeftEdge = 4, TopEdge = 8 };

// Width of the transparent shadow band around a dialog built with a shadow margin.
constexpr int ShadowMargin = 20;

// True when the point lies in the band of the given width along any edge of the rectangle,
// or outside it altogether.
bool inOuterBand(const QPoint &global, const QRect &geometry, int band = ShadowMargin);

// The edges (a set of Edge bits) a press at the point grabs, 0 when it grabs none.
int resizeEdgesAt(const QPoint &global, const QRect &geometry);

// The cursor a resizable dialog shows at the point. The left and top bands are
// leftTopBand wide, the right and bottom bands 15, the corners 20.
Qt::CursorShape resizeCursorAt(const QPoint &global, const QRect &geometry, int leftTopBand);

// The geometry after dragging the given edges by delta from start. The left and top edges
// stop where the size would fall below minimum; the right and bottom ones do not.
QRect resizedGeometry(const QRect &start, int edges, const QPoint &delta, const QSize &minimum);

// Where a dragged dialog may go: its top-left corner held 50 pixels inside the bottom of the
// available area and the right end of all screens (totalWidth), and not dragged out above
// the top. The left edge is not limited: the grabbed point stays under the cursor anyway.
QPoint clampedDragPosition(QPoint wanted, const QRect &available, int totalWidth);

// Top-left corner that centres a box of the given size in area (integer division).
QPoint centredIn(const QSize &size, const QRect &area);

// The rectangle moved (not resized) as little as possible so that it lies inside area; when
// it is larger than area its top-left corner is kept inside, so the caption stays reachable.
QRect keptInside(const QRect &rect, const QRect &area);

} // namespace DialogHitZones
