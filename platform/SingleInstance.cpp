#include "platform/SingleInstance.h"

#include "platform/UserSocket.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

const int kRaiseTimeoutMs = 1000;
const QByteArray kRaiseMessage = "raise\n";

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
}

SingleInstance::~SingleInstance()
{
    // Closing the file gives up the lock; the file itself stays for the next copy.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::serverName(const QString &key)
{
    return userServerName(key + QStringLiteral(".sock"));
}

QString SingleInstance::lockFileName(const QString &key)
{
    QString folder = privateRuntimeDir();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(folder).filePath(key + QStringLiteral(".lock"));
}

bool SingleInstance::isAnotherRunning()
{
    if (m_lockFd >= 0)
        return false;
    switch (takeLock()) {
    case Lock::Taken:
        listenForRaise();
        return false;
    case Lock::Unavailable:
        // Refusing to start over a folder problem would lock the user out of the program
        // altogether; running without the rule is the lesser harm.
        return false;
    case Lock::HeldByAnother:
        break;
    }
    askFirstToRaise();
    return true;
}

SingleInstance::Lock SingleInstance::takeLock()
{
    const QString fileName = lockFileName(m_key);
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // Not inherited across exec: a child that outlives the program (the installer, a program
    // the desktop opened) must not keep holding the lock.
    const int fd = ::open(
        QFile::encodeName(fileName).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qWarning() << "single instance: cannot open" << fileName << std::strerror(errno);
        return Lock::Unavailable;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_lockFd = fd;
        return Lock::Taken;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return Lock::HeldByAnother;
    qWarning() << "single instance: cannot lock" << fileName << std::strerror(error);
    return Lock::Unavailable;
}

void SingleInstance::listenForRaise()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(m_key);
    if (name.isEmpty()) {
        qWarning() << "single instance: no folder of this user's own for the raise socket;"
                   << "a later copy cannot bring this window forward";
        return;
    }
    // Holding the lock makes this the only live copy of the user, so a socket of that name can
    // only be left over from a copy that was killed.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qWarning() << "single instance: cannot listen on" << name << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            if (!isOwnUsersPeer(*socket)) {
                qWarning() << "single instance: refused a connection of another user";
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    if (socket->readLine(64) == kRaiseMessage)
                        emit raiseRequested();
                }
                // Nothing else is ever sent; a peer that sends more is cut off.
                if (socket->bytesAvailable() > 64)
                    socket->abort();
            });
        }
    });
}

void SingleInstance::askFirstToRaise()
{
    const QString name = serverName(m_key);
    if (name.isEmpty())
        return;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kRaiseTimeoutMs)) {
        // The first copy has not started listening yet: there is no window to raise either.
        return;
    }
    if (!isOwnUsersPeer(socket)) {
        qWarning() << "single instance:" << name << "is served by another user; not asking it";
        socket.abort();
        return;
    }
    socket.write(kRaiseMessage);
    socket.waitForBytesWritten(kRaiseTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kRaiseTimeoutMs);
}

} // namespace platform
