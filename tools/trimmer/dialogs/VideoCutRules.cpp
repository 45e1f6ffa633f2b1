/*
 * Pure functions that clamp the range and the crop frame and work out GIF sizes from their
 * arguments alone.
 */
#include "tools/trimmer/dialogs/VideoCutRules.h"

#include <QtGlobal>

namespace VideoCutRules {

qint64 lowerValue(qint64 v, qint64 upperMark)
{
    if (v > upperMark - MinimumRangeMs)
        v = upperMark - MinimumRangeMs;
    // Zero wins over the gap: with the end at 10000 a wish of 9500 gives 9000, but with the end at
    // 500 the start is 0.
    return qMax<qint64>(v, 0);
}

qint64 upperValue(qint64 v, qint64 lowerMark, qint64 duration)
{
    if (v < lowerMark + MinimumRangeMs)
        v = lowerMark + MinimumRangeMs;
    // The duration wins over the gap: start 2000, wish 2500 and duration 2600 give 2600.
    return qMin(v, duration);
}

// A typed position shrinks the frame, while a typed size moves it. In a preview 640 wide, left 100
// and a typed width of 600 move left to 40.
QRect editedCrop(CropField field, int value, const QRect &frame, const QSize &preview, int margin)
{
    QRect r = frame;
    const int w = preview.width();
    const int h = preview.height();
    switch (field) {
    case X: {
        const int x = qMin(w - margin, qMax(0, value));
        r.moveLeft(x);
        if (r.width() >= w - x)
            r.setWidth(w - x);
        break;
    }
    case Y: {
        const int y = qMin(h - margin, qMax(0, value));
        r.moveTop(y);
        if (r.height() >= h - y)
            r.setHeight(h - y);
        break;
    }
    case Width: {
        const int width = qMin(w, qMax(margin, value));
        r.setWidth(width);
        if (r.left() >= w - width)
            r.moveLeft(w - width);
        break;
    }
    case Height: {
        const int height = qMin(h, qMax(margin, value));
        r.setHeight(height);
        if (r.top() >= h - height)
            r.moveTop(h - height);
        break;
    }
    }
    return r;
}

QList<QSize> gifSizes(int pictureWidth, int pictureHeight)
{
    QList<QSize> sizes;
    if (pictureWidth <= 0)
        return sizes;
    for (int width : { 240, 360, 480, 640, 720 }) {
        if (pictureWidth < width)
            break;
        // The 720 step only between the 640 and the 1280 sources.
        if (width == 720 && pictureWidth >= 1280)
            break;
        // The height is cut to a whole number: 1920x1080 at width 360 gives 202.
        const int height = int(pictureHeight * (double(width) / pictureWidth));
        sizes << QSize(width, height);
    }
    return sizes;
}

QSize gifPictureSize(const AVCutInfo &cut, const QSize &source, const QSize &preview)
{
    // A frame covering the whole preview counts as no crop.
    const bool cropped = cut.x >= 0 && cut.y >= 0 && cut.width > 0 && cut.height > 0
        && QRect(cut.x, cut.y, cut.width, cut.height) != QRect(QPoint(0, 0), preview);
    if (!cropped || preview.isEmpty())
        return source;
    // Scales preview pixels to source pixels: 320x180 in a 640x360 preview of a 1920x1080 source
    // gives 960x540.
    return QSize(int(double(cut.width) * source.width() / preview.width()),
        int(double(cut.height) * source.height() / preview.height()));
}

} // namespace VideoCutRules
