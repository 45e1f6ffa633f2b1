#include "platform/SingleInstance.h"

#include <QDebug>
#include <QDir>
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
    , m_memory(key)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString &key)
{
    // The runtime folder belongs to the user alone, so no other account can take the name or
    // send to it.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return key;
    return QDir(runtime).filePath(key + QStringLiteral(".sock"));
}

bool SingleInstance::isAnotherRunning()
{
    if (m_memory.isAttached())
        return false;
    if (createSegment('b')) {
        listenForRaise();
        return false;
    }
    if (m_memory.attach(QSharedMemory::ReadWrite)) {
        if (m_memory.lock()) {
            static_cast<char *>(m_memory.data())[0] = 'a';
            m_memory.unlock();
        }
        m_memory.detach();
        // The segment of a copy that was killed is gone with the detach above.
        if (createSegment('b')) {
            listenForRaise();
            return false;
        }
    }
    askFirstToRaise();
    return true;
}

bool SingleInstance::createSegment(char mark)
{
    if (!m_memory.create(1, QSharedMemory::ReadWrite))
        return false;
    if (m_memory.lock()) {
        static_cast<char *>(m_memory.data())[0] = mark;
        m_memory.unlock();
    }
    return true;
}

void SingleInstance::listenForRaise()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(m_key);
    // Holding the segment makes this the only live copy, so a socket of that name can only be
    // left over from a copy that was killed.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qWarning() << "single instance: cannot listen on" << name << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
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
    QLocalSocket socket;
    socket.connectToServer(serverName(m_key));
    if (!socket.waitForConnected(kRaiseTimeoutMs)) {
        // The first copy has not started listening yet: there is no window to raise either.
        return;
    }
    socket.write(kRaiseMessage);
    socket.waitForBytesWritten(kRaiseTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kRaiseTimeoutMs);
}

} // namespace platform
