#pragma once

#include <QString>

#include <functional>

class QObject;

// The waveform page cannot play every audio format the tools accept (wma, ac3): such a source
// is previewed through an mp3 copy in the cache folder, made once per source file.
namespace PreviewCopy {

// Whether the page needs a copy to play the file (by its suffix).
bool isNeeded(const QString &sourcePath);
// What tells the file at sourcePath from every other file that is or was under a name: its
// absolute path and its identity (size, modification and change times, device, inode). A file
// written over in place or moved over the name has another key even when its size and old
// modification time were put back; reading the file, in this run or a later one, keeps its key.
QString sourceKey(const QString &sourcePath);
// Where the copy of this source lives. Keyed by sourceKey, so a changed file or another file of
// the same name gets a copy of its own.
QString copyPath(const QString &sourcePath);
// A name in the cache folder for something made from this source, keyed like copyPath and ending
// in tail; a file being written ends in partSuffix() until it is whole.
QString cachedName(const QString &sourcePath, const QString &tail);
QString partSuffix();
// The cache folder that holds the copies, created when missing.
QString folder();
// Finds or makes the copy with the program's ffmpeg and calls done on context's thread with its
// path, or with an empty path when it could not be made; never from inside this call, never
// after context is gone. The copy is written under a temporary name and takes its own name only
// when ffmpeg ended cleanly.
void make(const QString &sourcePath, QObject *context, std::function<void(QString)> done);
// Removes copies that were being written when an earlier run of the program was killed.
void removeUnfinished();

} // namespace PreviewCopy
