// The switch button's animation and clicks, the hover lift and the shadow effect.
#include "widgets/CustomShadowEffect.h"
#include "widgets/HoverMoveWd.h"
#include "widgets/custom_switch_button.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {

// x of the thumb's centre: the middle of the white pixels on the switch's centre line.
int thumbCentre(const QImage &image)
{
    // -1 means no white pixel has been met yet. The result is the middle of the span: white from x
    // 4 to 19 gives (4 + 19 + 1) / 2 = 12. With no white at all it is -1 / 2, which C++ rounds to
    // 0.
    int first = -1, last = -1;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        if (qRed(image.pixel(x, y)) > 250 && qGreen(image.pixel(x, y)) > 250) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return (first + last + 1) / 2;
}

// The track colour's alpha, from a pixel at the track's far end composed over black.
int trackAlphaAt(custom_switch_button &s, int x)
{
    QImage image(s.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window's opaque palette colour out of
    // the picture; with it the pixel would read 255 whatever the track's own alpha is.
    s.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return qAlpha(image.pixel(x, image.height() / 2));
}

// sendEvent delivers at once, so the widget's handler has run when this returns; the real pointer
// is not involved.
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

class tst_SwitchAndLift : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain before it constructs QApplication, which is when the platform plugin
    // is picked; set later, the variable would have no effect.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void switchSlidesOnClick();
    void twoQuickClicksReverse();
    void switchDisabledReportsOnly();
    void switchOnOffWithoutSignal();
    void liftAndDrop();
    void quickHoverEndsAtRest();
    void cardAtOriginReturnsThere();
    void clickSignal();
    void shadowWithoutExtentDrawsSource();
    void shadowDrawsAroundSource();
};

void tst_SwitchAndLift::switchSlidesOnClick()
{
    custom_switch_button s;
    s.resize(40, 20);
    s.show();
    // The thumb rests at the left, so the track is read at x 36 of 40, clear of it. Once the
    // switch is on the thumb is at 30, and the reading moves to x 4.
    QCOMPARE(thumbCentre(s.grab().toImage()), 12);
    QCOMPARE(trackAlphaAt(s, 36), 128);
    QSignalSpy clicked(&s, &custom_switch_button::clicked);
    QTest::mouseClick(&s, Qt::LeftButton);
    // The signal and the checked state are expected straight after the click; the thumb's position
    // arrives later and has to be waited for.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QVERIFY(s.isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(s.thumbPosition(), 1.0f, 3000);
    QCOMPARE(thumbCentre(s.grab().toImage()), 30);
    QCOMPARE(trackAlphaAt(s, 4), 255);
}

void tst_SwitchAndLift::twoQuickClicksReverse()
{
    custom_switch_button s;
    s.resize(40, 20);
    s.show();
    QSignalSpy clicked(&s, &custom_switch_button::clicked);
    QTest::mouseClick(&s, Qt::LeftButton);
    // The second click follows 50 ms after the first, so a slide still running must turn round
    // instead of finishing at 1.0.
    QTest::qWait(50);
    QTest::mouseClick(&s, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QCOMPARE(clicked.at(1).at(0).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(s.thumbPosition(), 0.1f, 3000);
    QVERIFY(!s.isChecked());
}

void tst_SwitchAndLift::switchDisabledReportsOnly()
{
    custom_switch_button s;
    s.resize(40, 20);
    s.show();
    // Qt delivers no mouse presses to a widget disabled with setEnabled(false), so a refused click
    // can be reported only if the widget stays enabled and the switch keeps this state itself.
    s.setSwitchEnabled(false);
    QSignalSpy clicked(&s, &custom_switch_button::clicked);
    QSignalSpy refused(&s, &custom_switch_button::disClicked);
    QTest::mouseClick(&s, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(refused.count(), 1);
    QVERIFY(!s.isChecked());
    QCOMPARE(trackAlphaAt(s, 36), 64);
}

void tst_SwitchAndLift::switchOnOffWithoutSignal()
{
    custom_switch_button s;
    s.resize(40, 20);
    QSignalSpy clicked(&s, &custom_switch_button::clicked);
    s.switchOn();
    QVERIFY(s.isChecked());
    // Compared without waiting: switchOn and switchOff are expected to put the thumb at its end
    // position at once, even on a switch that was not shown.
    QCOMPARE(s.thumbPosition(), 1.0f);
    s.switchOff();
    QVERIFY(!s.isChecked());
    QCOMPARE(s.thumbPosition(), 0.1f);
    QCOMPARE(clicked.count(), 0);
}

void tst_SwitchAndLift::liftAndDrop()
{
    QWidget page;
    page.resize(300, 200);
    auto *card = new HoverMoveWd(&page);
    card->setGeometry(50, 60, 100, 80);
    page.show();
    sendEnter(card);
    QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(50, 57), 3000);
    sendLeave(card);
    QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(50, 60), 3000);
}

void tst_SwitchAndLift::quickHoverEndsAtRest()
{
    QWidget page;
    page.resize(300, 200);
    auto *card = new HoverMoveWd(&page);
    card->setGeometry(50, 60, 100, 80);
    page.show();
    // 20 ms hovered and 10 ms away, five times, so a new move can start before the last has ended.
    // The final event is a leave, which makes (50, 60) the right end.
    for (int i = 0; i < 5; ++i) {
        sendEnter(card);
        QTest::qWait(20);
        sendLeave(card);
        QTest::qWait(10);
    }
    QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(50, 60), 3000);
    // Only a lift still under way could move it again; each goes when it ends.
    QTRY_VERIFY_WITH_TIMEOUT(card->findChildren<QPropertyAnimation *>().isEmpty(), 30000);
    // The earlier wait ends at the first match, which may be the card passing through its rest
    // position, so the place is checked again once no animation is left.
    QCOMPARE(card->pos(), QPoint(50, 60));
}

void tst_SwitchAndLift::cardAtOriginReturnsThere()
{
    QWidget page;
    page.resize(300, 200);
    auto *card = new HoverMoveWd(&page);
    // The origin equals a default-constructed QPoint, so a rest position kept there cannot be told
    // from an unset one by its value. The second round shows that the first did not shift it.
    card->setGeometry(0, 0, 100, 80);
    page.show();
    for (int i = 0; i < 2; ++i) {
        sendEnter(card);
        QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(0, -3), 3000);
        sendLeave(card);
        QTRY_COMPARE_WITH_TIMEOUT(card->pos(), QPoint(0, 0), 3000);
    }
}

void tst_SwitchAndLift::clickSignal()
{
    HoverMoveWd card;
    card.resize(50, 50);
    card.show();
    QSignalSpy clicked(&card, &HoverMoveWd::sClicked);
    QTest::mouseClick(&card, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&card, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void tst_SwitchAndLift::shadowWithoutExtentDrawsSource()
{
    QWidget page;
    page.setStyleSheet("background: white;");
    page.resize(120, 120);
    auto *box = new QWidget(&page);
    box->setStyleSheet("background: #7419E3;");
    box->setGeometry(40, 40, 40, 40);
    page.show();
    const QImage plain = page.grab().toImage();

    auto *effect = new CustomShadowEffect(box);
    effect->setDistance(0);
    effect->setBlurRadius(0);
    box->setGraphicsEffect(effect);
    QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 40, 40)), QRectF(0, 0, 40, 40));
    QCOMPARE(page.grab().toImage(), plain);
}

void tst_SwitchAndLift::shadowDrawsAroundSource()
{
    QWidget page;
    page.setStyleSheet("background: white;");
    page.resize(120, 120);
    auto *box = new QWidget(&page);
    box->setStyleSheet("background: #7419E3;");
    box->setGeometry(40, 40, 40, 40);
    auto *effect = new CustomShadowEffect(box);
    effect->setColor(QColor(0, 0, 0, 200));
    box->setGraphicsEffect(effect);
    page.show();
    // 14 px are added on each side: 0 - 14 = -14 and 40 + 2 * 14 = 68. On the page the effect
    // reaches from 26 to 94, so y 37 is just outside the box but within the shadow, and y 5 is
    // beyond it.
    QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 40, 40)), QRectF(-14, -14, 68, 68));
    const QImage image = page.grab().toImage();
    // The source on top, a darker halo just outside it, white far away.
    QCOMPARE(image.pixelColor(60, 60), QColor("#7419E3"));
    QVERIFY(qGray(image.pixel(60, 37)) < 240);
    QCOMPARE(image.pixelColor(60, 5), QColor(Qt::white));
}

QTEST_MAIN(tst_SwitchAndLift)
#include "tst_SwitchAndLift.moc"
