#pragma once

#include <QObject>

class QWidget;

// Keeps a window at least as wide as its layout needs. The minimum width the window had when this
// started (its form's) is the floor, and so is any minimum set on the window later by someone
// else; the layout's own need only raises it, and lowers it again to the floor once the need is
// gone. A window with its own minimum in its form does not otherwise follow its layout, and a
// layout given less than it needs lays its widgets over one another.
//
// A window widened only because its layout needed more goes back to the width it had before once
// the need is gone, unless it was resized or maximised in between: the width the user gave it is
// the one it keeps.
class LayoutWidthFloor : public QObject
{
    Q_OBJECT

public:
    explicit LayoutWidthFloor(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *m_window;
    int m_floor;
    // The minimum this set last; a different one was set by someone else and is the new floor.
    int m_applied;
    // The width the window had before this widened it, and the width it widened it to; -1 while
    // the window has the width it was given.
    int m_givenWidth = -1;
    int m_widenedTo = -1;
};
