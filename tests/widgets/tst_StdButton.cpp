// StdButton: icon by state, badge placement and the hover tip (with ArrowTipWidget's sizing).
#include "widgets/ArrowTipWidget.h"
#include "widgets/StdButton.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

namespace {

QPixmap solid(const QColor &color)
{
    QPixmap p(16, 16);
    p.fill(color);
    return p;
}

// The colour the button's current icon shows; transparent for no icon.
QColor iconColor(const StdButton &button)
{
    const QIcon icon = button.icon();
    if (icon.isNull())
        return Qt::transparent;
    // QIcon::pixmap() asks for the Normal mode here, so the style's greying of disabled icons
    // cannot colour the result. The sample at (8, 8) is the middle of the 16 by 16 picture.
    return icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8);
}

void sendEnter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
}

void sendLeave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

} // namespace

class tst_StdButton : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the QApplication, which picks its platform plugin at
    // that moment. Set in init(), the variable would come too late.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void init();
    void cleanup();
    void iconFollowsMouse();
    void releaseOutsideKeepsPressTimeIcon();
    void disabledButtonKeepsIcon();
    void badgePlacement_data();
    void badgePlacement();
    void badgeFollowsResizeAndMargin();
    void hoverTipShowsAboveButton();
    void hoverTipIsReusedAndResized();
    void arrowTipLeavesArrowStrip();

private:
    // Built by init() and deleted by cleanup() around each test function and data row, so no icon,
    // badge or tip carries over.
    StdButton *m_button = nullptr;
    const QColor normal = Qt::red, hover = Qt::green, pressed = Qt::blue;
};

void tst_StdButton::init()
{
    m_button = new StdButton;
    m_button->setIconSize(QSize(16, 16));
    m_button->resize(100, 30);
    m_button->setNormalPixmap(solid(normal));
    m_button->setHoverPixmap(solid(hover));
    m_button->setPressedPixmap(solid(pressed));
    m_button->show();
}

void tst_StdButton::cleanup()
{
    delete m_button;
}

void tst_StdButton::iconFollowsMouse()
{
    QCOMPARE(iconColor(*m_button), normal);
    QSignalSpy entered(m_button, &StdButton::sEnter);
    sendEnter(m_button);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(iconColor(*m_button), hover);
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(50, 15));
    QCOMPARE(iconColor(*m_button), pressed);
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(50, 15));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(iconColor(*m_button), hover);
    sendLeave(m_button);
    QCOMPARE(iconColor(*m_button), normal);
}

// A press inside and a release at (300, 300), outside the 100 by 30 button, must emit no
// clicked(). The icon still goes from pressed back to hover, and the leave event then brings back
// the normal one.
void tst_StdButton::releaseOutsideKeepsPressTimeIcon()
{
    sendEnter(m_button);
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(50, 15));
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(iconColor(*m_button), hover);
    sendLeave(m_button);
    QCOMPARE(iconColor(*m_button), normal);
}

void tst_StdButton::disabledButtonKeepsIcon()
{
    m_button->setEnabled(false);
    // No disabled pixmap was given: a disabled button shows no icon.
    QCOMPARE(iconColor(*m_button), QColor(Qt::transparent));
    m_button->setDisabledPixmap(solid(Qt::gray));
    // QWidget reports an enabled change only when the state differs, so the button has to pass
    // through enabled to enter the disabled state again, now with a pixmap.
    m_button->setEnabled(true);
    m_button->setEnabled(false);
    QCOMPARE(iconColor(*m_button), QColor(Qt::gray));

    // By default QWidget drops presses and releases while disabled but still handles Enter, so an
    // enter handler that ignored the enabled state would show green here.
    sendEnter(m_button);
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(50, 15));
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(50, 15));
    QCOMPARE(iconColor(*m_button), QColor(Qt::gray));

    m_button->setEnabled(true);
    QCOMPARE(iconColor(*m_button), normal);
}

// The expected left edge is the button width minus the right margin (100 - 20 = 80, 40 - 20 = 20),
// the top is 4, and the radius is half the badge width rounded down (11 / 2 = 5). Only the size of
// rect counts: the position (3, 7) in the first row has no effect.
void tst_StdButton::badgePlacement_data()
{
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("rightMargin");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<int>("radius");
    QTest::newRow("tool page dot") << 100 << 20 << QRect(3, 7, 8, 8) << QRect(80, 4, 8, 8) << 4;
    QTest::newRow("default margin") << 100 << 12 << QRect(0, 0, 8, 8) << QRect(88, 4, 8, 8) << 4;
    QTest::newRow("odd size") << 40 << 20 << QRect(0, 0, 11, 11) << QRect(20, 4, 11, 11) << 5;
}

void tst_StdButton::badgePlacement()
{
    QFETCH(int, buttonWidth);
    QFETCH(int, rightMargin);
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    QFETCH(int, radius);
    // Size and margin come before showBadge(), because a margin set afterwards would not move the
    // badge until the next resize or showing.
    m_button->resize(buttonWidth, 30);
    m_button->setBadgeRightMargin(rightMargin);
    m_button->showBadge(true, "#FF5555", rect);
    QWidget *badge = m_button->badge();
    QVERIFY(badge->isVisible());
    QCOMPARE(badge->geometry(), expected);
    QCOMPARE(badge->styleSheet(), QString("background: #FF5555;border-radius: %1px;").arg(radius));
    m_button->showBadge(false, "#FF5555", rect);
    QVERIFY(!badge->isVisible());
}

// With margin 20, shrinking the button to 60 moves the badge to 60 - 20 = 40. The margin of 10
// takes effect on the next showing, at 60 - 10 = 50, together with the new 6 by 6 size.
void tst_StdButton::badgeFollowsResizeAndMargin()
{
    m_button->setBadgeRightMargin(20);
    m_button->showBadge(true, "#FF5555", QRect(0, 0, 8, 8));
    m_button->resize(60, 30);
    QCOMPARE(m_button->badge()->pos(), QPoint(40, 4));
    // A new margin waits for the next resize or showing.
    m_button->setBadgeRightMargin(10);
    QCOMPARE(m_button->badge()->pos(), QPoint(40, 4));
    m_button->showBadge(false, "#FF5555", QRect());
    m_button->showBadge(true, "#FF5555", QRect(0, 0, 6, 6));
    QCOMPARE(m_button->badge()->geometry(), QRect(50, 4, 6, 6));
}

void tst_StdButton::hoverTipShowsAboveButton()
{
    QSignalSpy entered(m_button, &StdButton::sEnter);
    m_button->setHoverTip("Delete");
    ArrowTipWidget *tip = m_button->findChild<ArrowTipWidget *>();
    QVERIFY(tip);
    QVERIFY(!tip->isVisible());
    sendEnter(m_button);
    QCOMPARE(entered.count(), 1);
    QVERIFY(tip->isVisible());
    const QRect buttonRect(m_button->mapToGlobal(QPoint(0, 0)), m_button->size());
    // QRect::bottom() is the last row inside, so + 1 gives the first row below the tip, and 10 is
    // the gap: a tip whose bottom() is 189 belongs to a button at 200.
    QCOMPARE(tip->geometry().bottom() + 1 + 10, buttonRect.top());
    QCOMPARE(tip->geometry().center().x(), buttonRect.center().x());
    QCOMPARE(tip->backgroundColor(), QColor(92, 92, 92));
    sendLeave(m_button);
    QVERIFY(!tip->isVisible());
}

void tst_StdButton::hoverTipIsReusedAndResized()
{
    m_button->setHoverTip("Go");
    ArrowTipWidget *tip = m_button->findChild<ArrowTipWidget *>();
    const QSize shortSize = tip->size();
    m_button->setHoverTip("A much longer description");
    // The same pointer and a single child show that the second call changes the existing tip. The
    // layout count of 1 below shows that no second label was added.
    QCOMPARE(m_button->findChild<ArrowTipWidget *>(), tip);
    QCOMPARE(m_button->findChildren<ArrowTipWidget *>().size(), 1);
    QVERIFY(tip->width() > shortSize.width());
    QCOMPARE(tip->text(), QString("A much longer description"));
    QCOMPARE(tip->layout()->count(), 1);
    QCOMPARE(tip->arrowPosition(), tip->width() / 2 + 4);
    // Margins 4 on each side and a 4-pixel arrow strip.
    QCOMPARE(tip->size(), tip->label()->sizeHint() + QSize(8, 12));
}

void tst_StdButton::arrowTipLeavesArrowStrip()
{
    for (bool arrow : { true, false }) {
        ArrowTipWidget tip;
        tip.setTipText("Tip", arrow, 10, 8, 4, 4, 4, true);
        const QImage image = tip.grab().toImage();
        // The body is the height less the 4-pixel strip, so in an image 28 high the middle sample
        // is row 12. The strip is expected with and without an arrow.
        const int h = image.height();
        // The bubble fills its body; below it only the arrow is drawn, and its point touches the
        // bottom edge.
        QCOMPARE(image.pixelColor(image.width() / 2, (h - 4) / 2).rgb(), QColor(92, 92, 92).rgb());
        QCOMPARE(image.pixelColor(2, h - 1).alpha(), 0);
        QCOMPARE(image.pixelColor(14, h - 1).alpha() > 0, arrow);
        QCOMPARE(image.pixelColor(image.width() - 2, h - 2).alpha(), 0);
    }
}

QTEST_MAIN(tst_StdButton)
#include "tst_StdButton.moc"
