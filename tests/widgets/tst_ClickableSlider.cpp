// ClickableSlider: the click-to-value mapping, click and drag handling and the value tip.
#include "widgets/ClickableSlider.h"

#include "tests/support/TimeMark.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// Tells each time the watched widget is hidden, as it happens.
class HideWatch : public QObject
{
public:
    // The watch doesn't own the widget. Qt drops an event filter when the filter object is
    // destroyed, so a watch on the stack stops calling back at the end of its scope.
    HideWatch(QWidget *widget, std::function<void()> told)
        : m_told(std::move(told))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The callback runs during the hiding itself, so it can judge the clock at that moment and
        // not when a polling loop next looks.
        if (event->type() == QEvent::Hide)
            m_told();
        // False lets the event go on to the widget; true would swallow it and disturb the
        // behaviour being watched.
        return false;
    }

private:
    std::function<void()> m_told;
};

// The expected values fit a track that leaves 5 pixels free at both ends: in a slider 200 wide, x
// = 5 gives 0, x = 195 gives 100, and 190 pixels lie between. Each test builds its own slider, so
// none depends on another having run.
class tst_ClickableSlider : public QObject
{
    Q_OBJECT

public:
    // QtTest calls initMain before it creates the application object. The platform plugin is
    // chosen at that creation, so setting the variable any later would have no effect.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void valueAtPoint_data();
    void valueAtPoint();
    void clickJumpsOnRelease();
    void dragFollowsMouseWithoutSecondJump();
    void rightButton();
    void valueTipFollowsLastChange();

private:
    // Names the held buttons explicitly so that the slider sees a drag; button() stays NoButton,
    // as in any move event. sendEvent delivers at once, so the value can be checked on the next
    // line.
    static void move(QWidget *w, QPoint p, Qt::MouseButtons buttons)
    {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, buttons, {});
        QApplication::sendEvent(w, &e);
    }
};

void tst_ClickableSlider::valueAtPoint_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    const int h = Qt::Horizontal, v = Qt::Vertical;
    QTest::newRow("left end") << h << QSize(200, 20) << 0 << 100 << 0 << QPoint(5, 10) << 0;
    QTest::newRow("before the track")
        << h << QSize(200, 20) << 0 << 100 << 0 << QPoint(-30, 10) << 0;
    // (100 - 5) / 190 is one half, hence 50.
    QTest::newRow("middle") << h << QSize(200, 20) << 0 << 100 << 0 << QPoint(100, 10) << 50;
    QTest::newRow("right end") << h << QSize(200, 20) << 0 << 100 << 0 << QPoint(195, 10) << 100;
    // A point off the track counts as the nearer end and is not extrapolated.
    QTest::newRow("past the end") << h << QSize(200, 20) << 0 << 100 << 0 << QPoint(400, 10) << 100;
    // The minimum is added to the share of the span: 10 + half of 10 = 15.
    QTest::newRow("offset range") << h << QSize(200, 20) << 10 << 20 << 0 << QPoint(100, 10) << 15;
    QTest::newRow("handle length") << h << QSize(120, 20) << 0 << 100 << 20 << QPoint(60, 0) << 50;
    // y grows downwards while a vertical slider's values grow upwards, so a small y must give the
    // maximum.
    QTest::newRow("vertical top is maximum")
        << v << QSize(20, 200) << 0 << 100 << 0 << QPoint(10, 5) << 100;
    QTest::newRow("vertical bottom is minimum")
        << v << QSize(20, 200) << 0 << 100 << 0 << QPoint(10, 195) << 0;
    QTest::newRow("vertical middle")
        << v << QSize(20, 200) << 0 << 100 << 0 << QPoint(10, 100) << 50;
    // No usable track or no range: the slider keeps its value (7).
    QTest::newRow("empty range") << h << QSize(200, 20) << 7 << 7 << 0 << QPoint(150, 10) << 7;
    QTest::newRow("track no longer than handle")
        << h << QSize(20, 20) << 0 << 100 << 20 << QPoint(15, 10) << 7;
}

void tst_ClickableSlider::valueAtPoint()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, handle);
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    ClickableSlider slider(nullptr, quint16(handle));
    slider.setOrientation(Qt::Orientation(orientation));
    slider.setRange(minimum, maximum);
    // Comes after setRange because the range bounds the value. In the row with 10 to 20 it becomes
    // 10, which still differs from the expected 15, so a mapping that did nothing would be
    // noticed.
    slider.setValue(7);
    slider.setFixedSize(size);
    QCOMPARE(slider.valueAtPoint(point), expected);
}

// The press only takes hold of the slider and leaves the value at 0; the release makes the jump,
// as a single value change.
void tst_ClickableSlider::clickJumpsOnRelease()
{
    ClickableSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setFixedSize(200, 20);
    slider.show();
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(100, 10));
    QVERIFY(slider.isSliderDown());
    QCOMPARE(slider.value(), 0);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(100, 10));
    QVERIFY(!slider.isSliderDown());
    QCOMPARE(slider.value(), 50);
    QCOMPARE(changed.count(), 1);
    // Looks for 50 among the reports without fixing their number, since one move can be reported
    // twice, as the drag test shows.
    QVERIFY(moved.contains(QVariantList { 50 }));
}

void tst_ClickableSlider::dragFollowsMouseWithoutSecondJump()
{
    ClickableSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setFixedSize(200, 20);
    slider.show();
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(5, 10));
    // (43 - 5) / 190 is 0.2, hence 20.
    move(&slider, QPoint(43, 10), Qt::LeftButton);
    QCOMPARE(slider.value(), 20);
    move(&slider, QPoint(100, 10), Qt::LeftButton);
    QCOMPARE(slider.value(), 50);
    QList<int> positions;
    for (const auto &args : moved)
        positions << args.at(0).toInt();
    // Each new position is reported by this slider and by the base slider while it is down.
    QCOMPARE(positions, QList<int>({ 20, 20, 50, 50 }));
    // The release lands elsewhere but the drag already placed the handle.
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(180, 10));
    // A jump on release would give about 92, from (180 - 5) / 190, and would add to the four
    // reports.
    QCOMPARE(slider.value(), 50);
    QCOMPARE(moved.count(), 4);
}

// A right click must leave the value alone, while a drag with the right button held moves it. The
// click comes first to show that a right release sets nothing by itself, so the later 30, from (62
// - 5) / 190, is the work of the move.
void tst_ClickableSlider::rightButton()
{
    ClickableSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setFixedSize(200, 20);
    slider.show();
    QTest::mousePress(&slider, Qt::RightButton, {}, QPoint(100, 10));
    QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(100, 10));
    QCOMPARE(slider.value(), 0);
    QTest::mousePress(&slider, Qt::RightButton, {}, QPoint(100, 10));
    move(&slider, QPoint(62, 10), Qt::RightButton);
    QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(62, 10));
    QCOMPARE(slider.value(), 30);
}

void tst_ClickableSlider::valueTipFollowsLastChange()
{
    ClickableSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setFixedSize(200, 20);
    slider.show();
    slider.setValue(10);
    // The tip widget can be asked for even while tips are off; a change then leaves it hidden.
    QVERIFY(!slider.valueTip()->isVisible());

    slider.setValueTipEnabled(true);
    slider.setValue(30);
    QVERIFY(slider.valueTip()->isVisible());
    QCOMPARE(slider.valueTip()->text(), QString("30%"));
    // The tip's position is compared in global coordinates: its top edge lies 44 pixels above the
    // slider's.
    QCOMPARE(slider.valueTip()->y(), slider.mapToGlobal(QPoint(0, 0)).y() - 44);
    const int x30 = slider.valueTip()->x();
    slider.setValue(80);
    QVERIFY(slider.valueTip()->x() > x30);

    const QPoint before = slider.valueTip()->pos();
    slider.moveValueTip(QPoint(5, -7));
    QCOMPARE(slider.valueTip()->pos(), before + QPoint(5, -7));

    // A change 1.5 s on, while the tip is still up, restarts the two seconds: the tip hides
    // only after a mark started with that change and due a tenth short of them.
    QStringList events;
    // Null until the later change, which lets the callback recognise a hiding that came too early.
    // This and events are declared before the watch, so they outlive the callback that refers to
    // them.
    std::unique_ptr<testsupport::TimeMark> sinceChange;
    HideWatch watch(slider.valueTip(), [&] {
        events << (!sinceChange         ? "hidden before the change"
                : sinceChange->passed() ? "hidden after the mark"
                                        : "hidden before the mark");
    });
    QTimer later;
    later.setSingleShot(true);
    // A coarse timer may be off by 5 percent, here 75 ms, and the change has to fall within the
    // tip's two seconds.
    later.setTimerType(Qt::PreciseTimer);
    connect(&later, &QTimer::timeout, [&] {
        events << (slider.valueTip()->isVisible() ? "change while shown" : "change while hidden");
        // Set before the value so that the mark doesn't start later than the tip's new period.
        // Without a restart the tip would hide some 500 ms after this change, well before the
        // mark; with one it hides after about 2000 ms.
        sinceChange.reset(new testsupport::TimeMark(1800));
        slider.setValue(81);
    });
    later.start(1500);
    // Differs from the current 80, because setting an equal value emits no change and would not
    // start the tip's time afresh.
    slider.setValue(70);
    // Needs both conditions: a tip that hides before the change doesn't end the wait, but leaves
    // its entry in events and fails the comparison below.
    QTRY_VERIFY_WITH_TIMEOUT(sinceChange && !slider.valueTip()->isVisible(), 10000);
    QCOMPARE(events, QStringList({ "change while shown", "hidden after the mark" }));
}

QTEST_MAIN(tst_ClickableSlider)
#include "tst_ClickableSlider.moc"
