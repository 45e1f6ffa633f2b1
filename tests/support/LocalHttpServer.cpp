/*
 * Answers HTTP requests on the loopback address with replies a test has set up in advance,
 * misbehaving ones included. Bytes gather per socket in m_pending until a request is whole; it is
 * then recorded, replyFor chooses its reply and send carries it out. A plain answer goes out in
 * one write, while a body from a file, in pieces, cut short or endless gets a Stream, which pump
 * feeds on timer ticks or as the socket drains. All of this runs in signal handlers, so the
 * thread's event loop must turn for anything to be served.
 */
#include "tests/support/LocalHttpServer.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace testsupport {

namespace {

// Bytes kept queued on a socket while a fast stream is fed; more only costs memory.
constexpr qint64 kQueuedLimit = 1024 * 1024;
constexpr qint64 kPiece = 256 * 1024;

// First and last byte asked for by "Range: bytes=N-" or "bytes=N-M"; false when absent or
// in another form.
bool requestedRange(
    const LocalHttpServer::Request &request, qint64 length, qint64 *first, qint64 *last)
{
    const QByteArray range = request.header("range").trimmed();
    if (!range.startsWith("bytes="))
        return false;
    const QList<QByteArray> bounds = range.mid(6).split('-');
    // Exactly two parts are accepted, so a list such as "bytes=0-1,4-5", which splits into three,
    // is answered as if no range was asked.
    if (bounds.size() != 2)
        return false;
    bool ok = false;
    *first = bounds.at(0).toLongLong(&ok);
    // A suffix range such as "bytes=-500" ends here, its first part being empty.
    if (!ok)
        return false;
    *last = bounds.at(1).isEmpty() ? length - 1 : qMin(length - 1, bounds.at(1).toLongLong());
    return true;
}

// Fills status and range headers of an answer for a body of length bytes; the chosen slice
// goes to offset and count.
void answerRange(LocalHttpServer::Reply &reply, const LocalHttpServer::Request &request,
    qint64 length, bool honourRange, qint64 *offset, qint64 *count)
{
    *offset = 0;
    *count = length;
    reply.status = 200;
    if (!honourRange)
        return;
    reply.header("Accept-Ranges", "bytes");
    qint64 first = 0;
    qint64 last = 0;
    if (!requestedRange(request, length, &first, &last))
        return;
    // Even "bytes=0-" is refused for an empty body, as first 0 is not below length 0.
    if (first >= length || first > last) {
        reply.status = 416;
        reply.header("Content-Range", "bytes */" + QByteArray::number(length));
        *count = 0;
        return;
    }
    // With 1000 bytes, "bytes=900-" and "bytes=900-2000" both give last 999, so offset 900, count
    // 100 and "bytes 900-999/1000".
    reply.status = 206;
    reply.header("Content-Range",
        "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/'
            + QByteArray::number(length));
    *offset = first;
    *count = last - first + 1;
}

} // namespace

// One streamed answer under way, owned by m_streams from startStream until endStream or the
// server's destructor deletes it.
struct LocalHttpServer::Stream
{
    QPointer<QTcpSocket> socket;
    Reply reply;
    std::unique_ptr<QFile> file;
    qint64 sent = 0; // bytes of the body written so far
    qint64 end = 0; // bytes of the body to write before the cut or the end
    QTimer timer;
};

LocalHttpServer::Reply &LocalHttpServer::Reply::header(
    const QByteArray &name, const QByteArray &value)
{
    headers.append({ name, value });
    return *this;
}

// The size is the length of one write, or about that of one HTTP chunk in an endless body. A delay
// of 0 sets the size without pacing the stream.
LocalHttpServer::Reply &LocalHttpServer::Reply::inChunks(int size, int delayMs)
{
    chunkSize = size;
    chunkDelayMs = delayMs;
    return *this;
}

// Only the sending stops early: Content-Length still gives the full length, so of 1000 bytes with
// stallAfter(300) the client waits for 700 more.
LocalHttpServer::Reply &LocalHttpServer::Reply::stallAfter(qint64 bytes)
{
    cut = StallAfter;
    cutAfter = bytes;
    return *this;
}

// Shares cut and cutAfter with stallAfter, so the later call of the two counts.
LocalHttpServer::Reply &LocalHttpServer::Reply::closeAfter(qint64 bytes)
{
    cut = CloseAfter;
    cutAfter = bytes;
    return *this;
}

// Takes precedence over a cut, which pumpEndless does not look at.
LocalHttpServer::Reply &LocalHttpServer::Reply::thenEndless(const QByteArray &unit)
{
    endlessUnit = unit;
    return *this;
}

// True also means the connection is not kept alive: onReadyRead asks this before it sends.
bool LocalHttpServer::Reply::isStreamed() const
{
    return !bodyFile.isEmpty() || chunkSize > 0 || cut != NoCut || !endlessUnit.isEmpty();
}

// For a file this is the length of the chosen slice, not of the whole file.
qint64 LocalHttpServer::Reply::bodyLength() const
{
    return bodyFile.isEmpty() ? body.size() : fileLength;
}

// Names were lower-cased when parsed, so a capital in the argument never matches. The first of
// repeated headers wins; a missing one gives an empty value.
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

LocalHttpServer::Reply LocalHttpServer::redirect(const QByteArray &location, int status)
{
    Reply r = answer(status, QByteArray(), "text/plain");
    r.header("Location", location);
    return r;
}

LocalHttpServer::Reply LocalHttpServer::payload(
    const Request &request, const QByteArray &data, bool honourRange)
{
    Reply r = answer(200, QByteArray(), "application/octet-stream");
    qint64 offset = 0;
    qint64 count = 0;
    answerRange(r, request, data.size(), honourRange, &offset, &count);
    r.body = data.mid(int(offset), int(count));
    return r;
}

LocalHttpServer::Reply LocalHttpServer::fileBody(
    const Request &request, const QString &path, bool honourRange)
{
    Reply r = answer(200, QByteArray(), "application/octet-stream");
    r.bodyFile = path;
    // A missing file counts as 0 bytes long here; the failure shows later, when startStream cannot
    // open it and aborts the connection.
    answerRange(r, request, QFileInfo(path).size(), honourRange, &r.fileOffset, &r.fileLength);
    return r;
}

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer()
{
    // Streams go first: their timers are the context of the disconnected handlers, so the aborts
    // below no longer reach endStream.
    qDeleteAll(m_streams);
    for (const auto &s : qAsConst(m_sockets)) {
        if (s)
            s->abort();
    }
}

bool LocalHttpServer::listen()
{
    // Port 0 lets the system pick a free port, so servers can run side by side; port() tells
    // which, once this has succeeded.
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
        // Small pieces leave at once instead of being gathered, which keeps paced bodies paced.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The address may be used again by a later socket, which must not inherit leftover
            // bytes.
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::onReadyRead(QTcpSocket *socket)
{
    // Holds what earlier reads left over, as a request may arrive in several parts. The reference
    // dies when the disconnected handler removes the entry.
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
        // Nothing has been removed yet, so the next read parses the same header again with more
        // body behind it.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        m_requests.append(request);
        const Reply reply = replyFor(request);
        const bool keepAlive
            = request.header("connection").toLower() != "close" && !reply.isStreamed();
        send(socket, reply, keepAlive);
        emit requestReceived(m_requests.size() - 1);
        // After a drop the socket has already emitted disconnected and buffer is gone, so the loop
        // must not look at it again.
        if (reply.kind != Reply::Answer || !keepAlive)
            return;
    }
}

// Queued replies are used once each, ahead of the handler; the default is for when there is
// neither.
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
        if (reply.endlessUnit.isEmpty())
            head += "Content-Length: " + QByteArray::number(reply.bodyLength()) + "\r\n";
        else
            head += "Transfer-Encoding: chunked\r\n";
        head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
        for (const auto &h : reply.headers)
            head += h.first + ": " + h.second + "\r\n";
        head += "\r\n";
        if (reply.isStreamed()) {
            socket->write(head);
            startStream(socket, reply);
            break;
        }
        socket->write(head + reply.body);
        if (!keepAlive)
            socket->disconnectFromHost();
        break;
    }
    }
}

void LocalHttpServer::startStream(QTcpSocket *socket, const Reply &reply)
{
    auto *stream = new Stream;
    stream->socket = socket;
    stream->reply = reply;
    // A cut past the end is the end: cutAfter 5000 on 1000 bytes gives 1000, and the stall or
    // close still follows.
    stream->end
        = reply.cut == Reply::NoCut ? reply.bodyLength() : qMin(reply.cutAfter, reply.bodyLength());
    if (!reply.bodyFile.isEmpty()) {
        stream->file.reset(new QFile(reply.bodyFile));
        if (!stream->file->open(QIODevice::ReadOnly) || !stream->file->seek(reply.fileOffset)) {
            qWarning("LocalHttpServer: cannot read %s", qPrintable(reply.bodyFile));
            // The headers are queued already, so no error status can be sent any more.
            socket->abort();
            delete stream;
            return;
        }
    }
    m_streams.append(stream);
    stream->timer.setSingleShot(true);
    // The stream's timer is the context of its connections, so that they end with the stream.
    QTimer *context = &stream->timer;
    connect(context, &QTimer::timeout, context, [this, stream] { pump(stream); });
    // While a paced stream waits for its timer, drained bytes must not start the next piece early.
    connect(socket, &QTcpSocket::bytesWritten, context, [this, stream] {
        if (!stream->timer.isActive())
            pump(stream);
    });
    connect(socket, &QTcpSocket::disconnected, context, [this, stream] { endStream(stream); });
    pump(stream);
}

void LocalHttpServer::pump(Stream *stream)
{
    QTcpSocket *socket = stream->socket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    const Reply &reply = stream->reply;
    const bool paced = reply.chunkDelayMs > 0;
    const qint64 piece = reply.chunkSize > 0 ? reply.chunkSize : kPiece;
    if (!reply.endlessUnit.isEmpty()) {
        pumpEndless(stream);
        return;
    }
    while (stream->sent < stream->end && socket->bytesToWrite() < kQueuedLimit) {
        const qint64 count = qMin(piece, stream->end - stream->sent);
        const QByteArray bytes = stream->file ? stream->file->read(count)
                                              : reply.body.mid(int(stream->sent), int(count));
        if (bytes.isEmpty())
            break;
        socket->write(bytes);
        stream->sent += bytes.size();
        m_streamedBytes += bytes.size();
        if (paced)
            break;
    }
    if (stream->sent < stream->end) {
        if (paced)
            stream->timer.start(reply.chunkDelayMs);
        // Unpaced, the next bytesWritten carries on from sent.
        return;
    }
    // Written up to the end or the cut: a stall keeps the connection open and silent.
    if (reply.cut != Reply::StallAfter)
        socket->disconnectFromHost();
    // Bytes still draining would otherwise call pump again for a finished stream.
    disconnect(socket, &QTcpSocket::bytesWritten, &stream->timer, nullptr);
}

// The body as its first chunk, then the unit over and over; never a last chunk.
void LocalHttpServer::pumpEndless(Stream *stream)
{
    QTcpSocket *socket = stream->socket;
    const Reply &reply = stream->reply;
    const bool paced = reply.chunkDelayMs > 0;
    while (socket->bytesToWrite() < kQueuedLimit) {
        const int piece = reply.chunkSize > 0 ? reply.chunkSize : int(kPiece);
        // Whole units only: a piece of 1000 with a unit of 300 gives 3 repeats, 900 bytes,
        // announced as hex 384. A unit longer than the piece goes out once.
        QByteArray bytes = stream->sent == 0 && !reply.body.isEmpty()
            ? reply.body
            : reply.endlessUnit.repeated(qMax(1, piece / reply.endlessUnit.size()));
        socket->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
        stream->sent += bytes.size();
        m_streamedBytes += bytes.size();
        if (paced) {
            stream->timer.start(reply.chunkDelayMs);
            return;
        }
    }
}

void LocalHttpServer::endStream(Stream *stream)
{
    // Deletes only a stream still listed, so a second call does nothing.
    if (m_streams.removeOne(stream))
        delete stream;
}

} // namespace testsupport
