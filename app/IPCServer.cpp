#include "app/IPCServer.h"

#include "app/InterfaceLanguage.h"
#include "core/JsonObjectStream.h"
#include "core/StoragePath.h"
#include "platform/CompanionRecord.h"
#include "platform/ToolRun.h"
#include "platform/UserSocket.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace {

const char *const kProduct = "Quorvane";
const char *const kCompanion = "QVDownload";
const char *const kVersion = "3.0.0";

QString &programDirectory()
{
    static QString dir;
    return dir;
}

platform::CompanionRecord companionRecord()
{
    return platform::CompanionRecord(
        StoragePath::hiddenDataDir() + QStringLiteral("companion.pid"));
}

} // namespace

IPCServer *IPCServer::instance()
{
    static IPCServer server;
    return &server;
}

IPCServer::IPCServer()
{
    m_server = new QLocalServer(this);
    // Only the user running the program may connect; peers are checked again on arrival.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &IPCServer::onNewConnection);
}

IPCServer::~IPCServer()
{
    m_server->close();
    qDeleteAll(m_streams);
}

void IPCServer::listen(const QString &name)
{
    if (m_server->isListening())
        m_server->close();
    const QString fullName = platform::userServerName(name);
    if (fullName.isEmpty()) {
        qWarning() << "[qv][quorvan server failed to start!] no folder of this user's own for"
                   << name << "; the companion cannot reach the program";
        return;
    }
    QLocalServer::removeServer(fullName);
    if (m_server->listen(fullName))
        qDebug() << "[qv][quorvan server started, waiting for connection...]";
    else
        qWarning() << "[qv][quorvan server failed to start!] cannot listen on" << fullName << ":"
                   << m_server->errorString();
}

QStringList IPCServer::companionArguments(const QString &language)
{
    QString code = InterfaceLanguage::knownCodeOrEnglish(language);
    if (code.isEmpty())
        code = QStringLiteral("en");
    return { QStringLiteral("-m"), QStringLiteral("-product=%1").arg(QLatin1String(kProduct)),
        QStringLiteral("-version=%1").arg(QLatin1String(kVersion)),
        QStringLiteral("-lan=%1").arg(code) };
}

void IPCServer::setProgramDirectory(const QString &dir)
{
    programDirectory() = dir;
}

QString IPCServer::companionPath()
{
    const QString dir = programDirectory().isEmpty() ? QCoreApplication::applicationDirPath()
                                                     : programDirectory();
    return dir + QLatin1Char('/') + QLatin1String(kCompanion);
}

void IPCServer::startSubprocess()
{
    const QStringList arguments = companionArguments(StoragePath::persistedLanguage());
    qDebug() << "[qv]:args:" << arguments;

    // A copy this process started before (a window made again) is ours to end directly:
    // deleting its run kills and reaps it.
    delete m_companion;
    m_companion = nullptr;
    companionRecord().endStale(kWaitMs);
    // Deleted nowhere else, as that would end the companion, which ends on "close" or by
    // itself. If the program is killed, the record lets the next run end the companion it
    // leaves. Nothing waits for its end: the event loop collects it.
    m_companion = new platform::ToolRun;
    m_companion->setOutputForwarded(true);
    if (!m_companion->start(companionPath(), arguments)) {
        qDebug() << "[qv][quorvan open subprocess failed !]";
        return;
    }
    companionRecord().remember(m_companion->processId(), companionPath());
}

void IPCServer::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!platform::isOwnUsersPeer(*socket)) {
            qWarning() << "[qv] refused a connection of another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_client = socket;
        m_sockets.append(socket);
        m_streams.insert(socket, new JsonObjectStream);
        connect(socket, &QLocalSocket::readyRead, this, &IPCServer::onDataReceived);
        connect(
            socket, &QLocalSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    }
}

void IPCServer::onDisconnected(QLocalSocket *socket)
{
    socket->disconnect(this);
    delete m_streams.take(socket);
    m_sockets.removeOne(socket);
    socket->deleteLater();
    if (socket == m_client) {
        // Another client of the user leaving must not cut the companion off: the newest
        // connection still open takes the sends.
        m_client = m_sockets.isEmpty() ? nullptr : m_sockets.last();
        if (!m_client)
            m_connected = false;
    }
}

void IPCServer::dropConnection(QLocalSocket *socket)
{
    socket->abort();
    // Aborting an open socket reports the disconnect at once; one that was closing may not.
    if (m_streams.contains(socket))
        onDisconnected(socket);
}

QString IPCServer::describeMessage(const QByteArray &message)
{
    const int kShownTypeLength = 64;
    const QString type
        = QJsonDocument::fromJson(message).object().value(QStringLiteral("type")).toString();
    QString shown;
    for (const QChar c : type.left(kShownTypeLength))
        shown += c.isPrint() ? c : QChar('?');
    if (type.size() > kShownTypeLength)
        shown += QStringLiteral("...");
    return QStringLiteral("type \"%1\", %2 bytes").arg(shown).arg(message.size());
}

void IPCServer::onDataReceived()
{
    // Read in pieces: a message past the limit is refused before it is ever held whole.
    const qint64 kReadPiece = 64 * 1024;
    const QPointer<QLocalSocket> socket = qobject_cast<QLocalSocket *>(sender());
    while (socket && m_streams.contains(socket) && socket->bytesAvailable() > 0) {
        JsonObjectStream *stream = m_streams.value(socket);
        stream->append(socket->read(kReadPiece));
        QByteArray message;
        while (stream->takeNext(&message)) {
            emit sReceived(QString::fromUtf8(message));
            qDebug().noquote() << "[qv][quorvan ipc received data]:" << describeMessage(message);
            // The handler may have run an event loop in which the connection went.
            if (!socket || !m_streams.contains(socket))
                return;
        }
        if (stream->overflowed()) {
            qWarning() << "[qv] dropped a connection whose message passed"
                       << JsonObjectStream::kMaxObjectBytes << "bytes";
            dropConnection(socket);
            return;
        }
    }
}

bool IPCServer::sendMessage(const QString &message)
{
    if (!m_client)
        return false;
    const QByteArray bytes = message.toUtf8();
    const bool written = m_client->write(bytes) == bytes.size()
        && (m_client->bytesToWrite() == 0 || m_client->waitForBytesWritten(kWaitMs));
    qDebug() << "[qv][qv=>quorvane]:" << message;
    return written;
}

bool IPCServer::sendJson(const QJsonObject &object)
{
    return sendMessage(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}
