#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// Saves what the widget shows, laid over a light backdrop like the main window so translucent
// shadows and rounded corners can be judged by eye, as lumtrel-screenshots/<name>.png in the
// build folder under CTest, else in the temporary folder. Returns the file path, empty when it
// could not be written.
QString saveScreenshot(QWidget *widget, const QString &name);

// The same picture as <folder>/<name>.png, the folder made when missing.
QString saveScreenshotIn(QWidget *widget, const QString &folder, const QString &name);

// Applies the program's global style sheet from the resource bundle, as start-up does, so
// screenshots show the buttons styled by object name. False when the bundle has none.
bool applyGlobalStyleSheet();

} // namespace testsupport
