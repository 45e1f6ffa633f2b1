/*
 * Checks the second base dialog, which sizes itself like the first, with 20 pixels of shadow
 * margin on each side and 30 for a visible caption, but behaves differently elsewhere. It centres
 * over the very widget given as its parent, carries the shadow effect itself instead of on its
 * central widget, announces maximising by a signal and stays open on Esc, Return and Enter. It can
 * also lay a mask over its content. Each test sizes the content frame before adjustToContent
 * wherever the geometry matters.
 */
#include "tests/support/Screenshot.h"
#include "widgets/BaseDialogEx.h"
#include "widgets/CardShadowEffect.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

class tst_BaseDialogEx : public QObject
{
    Q_OBJECT

private slots:
    void centresOverItsParentWidgetNotTheWindow()
    {
        QWidget window;
        const QRect area
            = QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 10, -10, -10);
        window.setGeometry(area);
        auto *panel = new QWidget(&window);
        // In the window's bottom-right corner, 10 pixels from both sides, so that centring over
        // the window instead would give a clearly different position.
        panel->setGeometry(area.width() - 310, area.height() - 210, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        BaseDialogEx dialog(panel, true);
        dialog.contentFrame()->resize(200, 100);
        dialog.adjustToContent();
        // 200 + 40 wide and 100 + 40 + 30 high, the caption being visible.
        QCOMPARE(dialog.size(), QSize(240, 170));
        // The panel's own position is relative to the window, while the dialog's is global, so it
        // is mapped first. The dialog then sits 30 right and 15 down from this point.
        const QPoint panelOrigin = panel->mapToGlobal(QPoint(0, 0));
        QCOMPARE(dialog.pos(), panelOrigin + QPoint((300 - 240) / 2, (200 - 170) / 2));
    }

    void maximisingIsAnnounced()
    {
        BaseDialogEx dialog(nullptr, true);
        dialog.setTitleVisible(false);
        dialog.setTitleHeight(40);
        dialog.setMaximizeOnDoubleClick(true);
        dialog.contentFrame()->resize(300, 200);
        dialog.adjustToContent();
        QSignalSpy spy(&dialog, &BaseDialogEx::windowShowState);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Row 30 lies within the zone of 20 + 40 pixels that takes the double click.
        QTest::mouseDClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QCOMPARE(dialog.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    }

    void repeatedBorderRadiusKeepsOneShadow()
    {
        BaseDialogEx dialog(nullptr, true);
        dialog.setTitleVisible(false);
        dialog.setBorderRadius(8);
        // A QPointer turns null when its object is deleted, which shows below that the replaced
        // effect was freed and not left behind.
        QPointer<QGraphicsEffect> first = dialog.graphicsEffect();
        QVERIFY(qobject_cast<CardShadowEffect *>(first));
        dialog.setBorderRadius(8);
        QVERIFY(dialog.graphicsEffect());
        QVERIFY(dialog.graphicsEffect() != first);
        QVERIFY(first.isNull());
        auto *central = dialog.findChild<QWidget *>(QStringLiteral("mainCentralWidget"));
        QVERIFY(central->styleSheet().endsWith(
            QStringLiteral("QFrame#baseMainFrame{ border-radius: 8px;}")));

        BaseDialogEx flat(nullptr, false);
        flat.setBorderRadius(8);
        QCOMPARE(flat.graphicsEffect(), nullptr);
    }

    void closingKeysNeverClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void closingKeysNeverClose()
    {
        QFETCH(int, key);
        BaseDialogEx dialog(nullptr, false);
        dialog.contentFrame()->resize(200, 100);
        dialog.adjustToContent();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // No key setting was touched, so this is how the dialog behaves by default.
        QTest::keyClick(&dialog, Qt::Key(key));
        QVERIFY(dialog.isVisible());
    }

    void maskCoversTheContent_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QString>("alpha");
        QTest::newRow("dimming") << false << "0.5";
        QTest::newRow("transparent") << true << "0";
    }
    void maskCoversTheContent()
    {
        QFETCH(bool, transparent);
        QFETCH(QString, alpha);
        BaseDialogEx dialog(nullptr, true);
        dialog.contentFrame()->resize(200, 100);
        dialog.adjustToContent();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The mask is found as the child widget that wasn't there before, so this list has to be
        // taken ahead of showMask.
        const QList<QWidget *> before = dialog.findChildren<QWidget *>();
        dialog.showMask(true, transparent);
        QWidget *mask = nullptr;
        for (QWidget *w : dialog.findChildren<QWidget *>())
            if (!before.contains(w))
                mask = w;
        QVERIFY(mask);
        QVERIFY(mask->isVisible());
        // The shadow margin stays uncovered: in this window of 240 by 170 the mask is 200 by 130,
        // caption included.
        QCOMPARE(mask->geometry(), QRect(20, 20, dialog.width() - 40, dialog.height() - 40));
        QCOMPARE(mask->styleSheet(),
            QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: 0px;")
                .arg(alpha));
        // The mask is still read after this call, so it has to be hidden here and not deleted on
        // the spot.
        dialog.showMask(false);
        QVERIFY(!mask->isVisible());
    }

    void screenshot()
    {
        BaseDialogEx dialog(nullptr, true);
        dialog.setTitle(QStringLiteral("Second base"));
        dialog.contentFrame()->resize(300, 160);
        dialog.adjustToContent();
        dialog.setBorderRadius(8);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The dialog is built and shown in every run; just the saving depends on pictures being
        // wanted.
        if (testsupport::screenshotsWanted())
            QVERIFY(
                !testsupport::saveScreenshot(&dialog, QStringLiteral("BaseDialogEx")).isEmpty());
    }
};

QTEST_MAIN(tst_BaseDialogEx)
#include "tst_BaseDialogEx.moc"
