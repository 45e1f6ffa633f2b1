#pragma once

#include <QRect>
#include <QString>

// "42.50%" for a positive percentage, "0%" for anything else.
QString progressPercentText(double percent);

// Where the running band covers the row: from just right of the thumbnail, as wide as the
// percentage of the room right of it, inset 14 pixels from top and bottom.
QRect progressBandGeometry(
    int thumbnailRightX, int thumbnailWidth, int rowWidth, int rowHeight, double percent);
