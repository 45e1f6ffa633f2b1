#include "widgets/FramelessDialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A 300 by 200 dialog at (100, 100) with a 40-pixel band at its top and a default OK button;
// the drag area and the keys are set by each test.
class Dialog : public FramelessDialog
{
public:
    Dialog()
    {
        setGeometry(100, 100, 300, 200);
        m_band.setGeometry(0, 0, 300, 40);
        m_ok.setDefault(true);
        m_ok.move(100, 150);
        connect(&m_ok, &QPushButton::clicked, this, &QDialog::accept);
    }

    using FramelessDialog::setDragArea;
    using FramelessDialog::setEnterKeysIgnored;

    QWidget m_band { this };
    QPushButton m_ok { QStringLiteral("OK"), this };
    QPoint m_dragged;

protected:
    void dragged(const QPoint &delta) override { m_dragged += delta; }
};

void sendMouse(QWidget *window, QEvent::Type type, const QPoint &local, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, local, window->mapToGlobal(local),
        type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

} // namespace

class tst_FramelessDialog : public QObject
{
    Q_OBJECT

private slots:
    // A press in the drag area with one of its buttons moves the dialog with the pointer, the
    // point pressed staying under it, until the release; any other press leaves it in place.
    void movesByPressesInItsDragArea_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("inBand");
        QTest::addColumn<int>("pressY");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        QTest::newRow("no drag area") << int(Qt::NoButton) << false << 100 << left << false;
        QTest::newRow("anywhere, any button")
            << int(Qt::AllButtons) << false << 180 << right << true;
        QTest::newRow("left button only, right pressed") << left << false << 100 << right << false;
        QTest::newRow("band, pressed in it") << left << true << 10 << left << true;
        QTest::newRow("band, pressed below it") << left << true << 60 << left << false;
    }
    void movesByPressesInItsDragArea()
    {
        QFETCH(int, buttons);
        QFETCH(bool, inBand);
        QFETCH(int, pressY);
        QFETCH(int, button);
        QFETCH(bool, moves);
        Dialog dialog;
        dialog.setDragArea(Qt::MouseButtons(buttons), inBand ? &dialog.m_band : nullptr);
        const auto pressed = Qt::MouseButton(button);
        const QPoint start(20, pressY);
        sendMouse(&dialog, QEvent::MouseButtonPress, start, pressed);
        sendMouse(&dialog, QEvent::MouseMove, start + QPoint(30, 25), pressed);
        const QPoint expected = moves ? QPoint(130, 125) : QPoint(100, 100);
        QCOMPARE(dialog.pos(), expected);
        QCOMPARE(dialog.m_dragged, expected - QPoint(100, 100));
        // The move is seen from the dialog's new place: the pointer went on by (10, 0).
        sendMouse(&dialog, QEvent::MouseMove,
            start + QPoint(40, 25) - (expected - QPoint(100, 100)), pressed);
        QCOMPARE(dialog.pos(), moves ? QPoint(140, 125) : QPoint(100, 100));
        sendMouse(&dialog, QEvent::MouseButtonRelease, start, pressed);
        const QPoint after = dialog.pos();
        sendMouse(&dialog, QEvent::MouseMove, QPoint(0, 0), Qt::NoButton);
        QCOMPARE(dialog.pos(), after);
    }

    // Return and Enter press the default button unless the dialog keeps them from it.
    void enterKeysPressTheDefaultButtonUnlessIgnored_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ignored");
        QTest::addColumn<int>("result");
        QTest::newRow("Return") << int(Qt::Key_Return) << false << int(QDialog::Accepted);
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false << int(QDialog::Accepted);
        QTest::newRow("Return ignored") << int(Qt::Key_Return) << true << -1;
        QTest::newRow("Enter ignored") << int(Qt::Key_Enter) << true << -1;
    }
    void enterKeysPressTheDefaultButtonUnlessIgnored()
    {
        QFETCH(int, key);
        QFETCH(bool, ignored);
        QFETCH(int, result);
        Dialog dialog;
        dialog.setEnterKeysIgnored(ignored);
        dialog.setResult(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key(key));
        QCOMPARE(dialog.result(), result);
    }

    // Esc rejects, or presses the dialog's Esc button instead while that can be pressed.
    void escapeRejectsOrPressesTheEscapeButton_data()
    {
        QTest::addColumn<bool>("withButton");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("result");
        QTest::newRow("no Esc button") << false << true << 0 << int(QDialog::Rejected);
        QTest::newRow("Esc button") << true << true << 1 << -1;
        QTest::newRow("disabled Esc button") << true << false << 0 << -1;
    }
    void escapeRejectsOrPressesTheEscapeButton()
    {
        QFETCH(bool, withButton);
        QFETCH(bool, buttonEnabled);
        QFETCH(int, clicks);
        QFETCH(int, result);
        Dialog dialog;
        QPushButton cancel(QStringLiteral("Cancel"), &dialog);
        cancel.setEnabled(buttonEnabled);
        QSignalSpy clicked(&cancel, &QPushButton::clicked);
        if (withButton)
            dialog.setEscapeButton(&cancel);
        dialog.setResult(-1);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &esc);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(dialog.result(), result);
    }

    // The frame goes and comes back without touching the window's other flags.
    void frameFlagsKeepTheOtherFlags()
    {
        QWidget window;
        FramelessDialog::setFramelessFlags(&window, Qt::Tool | Qt::WindowStaysOnTopHint);
        QCOMPARE(
            window.windowFlags(), Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
        // With the frame back, Qt adds the hints a framed window of the type has.
        FramelessDialog::setFrameless(&window, false);
        QVERIFY(!FramelessDialog::isFrameless(&window));
        QCOMPARE(window.windowType(), Qt::Tool);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const Qt::WindowFlags framed = window.windowFlags();
        FramelessDialog::addFramelessFlags(&window, Qt::WindowMinimizeButtonHint);
        QCOMPARE(
            window.windowFlags(), framed | Qt::WindowMinimizeButtonHint | Qt::FramelessWindowHint);
        QVERIFY(FramelessDialog::isFrameless(&window));
        Dialog dialog;
        QVERIFY(FramelessDialog::isFrameless(&dialog));
        QCOMPARE(dialog.windowType(), Qt::Dialog);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    }
};

QTEST_MAIN(tst_FramelessDialog)
#include "tst_FramelessDialog.moc"
