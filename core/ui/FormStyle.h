#pragma once

#include <QString>

class QWidget;

// A form whose style sheet is too long for its .ui file keeps it in the resource bundle as
// qss/forms/<name>.qss. Returns the sheet, or an empty text (with a warning) when it is missing.
QString formStyleSheet(const QString &name);
// Puts the named sheet on widget.
void applyFormStyleSheet(QWidget *widget, const QString &name);
