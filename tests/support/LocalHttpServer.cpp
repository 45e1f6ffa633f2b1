#include "tests/support/LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrlQuery>

namespace testsupport {

QByteArray LocalHttpServer::Request::header(const QByteArray &lowerCaseName) const
{
    for (const auto &h : headers) {
        if (h.first == lowerCaseName)
            return h.second;
    }
    return QByteArray();
}

QString LocalHttpServer::Request::queryItem(const QString &key) const
{
    return QUrlQuery(QString::fromLatin1(query)).queryItemValue(key, QUrl::FullyDecoded);
}

LocalHttpServer::Reply LocalHttpServer::answer(
    int status, const QByteArray &body, const QByteArray &contentType)
{
    Reply r;
    r.kind = Reply::Answer;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    return r;
}

LocalHttpServer::Reply LocalHttpServer::stall()
{
    Reply r;
    r.kind = Reply::Stall;
    return r;
}

LocalHttpServer::Reply LocalHttpServer::drop()
{
    Reply r;
    r.kind = Reply::Drop;
    return r;
}

LocalHttpServer::Reply LocalHttpServer::junk(const QByteArray &bytes)
{
    Reply r;
    r.kind = Reply::Junk;
    r.body = bytes;
    return r;
}

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer()
{
    for (const auto &s : qAsConst(m_sockets)) {
        if (s)
            s->abort();
    }
}

bool LocalHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 LocalHttpServer::port() const
{
    return m_server.serverPort();
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void LocalHttpServer::enqueueReply(const Reply &reply)
{
    m_queued.enqueue(reply);
}

void LocalHttpServer::setDefaultReply(const Reply &reply)
{
    m_default = reply;
}

void LocalHttpServer::setHandler(std::function<Reply(const Request &)> handler)
{
    m_handler = std::move(handler);
}

void LocalHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();

    // Several requests may arrive back to back on a kept-alive connection.
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.method = start.value(0);
        const QByteArray target = start.value(1);
        const int q = target.indexOf('?');
        request.path = q < 0 ? target : target.left(q);
        request.query = q < 0 ? QByteArray() : target.mid(q + 1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon <= 0)
                continue;
            request.headers.append({ lines.at(i).left(colon).trimmed().toLower(),
                lines.at(i).mid(colon + 1).trimmed() });
        }
        const int length = request.header("content-length").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        m_requests.append(request);
        const Reply reply = replyFor(request);
        const bool keepAlive = request.header("connection").toLower() != "close";
        send(socket, reply, keepAlive);
        emit requestReceived(m_requests.size() - 1);
        if (reply.kind != Reply::Answer || !keepAlive)
            return;
    }
}

LocalHttpServer::Reply LocalHttpServer::replyFor(const Request &request)
{
    if (!m_queued.isEmpty())
        return m_queued.dequeue();
    if (m_handler)
        return m_handler(request);
    return m_default;
}

void LocalHttpServer::send(QTcpSocket *socket, const Reply &reply, bool keepAlive)
{
    switch (reply.kind) {
    case Reply::Stall:
        break;
    case Reply::Drop:
        socket->abort();
        break;
    case Reply::Junk:
        socket->write(reply.body);
        socket->disconnectFromHost();
        break;
    case Reply::Answer: {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
        head += "Content-Type: " + reply.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
        socket->write(head + "\r\n" + reply.body);
        if (!keepAlive)
            socket->disconnectFromHost();
        break;
    }
    }
}

} // namespace testsupport
