#pragma once

#include <QString>

namespace platform {

// The full name of a local server only the current user can reach: a socket in the user's own
// runtime folder, so no other account can take the name first or connect through the file.
// The plain name when the system has no runtime folder.
QString userServerName(const QString &name);

} // namespace platform
