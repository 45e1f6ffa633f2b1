// Return and Enter press a focused button outside dialogs, as Space does; dialogs keep their own
// handling, and ticks are left alone.
#include "widgets/EnterPressesButton.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// The tests rely on the one install call in initTestCase, which Qt Test runs before the first of
// them. Each test then makes its own window, so no focus or tick carries over from one key to the
// next.
class tst_EnterPressesButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterPressesButton::install(this); }

    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        // Qt itself presses a button on Space, so this row shows what the other two must match.
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QPushButton("First");
        auto *second = new QPushButton("Second");
        auto *tick = new QCheckBox("Tick");
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(tick);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only a widget in the active window can hold the focus, so this must come before the wait
        // for hasFocus.
        QApplication::setActiveWindow(&window);
        second->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(second->hasFocus());
        QSignalSpy firstClicks(first, &QPushButton::clicked);
        QSignalSpy secondClicks(second, &QPushButton::clicked);
        QTest::keyClick(second, Qt::Key(key));
        QTRY_COMPARE(secondClicks.count(), 1);
        QCOMPARE(firstClicks.count(), 0);
        tick->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tick->hasFocus());
        QTest::keyClick(tick, Qt::Key(key));
        // The box starts unticked for each key, so Space turns it on and the other two must leave
        // it off.
        QCOMPARE(tick->isChecked(), key == Qt::Key_Space);
    }

    void dialogButtonsPressOnce()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *button = new QPushButton("Go");
        layout->addWidget(button);
        // A push button in a dialog is auto-default and clicks on Return by itself; a second click
        // from the installed handling would make the count 2.
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(tst_EnterPressesButton)
#include "tst_EnterPressesButton.moc"
