/*
 * Drives a VideoSlider with synthetic mouse, key and wheel events and checks its value, its
 * signals and the bar painted between its two marks. QTest calls init() and cleanup() around each
 * test function and each data row, so every case starts from a new, visible slider with no marks
 * set. The expected numbers all rest on the geometry init() fixes: 210 pixels stand for 0 to
 * 10000, so x = 21 means 1000.
 */
#include "player/VideoSlider.h"
#include "tests/support/Screenshot.h"

#include <QSignalSpy>
#include <QtTest>

class tst_VideoSlider : public QObject
{
    Q_OBJECT

private slots:
    // The fixed width makes the pixel arithmetic exact. Changing it or the range means
    // recalculating the x positions and the expected rectangles below.
    void init()
    {
        m_slider.reset(new VideoSlider);
        m_slider->setRange(0, 10000);
        m_slider->setFixedSize(210, 12);
        m_slider->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_slider.get()));
    }
    void cleanup() { m_slider.reset(); }

    void startsHorizontalWithoutMarks()
    {
        // A slider of its own, because init() has already given m_slider a range. Mouse tracking
        // makes Qt deliver moves with no button held, so the slider itself has to tell a drag from
        // a hover.
        VideoSlider slider;
        QCOMPARE(slider.orientation(), Qt::Horizontal);
        QVERIFY(slider.hasMouseTracking());
        QCOMPARE(slider.lowerValue(), 0);
        QCOMPARE(slider.upperValue(), 0);
    }

    void aPressJumpsToThePoint_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        QTest::newRow("middle") << 105 << 5000;
        QTest::newRow("left edge") << 0 << 0;
        QTest::newRow("right edge") << 210 << 10000;
        QTest::newRow("a fifth") << 42 << 2000;
    }
    void aPressJumpsToThePoint()
    {
        QFETCH(int, x);
        QFETCH(int, value);
        // Both signals write to one list, which proves their order as well: pressed must come
        // before the new value. For x = 42 the list is "pressed", "value 2000".
        QStringList order;
        connect(m_slider.get(), &QSlider::sliderPressed, [&] { order << "pressed"; });
        connect(m_slider.get(), &VideoSlider::sig_valueChanged,
            [&](int v) { order << QString("value %1").arg(v); });
        QTest::mousePress(m_slider.get(), Qt::LeftButton, {}, QPoint(x, 6));
        QCOMPARE(m_slider->value(), value);
        QCOMPARE(order, QStringList({ "pressed", QString("value %1").arg(value) }));
    }

    // The press at 21 gives the first value, the moves to 42 and 84 give 2000 and 4000. The
    // release at 84 and the later move to 168 with no button must add none, hence three values and
    // a final 4000.
    void aDragReportsEveryValueUntilReleased()
    {
        QSignalSpy values(m_slider.get(), &VideoSlider::sig_valueChanged);
        QSignalSpy released(m_slider.get(), &QSlider::sliderReleased);
        QTest::mousePress(m_slider.get(), Qt::LeftButton, {}, QPoint(21, 6));
        moveTo(42, Qt::LeftButton);
        moveTo(84, Qt::LeftButton);
        QTest::mouseRelease(m_slider.get(), Qt::LeftButton, {}, QPoint(84, 6));
        moveTo(168, Qt::NoButton);
        QCOMPARE(values.size(), 3);
        QCOMPARE(values.at(1).first().toInt(), 2000);
        QCOMPARE(values.at(2).first().toInt(), 4000);
        QCOMPARE(released.size(), 1);
        QCOMPARE(m_slider->value(), 4000);
    }

    void movingWithoutAPressSendsNothing()
    {
        QSignalSpy values(m_slider.get(), &VideoSlider::sig_valueChanged);
        moveTo(100, Qt::NoButton);
        moveTo(150, Qt::NoButton);
        QCOMPARE(values.size(), 0);
        QCOMPARE(m_slider->value(), 0);
    }

    void keysAndWheelLeaveTheValue_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("right") << int(Qt::Key_Right);
        QTest::newRow("left") << int(Qt::Key_Left);
        QTest::newRow("page up") << int(Qt::Key_PageUp);
        QTest::newRow("page down") << int(Qt::Key_PageDown);
        QTest::newRow("end") << int(Qt::Key_End);
    }
    void keysAndWheelLeaveTheValue()
    {
        QFETCH(int, key);
        // Starting in the middle of the range lets a step in either direction show; at 0 a step
        // down would go unnoticed.
        m_slider->setValue(5000);
        m_slider->setFocus();
        QTest::keyClick(m_slider.get(), Qt::Key(key));
        QWheelEvent wheel(QPointF(100, 6), QPointF(m_slider->mapToGlobal(QPoint(100, 6))), QPoint(),
            QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_slider.get(), &wheel);
        QCOMPARE(m_slider->value(), 5000);
    }

    void theMarkedBar_data()
    {
        QTest::addColumn<qint64>("lower");
        QTest::addColumn<qint64>("upper");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QRect>("bar");
        // Marks at 2500 and 7500 fall on x = 52.5, cut to 52, and span 5000 * 210 / 10000 = 105
        // pixels. The ll suffix matters: QTest checks each value against its column's type, here
        // qint64.
        QTest::newRow("a quarter to three quarters")
            << 2500ll << 7500ll << 10000 << QRect(52, 3, 105, 6);
        QTest::newRow("both marks 0") << 0ll << 0ll << 10000 << QRect();
        QTest::newRow("equal marks") << 4000ll << 4000ll << 10000 << QRect();
        QTest::newRow("maximum 0") << 0ll << 5000ll << 0 << QRect();
        QTest::newRow("from the start") << 0ll << 10000ll << 10000 << QRect(0, 3, 210, 6);
    }
    void theMarkedBar()
    {
        QFETCH(qint64, lower);
        QFETCH(qint64, upper);
        QFETCH(int, maximum);
        QFETCH(QRect, bar);
        m_slider->setRange(0, maximum);
        m_slider->setLowerValue(lower);
        m_slider->setUpperValue(upper);
        QCOMPARE(m_slider->markedBar(), bar);
        const QImage image = m_slider->grab().toImage();
        const QColor middle = image.pixelColor(105, 6);
        const bool purple = middle == QColor(116, 25, 227);
        // The painted pixel must agree with the rectangle: purple only when the bar covers the
        // centre. An empty QRect contains no point, so the rows without a bar expect another
        // colour.
        QCOMPARE(purple, bar.contains(105, 6));
    }

    void describesItself()
    {
        m_slider->setLowerValue(100);
        m_slider->setUpperValue(900);
        m_slider->setValue(300);
        QCOMPARE(m_slider->toString(),
            QString("VideoSlider - lower value 100, upper value 900, minimum value 0, maximum "
                    "value 10000, current value 300"));
        testsupport::saveScreenshot(m_slider.get(), "video-slider");
    }

private:
    // Builds the move by hand because QTest::mouseMove takes no button state, and the held buttons
    // are what separates a drag from a hover. sendEvent() delivers at once, so callers can check
    // right after it.
    void moveTo(int x, Qt::MouseButtons held)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 6),
            QPointF(m_slider->mapToGlobal(QPoint(x, 6))), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(m_slider.get(), &move);
    }

    std::unique_ptr<VideoSlider> m_slider;
};

QTEST_MAIN(tst_VideoSlider)
#include "tst_VideoSlider.moc"
