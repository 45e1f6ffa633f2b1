#pragma once

#include <QString>
#include <QStringList>

// What a plain conversion passes ffmpeg for each output container: its video and audio codecs
// and the container's fixed settings (one element per process argument).

// Codec arguments of an output container; the suffix may be in any case. Unknown: empty.
QStringList formatCodecArguments(const QString &suffix);

// The audio encoder a plain conversion into the container writes with ("-target ntsc-dvd"
// names none; it writes AC-3); empty for an unknown suffix.
QString containerAudioEncoder(const QString &suffix);
