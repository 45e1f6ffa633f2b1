#pragma once

#include <QString>

namespace platform {

// Which file a path names and what state it is in, as the kernel tells it: a file moved over the
// name (another device or inode), written again in place (size, or a change time that nobody can
// set back, whatever the modification time was put back to) reads as another identity.
struct FileIdentity
{
    // False when the path named nothing that could be read.
    bool known = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const FileIdentity &other) const;
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
    // Whether both are of the same file with the same content as far as its size and
    // modification time tell: the change time is left out, which a change of the file's
    // permissions or a new hard link to it moves as well as a write does.
    bool sameContent(const FileIdentity &other) const;
};

// The identity of the file at path, following links; not known when there is none.
FileIdentity fileIdentity(const QString &path);

} // namespace platform
