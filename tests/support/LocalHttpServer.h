#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace testsupport {

// A small HTTP/1.1 server on 127.0.0.1 for tests of network clients. It records every request
// and answers each by a scripted reply: a status and body, a stall (read the request, never
// answer), a dropped connection, or bytes that are not HTTP at all. Keep-alive connections are
// served request by request.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path; // without the query
        QByteArray query; // as sent, still percent-encoded
        QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
        QByteArray body;

        QByteArray header(const QByteArray &lowerCaseName) const;
        // Decoded value of one query item.
        QString queryItem(const QString &key) const;
    };

    struct Reply
    {
        enum Kind { Answer, Stall, Drop, Junk };
        Kind kind = Answer;
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };

    static Reply answer(int status, const QByteArray &body = QByteArray(),
        const QByteArray &contentType = "application/json");
    static Reply stall();
    static Reply drop();
    static Reply junk(const QByteArray &bytes = "\x01\x02 this is not HTTP\r\n\r\n");

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on 127.0.0.1 on a free port.
    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    // Replies queued here are used first, one per request; then the handler, if set; then the
    // default reply (200 with an empty body unless changed).
    void enqueueReply(const Reply &reply);
    void setDefaultReply(const Reply &reply);
    void setHandler(std::function<Reply(const Request &)> handler);

    QList<Request> requests() const { return m_requests; }
    int requestCount() const { return m_requests.size(); }

signals:
    void requestReceived(int index);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    Reply replyFor(const Request &request);
    void send(QTcpSocket *socket, const Reply &reply, bool keepAlive);

    QTcpServer m_server;
    QQueue<Reply> m_queued;
    Reply m_default;
    std::function<Reply(const Request &)> m_handler;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_sockets;
};

} // namespace testsupport
