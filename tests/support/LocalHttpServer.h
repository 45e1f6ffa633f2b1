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
// served request by request. An answer may carry extra headers, come from a file, arrive in
// timed chunks, or stop part way (stall or close); such a streamed answer closes its connection
// at the end. An endless answer goes on in chunked encoding until the client leaves.
// payload() and fileBody() answer Range requests the way a file server does.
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
        // What happens once cutAfter bytes of the body are out.
        enum Cut { NoCut, StallAfter, CloseAfter };
        Kind kind = Answer;
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers; // sent after the standard ones
        // A body read from this file instead of body: fileLength bytes from fileOffset.
        QString bodyFile;
        qint64 fileOffset = 0;
        qint64 fileLength = 0;
        // Pieces of chunkSize bytes, chunkDelayMs apart (0: as fast as the socket takes them).
        int chunkSize = 0;
        int chunkDelayMs = 0;
        Cut cut = NoCut;
        qint64 cutAfter = 0;
        // When set, the body is sent in chunked encoding and followed by this unit again and
        // again for as long as the client reads.
        QByteArray endlessUnit;

        Reply &header(const QByteArray &name, const QByteArray &value);
        Reply &inChunks(int size, int delayMs);
        Reply &stallAfter(qint64 bytes);
        Reply &closeAfter(qint64 bytes);
        Reply &thenEndless(const QByteArray &unit);
        bool isStreamed() const;
        qint64 bodyLength() const;
    };

    static Reply answer(int status, const QByteArray &body = QByteArray(),
        const QByteArray &contentType = "application/json");
    static Reply stall();
    static Reply drop();
    static Reply junk(const QByteArray &bytes = "\x01\x02 this is not HTTP\r\n\r\n");
    // A redirect to location with the given 3xx status.
    static Reply redirect(const QByteArray &location, int status = 302);
    // data as a file server gives it: "Accept-Ranges: bytes", and for "Range: bytes=N-" a 206
    // with "Content-Range: bytes N-(L-1)/L" (416 when N is past the end). Without
    // honourRange: 200 with the whole body and no range headers, whatever was asked.
    static Reply payload(const Request &request, const QByteArray &data, bool honourRange = true);
    // The same for a file on disk, streamed from it.
    static Reply fileBody(const Request &request, const QString &path, bool honourRange = true);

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
    // Body bytes of streamed answers handed to the sockets so far, framing not counted.
    qint64 streamedBytes() const { return m_streamedBytes; }

signals:
    void requestReceived(int index);

private:
    struct Stream;
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    Reply replyFor(const Request &request);
    void send(QTcpSocket *socket, const Reply &reply, bool keepAlive);
    void startStream(QTcpSocket *socket, const Reply &reply);
    void pump(Stream *stream);
    void pumpEndless(Stream *stream);
    void endStream(Stream *stream);

    QTcpServer m_server;
    QQueue<Reply> m_queued;
    Reply m_default;
    std::function<Reply(const Request &)> m_handler;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_sockets;
    QList<Stream *> m_streams;
    qint64 m_streamedBytes = 0;
};

} // namespace testsupport
