#include "platform/SingleInstance.h"

#include "platform/FileLock.h"
#include "platform/UserSocket.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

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

// Giving up the lock leaves the file for the next copy.
SingleInstance::~SingleInstance() = default;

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
    if (m_lock && m_lock->isTaken())
        return false;
    const QString fileName = lockFileName(m_key);
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    m_lock = std::make_unique<FileLock>(fileName);
    switch (m_lock->tryLock()) {
    case FileLock::State::Taken:
        listenForRaise();
        return false;
    case FileLock::State::Unavailable:
        // Refusing to start over a folder problem would lock the user out of the program
        // altogether; running without the rule is the lesser harm.
        return false;
    case FileLock::State::HeldByAnother:
        break;
    }
    askFirstToRaise();
    return true;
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
