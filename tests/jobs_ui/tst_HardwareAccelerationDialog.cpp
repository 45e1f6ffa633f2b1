/*
 * Drives the hardware acceleration popup with real mouse events and checks what it stores, signals
 * and reports. A click on a box goes to `Config` at once and, when it switches something on,
 * queues an analytics event; the change signal waits until the dialog closes. `Config` and the
 * analytics queue are singletons that outlive a row, so tests that depend on the switches set them
 * before creating the dialog, and events are compared from the count noted in `init()`.
 */
#include "core/Config.h"
#include "core/GAnalytics.h"
#include "core/GAnalyticsWorker.h"
#include "jobs/ui/HardwareAccelerationDialog.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Names come in queue order, oldest first, which lets a test skip the earlier ones with `mid()`.
static QStringList queuedEventNames()
{
    QStringList names;
    for (const auto &queued : GAnalytics::instance()->worker()->queuedMessages())
        names << queued.message.value(QStringLiteral("events"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QStringLiteral("name"))
                     .toString();
    return names;
}

class tst_HardwareAccelerationDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test row, so the count below is fresh for each.
    void init()
    {
        // Sending stays off in tests, so queued events only pile up and can be read back.
        GAnalytics::instance()->setEnabled(false);
        m_eventsBefore = queuedEventNames().size();
    }

    void opensWithTheStoredSwitches_data()
    {
        QTest::addColumn<bool>("hardware");
        QTest::addColumn<bool>("ultrafast");
        QTest::newRow("both off") << false << false;
        QTest::newRow("hardware on") << true << false;
        QTest::newRow("ultra-fast on") << false << true;
    }
    void opensWithTheStoredSwitches()
    {
        QFETCH(bool, hardware);
        QFETCH(bool, ultrafast);
        // Must precede the constructor, since the dialog takes its check marks from the stored
        // values.
        Config::instance()->setHardwareAcceleration(hardware);
        Config::instance()->setUltrafastConversion(ultrafast);
        HardwareAccelerationDialog dialog;
        QCOMPARE(dialog.windowType(), Qt::Popup);
        // The card is 268x80; the 40 added each way is the shadow margin around it.
        QCOMPARE(dialog.size(), QSize(268 + 40, 80 + 40));
        auto *hw = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_hwacc"));
        auto *fast = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_urtalfastconversion"));
        QCOMPARE(hw->text(), QStringLiteral("Enable Hardware Acceleration"));
        QCOMPARE(fast->text(), QStringLiteral("Enable Ultra-Fast Conversion"));
        QCOMPARE(hw->isChecked(), hardware);
        QCOMPARE(fast->isChecked(), ultrafast);
        // Filling the boxes in sends nothing.
        QCOMPARE(queuedEventNames().size(), m_eventsBefore);
    }

    void storesAtOnceAndSignalsOnlyAChange_data()
    {
        QTest::addColumn<bool>("hardwareAtOpening");
        QTest::addColumn<bool>("ultrafastAtOpening");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("hardwareAfter");
        QTest::addColumn<bool>("ultrafastAfter");
        QTest::addColumn<bool>("signalled");
        QTest::addColumn<QStringList>("events");
        const QString hw = QStringLiteral("checkBox_hwacc");
        const QString fast = QStringLiteral("checkBox_urtalfastconversion");
        QTest::newRow("untouched")
            << false << false << QStringList() << false << false << false << QStringList();
        QTest::newRow("hardware on") << false << false << QStringList { hw } << true << false
                                     << true << QStringList { "high_speed_hardware_acceleration" };
        // The signal compares the state at closing with that at opening, so on and off again sends
        // none. The event belongs to the click that switched on and stays queued.
        QTest::newRow("hardware on and off again")
            << false << false << QStringList { hw, hw } << false << false << false
            << QStringList { "high_speed_hardware_acceleration" };
        QTest::newRow("ultra-fast on") << false << false << QStringList { fast } << false << true
                                       << true << QStringList { "high_speed_ultrafast_conversion" };
        // Switching off is stored and signalled but queues no event.
        QTest::newRow("ultra-fast off")
            << true << true << QStringList { fast } << true << false << true << QStringList();
        // Two changes still give a single signal, and only the switch turned on gives an event.
        QTest::newRow("both switched") << true << false << QStringList { hw, fast } << false << true
                                       << true << QStringList { "high_speed_ultrafast_conversion" };
    }
    void storesAtOnceAndSignalsOnlyAChange()
    {
        QFETCH(bool, hardwareAtOpening);
        QFETCH(bool, ultrafastAtOpening);
        QFETCH(QStringList, clicks);
        QFETCH(bool, hardwareAfter);
        QFETCH(bool, ultrafastAfter);
        QFETCH(bool, signalled);
        QFETCH(QStringList, events);
        Config *config = Config::instance();
        config->setHardwareAcceleration(hardwareAtOpening);
        config->setUltrafastConversion(ultrafastAtOpening);

        QWidget page;
        page.resize(800, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Allocated on the heap because `WA_DeleteOnClose` makes the dialog delete itself; `guard`
        // turns null when that happens.
        auto *dialog = new HardwareAccelerationDialog(&page);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<HardwareAccelerationDialog> guard(dialog);
        QSignalSpy changed(dialog, &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        for (const QString &name : clicks) {
            auto *box = dialog->findChild<QCheckBox *>(name);
            // A point near the left edge lands on the check mark; the centre of a wide box could
            // miss its clickable part.
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        }
        // Each click is stored before the dialog closes.
        QCOMPARE(config->hardwareAcceleration(), hardwareAfter);
        QCOMPARE(config->ultrafastConversion(), ultrafastAfter);
        // Nothing may be signalled while the dialog is open, even after several clicks.
        QCOMPARE(changed.count(), 0);

        dialog->close();
        // The signal is sent inside `close()`, before the deletion, so it can be counted right
        // away.
        QCOMPARE(changed.count(), signalled ? 1 : 0);
        // Deletion on close is deferred to the event loop, so the test has to wait for it.
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(queuedEventNames().mid(m_eventsBefore), events);
    }

    void closesOnAPressOutsideTheCard_data()
    {
        QTest::addColumn<QPoint>("press");
        // This point is inside the window but left of the card, so the dialog itself has to treat
        // its margin as outside.
        QTest::newRow("shadow margin") << QPoint(10, 60);
        // A popup receives presses outside its window too, here with a negative x.
        QTest::newRow("outside the window") << QPoint(-100, 60);
    }
    void closesOnAPressOutsideTheCard()
    {
        QFETCH(QPoint, press);
        // Starting from off makes the one click below a real change; otherwise closing would send
        // no signal to count.
        Config::instance()->setHardwareAcceleration(false);
        auto *dialog = new HardwareAccelerationDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<HardwareAccelerationDialog> guard(dialog);
        // Leaves room on the left, so the press at x -100 falls at 200 on the screen.
        dialog->move(300, 200);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_hwacc")),
            Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QSignalSpy changed(dialog, &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged);
        QTest::mousePress(dialog, Qt::LeftButton, Qt::NoModifier, press);
        // Counted without waiting or releasing the button: the press alone closes the dialog.
        QCOMPARE(changed.count(), 1);
        QTRY_VERIFY(guard.isNull());
    }

    void pressOnTheCardKeepsItOpen()
    {
        // On the stack, so `WA_DeleteOnClose` must not be set here.
        HardwareAccelerationDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(150, 60));
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(150, 60));
        // Return would accept many dialogs; this one has to stay open.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        testsupport::saveScreenshot(&dialog, QStringLiteral("HardwareAccelerationDialog"));
        dialog.close();
    }

private:
    // Length of the event queue when the current row started.
    int m_eventsBefore = 0;
};

// Widgets need a full QApplication, so the GUI-less main won't do.
QTEST_MAIN(tst_HardwareAccelerationDialog)
#include "tst_HardwareAccelerationDialog.moc"
