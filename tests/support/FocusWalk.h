#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidgetList>

class QImage;
class QSize;

namespace testsupport {

// What pressing Tab through a window shows. Each control Tab reaches is pictured with the focus
// and again without it; one that looks the same both ways hides its focus. Controls that share a
// parent must come in reading order: a later one does not start above an earlier one, nor to its
// left on the same line.
struct FocusWalk
{
    // The controls Tab reached, in order, each described by its object path and class.
    QStringList reached;
    // The reached controls whose picture does not change with the focus.
    QStringList unseen;
    // Pairs of neighbours out of reading order, "earlier -> later".
    QStringList outOfOrder;
    // The reached buttons, drop-down boxes and text fields with round corners whose focus ring does
    // not follow their edge: it squares their corners off, or stands inside them around the text.
    QStringList strayRings;
    // The reached check boxes whose ring does not go whole round their label with room to spare:
    // it runs against a letter, or the box cuts it off; and the reached buttons showing only a
    // picture whose ring comes closer than two pixels to the picture's drawn pixels.
    QStringList crampedRings;
    // The reached buttons whose ring hardly stands out from what it is drawn over (a dark ring on
    // a button filled with a dark colour).
    QStringList faintRings;
    // The reached controls that did not stand still between their pictures with and without the
    // focus, with the two places: their rings could not be told from the move.
    QStringList moved;
};

// Makes window the active window and presses Tab from its first control on, until the focus
// comes back to a control it reached already or maxTabs presses were made.
FocusWalk walkFocus(QWidget *window, int maxTabs = 40);

// Where Tab (or Shift+Tab, going back) takes the focus from the one window holds now: each control
// reached once, in order, until the focus comes to one reached already or maxTabs presses were
// made. A walk that comes back to where it began went round the whole window; one that comes back
// elsewhere was caught in a smaller loop, and what lies outside that loop is out of the keyboard's
// reach.
struct TabRound
{
    QWidgetList reached;
    // The control reached again that ended the walk; none when maxTabs ran out first or the focus
    // left the window.
    QWidget *cameBackTo = nullptr;
    // The reached controls that stood, when they took the focus, beyond the edge of a view they
    // are scrolled in (a list's rows): the user cannot see where the focus is.
    QStringList outOfView;

    bool wentRound() const { return cameBackTo && cameBackTo == reached.value(0); }
};
TabRound tabRound(QWidget *window, bool forward, int maxTabs = 80);

// Fails the running test, naming the controls, where the walk met a control that hides its
// focus, a ring that strays from a round edge, hardly stands out or is cramped round a label or a
// picture, a
// control that moved while it was pictured, or neighbours out of reading order. The caller checks
// QTest::currentTestFailed() before going on.
void verifyFocusShown(const FocusWalk &walk);

// Whether the focus ring of a control of the given size, pictured without and with the focus
// (the same area, taken alike), stands out as well as a ring on a light control does: at least as
// many pixels as half the control's outline is long change to a colour that contrasts with the
// one they had by 3:1 or more, as any part of the interface must from what lies beside it.
bool ringStandsOut(const QImage &plain, const QImage &focused, const QSize &control);

// Where the focus ring of a control, pictured alone without and with the focus, leaves the
// control's edge: a pixel the focus changes deeper inside than the ring is wide, or the middle of
// an edge the ring does not reach. Empty when the ring runs along the whole edge and nowhere else.
QString ringOffTheEdge(const QImage &plain, const QImage &focused, int ringWidth = 4);

// Where the focus ring of a round mark leaves the circle that fills the square picture around it:
// a pixel the focus changes outside that circle (a ring squared off at the corners), or what
// ringOffTheEdge finds in the same pictures.
QString ringOffTheRound(const QImage &plain, const QImage &focused, int ringWidth = 4);

// How a focus ring goes round the ink it rings (a label's letters, a mark), from a picture of the
// control without and with the focus, taken alike. Ink is what stands apart from the ground the
// ring is mostly drawn over, inside the ring.
struct RingRound
{
    // The fewest clear pixels between any of that ink and the nearest pixel the focus changes, in
    // any direction; -1 when the focus changes nothing or rings no ink.
    int room = -1;
    // The fewest pixels the ring is thick across the middle of the ink, above, below, left and
    // right of it: less than its line is wide where the control cuts it off, 0 where it is open.
    int thinnest = 0;
};
// Given own, what the control draws itself on nothing (at where the control stands in those
// pictures), only ink it draws counts: a picture button's, not the window's round it.
RingRound ringRound(
    const QImage &plain, const QImage &focused, const QImage &own = QImage(), QPoint at = QPoint());

// Whether a ring goes round what it rings as a label's ring must: two clear pixels at least from
// its ink, and whole, its line two pixels thick on every side.
bool ringLeavesRoom(const RingRound &round);
QString describeRound(const RingRound &round);

// A control's object path and class, as the walk names it.
QString describeWidget(const QWidget *widget);

} // namespace testsupport
