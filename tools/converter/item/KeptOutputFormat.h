#pragma once

#include "formats/AVOutputFormat.h"

#include <QString>

// Whether a source is an HLS playlist ("m3u8", any case).
bool isPlaylistSource(const QString &sourcePath);

// The container an output takes when its row keeps the source's own (trimmer, compressor): the
// source's suffix as spelled, except that a playlist becomes "mp4", or "m4a" without a picture.
// Writing a playlist would leave its segments beside the temporary file and move only the list
// into the output folder.
QString keptContainerSuffix(const QString &sourcePath, bool hasVideo);

// The output format of such a row: the kept container in capitals, video when the source has a
// picture, everything else as a fresh format.
AVOutputFormat keptOutputFormat(const QString &sourcePath, bool hasVideo);
