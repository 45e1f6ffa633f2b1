// Self-closing float tips and the value bubble.
#include "widgets/AutoCloseFloatTipImpl.h"
#include "widgets/BubbleWidget.h"

#include "tests/support/TimeMark.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

// Tips given a window are its children and go away with it at the end of the test. Durations of
// 100 or 300 ms serve the tests in which a tip closes by itself; 60000 ms keeps the timer out of
// the others.
class tst_FloatTips : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application, which is when the platform plugin is
    // chosen; setting the variable in initTestCase would be too late.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void closesAfterDuration();
    void leftClickClosesRightClickDoesNot();
    void kindsShowIconOrCentredText_data();
    void kindsShowIconOrCentredText();
    void tipIsCentredInParentWindow();
    void modalTipBlocksUntilClosed();
    void nonModalTipReturnsAtOnce();
    void tipWithoutParentIsFreedWhenClosed();
    void bubbleShowsText();
};

void tst_FloatTips::closesAfterDuration()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    // Set before the tip is made and 30 ms short of its 300, which leaves room for a timer that
    // fires slightly early.
    const testsupport::TimeMark almost(270);
    auto *tip = new AutoCloseFloatTipImpl(
        "Saved", QPixmap(), Qt::black, Qt::black, Qt::white, 300, &window);
    bool closedAfterMark = false;
    // The time is read as the tip closes, because the polling below notices it only later and
    // could hide a tip that closed too soon.
    connect(tip, &QDialog::finished, [&] { closedAfterMark = almost.passed(); });
    tip->show();
    QVERIFY(tip->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 5000);
    QVERIFY(closedAfterMark);
}

void tst_FloatTips::leftClickClosesRightClickDoesNot()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    auto *tip = new AutoCloseFloatTipImpl(
        "Saved", QPixmap(), Qt::black, Qt::black, Qt::white, 60000, &window);
    tip->show();
    QTest::mouseClick(tip, Qt::RightButton);
    QVERIFY(tip->isVisible());
    QTest::mouseClick(tip, Qt::LeftButton);
    QVERIFY(!tip->isVisible());
}

// The kind is the index into the show array of the test, so the rows and that array must keep the
// same order.
void tst_FloatTips::kindsShowIconOrCentredText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("textColor");
    QTest::newRow("failed") << 0 << true << "#f85959";
    QTest::newRow("success") << 1 << true << "#42c546";
    QTest::newRow("info") << 2 << false << "#ffffff";
}

void tst_FloatTips::kindsShowIconOrCentredText()
{
    QFETCH(int, kind);
    QFETCH(bool, icon);
    QFETCH(QString, textColor);
    QWidget window;
    window.resize(400, 300);
    window.show();
    using Show = void (*)(QWidget *, const QString &, bool, int);
    const Show show[] = { showFailedTip, showSuccessTip, showInfoTip };
    show[kind](&window, "Thanks for your feedback.", false, 60000);
    // The show functions are called as returning nothing, so the tip is looked up among the
    // window's children.
    auto *tip = window.findChild<AutoCloseFloatTipImpl *>();
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->height(), 42);
    QCOMPARE(tip->iconLabel()->isVisible(), icon);
    QCOMPARE(!tip->iconLabel()->pixmap(Qt::ReturnByValue).isNull(), icon);
    QCOMPARE(tip->textLabel()->alignment(),
        icon ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
    // Compared as plain text: a blank after the colon or upper-case digits in the colour would
    // fail.
    QVERIFY(tip->textLabel()->styleSheet().contains("color:" + textColor + ";"));
    if (icon)
        QVERIFY(tip->iconLabel()->geometry().right() < tip->textLabel()->geometry().left());
}

void tst_FloatTips::tipIsCentredInParentWindow()
{
    QWidget window;
    window.resize(500, 300);
    window.show();
    showSuccessTip(&window, "Done", false, 60000);
    auto *tip = window.findChild<AutoCloseFloatTipImpl *>();
    QVERIFY(tip);
    QCOMPARE(tip->pos(), QPoint((500 - tip->width()) / 2, (300 - 42) / 2));
}

void tst_FloatTips::modalTipBlocksUntilClosed()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    const testsupport::TimeMark almost(270);
    showInfoTip(&window, "Busy", true, 300);
    // The test runs no event loop of its own, so the time can only have passed inside the call.
    // The tip is hidden by then but still exists, and running out of time counts as Rejected.
    QVERIFY(almost.passed());
    auto *tip = window.findChild<AutoCloseFloatTipImpl *>();
    QVERIFY(tip);
    QVERIFY(!tip->isVisible());
    QCOMPARE(tip->result(), int(QDialog::Rejected));
}

void tst_FloatTips::nonModalTipReturnsAtOnce()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    showFailedTip(&window, "Failed", false, 300);
    // Back before any event was handled: the tip is still up and closes later by itself.
    auto *tip = window.findChild<AutoCloseFloatTipImpl *>();
    QVERIFY(tip && tip->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 5000);
}

void tst_FloatTips::tipWithoutParentIsFreedWhenClosed()
{
    // No parent will delete this tip; the QPointer turns null once the tip is gone.
    QPointer<AutoCloseFloatTipImpl> tip = new AutoCloseFloatTipImpl(
        "Alone", QPixmap(), Qt::black, Qt::black, Qt::white, 100, nullptr);
    tip->show();
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
}

void tst_FloatTips::bubbleShowsText()
{
    BubbleWidget bubble;
    QCOMPARE(bubble.size(), QSize(40, 40));
    QCOMPARE(bubble.text(), QString("100%"));
    bubble.setText("42%");
    // The labels are found by object name, so renaming them in the widget breaks this test.
    QCOMPARE(bubble.findChild<QLabel *>("label_text")->text(), QString("42%"));
    QVERIFY(!bubble.findChild<QLabel *>("label_bubble")->pixmap(Qt::ReturnByValue).isNull());
}

QTEST_MAIN(tst_FloatTips)
#include "tst_FloatTips.moc"
