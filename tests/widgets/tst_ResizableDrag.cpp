/*
 * Checks the geometry behind dragging a frame: which zone a point falls in, which cursor that zone
 * gets, and where a move or resize ends. The functions under test get their inputs as arguments
 * and need no widget, so the cases are data rows with an expected result. The expected numbers are
 * worked out from Frame and Parent, except where a row gives its own rectangle or size.
 */
#include "widgets/ResizableDrag.h"

#include <QtTest>

using namespace ResizableDrag;

// Test data is stored by meta-type, which needs this declaration for Mode. It must stand at global
// scope and before the first addColumn<Mode>.
Q_DECLARE_METATYPE(ResizableDrag::Mode)

// A frame 100 by 80 at (50, 50) in a 400 by 300 parent: right() is 149, bottom() is 129.
static const QRect Frame(50, 50, 100, 80);
static const QSize Parent(400, 300);

class tst_ResizableDrag : public QObject
{
    Q_OBJECT

private slots:
    // On the left and top the border is six pixels deep (50..55), while on the right it is five
    // (145..149), so column 55 still resizes but column 144 moves.
    void hoverPicksTheZone_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Mode>("mode");
        QTest::newRow("top-left corner") << Frame << QPoint(50, 50) << TopLeft;
        QTest::newRow("6th column and row") << Frame << QPoint(55, 55) << TopLeft;
        QTest::newRow("inside") << Frame << QPoint(56, 56) << Move;
        QTest::newRow("top edge") << Frame << QPoint(100, 50) << Top;
        QTest::newRow("top-right") << Frame << QPoint(149, 50) << TopRight;
        QTest::newRow("right edge") << Frame << QPoint(145, 90) << Right;
        QTest::newRow("6th column from the right is inside") << Frame << QPoint(144, 90) << Move;
        QTest::newRow("bottom-right") << Frame << QPoint(149, 129) << BottomRight;
        QTest::newRow("bottom edge") << Frame << QPoint(100, 125) << Bottom;
        QTest::newRow("bottom-left") << Frame << QPoint(50, 129) << BottomLeft;
        QTest::newRow("left edge") << Frame << QPoint(50, 90) << Left;
        // The frame spans rows 50..59. Row 55 is in the top band 50..55 and also in the bottom
        // band 55..59, and the top wins.
        QTest::newRow("flat frame prefers the top")
            << QRect(50, 50, 100, 10) << QPoint(50, 55) << TopLeft;
        // Column 55 of 50..59 is in both side bands, and here the right side wins over the left.
        QTest::newRow("narrow frame prefers the right")
            << QRect(50, 50, 10, 80) << QPoint(55, 50) << TopRight;
    }
    void hoverPicksTheZone()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, point);
        QTEST(modeAt(point, frame), "mode");
    }

    void cursors_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::newRow("move") << Move << Qt::SizeAllCursor;
        QTest::newRow("top-left") << TopLeft << Qt::SizeFDiagCursor;
        QTest::newRow("bottom-right") << BottomRight << Qt::SizeFDiagCursor;
        QTest::newRow("top-right") << TopRight << Qt::SizeBDiagCursor;
        QTest::newRow("bottom-left") << BottomLeft << Qt::SizeBDiagCursor;
        QTest::newRow("top") << Top << Qt::SizeVerCursor;
        QTest::newRow("bottom") << Bottom << Qt::SizeVerCursor;
        QTest::newRow("left") << Left << Qt::SizeHorCursor;
        QTest::newRow("right") << Right << Qt::SizeHorCursor;
    }
    void cursors()
    {
        QFETCH(Mode, mode);
        QTEST(cursorFor(mode), "cursor");
    }

    // The largest position is the parent's size less the frame's: 400 - 100 = 300 across and 300 -
    // 80 = 220 down.
    void moveStaysInsideTheParent_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("free") << QPoint(70, 60) << Frame.size() << QPoint(70, 60);
        QTest::newRow("flush with the right side")
            << QPoint(550, 50) << Frame.size() << QPoint(300, 50);
        QTest::newRow("flush with the bottom")
            << QPoint(50, 250) << Frame.size() << QPoint(50, 220);
        QTest::newRow("clamped at the top-left")
            << QPoint(-150, -150) << Frame.size() << QPoint(0, 0);
        // Here 400 - 450 = -50, so the lower limit of 0 has to win over the upper one.
        QTest::newRow("wider than the parent ends at 0")
            << QPoint(40, 10) << QSize(450, 80) << QPoint(0, 10);
    }
    void moveStaysInsideTheParent()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, size);
        QTEST(movedTo(wanted, size, Parent), "position");
    }

    // The wanted point drives the left and top edges. The local point drives the right and bottom
    // ones, where its coordinate is the new width or height. The opposite edge stays put: left at
    // 80 keeps right() at 149, so the width is 149 - 80 + 1 = 70.
    void resizeClamps_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QPoint>("wanted"); // where the pointer puts the top-left corner
        QTest::addColumn<QPoint>("local"); // the pointer in the frame
        QTest::addColumn<QRect>("expected");
        const QPoint any(0, 0);
        QTest::newRow("left edge follows")
            << Left << QPoint(80, 50) << any << QRect(80, 50, 70, 80);
        // The limit is 149 - 20 + 1 = 130; past it the left edge stops instead of pushing the
        // right one along.
        QTest::newRow("left edge stops at 20 wide")
            << Left << QPoint(200, 50) << any << QRect(130, 50, 20, 80);
        QTest::newRow("left edge stops at the parent")
            << Left << QPoint(-30, 50) << any << QRect(0, 50, 150, 80);
        QTest::newRow("top edge stops at 20 high")
            << Top << QPoint(50, 300) << any << QRect(50, 110, 100, 20);
        QTest::newRow("top edge stops at the parent")
            << Top << QPoint(50, -5) << any << QRect(50, 0, 100, 130);
        QTest::newRow("top-left clamps at the parent's corner")
            << TopLeft << QPoint(-10, -10) << any << QRect(QPoint(0, 0), QPoint(149, 129));
        QTest::newRow("right edge follows the pointer")
            << Right << any << QPoint(150, 40) << QRect(50, 50, 150, 80);
        QTest::newRow("right edge stops at 20 wide")
            << Right << any << QPoint(5, 40) << QRect(50, 50, 20, 80);
        QTest::newRow("right edge beyond the parent ends at its width - 1")
            << Right << any << QPoint(1000, 40) << QRect(QPoint(50, 50), QPoint(399, 129));
        QTest::newRow("bottom edge beyond the parent ends at its height - 1")
            << Bottom << any << QPoint(40, 1000) << QRect(QPoint(50, 50), QPoint(149, 299));
        QTest::newRow("bottom edge stops at 20 high")
            << Bottom << any << QPoint(40, 3) << QRect(50, 50, 100, 20);
        QTest::newRow("bottom-right grows with the pointer")
            << BottomRight << any << QPoint(120, 90) << QRect(50, 50, 120, 90);
        // The top comes from the wanted y of 20 and the right side from the local x: 50 + 200 - 1
        // = 249.
        QTest::newRow("top-right follows both") << TopRight << QPoint(50, 20) << QPoint(200, 0)
                                                << QRect(QPoint(50, 20), QPoint(249, 129));
        // This corner's right() ends at 400 and the plain right edge's at 399, so the two modes
        // have different limits.
        QTest::newRow("top-right beyond the parent ends at its width")
            << TopRight << QPoint(50, 50) << QPoint(1000, 0)
            << QRect(QPoint(50, 50), QPoint(400, 129));
        QTest::newRow("top-right stops at 20 high") << TopRight << QPoint(50, 200) << QPoint(100, 0)
                                                    << QRect(QPoint(50, 110), QPoint(149, 129));
        // The local y of 89 is the new height, so bottom() is 50 + 89 - 1 = 138, while right()
        // stays at 149.
        QTest::newRow("bottom-left keeps the top-right corner")
            << BottomLeft << QPoint(30, 50) << QPoint(0, 89)
            << QRect(QPoint(30, 50), QPoint(149, 138));
        QTest::newRow("bottom-left stops at 20 wide")
            << BottomLeft << QPoint(300, 50) << QPoint(0, 80) << QRect(130, 50, 20, 80);
        QTest::newRow("bottom-left stops at the parent")
            << BottomLeft << QPoint(-40, 50) << QPoint(0, 1000)
            << QRect(QPoint(0, 50), QPoint(149, 300));
        QTest::newRow("moving resizes nothing") << Move << QPoint(0, 0) << any << Frame;
    }
    void resizeClamps()
    {
        QFETCH(Mode, mode);
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, local);
        QTEST(resizedTo(mode, Frame, wanted, local, Parent), "expected");
    }
};

// No test here needs a widget or a window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_ResizableDrag)
#include "tst_ResizableDrag.moc"
