#pragma once

#include <QStringList>

class ImageConverterListWidgetItem;

// The image tool's argument list that converts the item's source into outputPath with the item's
// output format: first frame or layer only when a GIF or PSD changes type, the output size, a
// transparent square canvas for icons and a white background for a PNG that changes type. The
// input is given as imageToolInputPath makes it; it is empty when the source is not a supported
// picture.
QStringList imageConvertArguments(
    const ImageConverterListWidgetItem &item, const QString &outputPath);
