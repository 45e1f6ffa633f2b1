/*
 * Works out zones, cursors, rectangles and hit codes from its arguments alone, with no state kept
 * between calls. A drag handled by the program goes from resizeZones() through zoneAt() to
 * cursorFor() and resizedGeometry(). A drag left to the window system goes from hitTest() to
 * edgesFor() instead.
 */
#include "widgets/FramelessGeometry.h"

namespace FramelessGeometry {

QVector<QRect> resizeZones(int w, int h, int b)
{
    // The order must match Zone, because zoneAt() casts the index. Edge strips stop short of the
    // corners: for 100 x 80 and a band of 5, the left strip is (0, 5), 5 wide and 70 high.
    return { QRect(0, b, b, h - 2 * b), QRect(w - b, b, b, h - 2 * b), QRect(b, 0, w - 2 * b, b),
        QRect(b, h - b, w - 2 * b, b), QRect(0, 0, b, b), QRect(w - b, 0, b, b),
        QRect(0, h - b, b, b), QRect(w - b, h - b, b, b) };
}

Zone zoneAt(const QVector<QRect> &zones, const QPoint &point)
{
    for (int i = 0; i < zones.size(); ++i) {
        if (zones.at(i).contains(point))
            return Zone(i);
    }
    return NoZone;
}

Qt::CursorShape cursorFor(Zone zone)
{
    switch (zone) {
    case LeftEdge:
    case RightEdge:
        return Qt::SizeHorCursor;
    case TopEdge:
    case BottomEdge:
        return Qt::SizeVerCursor;
    case TopLeftCorner:
    case BottomRightCorner:
        return Qt::SizeFDiagCursor;
    case TopRightCorner:
    case BottomLeftCorner:
        return Qt::SizeBDiagCursor;
    case NoZone:
        break;
    }
    return Qt::ArrowCursor;
}

QRect resizedGeometry(
    Zone zone, const QRect &current, const QRect &press, int dx, int dy, const QSize &minimum)
{
    const int x = current.x(), y = current.y(), width = current.width(), height = current.height();
    const int px = press.x(), py = press.y(), pw = press.width(), ph = press.height();
    QRect g = current;

    switch (zone) {
    case LeftEdge:
        // Moving the left edge moves the origin that dx is measured from, so each step adds to the
        // current rectangle. From x 100 and width 300, dx = -20 gives x 80 and width 320, and the
        // right edge stays put.
        if (width - dx >= minimum.width())
            g = QRect(x + dx, py, width - dx, ph);
        break;
    case RightEdge:
        // The origin stays still here, so dx is the whole distance since the press and is added to
        // the press width: 300 + 40 = 340. Adding it to the current width would count earlier
        // steps again.
        g = QRect(px, py, pw + dx, ph);
        break;
    case TopEdge:
        if (height - dy >= minimum.height())
            g = QRect(px, y + dy, pw, height - dy);
        break;
    case BottomEdge:
        g = QRect(px, py, pw, ph + dy);
        break;
    case TopLeftCorner: {
        const int w = width - dx, h = height - dy;
        if (w >= minimum.width())
            g = QRect(x + dx, y, w, h);
        if (h >= minimum.height())
            g = QRect(g.x(), y + dy, w, h);
        break;
    }
    case TopRightCorner:
        if (height - dy >= minimum.height())
            g = QRect(x, y + dy, pw + dx, height - dy);
        break;
    case BottomLeftCorner: {
        const int w = width - dx, h = ph + dy;
        if (w >= minimum.width())
            g = QRect(x + dx, y, w, h);
        if (h >= minimum.height())
            g = QRect(g.x(), g.y(), w, h);
        break;
    }
    case BottomRightCorner:
        g = QRect(x, y, pw + dx, ph + dy);
        break;
    case NoZone:
        break;
    }
    return g;
}

QPoint restoreDragPosition(
    const QPoint &pointer, int maximisedWidth, int normalWidth, bool fromTopEdge, int shadowWidth)
{
    // Guards the division below; the window is then centred under the pointer.
    if (maximisedWidth <= 0)
        return QPoint(pointer.x() - normalWidth / 2, 0);
    const double ratio = double(pointer.x()) / double(maximisedWidth);
    // With the pointer at 480 of 1920 and a normal width of 800, the ratio is 0.25 and x = 480 -
    // 200 = 280, so the pointer is again a quarter of the way in.
    const int x = pointer.x() - int(ratio * normalWidth);
    int y = 0;
    if (fromTopEdge)
        y -= 8 + shadowWidth;
    return QPoint(x, y);
}

HitTest hitTest(const QPoint &p, const QSize &size, int b, bool resizable, const QRect &titleBar,
    bool overButton)
{
    const bool left = p.x() < b;
    const bool right = p.x() > size.width() - b;
    const bool top = p.y() < b;
    const bool bottom = p.y() > size.height() - b;

    if (resizable) {
        // Corners come before edges, since a corner point also passes both edge tests. All of them
        // come before the title bar, so its outer rim still resizes.
        if (left && top)
            return HitTopLeft;
        if (left && bottom)
            return HitBottomLeft;
        if (right && top)
            return HitTopRight;
        if (right && bottom)
            return HitBottomRight;
        if (left)
            return HitLeft;
        if (right)
            return HitRight;
        if (top)
            return HitTop;
        if (bottom)
            return HitBottom;
    }
    // A point over a button counts as client, so that the press reaches the button instead of
    // starting a window move.
    if (!titleBar.isEmpty() && titleBar.contains(p) && !overButton)
        return HitCaption;
    return HitClient;
}

Qt::Edges edgesFor(HitTest hit)
{
    switch (hit) {
    case HitLeft:
        return Qt::LeftEdge;
    case HitRight:
        return Qt::RightEdge;
    case HitTop:
        return Qt::TopEdge;
    case HitBottom:
        return Qt::BottomEdge;
    case HitTopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case HitTopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case HitBottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case HitBottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

} // namespace FramelessGeometry
