#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// The codes of the languages the program carries a catalogue for (":/ts/<code>.ts").
QStringList programLanguages();

// The texts shown by the visible labels and buttons under root that do not fit the room their
// style leaves them, clipped by the widgets around them, and are not shortened with an ellipsis
// whose tool tip holds the whole text. Widgets scrolled wholly out of view are left out. One line
// per text, naming the widget and both widths. With Wrapped::Measured, the labels that wrap their
// text count too when they are lower than their lines need at their width, and so do read-only
// text boxes that need scrolling to show their text; either counts as well where its layout laid
// a later widget over it.
enum class Wrapped { Skipped, Measured };
QStringList clippedTexts(const QWidget *root, Wrapped wrapped = Wrapped::Skipped);

} // namespace testsupport
