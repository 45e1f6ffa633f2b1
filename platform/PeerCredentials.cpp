/*
 * Asks the kernel which user is at the other end of a local socket.
 */
#include "platform/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

bool peerUserId(qintptr socketDescriptor, uint *userId)
{
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    // The kernel sets length to what it filled in; on any mismatch userId stays untouched.
    if (getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof(credentials))
        return false;
    *userId = credentials.uid;
    return true;
}

bool isSameUser(uint peerUserId, uint ownUserId)
{
    return peerUserId == ownUserId;
}

uint currentUserId()
{
    // The real user id, not the effective one.
    return uint(getuid());
}

} // namespace platform
