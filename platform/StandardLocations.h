#pragma once

#include <QString>

namespace platform {

// The per-user folders the program builds its paths on. Each is returned without a trailing "/".
// On Linux they follow the XDG base and user directories, so the per-user data lives under
// ~/.local/share/<application name>, videos under the XDG videos folder (~/Videos) and music
// under the XDG music folder (~/Music).
QString appLocalDataDir();
QString moviesDir();
QString musicDir();

} // namespace platform
