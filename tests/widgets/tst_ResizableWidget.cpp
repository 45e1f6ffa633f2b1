/*
 * Tests the crop frame as a live widget inside a parent: zones under the pointer, drags, arrow
 * keys and focus. The setup and teardown give each test and data row a new parent and frame, so a
 * drag mode left by one case can't reach the next. Event order matters: a hover without buttons
 * picks the drag mode, and the press and move that follow act on it.
 */
#include "widgets/ResizableWidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

// Drives the crop frame with hand-made mouse and key events, so the results do not depend on a
// window manager or on the pointer's real position.
class tst_ResizableWidget : public QObject
{
    Q_OBJECT

private:
    QWidget *m_parent = nullptr;
    ResizableWidget *m_frame = nullptr;

    // Sending the event directly makes it arrive whether or not the widget tracks the mouse. No
    // button is held, so the frame takes it as a hover and not as a drag.
    void hover(QPoint local)
    {
        QMouseEvent e(QEvent::MouseMove, local, m_frame->mapToGlobal(local), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_frame, &e);
    }

    // Hover at `from` (frame coordinates) to pick the zone, press there, move the pointer by
    // `delta` with the left button held and release.
    void drag(QPoint from, QPoint delta)
    {
        hover(from);
        const QPoint g0 = m_frame->mapToGlobal(from);
        QMouseEvent press(
            QEvent::MouseButtonPress, from, g0, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_frame, &press);
        // g1 is the target on screen, and local is that point relative to the frame where it stood
        // before the move. A press at (99, 40) with delta (1000, 0) gives local (1099, 40).
        const QPoint g1 = g0 + delta;
        const QPoint local = m_frame->mapFromGlobal(g1);
        QMouseEvent move(
            QEvent::MouseMove, local, g1, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_frame, &move);
        QMouseEvent release(
            QEvent::MouseButtonRelease, local, g1, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_frame, &release);
    }

private slots:
    void init()
    {
        m_parent = new QWidget;
        m_parent->resize(400, 300);
        m_frame = new ResizableWidget(m_parent, QPoint(0, 0));
        m_frame->setGeometry(50, 50, 100, 80);
        m_parent->show();
        // Events and focus requests should meet a window that is on screen. If this check fails,
        // Qt Test does not run the test function.
        QVERIFY(QTest::qWaitForWindowExposed(m_parent));
    }
    void cleanup()
    {
        // Deleting the parent also deletes the frame, its child, so m_frame is only reset and must
        // not be deleted as well.
        delete m_parent;
        m_parent = nullptr;
        m_frame = nullptr;
    }

    // Modes are plain ints here: 1 moves, and 2 to 9 run clockwise from the top-left corner to the
    // left edge. The points are in the frame's own coordinates, so the far corner of a 100 by 80
    // frame is (99, 79).
    void hoverPicksZone_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QPoint>("local");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cursor");
        const QRect g(50, 50, 100, 80);
        QTest::newRow("top-left corner") << g << QPoint(0, 0) << 2 << int(Qt::SizeFDiagCursor);
        QTest::newRow("6th column and row") << g << QPoint(5, 5) << 2 << int(Qt::SizeFDiagCursor);
        QTest::newRow("inside") << g << QPoint(6, 6) << 1 << int(Qt::SizeAllCursor);
        QTest::newRow("top edge") << g << QPoint(50, 0) << 3 << int(Qt::SizeVerCursor);
        QTest::newRow("top-right") << g << QPoint(99, 0) << 4 << int(Qt::SizeBDiagCursor);
        QTest::newRow("right edge") << g << QPoint(95, 40) << 5 << int(Qt::SizeHorCursor);
        QTest::newRow("6th column from the right is inside")
            << g << QPoint(94, 40) << 1 << int(Qt::SizeAllCursor);
        QTest::newRow("bottom-right") << g << QPoint(99, 79) << 6 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom edge") << g << QPoint(50, 75) << 7 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom-left") << g << QPoint(0, 79) << 8 << int(Qt::SizeBDiagCursor);
        QTest::newRow("left edge") << g << QPoint(0, 40) << 9 << int(Qt::SizeHorCursor);
        QTest::newRow("flat frame prefers top-left")
            << QRect(50, 50, 100, 10) << QPoint(0, 5) << 2 << int(Qt::SizeFDiagCursor);
    }
    void hoverPicksZone()
    {
        QFETCH(QRect, geometry);
        QFETCH(QPoint, local);
        QFETCH(int, mode);
        QFETCH(int, cursor);
        m_frame->setGeometry(geometry);
        hover(local);
        QCOMPARE(m_frame->dragMode(), mode);
        QCOMPARE(int(m_frame->cursor().shape()), cursor);
    }

    // The delta is applied first, then the limits. Moving 500 to the right asks for x = 550 and
    // stops at 400 - 100 = 300; pulling the left edge to 350 stops at 149 - 20 + 1 = 130.
    void dragClamps_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("move stops flush with the right side") << QRect(50, 50, 100,
            80) << QPoint(50, 40) << QPoint(500, 0) << QRect(300, 50, 100, 80);
        QTest::newRow("move of a frame wider than the parent ends at 0")
            << QRect(10, 10, 450, 80) << QPoint(200, 40) << QPoint(30, 0) << QRect(0, 10, 450, 80);
        QTest::newRow("move clamps at the top-left") << QRect(50, 50, 100, 80) << QPoint(50, 40)
                                                     << QPoint(-200, -200) << QRect(0, 0, 100, 80);
        QTest::newRow("left edge stops at 20 wide")
            << QRect(50, 50, 100, 80) << QPoint(0, 40) << QPoint(300, 0) << QRect(130, 50, 20, 80);
        QTest::newRow("right edge stops at 20 wide")
            << QRect(50, 50, 100, 80) << QPoint(99, 40) << QPoint(-300, 0) << QRect(50, 50, 20, 80);
        QTest::newRow("right edge beyond the parent ends at its width - 1") << QRect(50, 50, 100,
            80) << QPoint(99, 40) << QPoint(1000, 0) << QRect(QPoint(50, 50), QPoint(399, 129));
        QTest::newRow("top-right beyond the parent ends at its width") << QRect(50, 50, 100,
            80) << QPoint(99, 0) << QPoint(1000, 0) << QRect(QPoint(50, 50), QPoint(400, 129));
        QTest::newRow("top edge stops at 20 high")
            << QRect(50, 50, 100, 80) << QPoint(50, 0) << QPoint(0, 300) << QRect(50, 110, 100, 20);
        QTest::newRow("top-left clamps at the parent's corner") << QRect(50, 50, 100,
            80) << QPoint(0, 0) << QPoint(-100, -100) << QRect(QPoint(0, 0), QPoint(149, 129));
        // The pointer's position in the frame becomes the new size. Pressing at (99, 79) and
        // moving by (20, 10) gives (119, 89), one pixel less each way than 100 + 20 and 80 + 10.
        QTest::newRow("bottom-right grows with the pointer")
            << QRect(50, 50, 100, 80) << QPoint(99, 79) << QPoint(20, 10) << QRect(50, 50, 119, 89);
        QTest::newRow("bottom-left keeps the top-right corner") << QRect(50, 50, 100,
            80) << QPoint(0, 79) << QPoint(-20, 10) << QRect(QPoint(30, 50), QPoint(149, 138));
    }
    void dragClamps()
    {
        QFETCH(QRect, start);
        QFETCH(QPoint, from);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        m_frame->setGeometry(start);
        QSignalSpy spy(m_frame, &ResizableWidget::newGeometry);
        drag(from, delta);
        QCOMPARE(m_frame->geometry(), expected);
        // Hover, press, move and release together must announce the geometry just once, with the
        // final clamped rectangle.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toRect(), expected);
    }

    void dragWithoutZoneMoves()
    {
        // No hover yet: mode 0 drags the whole frame.
        const QPoint g0 = m_frame->mapToGlobal(QPoint(10, 10));
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(10, 10), g0, Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_frame, &press);
        // The local point (30, 20) is relative to the frame before it moves and so matches g0 +
        // (20, 10). The frame goes from (50, 50) to (70, 60) and keeps its size.
        QMouseEvent move(QEvent::MouseMove, QPoint(30, 20), g0 + QPoint(20, 10), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_frame, &move);
        QCOMPARE(m_frame->geometry(), QRect(70, 60, 100, 80));
    }

    // Ctrl with an arrow moves the frame by one pixel, and Shift with an arrow changes its size by
    // one. Neither applies the drag limits: x may become -1 and the width 19. Both modifiers
    // together match neither case.
    void keysNudge_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("ctrl+left at 0 goes negative")
            << QRect(0, 10, 50, 50) << int(Qt::Key_Left) << int(Qt::ControlModifier)
            << QRect(-1, 10, 50, 50);
        QTest::newRow("ctrl+down") << QRect(0, 10, 50, 50) << int(Qt::Key_Down)
                                   << int(Qt::ControlModifier) << QRect(0, 11, 50, 50);
        QTest::newRow("shift+left narrows below 20")
            << QRect(10, 10, 20, 20) << int(Qt::Key_Left) << int(Qt::ShiftModifier)
            << QRect(10, 10, 19, 20);
        QTest::newRow("shift+down") << QRect(10, 10, 20, 20) << int(Qt::Key_Down)
                                    << int(Qt::ShiftModifier) << QRect(10, 10, 20, 21);
        QTest::newRow("letter keeps geometry") << QRect(10, 10, 20, 20) << int(Qt::Key_A)
                                               << int(Qt::NoModifier) << QRect(10, 10, 20, 20);
        QTest::newRow("ctrl+shift does nothing")
            << QRect(10, 10, 20, 20) << int(Qt::Key_Left)
            << int(Qt::ControlModifier | Qt::ShiftModifier) << QRect(10, 10, 20, 20);
    }
    void keysNudge()
    {
        QFETCH(QRect, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QRect, expected);
        m_frame->setGeometry(start);
        QSignalSpy spy(m_frame, &ResizableWidget::newGeometry);
        // keyClick also presses the modifier keys, and every key press announces the geometry.
        QTest::keyClick(m_frame, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_frame->geometry(), expected);
        // The count varies with the modifiers pressed, so only the last signal is compared
        // exactly.
        QVERIFY(spy.count() >= 1);
        QCOMPARE(spy.last().at(0).toRect(), expected);
    }

    void focusDrawsOverlayAndResetsMode()
    {
        QSignalSpy in(m_frame, &ResizableWidget::inFocus);
        QSignalSpy out(m_frame, &ResizableWidget::outFocus);
        // A widget has focus only while its window is active, and activation can arrive later,
        // hence the retrying checks.
        m_parent->activateWindow();
        m_frame->setFocus();
        QTRY_VERIFY(m_frame->hasFocus());
        QTRY_COMPARE(in.count(), 1);
        QCOMPARE(in.at(0).at(0).toBool(), true);

        // The dark mask covers the parent outside the frame; inside it stays clear.
        const QImage shot = m_parent->grab().toImage();
        // The frame starts at (50, 50), so (10, 10) is outside it and (70, 70) inside.
        const QColor outside = shot.pixelColor(10, 10);
        const QColor inside = shot.pixelColor(70, 70);
        // Lightness runs from 0 to 255; a gap of more than 50 keeps a slight colour difference
        // from passing as the mask.
        QVERIFY2(outside.lightness() < inside.lightness() - 50,
            qPrintable(QString("%1 vs %2").arg(outside.name(), inside.name())));

        // Sets the mode to 1 so that the later reset to 0 can be seen; without a hover it would be
        // 0 from the start.
        hover(QPoint(50, 40));
        QCOMPARE(m_frame->dragMode(), 1);
        // A second child takes the focus within the same window, so the frame loses it without the
        // window being deactivated. The parent deletes this widget in cleanup.
        auto *other = new QWidget(m_parent);
        other->setFocusPolicy(Qt::StrongFocus);
        other->show();
        other->setFocus();
        QTRY_COMPARE(out.count(), 1);
        QCOMPARE(out.at(0).at(0).toBool(), false);
        QCOMPARE(m_frame->dragMode(), 0);
    }
};

QTEST_MAIN(tst_ResizableWidget)
#include "tst_ResizableWidget.moc"
