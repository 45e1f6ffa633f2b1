#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// Geometry arithmetic of the crop frame (ResizableWidget): which zone the pointer hovers and
// where a drag of that zone puts the frame. Kept free of widgets, like DialogHitZones, so it
// can be checked as plain input and output. Rectangles and points are in the parent's
// coordinates unless said otherwise; right() and bottom() are the last pixel, as QRect has them.
namespace ResizableDrag {

// What a drag with a button held does.
enum Mode {
    None = 0,
    Move = 1,
    TopLeft = 2,
    Top = 3,
    TopRight = 4,
    Right = 5,
    BottomRight = 6,
    Bottom = 7,
    BottomLeft = 8,
    Left = 9,
};

// Width of the grab band inside each edge.
constexpr int GrabMargin = 6;
// A resize keeps the far edge at least this far from the near one (a 20-pixel frame).
constexpr int MinSpan = 19;

// The zone of the frame at point, and the cursor it shows there. Of two corners a very flat or
// narrow frame is near, the top ones win over the bottom ones, the right over the left.
Mode modeAt(const QPoint &point, const QRect &frame);
Qt::CursorShape cursorFor(Mode mode);

// Where a moved frame of the given size goes when its top-left corner is wanted at wanted:
// kept inside the parent, and at 0 when it is larger than the parent.
QPoint movedTo(const QPoint &wanted, const QSize &size, const QSize &parent);

// The frame after dragging its zone: wanted is where the pointer would put the frame's top-left
// corner, local the pointer in the frame's own coordinates. The edges stay inside the parent
// and at least MinSpan apart. A mode that resizes nothing leaves the frame as it is.
QRect resizedTo(
    Mode mode, const QRect &before, const QPoint &wanted, const QPoint &local, const QSize &parent);

} // namespace ResizableDrag
