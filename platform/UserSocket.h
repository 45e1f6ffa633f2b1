#pragma once

#include <QString>

class QLocalSocket;

namespace platform {

// A folder only the current user can reach, for the program's sockets: the session's runtime
// folder (XDG_RUNTIME_DIR) when it is a folder of the user's own with mode 0700; else
// "lumtrel-<uid>" in the temporary folder, made so; else, when another account holds that
// name, the same in the user's cache folder. Owner and mode are checked on every call (a link
// is never followed); empty when no such folder can be had.
QString privateRuntimeDir();

// Whether path is a folder, not a link, owned by the current user, with no rights for others.
bool isPrivateDir(const QString &path);

// The full name of a local server only the current user can reach: a socket in the private
// runtime folder, so no other account can take the name first or connect through the file.
// Empty when there is no such folder: then there is no server and no connection.
QString userServerName(const QString &name);

// Whether the process at the other end of a connected socket runs as the current user; a
// client of ours checks this before it says anything.
bool isOwnUsersPeer(const QLocalSocket &socket);

} // namespace platform
