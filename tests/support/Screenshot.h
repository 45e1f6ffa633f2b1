#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// Pictures for a person to look at are kept only when LUMTREL_SCREENSHOT_DIR names a folder;
// otherwise nothing is grabbed or written, so the tests pay nothing for them.
bool screenshotsWanted();

// The folder LUMTREL_SCREENSHOT_DIR names, made when missing; empty when pictures are not wanted.
QString screenshotFolder();

// Saves what the widget shows, laid over a light backdrop like the main window so translucent
// shadows and rounded corners can be judged by eye, as <name>.png in the screenshot folder.
// Returns the file path, empty when pictures are not wanted or it could not be written.
QString saveScreenshot(QWidget *widget, const QString &name);

// The same picture as <folder>/<name>.png, the folder made when missing, for a caller that has
// its own reason to keep it.
QString saveScreenshotIn(QWidget *widget, const QString &folder, const QString &name);

// Applies the program's global style sheet from the resource bundle, as start-up does, so
// screenshots show the buttons styled by object name. False when the bundle has none.
bool applyGlobalStyleSheet();

} // namespace testsupport
