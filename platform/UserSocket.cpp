#include "platform/UserSocket.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString userServerName(const QString &name)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return name;
    return QDir(runtime).filePath(name);
}

} // namespace platform
