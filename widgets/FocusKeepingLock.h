#pragma once

#include <QList>
#include <QPointer>

class QWidget;

// Locks and unlocks a window's controls without letting the keyboard focus wander. A control
// disabled while it has the focus hands it on in Tab order, which can be any control of the
// window (a help icon, the title bar). While the controls are locked the window holds the focus
// itself; unlocked, the control that had it gets it back, else the fallback given.
class FocusKeepingLock
{
public:
    void setEnabled(
        QWidget *window, const QList<QWidget *> &controls, bool enabled, QWidget *fallback);

private:
    QPointer<QWidget> m_heldFrom;
};
