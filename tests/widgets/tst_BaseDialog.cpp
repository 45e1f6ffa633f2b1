/*
 * Checks how the base dialog sizes and places itself, how it answers the mouse and the keyboard,
 * and how it styles its corners. With a shadow, the window is 20 pixels larger than its content on
 * each side, and a visible caption adds 30 at the top; mouse points below are window coordinates
 * and include that margin. Most tests take a ready form from makeDialog, show it, wait for
 * exposure, then press with QTest and move with moveMouse. The global point of a move is worked
 * out before the dialog shifts under it.
 */
#include "tests/support/Screenshot.h"
#include "widgets/BaseDialog.h"
#include "widgets/CardShadowEffect.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// Sends a mouse move with a global position, the way the window system delivers it while a
// button is held.
static void moveMouse(QWidget *w, const QPoint &global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    const QPoint local = w->mapFromGlobal(global);
    // The second position is the one within the window; it equals the local one because the
    // callers pass a top-level dialog. A move has no button of its own, so those held go in the
    // buttons argument.
    QMouseEvent event(
        QEvent::MouseMove, local, local, global, Qt::NoButton, buttons, Qt::NoModifier);
    // Delivered at once, without the event queue, so callers may check the geometry on the next
    // line.
    QApplication::sendEvent(w, &event);
}

// A dialog set up like the pop-up menus and dialogs that use the base: a 300 by 200 form,
// caption hidden, a 40-pixel drag zone, and a default button that accepts.
static std::unique_ptr<BaseDialog> makeDialog(bool shadow, QWidget *parent = nullptr)
{
    // The caller owns the dialog even when it has a parent, so the returned pointer has to go
    // before the parent does, or the parent would delete the dialog first.
    auto dialog = std::make_unique<BaseDialog>(parent, shadow);
    dialog->setTitleVisible(false);
    dialog->setMovable(true);
    // While the caption is hidden this height sets the drag zone alone; it adds nothing to the
    // dialog's size.
    dialog->setTitleHeight(40);
    QFrame *frame = dialog->contentFrame();
    frame->resize(300, 200);
    auto *layout = new QVBoxLayout(frame);
    auto *ok = new QPushButton(QStringLiteral("OK"), frame);
    ok->setDefault(true);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    // Comes after the caption is hidden and the frame has its size, since both go into the result:
    // 300 by 200 becomes 340 by 240 with the shadow and stays 300 by 200 without.
    dialog->adjustToContent();
    dialog->setBorderRadius(8);
    return dialog;
}

class tst_BaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void sizesAroundTheContent_data()
    {
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<bool>("titleVisible");
        QTest::addColumn<QSize>("expected");
        // 300 + 2 * 20 wide and 200 + 2 * 20 high.
        QTest::newRow("shadow, caption hidden") << true << false << QSize(340, 240);
        // adjustToContent before hiding the caption counts its 30 pixels.
        QTest::newRow("shadow, caption shown") << true << true << QSize(340, 270);
        QTest::newRow("no shadow, caption hidden") << false << false << QSize(300, 200);
    }
    void sizesAroundTheContent()
    {
        QFETCH(bool, shadow);
        QFETCH(bool, titleVisible);
        QFETCH(QSize, expected);
        QWidget parent;
        const QRect area
            = QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 10, -10, -10);
        parent.setGeometry(area);
        BaseDialog dialog(&parent, shadow);
        dialog.setTitleVisible(titleVisible);
        dialog.contentFrame()->resize(300, 200);
        dialog.adjustToContent();
        QCOMPARE(dialog.size(), expected);
        // Centred over the parent window.
        QCOMPARE(dialog.pos(),
            area.topLeft()
                + QPoint((area.width() - expected.width()) / 2,
                    (area.height() - expected.height()) / 2));
        // The size given is that of the content alone. With shadow and caption, 400 by 100 makes a
        // window of 440 by 100 + 40 + 30 = 170.
        dialog.setContentSize(400, 100);
        QCOMPARE(dialog.size(),
            QSize(400 + (shadow ? 40 : 0), 100 + (shadow ? 40 : 0) + (titleVisible ? 30 : 0)));
    }

    void centringKeepsTheDialogOnScreen()
    {
        // A parent window hanging off the bottom-right corner of the screen.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget parent;
        // The middle of this parent lies 300 pixels past the right and bottom limits. Plain
        // centring would put the left side of the 340-pixel dialog at right - 200 + 330, wholly
        // off the screen, so the position has to be pulled back.
        parent.setGeometry(available.right() - 200, available.bottom() - 100, 1000, 800);
        auto dialog = makeDialog(true, &parent);
        QVERIFY2(available.contains(dialog->geometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(dialog->x())
                           .arg(dialog->y())
                           .arg(dialog->width())
                           .arg(dialog->height())));
    }

    void dragsByTheCaptionZoneOnly_data()
    {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<bool>("moves");
        // The zone reaches down to the 20 pixels of shadow margin plus the title height of 40, so
        // y 59 is its last row and y 60 the first one outside.
        QTest::newRow("inside the zone") << 59 << true;
        QTest::newRow("below the zone") << 60 << false;
    }
    void dragsByTheCaptionZoneOnly()
    {
        QFETCH(int, pressY);
        QFETCH(bool, moves);
        auto dialog = makeDialog(true);
        dialog->move(300, 200);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QPoint start = dialog->pos();
        const QPoint press(150, pressY);
        QTest::mousePress(dialog.get(), Qt::LeftButton, Qt::NoModifier, press);
        moveMouse(dialog.get(), dialog->mapToGlobal(press) + QPoint(40, 25));
        // The dialog follows the pointer by the same distance, 40 right and 25 down, or stays
        // exactly where it was.
        QCOMPARE(dialog->pos(), moves ? start + QPoint(40, 25) : start);
        QTest::mouseRelease(dialog.get(), Qt::LeftButton, Qt::NoModifier, press);
        // After the release, moves do nothing.
        const QPoint after = dialog->pos();
        moveMouse(dialog.get(), dialog->mapToGlobal(press) + QPoint(60, 60), Qt::NoButton);
        QCOMPARE(dialog->pos(), after);
    }

    void dragStopsAtTheScreenLimits()
    {
        auto dialog = makeDialog(true);
        dialog->move(300, 200);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The horizontal limit spans the screens together, so their widths are added up.
        int totalWidth = 0;
        for (QScreen *s : QGuiApplication::screens())
            totalWidth += s->geometry().width();

        const QPoint grab(100, 30);
        QTest::mousePress(dialog.get(), Qt::LeftButton, Qt::NoModifier, grab);
        // From the window's corner to the grabbed point. Adding it to a wanted corner gives the
        // pointer position that takes the dialog there.
        const QPoint offset = dialog->mapToGlobal(grab) - dialog->pos();
        moveMouse(dialog.get(), QPoint(totalWidth + 500, 300));
        // However far the pointer goes, 50 pixels short of the total width is as far right as the
        // left side gets, so a strip stays within reach.
        QCOMPARE(dialog->x(), totalWidth - 50);
        moveMouse(dialog.get(), QPoint(400, available.bottom() + 300));
        QCOMPARE(dialog->y(), available.bottom() - 50);
        // The top may leave the screen by up to 49 pixels; one more, at -50, puts it back to -40
        // rather than holding it at the limit.
        moveMouse(dialog.get(), QPoint(400, -49) + offset);
        QCOMPARE(dialog->y(), -49);
        moveMouse(dialog.get(), QPoint(400, -50) + offset);
        QCOMPARE(dialog->y(), -40);
        QTest::mouseRelease(dialog.get(), Qt::LeftButton);
    }

    void withoutShadowMouseDoesNothing()
    {
        auto dialog = makeDialog(false);
        // Every mouse feature is switched on, to show that a dialog without the shadow margin
        // ignores them all.
        dialog->setCloseOnClickOutside(true);
        dialog->setResizable(true);
        dialog->setMaximizeOnDoubleClick(true);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect before = dialog->geometry();
        // With a shadow this one point would lie in the outer band, where a press can close or
        // resize, so a single press and move tries several features at once. The double click
        // further down falls inside the 40-pixel caption zone.
        QTest::mousePress(dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        moveMouse(dialog.get(), dialog->mapToGlobal(QPoint(5, 5)) + QPoint(50, 50));
        QTest::mouseRelease(dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseDClick(dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isMaximized());
        QCOMPARE(dialog->geometry(), before);
    }

    void pressIntoTheShadowBandCloses_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("closes");
        QTest::newRow("left band, 19 in") << QPoint(19, 120) << int(Qt::LeftButton) << true;
        QTest::newRow("right button works too") << QPoint(19, 120) << int(Qt::RightButton) << true;
        // The window is 240 high, so its last row is 239 and the bottom band runs from 220 to 239.
        // This is the band's innermost row, next to the content's last row, 219.
        QTest::newRow("bottom band") << QPoint(170, 239 - 19) << int(Qt::LeftButton) << true;
        // Column 20 is the first of the content, one past the band.
        QTest::newRow("20 in stays open") << QPoint(20, 120) << int(Qt::LeftButton) << false;
    }
    void pressIntoTheShadowBandCloses()
    {
        QFETCH(QPoint, press);
        QFETCH(int, button);
        QFETCH(bool, closes);
        auto dialog = makeDialog(true);
        dialog->setCloseOnClickOutside(true);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::mousePress(dialog.get(), Qt::MouseButton(button), Qt::NoModifier, press);
        // The press alone closes the dialog; no release is sent.
        QCOMPARE(dialog->isVisible(), !closes);
    }

    void resizesFromTheEdges()
    {
        auto dialog = makeDialog(true);
        // Set on the content, so the window's own least width is 200 + 2 * 20 = 240.
        dialog->contentFrame()->setMinimumSize(200, 100);
        dialog->setResizable(true);
        dialog->move(300, 200);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect start = dialog->geometry();

        // Right edge outward.
        QPoint press(start.width() - 5, 100);
        QTest::mousePress(dialog.get(), Qt::LeftButton, Qt::NoModifier, press);
        moveMouse(dialog.get(), dialog->mapToGlobal(press) + QPoint(60, 0));
        QTest::mouseRelease(dialog.get(), Qt::LeftButton);
        // From 340 to 400 wide, with the top-left corner and the height unchanged.
        QCOMPARE(dialog->geometry(), QRect(start.topLeft(), start.size() + QSize(60, 0)));
        QCOMPARE(dialog->cursor().shape(), Qt::SizeHorCursor);

        // Left edge inward, far past the minimum: the right edge stays put.
        const QRect wide = dialog->geometry();
        press = QPoint(5, 100);
        QTest::mousePress(dialog.get(), Qt::LeftButton, Qt::NoModifier, press);
        // The pointer goes 500 to the right while the window is just 400 wide. The left side stops
        // after 160, where the width reaches 240, and must not push the right side along.
        moveMouse(dialog.get(), dialog->mapToGlobal(press) + QPoint(500, 0));
        QTest::mouseRelease(dialog.get(), Qt::LeftButton);
        QCOMPARE(dialog->width(), 240);
        QCOMPARE(dialog->geometry().right(), wide.right());
    }

    void keys_data()
    {
        QTest::addColumn<bool>("keyClose");
        QTest::addColumn<bool>("escapeClose");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result"); // -1: still open
        QTest::newRow("on, Esc rejects")
            << true << true << int(Qt::Key_Escape) << int(QDialog::Rejected);
        // The result comes from the OK button, whose click makeDialog connects to accept().
        QTest::newRow("on, Return presses the default")
            << true << true << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("on, Enter presses the default")
            << true << true << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("off, Esc still closes")
            << false << true << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("off, Return swallowed") << false << true << int(Qt::Key_Return) << -1;
        QTest::newRow("off, Enter swallowed") << false << true << int(Qt::Key_Enter) << -1;
        // Switching Esc off wins whatever the setting for the closing keys, as this row and the
        // next show.
        QTest::newRow("Esc kept off") << false << false << int(Qt::Key_Escape) << -1;
        QTest::newRow("Esc kept off, key closing on") << true << false << int(Qt::Key_Escape) << -1;
    }
    void keys()
    {
        QFETCH(bool, keyClose);
        QFETCH(bool, escapeClose);
        QFETCH(int, key);
        QFETCH(int, result);
        auto dialog = makeDialog(false);
        dialog->setKeyCloseEnabled(keyClose);
        dialog->setEscapeCloseEnabled(escapeClose);
        // Neither Rejected (0) nor Accepted (1) is -1, so the value left unchanged means that
        // finished was never emitted.
        int finished = -1;
        connect(dialog.get(), &QDialog::finished, this, [&](int r) { finished = r; });
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::keyClick(dialog.get(), Qt::Key(key));
        QCOMPARE(finished, result);
        QCOMPARE(dialog->isVisible(), result == -1);
    }

    void cornerRulesFollowTheCaptionAtTheTime()
    {
        // With no caption the frame rounds all four corners; with one, the caption takes the upper
        // two and the frame the lower two. setBorderRadius picks the rule when it is called, so
        // the caption's visibility has to be set before it.
        BaseDialog hidden(nullptr, true);
        hidden.setTitleVisible(false);
        hidden.setBorderRadius(8);
        auto *central = hidden.findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
        // The rule is added to the dialog's own style sheet, which has to stay in front of it.
        QCOMPARE(central->styleSheet(),
            hidden.styleSheet() + QStringLiteral("QFrame#baseMainFrame{ border-radius: 8px; }"));
        QVERIFY(qobject_cast<CardShadowEffect *>(central->graphicsEffect()));

        BaseDialog shown(nullptr, false);
        shown.setBorderRadius(8);
        central = shown.findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
        QVERIFY(central->styleSheet().endsWith(
            QStringLiteral("QFrame#baseMainFrame{ border-bottom-left-radius: 8px; "
                           "border-bottom-right-radius: 8px; } ")));
        auto *caption = shown.findChild<QLabel *>(QStringLiteral("mainCaptionTitle"));
        QVERIFY(caption->styleSheet().contains(QStringLiteral("border-top-left-radius: 8px;")));
        // Without the shadow margin the effect is never applied.
        QCOMPARE(central->graphicsEffect(), nullptr);
    }

    void hiddenCaptionKeepsItsSizeButMovesTheDragZone()
    {
        BaseDialog dialog(nullptr, true);
        auto *caption = dialog.findChild<QLabel *>(QStringLiteral("mainCaptionTitle"));
        dialog.setTitleVisible(false);
        dialog.setTitleHeight(80);
        // The height given while the caption is hidden doesn't reach the label, which keeps its
        // initial 30.
        QCOMPARE(caption->maximumHeight(), 30);
        dialog.setTitleVisible(true);
        // Once the caption is visible, the same call does resize the label.
        dialog.setTitleHeight(60);
        QCOMPARE(caption->maximumHeight(), 60);
        QCOMPARE(caption->indent(), 56);
    }

    void maximisesOnDoubleClickInTheCaption()
    {
        // Xvfb has no window manager to confirm the maximised state, so this checks what the
        // dialog does itself: fill the available area with the shadow margin dropped.
        auto dialog = makeDialog(true);
        dialog->setMaximizeOnDoubleClick(true);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect before = dialog->geometry();
        QTest::mouseDClick(dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 70));
        QCOMPARE(dialog->geometry(), before); // below the 40 + 20 zone
        QTest::mouseDClick(dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
        QCOMPARE(dialog->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        auto *central = dialog->findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
        // Default margins are all zero. Were the 20 pixels kept, a clear strip would remain around
        // the content on the filled screen.
        QCOMPARE(central->layout()->contentsMargins(), QMargins());
    }

    // Pictures of a captioned and a bare dialog for a person to judge their corners and shadow.
    void screenshots()
    {
        if (!testsupport::screenshotsWanted())
            QSKIP("pictures are kept only when LUMTREL_SCREENSHOT_DIR names a folder");
        QWidget parent;
        parent.setGeometry(100, 100, 700, 500);
        BaseDialog captioned(&parent, true);
        captioned.setTitle(QStringLiteral("Caption"));
        captioned.setTitleStartColor(QStringLiteral("#7419E3"));
        captioned.setTitleEndColor(QStringLiteral("#B97DFF"));
        captioned.setTitleTextColor(QStringLiteral("#FFFFFF"));
        captioned.contentFrame()->resize(300, 160);
        captioned.adjustToContent();
        // Called with the caption visible, so the picture shows its upper corners rounded as well;
        // the window is 340 by 160 + 40 + 30 = 230.
        captioned.setBorderRadius(8);
        captioned.show();
        QVERIFY(QTest::qWaitForWindowExposed(&captioned));
        QVERIFY(!testsupport::saveScreenshot(&captioned, QStringLiteral("BaseDialog-captioned"))
                     .isEmpty());

        auto bare = makeDialog(true);
        bare->show();
        QVERIFY(QTest::qWaitForWindowExposed(bare.get()));
        QVERIFY(!testsupport::saveScreenshot(bare.get(), QStringLiteral("BaseDialog-shadow"))
                     .isEmpty());
    }
};

QTEST_MAIN(tst_BaseDialog)
#include "tst_BaseDialog.moc"
