// StdWidget and StdLabel: the signals they report and the style-sheet background.
#include "widgets/StdLabel.h"
#include "widgets/StdWidget.h"

#include <QSignalSpy>
#include <QtTest>

// A QWidget subclass without paint handling of its own: it ignores a style-sheet background.
class PlainWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class tst_StdWidget : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void widgetSignals();
    void clickFiresForAnyButtonEvenOffWidget_data();
    void clickFiresForAnyButtonEvenOffWidget();
    void resizedCarriesEvent();
    void paintsStyleSheetBackground();
    void labelClickComesAfterLinkHandling();
};

void tst_StdWidget::widgetSignals()
{
    StdWidget w;
    w.resize(50, 50);
    w.setFocusPolicy(Qt::StrongFocus);
    w.show();
    QSignalSpy enter(&w, &StdWidget::sEnter), leave(&w, &StdWidget::sLeave),
        focusOut(&w, &StdWidget::sFocusOut);
    QEvent e(QEvent::Enter), l(QEvent::Leave);
    QApplication::sendEvent(&w, &e);
    QApplication::sendEvent(&w, &l);
    QFocusEvent fo(QEvent::FocusOut);
    QApplication::sendEvent(&w, &fo);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(focusOut.count(), 1);
}

// Unlike a QPushButton, these widgets report a click for the right button too, and for a release
// at (500, 500), far outside their 50 by 50 pixels.
void tst_StdWidget::clickFiresForAnyButtonEvenOffWidget_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::newRow("left inside") << int(Qt::LeftButton) << QPoint(10, 10);
    QTest::newRow("right inside") << int(Qt::RightButton) << QPoint(10, 10);
    QTest::newRow("left dragged off") << int(Qt::LeftButton) << QPoint(500, 500);
}

void tst_StdWidget::clickFiresForAnyButtonEvenOffWidget()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);
    StdWidget w;
    StdLabel label;
    label.setText("text");
    // The two classes are handled through QWidget, which has no sClicked(). The spy therefore uses
    // the string form, which looks the signal up in the object's own class at run time.
    for (QWidget *target : { static_cast<QWidget *>(&w), static_cast<QWidget *>(&label) }) {
        target->resize(50, 50);
        target->show();
        QSignalSpy clicked(target, SIGNAL(sClicked()));
        QTest::mousePress(target, Qt::MouseButton(button), {}, QPoint(10, 10));
        QTest::mouseRelease(target, Qt::MouseButton(button), {}, releaseAt);
        QCOMPARE(clicked.count(), 1);
    }
}

void tst_StdWidget::resizedCarriesEvent()
{
    StdWidget w;
    QSize seen;
    // The event exists only while it is being handled, so its size is copied out rather than the
    // pointer kept. Showing the widget may report a size first; the resize of the visible widget
    // then overwrites it at once, with no event loop needed.
    connect(&w, &StdWidget::resized, [&](QResizeEvent *e) { seen = e->size(); });
    w.show();
    w.resize(77, 33);
    QCOMPARE(seen, QSize(77, 33));
}

// One rule covers both children, and the plain one serves as the control: it shows that the colour
// does not appear without the painting StdWidget does. The samples (25, 25) and (75, 25) are the
// centres of the two 50-pixel halves, away from the rounded corners.
void tst_StdWidget::paintsStyleSheetBackground()
{
    QWidget parent;
    parent.resize(100, 50);
    auto *std = new StdWidget(&parent);
    auto *plain = new PlainWidget(&parent);
    std->setGeometry(0, 0, 50, 50);
    plain->setGeometry(50, 0, 50, 50);
    std->setObjectName("styled");
    plain->setObjectName("plain");
    parent.setStyleSheet("#styled, #plain { background: #7419E3; border-radius: 8px; }");
    parent.show();
    const QImage image = parent.grab().toImage();
    QCOMPARE(image.pixelColor(25, 25).rgb(), QColor("#7419E3").rgb());
    QVERIFY(image.pixelColor(75, 25).rgb() != QColor("#7419E3").rgb());
}

void tst_StdWidget::labelClickComesAfterLinkHandling()
{
    StdLabel label;
    label.setText("<a href=\"https://example.invalid/\">link</a>");
    label.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With external links left closed, QLabel emits linkActivated() instead of handing the address
    // to the desktop.
    label.setOpenExternalLinks(false);
    label.resize(label.sizeHint());
    label.show();
    QStringList order;
    connect(&label, &QLabel::linkActivated, [&] { order << "link"; });
    connect(&label, &StdLabel::sClicked, [&] { order << "clicked"; });
    const QPoint onLink(3, label.height() / 2);
    QTest::mousePress(&label, Qt::LeftButton, {}, onLink);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, onLink);
    // The link has to come first, so sClicked() may be emitted only after QLabel has handled the
    // release.
    QCOMPARE(order, QStringList({ "link", "clicked" }));
}

QTEST_MAIN(tst_StdWidget)
#include "tst_StdWidget.moc"
