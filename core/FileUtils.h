#pragma once

#include <QString>

// The encoded (UTF-8) length sanitizeFileName keeps at most: a whole name of 255 bytes less room
// for "." and the suffix and for a "(n)" counter.
const int kOutputBaseNameBytes = 255 - 24;

// The longest start of text whose UTF-8 form fits in maxBytes, cut only between characters as
// the user sees them (an accent stays with its letter, an emoji sequence stays whole).
QString cutToEncodedLength(const QString &text, int maxBytes);

// Output file names: safe for the file system and not yet taken. uniqueFilePath counts every
// entry as taken, a dangling link too, and shortens the base name where the counter would make
// the name too long for the file system.
QString sanitizeFileName(const QString &name);
QString uniqueFilePath(const QString &path);
QString stripFileNameChars(const QString &text);

QString pathSeparator();
QString parentDirPath(const QString &path);
bool fileExists(const QString &path);
// Every input and output path handed to a media tool goes through this: made absolute, a path
// is always read as a file, never as an option ("-x.mp4"), a protocol ("concat:a|b", "pipe:1")
// or a built-in image. An empty path stays empty.
QString absoluteMediaPath(const QString &path);
// Creates the folder with its parents when missing; returns the path as given either way.
QString ensureDirExists(const QString &path);
// Creates path and the folders between root and it for the owner alone (0700), and takes group
// and other access away from root and each of those folders when it finds them looser. path
// lies under root. Returns path.
QString ensurePrivateDirExists(const QString &root, const QString &path);
// Takes group and other access away from a file or folder that has any; false when it has and
// they cannot be taken away.
bool restrictToOwner(const QString &path);
// A name beside path that nothing has, for a file of it that cannot be used to be moved to and
// kept for whoever wants to look into it.
QString unreadableAsideName(const QString &path);
// True for a missing folder and for one without visible entries.
bool isDirEmpty(const QString &path);

// Hand-over to the user's browser; fails silently when nothing handles the request. Files and
// folders are opened through DesktopOpen, which tells the user when nothing opened.
void openUrl(const QString &url);
