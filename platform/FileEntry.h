#pragma once

#include <QString>
#include <QStringList>

// Names in a folder as the kernel sees them: a symbolic link is an entry of its own, whether or
// not it points anywhere, and a new name is only ever given where no entry holds it, so nothing
// is written through a link that someone left under the name.
namespace platform {

// The longest name one folder entry may have on Linux file systems, in encoded bytes.
const int kMaxFileNameBytes = 255;

// True when anything holds the path's name: a file, a folder, a link (a dangling one too).
bool entryExists(const QString &path);

enum class MoveResult {
    Moved,
    // An entry holds the new name; nothing was changed.
    Taken,
    // Anything else, such as names on two file systems, where only a copy can move the file.
    Failed,
};

// Gives the file at from the name to, in one step, when no entry holds to; never replaces an
// entry and never follows a link at to. The reason of anything but Moved goes to error.
MoveResult moveNoReplace(const QString &from, const QString &to, QString *error);

// Copies the file at from into a new file to, which this call creates (never over an entry,
// never through a link), checking every write and the length at the end. False with the reason
// in error, and then nothing is left at to.
bool copyToNewFile(const QString &from, const QString &to, QString *error);

// The files under folder, and in its subfolders, whose names the program cannot give back to
// the system: their bytes are not in the system's encoding, so the text of the name (with
// replacement characters for those bytes) names nothing. Folder walks through text names pass
// them over without a word; this finds them, shown as text, so they can at least be named.
// Hidden entries and links are left out, as such walks leave them out.
QStringList unnamableFiles(const QString &folder);

} // namespace platform
