#pragma once

#include <QObject>

// Return and Enter press the push or tool button that has the keyboard focus, as Space does, in
// every window of the program. Buttons in dialogs already do so by themselves (they are
// auto-default); those elsewhere, in the main window's pages, would otherwise ignore both keys.
class EnterPressesButton : public QObject
{
    Q_OBJECT

public:
    // Starts watching the key presses of the whole program; the filter lives as long as owner.
    static void install(QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
