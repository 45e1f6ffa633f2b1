#pragma once

#include <QString>
#include <QStringList>

#include <functional>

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
// entry and never follows a link at to. The reason of anything but Moved goes to error, and the
// system's error number to errorNumber when one is given.
MoveResult moveNoReplace(
    const QString &from, const QString &to, QString *error, int *errorNumber = nullptr);

// Copies the file at from into a new file to, which this call creates (never over an entry,
// never through a link), checking every write and the length at the end. False with the reason
// in error (and the system's error number, 0 when the system named none, in errorNumber when one
// is given), and then nothing is left at to.
bool copyToNewFile(
    const QString &from, const QString &to, QString *error, int *errorNumber = nullptr);

// Walks the plain files under folder and its subfolders in the order the system lists them,
// leaving out hidden entries and links (a linked folder is not entered). visit gets each file's
// path and whether that path names it: a name whose bytes are not in the system's encoding is
// shown with replacement characters, a text that names nothing the system can open, so such a
// file can at least be named to the user. The walk ends when visit returns false.
void walkFiles(
    const QString &folder, const std::function<bool(const QString &path, bool namable)> &visit);

// Writes size bytes of data into fd from offset on, going on after a short write (which then
// fails with the reason, a full disk) and after an interruption. False with the system's error
// number in error.
bool writeWholeAt(int fd, const char *data, qint64 size, qint64 offset, int *error);

} // namespace platform
