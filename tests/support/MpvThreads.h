#pragma once

#include "ProcessTable.h"

#include <QStringList>

namespace testsupport {

// The threads of libmpv's cores (mpv names each "mpv/..."), as "id name", that have started since
// the threads before were read: those a player made meanwhile, and that end with it.
inline QStringList mpvThreadsSince(const QMap<qint64, QByteArray> &before)
{
    QStringList started;
    const QMap<qint64, QByteArray> now = ProcessTable::ownThreads();
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (!before.contains(it.key()) && it.value().startsWith("mpv/"))
            started << QString::number(it.key()) + QLatin1Char(' ') + QString::fromUtf8(it.value());
    return started;
}

} // namespace testsupport
