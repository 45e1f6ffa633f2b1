/*
 * Picks the folder for the user's local sockets and checks which user is at the other end of a
 * connection. privateRuntimeDir() takes the first folder that passes isPrivateDir(), making one
 * under the temp or cache folder if need be, and userServerName() puts the socket name in it. When
 * no folder qualifies both return an empty string, which callers must test for.
 */
#include "platform/UserSocket.h"

#include "platform/PeerCredentials.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool statOf(const QString &path, struct stat *info)
{
    // lstat reports on a link itself, so a symbolic link fails the S_ISDIR tests whatever it
    // points to.
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

// Makes path a private folder when it is missing, or when it is the user's own folder with
// too wide a mode; true when it is one now.
bool makePrivateDir(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is no failure yet: what already stands at path is judged by the checks below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        qWarning() << "cannot make the private folder" << path << std::strerror(errno);
        return false;
    }
    struct stat info
    {
    };
    if (!statOf(path, &info))
        return false;
    if (S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ::chmod(native.constData(), 0700);
    if (isPrivateDir(path))
        return true;
    qWarning() << "not using" << path << "for sockets: it is not a folder of this user's own";
    return false;
}

} // namespace

bool isPrivateDir(const QString &path)
{
    struct stat info
    {
    };
    // Mode 0700 passes; 0750 leaves 050 under the mask and is refused.
    return !path.isEmpty() && statOf(path, &info) && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString privateRuntimeDir()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateDir(runtime))
        return runtime;
    const QString name = QStringLiteral("lumtrel-%1").arg(::geteuid());
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    for (const QString &base : { QDir::tempPath(), cache }) {
        if (base.isEmpty())
            continue;
        // makePrivateDir() creates only the last level, so the cache folder must exist first.
        if (base == cache)
            QDir().mkpath(base);
        const QString dir = QDir(base).filePath(name);
        if (makePrivateDir(dir))
            return dir;
    }
    return QString();
}

QString userServerName(const QString &name)
{
    const QString dir = privateRuntimeDir();
    if (dir.isEmpty())
        return QString();
    return QDir(dir).filePath(name);
}

bool isOwnUsersPeer(const QLocalSocket &socket)
{
    uint peer = 0;
    // A peer whose user id cannot be read counts as another user.
    return peerUserId(socket.socketDescriptor(), &peer) && isSameUser(peer, currentUserId());
}

} // namespace platform
