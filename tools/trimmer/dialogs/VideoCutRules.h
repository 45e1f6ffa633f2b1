#pragma once

#include "jobs/AVCutInfo.h"

#include <QList>
#include <QRect>
#include <QSize>

// The arithmetic of the video trim-and-crop dialog, kept apart from its widgets.
namespace VideoCutRules {

// The least distance kept between the start and the end of the range, in ms.
constexpr qint64 MinimumRangeMs = 1000;

// The start for a wished value v: at least MinimumRangeMs below the end mark, never negative.
qint64 lowerValue(qint64 v, qint64 upperMark);
// The end for a wished value v: at least MinimumRangeMs above the start mark, at most the
// duration.
qint64 upperValue(qint64 v, qint64 lowerMark, qint64 duration);

enum CropField { X, Y, Width, Height };

// The crop frame after the user typed value into one of the four crop edits: inside the
// preview, and at least margin wide and high along the edited side.
QRect editedCrop(CropField field, int value, const QRect &frame, const QSize &preview, int margin);

// The GIF widths offered for a picture of that size, with their heights in its aspect.
QList<QSize> gifSizes(int pictureWidth, int pictureHeight);

// The size in source pixels of the picture a GIF is made from: the source's, or the cropped
// part's when the record crops (the crop is kept in preview pixels).
QSize gifPictureSize(const AVCutInfo &cut, const QSize &source, const QSize &preview);

} // namespace VideoCutRules
