#pragma once

namespace platform {

// Whether the user's session bus is known to be there. QDBusConnection::sessionBus() falls back
// to D-Bus autolaunch when no bus is announced, which may start a daemon or wait on X, so callers
// only use a bus that already exists.
bool sessionBusAnnounced();

} // namespace platform
