/*
 * Looks for a session bus without connecting to it.
 */
#include "platform/SessionBus.h"

#include <QFileInfo>
#include <QString>

namespace platform {

bool sessionBusAnnounced()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset or empty variable must not lead to testing "/bus".
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QLatin1String("/bus"));
}

} // namespace platform
