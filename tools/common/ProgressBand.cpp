/*
 * Turns a progress percentage into its label and its band's rectangle.
 */
#include "tools/common/ProgressBand.h"

QString progressPercentText(double percent)
{
    if (percent <= 0)
        return QStringLiteral("0%");
    return QStringLiteral("%1%").arg(percent, 0, 'f', 2);
}

QRect progressBandGeometry(
    int thumbnailRightX, int thumbnailWidth, int rowWidth, int rowHeight, double percent)
{
    // A 632 pixel row, 100 pixel thumbnail and 50 percent give 250.
    const int width = int((rowWidth - 32 - thumbnailWidth) * percent / 100.0);
    return QRect(thumbnailRightX + 2, 14, width, rowHeight - 28);
}
