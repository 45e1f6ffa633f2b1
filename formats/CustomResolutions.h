#pragma once

#include <QString>
#include <QVector>

#include "formats/AVOutputFormat.h"

// Sizes the user added to a video container, kept per container suffix in an INI file.

// Rewrites the suffix's list from the custom presets among formats; built-in presets are skipped.
void saveCustomResolutions(const QString &suffix, const QVector<VideoFormat> &formats);
// The stored presets of the suffix in file order, as stored (no bounds applied).
QVector<VideoFormat> loadCustomResolutions(const QString &suffix);

QString customResolutionsFilePath();

// Bounds of a size typed by the user.
constexpr int CustomMinWidth = 176;
constexpr int CustomMaxWidth = 7680;
constexpr int CustomMinHeight = 144;
constexpr int CustomMaxHeight = 4320;

// A custom preset of the typed size, brought within the bounds above and named "W*H".
VideoFormat clampedCustomResolution(int width, int height);
