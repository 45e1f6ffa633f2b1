#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Screen look-ups shared by the frameless dialog bases.
namespace DialogScreens {

// Top-left corner for a dialog of the given size centred over reference (in global
// coordinates), or on the first screen when there is no reference or onScreen is true.
// The result is moved as little as needed to keep the dialog on the available area of the
// screen it lands on, so a parent window hanging off a small screen does not take the
// dialog out of reach.
QPoint centredPosition(const QSize &size, const QWidget *reference, bool onScreen);

// Available area of the screen under the mouse cursor; the dialog's own screen when the
// cursor is over none.
QRect availableUnderCursor(const QWidget *dialog);

// Available area of the primary screen and the summed width of all screens, the limits of
// a drag.
QRect primaryAvailable();
int totalScreenWidth();

} // namespace DialogScreens
