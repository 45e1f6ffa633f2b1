#pragma once

#include <QtGlobal>

namespace platform {

// The user id of the process at the other end of a connected local socket; false when the
// system cannot tell.
bool peerUserId(qintptr socketDescriptor, uint *userId);

// Whether a peer may talk to the program: only processes of the user running it.
bool isSameUser(uint peerUserId, uint ownUserId);

// The user running the program.
uint currentUserId();

} // namespace platform
