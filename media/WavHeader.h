#pragma once

#include "media/MediaInfo.h"

#include <optional>

class QIODevice;
class QString;

// The facts ffprobe reports of a plain PCM or floating-point WAV file, read from its RIFF chunks
// without starting a tool: on a desktop with a fully linked ffprobe, each start costs about half
// a CPU second in the dynamic loader alone, which a folder of thousands of short recordings
// turns into minutes. Only files whose facts the header settles exactly get an answer. Anything
// else (compressed audio, RF64, chunks ffprobe may refuse or read more from, data the file does
// not hold, sample data that could be a coded stream carried as PCM) gets none, and the caller
// asks ffprobe.
namespace WavHeader {

std::optional<MediaInfo> read(const QString &path);
// From the device's current start; its size is the file's.
std::optional<MediaInfo> read(QIODevice &device);

} // namespace WavHeader
