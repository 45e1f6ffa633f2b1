/*
 * Drives a frameless window that handles its own moving, resizing and maximising, and checks its
 * geometry, cursor, margins and signals. Each test gets a new shown window of 800 by 500 at (100,
 * 100), and the points used in the tests rest on that size. Most drags are a press, one or more
 * hovers and a release sent straight to the window, so the order of these calls is the order of
 * the gesture. The program forces the offscreen platform before the application object exists.
 */
#include "tests/support/PostedEvents.h"
#include "widgets/QDrawShadowHelper.h"
#include "widgets/QFramelessHelper.h"
#include "widgets/QFramelessMainWindow.h"
#include "widgets/RangeSlider.h"
#include "widgets/ResizableWidget.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// The painted mode of the frameless main window, driven by hand-made press, hover and release
// events (the window manager is not involved in this mode).
class tst_QFramelessHelper : public QObject
{
    Q_OBJECT

private:
    QFramelessMainWindow *m_window = nullptr;
    QWidget *m_titleBar = nullptr;
    QWidget *m_content = nullptr;
    QFramelessHelper *helper() const { return m_window->framelessHelper(); }

    // sendEvent() delivers at once, so the effect can be compared right after the call. The point
    // is in window coordinates, and its global position is worked out from where the window is at
    // that moment.
    void press(QPoint p)
    {
        QMouseEvent e(QEvent::MouseButtonPress, p, m_window->mapToGlobal(p), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window, &e);
    }
    // A drag is continued by hover events, not mouse moves; the old position is given as the new
    // one.
    void hover(QPoint p)
    {
        QHoverEvent e(QEvent::HoverMove, p, p);
        QApplication::sendEvent(m_window, &e);
    }
    // The button list is empty, as Qt reports the buttons still down after a release.
    void release(QPoint p)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, p, m_window->mapToGlobal(p), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_window, &e);
    }
    QMargins centralMargins() const
    {
        return m_window->centralWidget()->layout()->contentsMargins();
    }

private slots:
    void init()
    {
        m_window = new QFramelessMainWindow(nullptr, true, true, false);
        // The central widget stays transparent: its layout margin is where the shadow shows.
        auto *central = new QWidget;
        auto *outer = new QVBoxLayout(central);
        auto *content = new QWidget;
        content->setObjectName("content");
        content->setAttribute(Qt::WA_StyledBackground);
        content->setStyleSheet("#content { background: white; }");
        outer->addWidget(content);
        auto *layout = new QVBoxLayout(content);
        m_content = content;
        // A fixed height keeps the bar where the tests press, and the stretch between label and
        // button leaves it an empty middle to press on.
        m_titleBar = new QWidget;
        m_titleBar->setFixedHeight(40);
        auto *titleLayout = new QHBoxLayout(m_titleBar);
        titleLayout->addWidget(new QLabel("Lumtrel"));
        titleLayout->addStretch();
        titleLayout->addWidget(new QPushButton("x"));
        layout->addWidget(m_titleBar);
        layout->addStretch();
        m_window->setCentralWidget(central);
        // The 400 is the limit that edgeDragResizes() runs into at the left edge.
        m_window->setMinimumSize(400, 300);
        helper()->setTitleBar(m_titleBar);
        m_window->setGeometry(100, 100, 800, 500);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // Runs after a failed test as well. Deleting the window deletes the title bar and content with
    // it, so m_titleBar and m_content are valid only from init() to here.
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void shadowedPaintedModeSetUp()
    {
        // The border that takes hold of the mouse reaches 3 pixels further in than the 10 of the
        // shadow margin.
        QCOMPARE(helper()->borderWidth(), 13);
        QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(m_window->testAttribute(Qt::WA_Hover));
        QVERIFY(m_window->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(helper()->shadowHelper());
        QCOMPARE(centralMargins(), QMargins(10, 10, 10, 10));
    }

    void hoverSetsResizeCursor()
    {
        // The border covers x = 0 to 12, so 12 is its last column and 13 the first without a
        // resize cursor.
        hover(QPoint(12, 250));
        QCOMPARE(m_window->cursor().shape(), Qt::SizeHorCursor);
        hover(QPoint(13, 250));
        QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
        // The last pixel of the 800 by 500 window lies in the right and the bottom border at once,
        // hence the diagonal cursor.
        hover(QPoint(799, 499));
        QCOMPARE(m_window->cursor().shape(), Qt::SizeFDiagCursor);
    }

    void titleDragMovesWindow()
    {
        const QPoint start = m_window->pos();
        // y = 30 is below the 13 pixel border, so the press starts a move and not a resize.
        press(QPoint(200, 30));
        hover(QPoint(250, 50));
        QCOMPARE(m_window->pos(), start + QPoint(50, 20));
        release(QPoint(250, 50));
        // A hover after the release must leave the window where it was dropped.
        hover(QPoint(300, 80));
        QCOMPARE(m_window->pos(), start + QPoint(50, 20));
    }

    void edgeDragResizes()
    {
        // 795 is in the right border, which starts at 787; moving 50 to the right makes the width
        // 850 and leaves the left edge alone.
        press(QPoint(795, 250));
        hover(QPoint(845, 250));
        QCOMPARE(m_window->geometry(), QRect(100, 100, 850, 500));
        release(QPoint(845, 250));

        // The left edge at the minimum width does not push the window along.
        m_window->setGeometry(100, 100, 400, 500);
        press(QPoint(5, 250));
        // Following the pointer would put the left edge at 125 and the width at 375, below the
        // minimum of 400. Neither may change, or the window would slide to the right.
        hover(QPoint(30, 250));
        QCOMPARE(m_window->geometry(), QRect(100, 100, 400, 500));
        release(QPoint(30, 250));
    }

    void doubleClickTogglesMaximised()
    {
        QSignalSpy changed(helper(), &QFramelessHelper::maximizedChanged);
        // The point is relative to the title bar and falls in its empty stretch, not on the
        // button.
        QTest::mouseDClick(m_titleBar, Qt::LeftButton, {}, QPoint(300, 20));
        QTRY_VERIFY(m_window->isMaximized());
        QCOMPARE(m_window->geometry(), m_window->screen()->availableGeometry());
        // A maximised window gives up its shadow margin, and the content reaches the screen edges.
        QCOMPARE(centralMargins(), QMargins(0, 0, 0, 0));
        QVERIFY(!helper()->isMovable());
        QVERIFY(!helper()->isResizeEnabled());
        // The signal may come more than once for one change; the last value is what counts.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().at(0).toBool(), true);

        QTest::mouseDClick(m_titleBar, Qt::LeftButton, {}, QPoint(300, 20));
        QTRY_VERIFY(!m_window->isMaximized());
        QCOMPARE(centralMargins(), QMargins(10, 10, 10, 10));
        QVERIFY(helper()->isMovable());
        QCOMPARE(changed.last().at(0).toBool(), false);
    }

    void doubleClickNeedsResizable()
    {
        helper()->setResizable(false);
        QTest::mouseDClick(m_titleBar, Qt::LeftButton, {}, QPoint(300, 20));
        // Waits out the posted events first, so a toggle that came late would still be seen.
        QVERIFY(testsupport::postedEventsDelivered());
        QVERIFY(!m_window->isMaximized());
    }

    // maximizedChanged also carries true for a minimised window, so a receiver cannot take true to
    // mean maximised.
    void minimiseReportsTrue()
    {
        QSignalSpy changed(helper(), &QFramelessHelper::maximizedChanged);
        m_window->setWindowState(Qt::WindowMinimized);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().at(0).toBool(), true);
        m_window->setWindowState(Qt::WindowNoState);
        QCOMPARE(changed.last().at(0).toBool(), false);
    }

    void dragOutOfMaximisedRestoresUnderPointer()
    {
        helper()->switchMaximizedNormal();
        QTRY_VERIFY(m_window->isMaximized());
        // Both widths are read before the drag, since the restore changes them.
        const int maxWidth = m_window->width();
        const int normalWidth = m_window->normalGeometry().width();
        QCOMPARE(normalWidth, 800);
        const QPoint p(maxWidth / 2, 20);
        press(p);
        hover(p + QPoint(0, 1));
        QTRY_VERIFY(!m_window->isMaximized());
        // The pointer keeps its relative place across the window. If the maximised width were
        // 1000, p.x() would be 500, half way, and the 800 wide window would start at 500 - 400 =
        // 100.
        const int expectedX = p.x() - int(double(p.x()) / maxWidth * normalWidth);
        QCOMPARE(m_window->x(), expectedX);
        QCOMPARE(m_window->y(), 0);
        QCOMPARE(m_window->width(), 800);
        release(p);
    }
};

// Maximising needs no window manager on the offscreen platform, while under a bare X server the
// state would fall back to normal at once.
int main(int argc, char *argv[])
{
    // Has to come before the QApplication, whose constructor picks the platform plugin; it also
    // replaces a value set from outside.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_QFramelessHelper test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_QFramelessHelper.moc"
