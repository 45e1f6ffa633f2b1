/*
 * Checks the geometry behind moving and resizing a dialog by mouse: which edges a point takes hold
 * of, which cursor it gets, and where the dialog ends up. The functions tested take points, sizes
 * and rectangles and return a result, so the tests need no window and share only the constant
 * dialog rectangle. Each test is a table of rows and a short function that passes one row on. Most
 * rows sit on either side of a limit, so moving a limit by a single pixel shows up.
 */
#include "widgets/DialogHitZones.h"

#include <QtTest>

using namespace DialogHitZones;

// A dialog 300 by 200 at (100, 50): right() is 399, bottom() is 249.
static const QRect Dialog(100, 50, 300, 200);

class tst_DialogHitZones : public QObject
{
    Q_OBJECT

private slots:
    // The band is 20 pixels wide, counted from the last pixel inside: on the left 100 to 119, on
    // the right 380 to 399. QRect's right() is left + width - 1, which is why 380 is 19 inside and
    // 379 is 20 inside.
    void outerBand_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inBand");
        QTest::newRow("left 19 inside") << QPoint(119, 150) << true;
        QTest::newRow("left 20 inside") << QPoint(120, 150) << false;
        QTest::newRow("right 19 inside") << QPoint(380, 150) << true;
        QTest::newRow("right 20 inside") << QPoint(379, 150) << false;
        QTest::newRow("top 19 inside") << QPoint(200, 69) << true;
        QTest::newRow("bottom 19 inside") << QPoint(200, 230) << true;
        QTest::newRow("bottom 20 inside") << QPoint(200, 229) << false;
        // A point outside the dialog counts as in the band, so the result alone doesn't prove that
        // the point is over the dialog.
        QTest::newRow("outside the dialog") << QPoint(10, 10) << true;
        QTest::newRow("centre") << QPoint(250, 150) << false;
    }
    void outerBand()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inBand);
        QCOMPARE(inOuterBand(point, Dialog), inBand);
    }

    // Edges are bits that add up at the corners: right 1, bottom 2, left 4, top 8. Bottom-right is
    // therefore 3 and top-left 12. The two cursor columns differ only in the width given for the
    // left and top bands, 20 and 12.
    void edgesAndCursors_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edges");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("narrowCursor");
        const int fdiag = Qt::SizeFDiagCursor, bdiag = Qt::SizeBDiagCursor;
        const int hor = Qt::SizeHorCursor, ver = Qt::SizeVerCursor, arrow = Qt::ArrowCursor;
        QTest::newRow("bottom-right") << QPoint(395, 245) << 3 << fdiag << fdiag;
        QTest::newRow("top-left") << QPoint(105, 55) << 12 << fdiag << fdiag;
        QTest::newRow("top-right") << QPoint(395, 55) << 9 << bdiag << bdiag;
        QTest::newRow("bottom-left") << QPoint(105, 245) << 6 << bdiag << bdiag;
        // The press band is 20 wide on every side; the cursor's right and bottom bands 15.
        QTest::newRow("right, 17 inside") << QPoint(382, 150) << 1 << arrow << arrow;
        QTest::newRow("right, 10 inside") << QPoint(389, 150) << 1 << hor << hor;
        QTest::newRow("bottom, 10 inside") << QPoint(250, 239) << 2 << ver << ver;
        // The second base's left and top cursor bands are 12 wide.
        QTest::newRow("left, 15 inside") << QPoint(115, 150) << 4 << hor << arrow;
        QTest::newRow("top, 15 inside") << QPoint(250, 65) << 8 << ver << arrow;
        QTest::newRow("centre") << QPoint(250, 150) << 0 << arrow << arrow;
    }
    void edgesAndCursors()
    {
        QFETCH(QPoint, point);
        QFETCH(int, edges);
        QFETCH(int, cursor);
        QFETCH(int, narrowCursor);
        QCOMPARE(resizeEdgesAt(point, Dialog), edges);
        // The enum is cast to int to match the table's column type.
        QCOMPARE(int(resizeCursorAt(point, Dialog, 20)), cursor);
        QCOMPARE(int(resizeCursorAt(point, Dialog, 12)), narrowCursor);
    }

    // Only the part of the mouse movement that concerns a held edge counts: the first row moves 99
    // down, yet the height stays 200.
    void resize_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("right grows")
            << int(RightEdge) << QPoint(30, 99) << QRect(100, 50, 330, 200);
        QTest::newRow("bottom shrinks")
            << int(BottomEdge) << QPoint(5, -40) << QRect(100, 50, 300, 160);
        QTest::newRow("left grows") << int(LeftEdge) << QPoint(-20, 0) << QRect(80, 50, 320, 200);
        // The width would shrink to 50, so it stops at 200. The right side stays at 100 + 300 =
        // 400, which puts x at 400 - 200 = 200; limiting the width alone would push the dialog to
        // the right.
        QTest::newRow("left stops at the minimum, right edge stays")
            << int(LeftEdge) << QPoint(250, 0) << QRect(200, 50, 200, 200);
        QTest::newRow("top stops at the minimum, bottom edge stays")
            << int(TopEdge) << QPoint(0, 190) << QRect(100, 100, 300, 150);
        QTest::newRow("bottom-right corner")
            << int(RightEdge | BottomEdge) << QPoint(10, 20) << QRect(100, 50, 310, 220);
    }
    void resize()
    {
        QFETCH(int, edges);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QCOMPARE(resizedGeometry(Dialog, edges, delta, QSize(200, 150)), expected);
    }

    // At least 50 pixels stay reachable at the right and the bottom: 1280 - 50 = 1230 and 759 - 50
    // = 709. The left has no limit.
    void dragLimits_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("expected");
        // Available area 0,0 1280x760 (bottom() 759), all screens 1280 wide.
        QTest::newRow("free") << QPoint(300, 200) << QPoint(300, 200);
        QTest::newRow("far left is not limited") << QPoint(-900, 200) << QPoint(-900, 200);
        QTest::newRow("right end") << QPoint(1229, 200) << QPoint(1229, 200);
        QTest::newRow("at the limit") << QPoint(1230, 200) << QPoint(1230, 200);
        QTest::newRow("far right") << QPoint(5000, 200) << QPoint(1230, 200);
        QTest::newRow("top reaches -49") << QPoint(300, -49) << QPoint(300, -49);
        // The top limit is not a plain clamp: -49 is accepted, but from -50 on the result is -40.
        QTest::newRow("one further jumps to -40") << QPoint(300, -50) << QPoint(300, -40);
        QTest::newRow("below the bottom") << QPoint(300, 900) << QPoint(300, 709);
    }
    void dragLimits()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, expected);
        QCOMPARE(clampedDragPosition(wanted, QRect(0, 0, 1280, 760), 1280), expected);
    }

    // Half of the spare room is added to the area's corner: 100 + (1000 - 360) / 2 = 420, and 100
    // + 479 / 2 = 339 in whole numbers.
    void centring_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside") << QSize(360, 121) << QRect(100, 100, 1000, 600)
                                << QPoint(420, 339);
        // (100 - 301) / 2 is -100.5. Integer division gives -100, where rounding down would give
        // -101.
        QTest::newRow("larger than the area, truncated toward zero")
            << QSize(301, 301) << QRect(0, 0, 100, 100) << QPoint(-100, -100);
    }
    void centring()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(centredIn(size, area), expected);
    }

    void keptInside_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("already inside") << QRect(10, 10, 360, 121) << QRect(10, 10, 360, 121);
        // The rectangle moves without changing size: 1024 - 360 = 664 and 768 - 121 = 647.
        QTest::newRow("off the right and bottom")
            << QRect(900, 700, 360, 121) << QRect(664, 647, 360, 121);
        QTest::newRow("off the left and top") << QRect(-50, -30, 360, 121) << QRect(0, 0, 360, 121);
        // Fitting the bottom would need y = 768 - 900 = -132. The top limit has to be applied
        // last, so y becomes 0 and the upper part stays in view.
        QTest::newRow("taller than the screen keeps its top visible")
            << QRect(100, 200, 360, 900) << QRect(100, 0, 360, 900);
    }
    void keptInside()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        // The namespace is spelled out because this slot has the same name and would hide the
        // function, despite the using directive.
        QCOMPARE(DialogHitZones::keptInside(rect, QRect(0, 0, 1024, 768)), expected);
    }
};

// Runs without a GUI application, which is enough for plain geometry. A test that creates a widget
// here would need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(tst_DialogHitZones)
#include "tst_DialogHitZones.moc"
