/*
 * Drives the about dialog the way a user would and checks its layout, its focus ring, its ways of
 * closing and its change of language. Each test builds its own dialog and finds the widgets by
 * object name, so renaming one in the form makes findChild return null here. Tests that look at
 * pixels or send Tab show the dialog and wait for its exposure first. An update request is read
 * back both from the dialog's flag and from its signal.
 */
#include "tests/support/DialogTesting.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/Screenshot.h"
#include "widgets/AboutDialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using testsupport::execWith;

class tst_AboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt()
    {
        QWidget window;
        const QRect area
            = QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 10, -10, -10);
        window.setGeometry(area);
        AboutDialog dialog(&window);
        QCOMPARE(dialog.size(), QSize(354, 291));
        // Checked before show(), so the dialog has to centre itself while it is being built. The
        // halves are whole numbers: over a parent 1005 wide the offset is (1005 - 354) / 2 = 325,
        // the odd pixel dropped.
        QCOMPARE(dialog.pos(),
            area.topLeft() + QPoint((area.width() - 354) / 2, (area.height() - 291) / 2));
        QCOMPARE(
            dialog.findChild<QPushButton *>(QStringLiteral("btnClose"))->pos(), QPoint(320, 10));

        dialog.setAppName(QStringLiteral("Lumtrel"));
        dialog.setVersion(QStringLiteral("3.0.0"));
        dialog.setUpdateDate(QStringLiteral("2026-12-01"));
        // Any logo is drawn at 64 by 64.
        QPixmap bigLogo(300, 120);
        bigLogo.fill(QColor(0x74, 0x19, 0xE3));
        dialog.setLogo(bigLogo);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *logo = dialog.findChild<QLabel *>(QStringLiteral("lblLogo"));
        QCOMPARE(logo->size(), QSize(64, 64));
        QVERIFY(logo->hasScaledContents());

        // One blank of the labels' font between "Version:" and the number, as "Updated: " carries
        // before the date.
        auto *version = dialog.findChild<QLabel *>(QStringLiteral("label_3"));
        auto *number = dialog.findChild<QLabel *>(QStringLiteral("lblAppVersion"));
        auto *updated = dialog.findChild<QLabel *>(QStringLiteral("label_4"));
        auto *date = dialog.findChild<QLabel *>(QStringLiteral("lblUpdatedDate"));
        QCOMPARE(version->text(), QStringLiteral("Version:"));
        QCOMPARE(updated->text(), QStringLiteral("Updated: "));
        // Measured rather than written as a number, since the width of a blank depends on the font
        // the machine provides.
        const int blank = version->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        QVERIFY(blank > 0 && blank < 6);
        // QRect::right() is the last column inside the rectangle, hence the further 1: a label at
        // x 10 and 50 wide has right() 59, and a number at x 63 leaves a gap of 63 - 59 - 1 = 3.
        QCOMPARE(number->x() - version->geometry().right() - 1, blank);
        // No gap here, because the blank is already part of this label's text.
        QCOMPARE(date->x() - updated->geometry().right() - 1, 0);
        testsupport::saveScreenshot(&dialog, QStringLiteral("AboutDialog"));
    }

    // The borderless update link shows its focus as the house ring, round at the corners and
    // clear of its text, not as a square outline hugging the text.
    void updateLinkShowsARoundRing()
    {
        testsupport::applyGlobalStyleSheet();
        AboutDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Only a widget in the active window can hold the keyboard focus, and activation may
        // arrive late, so the check below polls.
        QApplication::setActiveWindow(&dialog);
        auto *link = dialog.findChild<QPushButton *>(QStringLiteral("btnCheckForUpdates"));
        link->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(link->hasFocus());
        const QImage focused = link->grab().toImage();
        const QColor ring(0x4A, 0x0E, 0x9C);
        // Smoothed edges blend the ring with what lies behind it, so each channel may be off by up
        // to 39: red 74 accepts 35 to 113.
        const auto isRing = [&ring](const QColor &c) {
            return qAbs(c.red() - ring.red()) < 40 && qAbs(c.green() - ring.green()) < 40
                && qAbs(c.blue() - ring.blue()) < 40;
        };
        // Grows into the box around every ring-coloured pixel. It starts null, and uniting a null
        // rectangle with another gives the other, so with no match it stays empty.
        QRect drawn;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (isRing(focused.pixelColor(x, y)))
                    drawn |= QRect(x, y, 1, 1);
        QVERIFY2(!drawn.isEmpty(), "no ring shows the focus");
        // A rounded ring touches all four sides of its box yet leaves the box's corner pixel bare;
        // a square outline would colour it.
        QVERIFY2(!isRing(focused.pixelColor(drawn.topLeft())), "the ring has square corners");
        // A gap of at least two pixels between the ring and the text on either side.
        QFontMetrics metrics(link->font());
        // The box includes the ring's own lines, so they count along with the gaps: text 100
        // pixels wide needs a box of at least 108.
        QVERIFY2(drawn.width() >= metrics.horizontalAdvance(link->text()) + 2 * 2 + 2 * 2,
            qPrintable(QStringLiteral("ring %1 px wide around %2 px of text")
                           .arg(drawn.width())
                           .arg(metrics.horizontalAdvance(link->text()))));
    }

    // Tab reaches the close cross as well as the update link, each showing its focus, and Space
    // on the cross closes the dialog without asking for an update check.
    void tabReachesTheCloseButton()
    {
        testsupport::applyGlobalStyleSheet();
        AboutDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const testsupport::FocusWalk walk = testsupport::walkFocus(&dialog);
        testsupport::verifyFocusShown(walk);
        // A failed check inside a helper returns from the helper alone, so the test has to stop
        // itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(walk.reached.filter("btnClose").size() == 1, qPrintable(walk.reached.join('\n')));
        QVERIFY2(walk.reached.filter("btnCheckForUpdates").size() == 1,
            qPrintable(walk.reached.join('\n')));
        auto *close = dialog.findChild<QPushButton *>(QStringLiteral("btnClose"));
        // The count is bounded so that a button Tab never reaches fails the check below instead of
        // looping for ever.
        for (int i = 0; i < 4 && !close->hasFocus(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &dialog, Qt::Key_Tab);
        }
        QVERIFY(close->hasFocus());
        QTest::keyClick(close, Qt::Key_Space);
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(!dialog.isCheckUpdateRequested());
    }

    void closingSaysWhetherAnUpdateCheckWasAsked_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("requested");
        // Apart from "Esc", the action is the object name of the button to click.
        QTest::newRow("close button") << "btnClose" << false;
        QTest::newRow("Esc") << "Esc" << false;
        QTest::newRow("Check for Updates") << "btnCheckForUpdates" << true;
    }
    void closingSaysWhetherAnUpdateCheckWasAsked()
    {
        QFETCH(QString, action);
        QFETCH(bool, requested);
        AboutDialog dialog;
        QSignalSpy spy(&dialog, &AboutDialog::sCheckUpdate);
        const int result = execWith(dialog, [&] {
            if (action == QLatin1String("Esc"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.findChild<QPushButton *>(action), Qt::LeftButton);
        });
        // Even the update link ends in Rejected, so a caller can't tell the request from the
        // dialog's result and has to use the flag or the signal.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(dialog.isCheckUpdateRequested(), requested);
        QCOMPARE(spy.count(), requested ? 1 : 0);
    }

    void languageChangeRelabels()
    {
        AboutDialog dialog;
        dialog.setVersion(QStringLiteral("3.0.0"));
        testsupport::FakeTranslator french;
        french.add("AboutDialog", "Version:", QStringLiteral("Version :"));
        french.add(
            "AboutDialog", "Check for Updates >", QStringLiteral("Rechercher des mises à jour >"));
        QCoreApplication::installTranslator(&french);
        // The language change reaches the widgets through the event loop, so the first comparison
        // polls.
        QTRY_COMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_3"))->text(),
            QStringLiteral("Version :"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnCheckForUpdates"))->text(),
            QStringLiteral("Rechercher des mises à jour >"));
        // The version is data set by the caller, so relabelling has to leave it as it was.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblAppVersion"))->text(),
            QStringLiteral("3.0.0"));
        QCoreApplication::removeTranslator(&french);
    }
};

QTEST_MAIN(tst_AboutDialog)
#include "tst_AboutDialog.moc"
