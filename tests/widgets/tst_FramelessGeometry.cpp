/*
 * Checks the arithmetic behind moving and resizing a frameless window, with plain numbers and no
 * window. One group follows a pointer on the border: resizeZones cuts the window's rim into
 * rectangles, zoneAt finds the one under the point, cursorFor gives its cursor, and
 * resizedGeometry turns a drag into a new rectangle. The others cover where a window lands when a
 * drag brings it back from a greater width, and how a point maps to a HitTest value and that value
 * to Qt edges.
 */
#include "widgets/FramelessGeometry.h"

#include <QtTest>

using namespace FramelessGeometry;

// Lets the enums travel through the data tables, whose cells are read back by type. The macro has
// to stand outside any namespace and before the first use of the type there.
Q_DECLARE_METATYPE(FramelessGeometry::Zone)
Q_DECLARE_METATYPE(FramelessGeometry::HitTest)

class tst_FramelessGeometry : public QObject
{
    Q_OBJECT

private slots:
    // With a border of 13 the left band covers x 0 to 12 and the right band starts at 1000 - 13 =
    // 987. The corners are squares of 13 by 13 that the bands leave free, so (12, 12) is still a
    // corner.
    void zones_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Zone>("zone");
        QTest::addColumn<int>("cursor");
        // A 1000 x 600 window with the 13-pixel band of the shadowed main window.
        QTest::newRow("x=12 is the left edge")
            << 13 << QPoint(12, 300) << LeftEdge << int(Qt::SizeHorCursor);
        QTest::newRow("x=13 is inside") << 13 << QPoint(13, 300) << NoZone << int(Qt::ArrowCursor);
        QTest::newRow("right edge starts at W-b")
            << 13 << QPoint(987, 300) << RightEdge << int(Qt::SizeHorCursor);
        QTest::newRow("top edge") << 13 << QPoint(500, 0) << TopEdge << int(Qt::SizeVerCursor);
        QTest::newRow("bottom edge")
            << 13 << QPoint(500, 599) << BottomEdge << int(Qt::SizeVerCursor);
        QTest::newRow("top-left square is the corner only")
            << 13 << QPoint(0, 0) << TopLeftCorner << int(Qt::SizeFDiagCursor);
        QTest::newRow("corner's last pixel")
            << 13 << QPoint(12, 12) << TopLeftCorner << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right")
            << 13 << QPoint(999, 0) << TopRightCorner << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left")
            << 13 << QPoint(0, 599) << BottomLeftCorner << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right")
            << 13 << QPoint(999, 599) << BottomRightCorner << int(Qt::SizeFDiagCursor);
    }
    void zones()
    {
        QFETCH(int, border);
        QFETCH(QPoint, point);
        QFETCH(Zone, zone);
        QFETCH(int, cursor);
        const QVector<QRect> rects = resizeZones(1000, 600, border);
        QCOMPARE(zoneAt(rects, point), zone);
        QCOMPARE(int(cursorFor(zone)), cursor);
        // The eight zones never overlap.
        int hits = 0;
        // zoneAt could give the right zone even if two rectangles shared the point, so the hits
        // are counted over all of them.
        for (const QRect &r : rects)
            hits += r.contains(point) ? 1 : 0;
        QCOMPARE(hits, zone == NoZone ? 0 : 1);
    }

    // The current rectangle is the window as it stands, the press one as it was when the drag
    // began. Offsets on the right and bottom count from the press: 800 + 30 = 830, although the
    // window is already 820 wide.
    void resize_data()
    {
        QTest::addColumn<Zone>("zone");
        QTest::addColumn<QRect>("current");
        QTest::addColumn<QRect>("press");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("expected");
        const QRect g(100, 100, 800, 600);
        const QSize minimum(400, 300);
        Q_UNUSED(minimum);
        QTest::newRow("right grows by the total offset")
            << RightEdge << QRect(100, 100, 820, 600) << g << QPoint(30, 0)
            << QRect(100, 100, 830, 600);
        QTest::newRow("bottom grows by the total offset")
            << BottomEdge << g << g << QPoint(0, 40) << QRect(100, 100, 800, 640);
        QTest::newRow("left follows the pointer")
            << LeftEdge << g << g << QPoint(-20, 5) << QRect(80, 100, 820, 600);
        // Measured from the current width, 400 - 10 = 390 is below the minimum of 400, so nothing
        // moves. From the press width of 800 the step would have been allowed.
        QTest::newRow("left at the minimum width stays")
            << LeftEdge << QRect(100, 100, 400, 600) << g << QPoint(10, 0)
            << QRect(100, 100, 400, 600);
        QTest::newRow("top at the minimum height stays")
            << TopEdge << QRect(100, 100, 800, 300) << g << QPoint(0, 10)
            << QRect(100, 100, 800, 300);
        QTest::newRow("top-left both steps")
            << TopLeftCorner << g << g << QPoint(-10, -20) << QRect(90, 80, 810, 620);
        QTest::newRow("top-left refuses the width only")
            << TopLeftCorner << QRect(100, 100, 400, 600) << g << QPoint(10, 10)
            << QRect(100, 110, 390, 590);
        // The height would drop to 290, under the minimum of 300, and the 50 pixels of extra width
        // are refused with it.
        QTest::newRow("top-right at the minimum height changes nothing")
            << TopRightCorner << QRect(100, 100, 800, 300) << g << QPoint(50, 10)
            << QRect(100, 100, 800, 300);
        QTest::newRow("top-right")
            << TopRightCorner << g << g << QPoint(50, -10) << QRect(100, 90, 850, 610);
        QTest::newRow("bottom-left")
            << BottomLeftCorner << g << g << QPoint(-10, 10) << QRect(90, 100, 810, 610);
        QTest::newRow("bottom-right")
            << BottomRightCorner << g << g << QPoint(5, 6) << QRect(100, 100, 805, 606);
        QTest::newRow("no zone") << NoZone << g << g << QPoint(5, 6) << g;
    }
    void resize()
    {
        QFETCH(Zone, zone);
        QFETCH(QRect, current);
        QFETCH(QRect, press);
        QFETCH(QPoint, offset);
        QFETCH(QRect, expected);
        QCOMPARE(resizedGeometry(zone, current, press, offset.x(), offset.y(), QSize(400, 300)),
            expected);
    }

    void restoreDrag_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("fromTop");
        QTest::addColumn<int>("shadow");
        QTest::addColumn<QPoint>("expected");
        // The pointer keeps its share of the width: 960 of 1920 becomes 500 of 1000, so the window
        // starts at 960 - 500 = 460.
        QTest::newRow("title drag keeps the relative position")
            << QPoint(960, 15) << false << 10 << QPoint(460, 0);
        QTest::newRow("top edge with the shadow")
            << QPoint(960, 3) << true << 10 << QPoint(460, -18);
        // Here 480 of 1920 becomes 250 of 1000, and x is 480 - 250 = 230. Without the shadow of
        // 10, y is -8 in place of -18.
        QTest::newRow("top edge without a shadow")
            << QPoint(480, 3) << true << 0 << QPoint(230, -8);
    }
    void restoreDrag()
    {
        QFETCH(QPoint, pointer);
        QFETCH(bool, fromTop);
        QFETCH(int, shadow);
        QFETCH(QPoint, expected);
        QCOMPARE(restoreDragPosition(pointer, 1920, 1000, fromTop, shadow), expected);
    }

    void hitTests_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("overButton");
        QTest::addColumn<HitTest>("hit");
        QTest::newRow("x=7 left") << QPoint(7, 300) << true << false << HitLeft;
        QTest::newRow("x=8 client") << QPoint(8, 300) << true << false << HitClient;
        QTest::newRow("x=992 client") << QPoint(992, 300) << true << false << HitClient;
        // The right strip starts one pixel past 1000 - 8 = 992, unlike the right zone of
        // resizeZones, which includes W - b.
        QTest::newRow("x=993 right") << QPoint(993, 300) << true << false << HitRight;
        QTest::newRow("corner before edge") << QPoint(3, 3) << true << false << HitTopLeft;
        QTest::newRow("bottom-right") << QPoint(995, 595) << true << false << HitBottomRight;
        QTest::newRow("title background") << QPoint(500, 20) << true << false << HitCaption;
        QTest::newRow("title button") << QPoint(500, 20) << true << true << HitClient;
        // Five pixels down is both title bar and border; the border wins while the window can be
        // resized.
        QTest::newRow("title near the top edge") << QPoint(500, 5) << true << false << HitTop;
        QTest::newRow("not resizable: border is caption")
            << QPoint(500, 5) << false << false << HitCaption;
        QTest::newRow("not resizable: left is client")
            << QPoint(3, 300) << false << false << HitClient;
    }
    void hitTests()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, resizable);
        QFETCH(bool, overButton);
        QFETCH(HitTest, hit);
        const QRect titleBar(0, 0, 1000, 40);
        QCOMPARE(hitTest(point, QSize(1000, 600), 8, resizable, titleBar, overButton), hit);
    }

    void edges()
    {
        QCOMPARE(edgesFor(HitTopLeft), Qt::TopEdge | Qt::LeftEdge);
        // edgesFor gives a flag set and QCOMPARE needs both sides of one type, so a single edge is
        // wrapped by hand.
        QCOMPARE(edgesFor(HitBottom), Qt::Edges(Qt::BottomEdge));
        QCOMPARE(edgesFor(HitCaption), Qt::Edges());
    }
};

QTEST_GUILESS_MAIN(tst_FramelessGeometry)
#include "tst_FramelessGeometry.moc"
