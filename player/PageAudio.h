#pragma once

#include <QString>

// Earlier versions gave the waveform page a light mono copy of a long recording, kept beside
// the other preview copies. The page now streams the recording itself; what is left here finds
// such copies so that start-up can remove them.
namespace PageAudio {

// Where the light copy of this source at this rate was kept.
QString lightCopyPath(const QString &sourcePath, int rate);
// Removes every light copy left in the cache folder.
void removeLightCopies();

} // namespace PageAudio
