/*
 * Each call asks Qt afresh and keeps nothing; the folder returned need not exist yet, so callers
 * create it.
 */
#include "platform/StandardLocations.h"

#include <QStandardPaths>

namespace platform {

QString appLocalDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString moviesDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}

QString musicDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
}

} // namespace platform
