#pragma once

#include <QMetaType>

// What an output holds: sound alone, or a picture with or without sound. The recent-format list
// keeps it as its number; a number read from there that is neither stands for no output, and is
// kept as it was read.
enum class MediaKind : int {
    Audio = 0,
    Video = 1,
};

Q_DECLARE_METATYPE(MediaKind)

// Whether the kind is one the program writes (not a number of no output read back).
inline bool isOutputKind(MediaKind kind)
{
    return kind == MediaKind::Audio || kind == MediaKind::Video;
}
