/*
 * Tests a two-handled slider through its getters, its signals and synthetic mouse events. The
 * press, moveHeld and release helpers send events straight to the widget, so no window has to be
 * shown and results can be checked as soon as they return. Each test builds its own slider, so no
 * state passes between tests or data rows. Where starting values are set with makeSlider, the
 * spies are attached afterwards and count only the later actions.
 */
#include "widgets/RangeSlider.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

// A 224-pixel horizontal slider has a usable length of 200 with both handles, so value v of the
// range 0..100 puts the lower handle at 2v + 1 and the upper one at 2v + 12.
class tst_RangeSlider : public QObject
{
    Q_OBJECT

private:
    static void press(RangeSlider &s, int x, Qt::MouseButton b = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPoint(x, 5), s.mapToGlobal(QPoint(x, 5)), b, b,
            Qt::NoModifier);
        QApplication::sendEvent(&s, &e);
    }
    // Qt reports a move with no causing button, so the held left button appears only in the
    // buttons argument, which marks this as a drag.
    static void moveHeld(RangeSlider &s, int x)
    {
        QMouseEvent e(QEvent::MouseMove, QPoint(x, 5), s.mapToGlobal(QPoint(x, 5)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s, &e);
    }
    // On release the held set no longer contains the button that went up, hence NoButton beside b.
    static void release(RangeSlider &s, int x, Qt::MouseButton b = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, QPoint(x, 5), s.mapToGlobal(QPoint(x, 5)), b,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&s, &e);
    }
    // The setters limit a value to the range but not to the other handle. The lower value can
    // therefore be set while the upper is still 0, and a test can start with lower 55 above upper
    // 50.
    static void makeSlider(RangeSlider &s, int64_t lower, int64_t upper)
    {
        s.resize(224, 11);
        s.setLowerValue(lower);
        s.setUpperValue(upper);
    }

private slots:
    void newSliderState()
    {
        RangeSlider s;
        s.resize(224, 11);
        QCOMPARE(s.lowerValue(), int64_t(0));
        QCOMPARE(s.upperValue(), int64_t(0));
        QCOMPARE(s.minimum(), int64_t(0));
        QCOMPARE(s.maximum(), int64_t(100));
        QCOMPARE(s.lowerHandleRect(), QRect(1, 0, 11, 11));
        QCOMPARE(s.upperHandleRect(), QRect(12, 0, 11, 11));
        QCOMPARE(s.minimumSizeHint(), QSize(24, 11));
        QCOMPARE(s.toString(),
            QString("RangeSlider - lower value: 0, upper value: 0, minimum: 0, maximum: 100"));
    }

    void settersClampWithoutSignals_data()
    {
        QTest::addColumn<bool>("lower");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("lower above max") << true << qint64(500) << qint64(100);
        QTest::newRow("lower below min") << true << qint64(-5) << qint64(0);
        QTest::newRow("lower above upper is kept") << true << qint64(80) << qint64(80);
        QTest::newRow("upper above max") << false << qint64(101) << qint64(100);
        QTest::newRow("upper below min") << false << qint64(-1) << qint64(0);
    }
    void settersClampWithoutSignals()
    {
        QFETCH(bool, lower);
        QFETCH(qint64, value);
        QFETCH(qint64, stored);
        RangeSlider s;
        makeSlider(s, 0, 20);
        QSignalSpy lowerMoved(&s, &RangeSlider::lowerValueMoved);
        QSignalSpy upperMoved(&s, &RangeSlider::upperValueMoved);
        if (lower) {
            s.setLowerValue(value);
            // int64_t and qint64 can be different C++ types of the same width, so the getter's
            // result is cast to give QCOMPARE two operands of one type.
            QCOMPARE(qint64(s.lowerValue()), stored);
        } else {
            s.setUpperValue(value);
            QCOMPARE(qint64(s.upperValue()), stored);
        }
        QCOMPARE(lowerMoved.count() + upperMoved.count(), 0);
    }

    // A bound that crosses the other one takes its place, and the bound it crossed becomes the
    // opposite end. Setting minimum 150 on 0..100 gives 100..150, and the old minimum 0 is lost.
    void rangeCrossingRule()
    {
        RangeSlider s;
        QSignalSpy changed(&s, &RangeSlider::rangeChanged);
        s.setMinimum(150);
        QCOMPARE(s.minimum(), int64_t(100));
        QCOMPARE(s.maximum(), int64_t(150));
        QCOMPARE(changed.count(), 1);

        RangeSlider t;
        QSignalSpy changedT(&t, &RangeSlider::rangeChanged);
        // The minimum is applied first: 200 crosses 100 and gives 100..200, then 300 replaces 200
        // and gives 100..300. That makes two rangeChanged signals and a result other than the
        // 200..300 asked for.
        t.setRange(200, 300);
        QCOMPARE(t.minimum(), int64_t(100));
        QCOMPARE(t.maximum(), int64_t(300));
        QCOMPARE(changedT.count(), 2);
        const int64_t newMin = changedT.last().at(0).value<int64_t>();
        const int64_t newMax = changedT.last().at(1).value<int64_t>();
        QCOMPARE(newMin, int64_t(100));
        QCOMPARE(newMax, int64_t(300));

        // 50 lies below the minimum of 100, so it becomes the minimum and 100 the maximum; the
        // former maximum of 300 is dropped.
        t.setMaximum(50);
        QCOMPARE(t.minimum(), int64_t(50));
        QCOMPARE(t.maximum(), int64_t(100));
    }

    // One unit is 2 pixels wide, so dragging from 6 to 56 moves 50 pixels or 25 units. Dragging to
    // 150 would be 72 units, which the upper value cuts to 50.
    void dragHandles_data()
    {
        QTest::addColumn<qint64>("lower");
        QTest::addColumn<qint64>("upper");
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("moveX");
        QTest::addColumn<bool>("expectLowerSignal");
        QTest::addColumn<qint64>("lowerAfter");
        QTest::addColumn<qint64>("upperAfter");
        // Lower handle at 1..11 (centre 6), upper at 112..122 (centre 117).
        QTest::newRow("lower follows the pointer")
            << qint64(0) << qint64(50) << 6 << 56 << true << qint64(25) << qint64(50);
        QTest::newRow("lower stops at the upper value")
            << qint64(0) << qint64(50) << 6 << 150 << true << qint64(50) << qint64(50);
        QTest::newRow("lower clamps at the minimum")
            << qint64(0) << qint64(50) << 6 << -40 << true << qint64(0) << qint64(50);
        // Lower at 101..111, upper at 212..222 (centre 217).
        QTest::newRow("upper follows the pointer")
            << qint64(50) << qint64(100) << 217 << 167 << false << qint64(50) << qint64(75);
        QTest::newRow("upper stops at the lower value")
            << qint64(50) << qint64(100) << 217 << 110 << false << qint64(50) << qint64(50);
        // Lower 55 at 111..121 overlaps upper 50 at 112..122: the upper handle is taken.
        QTest::newRow("overlap grabs the upper handle")
            << qint64(55) << qint64(50) << 115 << 300 << false << qint64(55) << qint64(100);
    }
    void dragHandles()
    {
        QFETCH(qint64, lower);
        QFETCH(qint64, upper);
        QFETCH(int, pressX);
        QFETCH(int, moveX);
        QFETCH(bool, expectLowerSignal);
        QFETCH(qint64, lowerAfter);
        QFETCH(qint64, upperAfter);
        RangeSlider s;
        makeSlider(s, lower, upper);
        QSignalSpy lowerMoved(&s, &RangeSlider::lowerValueMoved);
        QSignalSpy upperMoved(&s, &RangeSlider::upperValueMoved);
        QSignalSpy pressed(&s, &RangeSlider::mousePressed);
        QSignalSpy released(&s, &RangeSlider::mouseReleased);

        press(s, pressX);
        moveHeld(s, moveX);
        release(s, moveX);

        QCOMPARE(qint64(s.lowerValue()), lowerAfter);
        QCOMPARE(qint64(s.upperValue()), upperAfter);
        // One move event gives one signal, and only from the grabbed handle; the other spy must
        // stay at zero.
        QCOMPARE(lowerMoved.count(), expectLowerSignal ? 1 : 0);
        QCOMPARE(upperMoved.count(), expectLowerSignal ? 0 : 1);
        QSignalSpy &moved = expectLowerSignal ? lowerMoved : upperMoved;
        const qint64 announced = moved.at(0).at(0).value<int64_t>();
        QCOMPARE(announced, expectLowerSignal ? lowerAfter : upperAfter);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
    }

    void trackPressChangesNothing()
    {
        RangeSlider s;
        makeSlider(s, 0, 50);
        QSignalSpy pressed(&s, &RangeSlider::mousePressed);
        QSignalSpy released(&s, &RangeSlider::mouseReleased);
        QSignalSpy lowerMoved(&s, &RangeSlider::lowerValueMoved);
        QSignalSpy upperMoved(&s, &RangeSlider::upperValueMoved);
        // Pixel 60 lies between the lower handle at 1..11 and the upper one at 112..122.
        press(s, 60);
        moveHeld(s, 80);
        release(s, 80);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        QCOMPARE(s.lowerValue(), int64_t(0));
        QCOMPARE(s.upperValue(), int64_t(50));
        // Nothing grabbed: the move sends no value signal.
        QCOMPARE(lowerMoved.count() + upperMoved.count(), 0);
    }

    void rightButtonIsIgnored()
    {
        RangeSlider s;
        makeSlider(s, 0, 50);
        QSignalSpy pressed(&s, &RangeSlider::mousePressed);
        QSignalSpy released(&s, &RangeSlider::mouseReleased);
        // Pixel 6 is the centre of the lower handle, so only the button can be the reason for the
        // missing signals.
        press(s, 6, Qt::RightButton);
        release(s, 6, Qt::RightButton);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(released.count(), 0);
    }

    // Each row removes something needed to turn pixels into values: the span is 5 - 5 = 0, or the
    // usable length is 24 - 24 = 0 or 10 - 24 = -14.
    void emptyRangeOrTrackKeepsValues_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::newRow("empty range") << 224 << qint64(5) << qint64(5);
        QTest::newRow("no usable track") << 24 << qint64(0) << qint64(100);
        QTest::newRow("narrower than the handles") << 10 << qint64(0) << qint64(100);
    }
    void emptyRangeOrTrackKeepsValues()
    {
        QFETCH(int, width);
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        RangeSlider s;
        s.resize(width, 11);
        s.setRange(minimum, maximum);
        s.setLowerValue(minimum);
        s.setUpperValue(minimum);
        QCOMPARE(s.lowerHandleRect().left(), 1);
        QCOMPARE(s.upperHandleRect().left(), 12);
        // 17 is the centre of the upper handle at 12..22. In the 10-pixel slider that point is
        // outside the widget, yet sendEvent delivers the event without checking the position.
        press(s, 17);
        moveHeld(s, 200);
        release(s, 200);
        // The pressed upper handle may end anywhere in the range, while the lower value, which was
        // not dragged, must be exactly the minimum.
        QVERIFY(s.lowerValue() >= minimum && s.lowerValue() <= maximum);
        QVERIFY(s.upperValue() >= minimum && s.upperValue() <= maximum);
        QCOMPARE(qint64(s.lowerValue()), minimum);
    }
};

QTEST_MAIN(tst_RangeSlider)
#include "tst_RangeSlider.moc"
