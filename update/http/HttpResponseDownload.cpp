// How a response writes the body of a download into its file.

#include "update/http/HttpResponse.h"

#include <QRegularExpression>

namespace ZelQt {

namespace {

// First byte of a "Content-Range: bytes N-M/L" answer; -1 when the header says otherwise.
qint64 rangeStart(const QByteArray &contentRange)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*bytes\\s+(\\d+)-\\d+/(\\d+|\\*)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(contentRange));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// The whole file's length as the answer announces it: a range's total, a whole body's length,
// else what the probe found; 0 when nobody said.
qint64 announcedLength(const QNetworkReply *reply, int status, qint64 probed)
{
    if (status == 206) {
        static const QRegularExpression total(QStringLiteral("/(\\d+)\\s*$"));
        const QRegularExpressionMatch match
            = total.match(QString::fromLatin1(reply->rawHeader("Content-Range")));
        if (match.hasMatch())
            return match.captured(1).toLongLong();
    } else {
        bool ok = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && length >= 0)
            return length;
    }
    return qMax<qint64>(probed, 0);
}

} // namespace

QString HttpResponse::requestUrl() const
{
    return m_request.networkRequest.url().toString();
}

void HttpResponse::onReadOnceReplyHeader()
{
    if (!m_request.downloadRecord.enabled)
        return;
    disconnect(
        m_request.reply, &QNetworkReply::readyRead, this, &HttpResponse::onReadOnceReplyHeader);
    openDownloadFile();
}

// The answer's status decides what the file becomes: a part that continues it (206 from the
// requested byte), the whole body from the start (200), or nothing at all.
void HttpResponse::openDownloadFile()
{
    m_fileOpenAttempted = true;
    QNetworkReply *reply = m_request.reply;
    DownloadRecord &record = m_request.downloadRecord;
    m_file.setFileName(record.fileName);

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 200;
    const bool rangeSent = reply->request().hasRawHeader("Range");
    bool append = false;
    if (status == 206) {
        const qint64 expected = rangeSent ? record.bytesOnDisk : 0;
        if (rangeStart(reply->rawHeader("Content-Range")) != expected) {
            failDownload(QStringLiteral("Url: %1 file: %2 error: unexpected range \"%3\"")
                             .arg(requestUrl(), m_file.fileName(),
                                 QString::fromLatin1(reply->rawHeader("Content-Range"))));
            return;
        }
        append = expected > 0;
    } else if (status == 200) {
        record.bytesOnDisk = 0;
    } else {
        m_failure
            = QStringLiteral("Url: %1 file: %2 error: HTTP status %3 %4")
                  .arg(requestUrl(), m_file.fileName())
                  .arg(status)
                  .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        // Qt ends an error status with an error of its own; cancelling it on the way only makes
        // it report twice. Anything else is cut short here.
        if (status < 400)
            failDownload(m_failure);
        return;
    }

    const qint64 announced = announcedLength(reply, status, record.totalBytes);
    m_byteLimit = announced > 0 ? qMin(announced, record.maxBytes) : record.maxBytes;
    if (announced > record.maxBytes) {
        refuseOversizedDownload(record.maxBytes);
        return;
    }

    const QIODevice::OpenMode mode
        = append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
    if (record.fileName.isEmpty() || !m_file.open(mode)) {
        failDownload(
            QStringLiteral("Url: %1 %2 Non-Writable").arg(requestUrl(), m_file.fileName()));
        return;
    }
    if (!append)
        record.bytesOnDisk = 0;
}

// Ends the transfer for a reason of the layer's own; the reply's error path reports it once.
void HttpResponse::failDownload(const QString &message)
{
    m_failure = message;
    if (m_file.isOpen())
        m_file.close();
    QNetworkReply *reply = m_request.reply;
    if (reply && reply->isRunning())
        reply->abort();
}

void HttpResponse::refuseOversizedDownload(qint64 limit)
{
    const QString name = m_request.downloadRecord.fileName;
    failDownload(QStringLiteral("Url: %1 file: %2 error: larger than %3 bytes")
                     .arg(requestUrl(), name)
                     .arg(limit));
    // A part of something too large is worth nothing to a later attempt.
    if (!name.isEmpty())
        QFile::remove(name);
    m_request.downloadRecord.bytesOnDisk = 0;
}

bool HttpResponse::closeDownloadFile()
{
    const bool flushed = m_file.flush();
    m_file.close();
    return flushed && m_file.error() == QFileDevice::NoError;
}

void HttpResponse::emitDownloadError(const QString &message)
{
    emit downloadFileError();
    emit downloadFileError(message);
    if (m_file.isOpen())
        m_file.close();
}

void HttpResponse::finishWithoutTransfer(qint64 length)
{
    bindStoredCallbacks(m_request);
    const QString name = m_request.downloadRecord.fileName;
    emit downloadFileProgress(length, length);
    emit downloadFileFinished();
    emit downloadFileFinished(name);
    emit finished();
    emit finished(QByteArray());
    emit finished(QVariantMap());
    deleteLater();
}

} // namespace ZelQt
