/*
 * Follows one reply and passes what happens to it on as signals of its own. onHandleHead reports
 * the headers, onReadyRead writes a download's data to its file, and the run closes in onFinished
 * on success or in onError on failure. Both closing slots may send the request again through
 * resend and then see to the release of the reply. They share m_request, whose download record and
 * repeat count change during the run.
 */
#include "update/http/HttpResponse.h"

#include "update/http/HttpDump.h"

#include <QAuthenticator>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

namespace ZelQt {

HttpResponse::HttpResponse(const HttpRequest &request, QObject *parent)
    : QObject(parent)
    , m_request(request)
    , m_retriesLeft(request.retryCount)
{
    // The downloader builds its outer response before there is a reply; HttpClient::send then
    // binds it a second time with the reply set.
    bindCallbacks(request);
}

HttpResponse::~HttpResponse() = default;

void HttpResponse::onFinished()
{
    QNetworkReply *reply = m_request.reply;
    // Qt emits finished after an error too; that case belongs to onError.
    if (!reply || reply->error() != QNetworkReply::NoError)
        return;

    if (m_request.debugLevel > 3) {
        for (HttpResponse *response :
            reply->findChildren<HttpResponse *>(QString(), Qt::FindDirectChildrenOnly))
            qDebug().noquote() << replyDump(response);
    }
    if (m_request.isRetry)
        emit retried();

    if (m_request.downloadRecord.enabled) {
        // A body without data never opened the file: an empty resource is an empty file.
        if (!m_fileOpenAttempted)
            openDownloadFile();
        if (m_failure.isEmpty() && m_file.isOpen()) {
            const QString name = m_file.fileName();
            if (closeDownloadFile()) {
                emit downloadFileFinished();
                emit downloadFileFinished(name);
            } else {
                emitDownloadError(
                    QStringLiteral("Url: %1 %2 Write failed!").arg(requestUrl(), name));
            }
        } else if (!m_failure.isEmpty()) {
            emitDownloadError(m_failure);
        }
    }

    // A receiver of the signal that carries the reply takes the reply over and has to delete it,
    // as HttpDownloader::onProbeFinished does; without such a receiver it is released below.
    const bool replyHandedOver = hasReceivers(
        QMetaMethod::fromSignal(QOverload<QNetworkReply *>::of(&HttpResponse::finished)));
    if (replyHandedOver)
        emit finished(reply);

    if (hasReceivers(QMetaMethod::fromSignal(QOverload<>::of(&HttpResponse::finished)))
        || hasReceivers(QMetaMethod::fromSignal(QOverload<QByteArray>::of(&HttpResponse::finished)))
        || hasReceivers(
            QMetaMethod::fromSignal(QOverload<QVariantMap>::of(&HttpResponse::finished)))) {
        // Reading empties the reply, so the body is read once for all three signals. If a download
        // or a receiver above has read it already, nothing is left here.
        const QByteArray body = reply->readAll();
        emit finished();
        emit finished(body);
        // A body that is not a JSON object gives an empty map.
        emit finished(QJsonDocument::fromJson(body).object().toVariantMap());
    }

    repeatOrFinish();
    if (!replyHandedOver)
        releaseReply();
}

void HttpResponse::onError(QNetworkReply::NetworkError code)
{
    QNetworkReply *reply = m_request.reply;
    if (m_request.debugLevel > 4)
        qDebug().noquote()
            << QStringLiteral("%1 error: %2").arg(reply->url().toString()).arg(int(code));

    // With a retry count of 2 the first failure finds 2 and hands on 1, the second finds 1 and
    // hands on 0, and the third finds 0 and is reported.
    const int retries = m_retriesLeft--;
    if (retries >= 1) {
        HttpRequest again(m_request);
        again.retryCount = m_retriesLeft;
        again.isRetry = true;
        resend(again);
        releaseReply();
        return;
    }
    if (m_request.isRetry)
        emit retried();

    QString text = reply->errorString();
    if (text.isEmpty())
        text = QString::fromLatin1(
            QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code));

    if (m_request.downloadRecord.enabled) {
        emitDownloadError(m_failure.isEmpty() ? QStringLiteral("Url: %1 file: %2 error: %3")
                                                    .arg(requestUrl(), m_file.fileName(), text)
                                              : m_failure);
    }

    const bool replyHandedOver = hasReceivers(
        QMetaMethod::fromSignal(QOverload<QNetworkReply *>::of(&HttpResponse::error)));
    if (replyHandedOver)
        emit error(reply);
    emit error();
    emit error(code);
    emit error(text.toLocal8Bit());

    repeatOrFinish();
    if (!replyHandedOver)
        releaseReply();
}

void HttpResponse::resend(const HttpRequest &request) const
{
    // exec() is not const, hence the copy. A download gets a new downloader this way, whose probe
    // measures the file on disk again.
    HttpRequest copy(request);
    copy.exec();
}

void HttpResponse::repeatOrFinish()
{
    // With a count of 3 the first run leaves 2 and sends again, the second leaves 1 and sends
    // again, and the third leaves 0 and emits repeated. The default of 1 emits it after the single
    // run.
    const int left = --m_request.repeatCount;
    if (left < 1) {
        emit repeated();
        return;
    }
    HttpRequest again(m_request);
    again.repeatCount = left;
    resend(again);
}

void HttpResponse::releaseReply()
{
    // While m_waiting is set the deletion is only noted. Otherwise it goes through deleteLater,
    // since the reply owns this response, whose slot is still running.
    if (m_waiting)
        m_deletePending = true;
    else if (m_request.reply)
        m_request.reply->deleteLater();
}

void HttpResponse::onHandleHead()
{
    if (m_headEmitted)
        return;
    // Set even if nobody listens, so the head is reported at most once per response.
    m_headEmitted = true;
    if (!hasReceivers(QMetaMethod::fromSignal(
            QOverload<QList<QNetworkReply::RawHeaderPair>>::of(&HttpResponse::head)))
        && !hasReceivers(
            QMetaMethod::fromSignal(QOverload<QMap<QString, QString>>::of(&HttpResponse::head)))) {
        return;
    }
    const QList<QNetworkReply::RawHeaderPair> pairs = m_request.reply->rawHeaderPairs();
    emit head(pairs);
    QMap<QString, QString> map;
    for (const auto &pair : pairs)
        map[QString::fromUtf8(pair.first)] = QString::fromUtf8(pair.second);
    emit head(map);
}

void HttpResponse::onReadyRead()
{
    QNetworkReply *reply = m_request.reply;
    if (m_request.downloadRecord.enabled && m_file.isOpen()) {
        const QByteArray data = reply->readAll();
        // Checked before writing, with the part already on disk included: 900 bytes plus 200
        // exceed a limit of 1000, while 900 plus 100 still fit.
        if (m_request.downloadRecord.bytesOnDisk + data.size() > m_byteLimit) {
            refuseOversizedDownload(m_byteLimit);
            return;
        }
        // Flushed at once, so that a full disk shows at this arrival and not at the close.
        if (m_file.write(data) != data.size() || !m_file.flush()) {
            const QString name = m_file.fileName();
            m_file.close();
            failDownload(QStringLiteral("Url: %1 %2 Write failed!").arg(requestUrl(), name));
        } else {
            m_request.downloadRecord.bytesOnDisk += data.size();
            emit downloadFileProgress(
                m_request.downloadRecord.bytesOnDisk, m_request.downloadRecord.totalBytes);
        }
    } else if (m_request.downloadRecord.enabled && reply->isOpen()) {
        // An error page running to its end: none of it belongs in the file.
        reply->readAll();
    }
    emit readyRead(reply);
}

void HttpResponse::onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // The signal comes from the client and concerns all of its replies.
    if (reply != m_request.reply)
        return;
    ++m_authenticationAttempts;
    if (m_authenticationAttempts >= 2) {
        emit authenticationRequireFailed();
        emit authenticationRequireFailed(reply);
    }
    // With the default limit of 1 the first call goes on to the credentials, and the second
    // returns with the authenticator untouched, which makes Qt give up. A negative limit sets no
    // bound.
    if (m_request.maxAuthenticationAttempts >= 0
        && m_request.maxAuthenticationAttempts < m_authenticationAttempts) {
        return;
    }
    if (m_request.authenticator.isNull()) {
        emit authenticationRequired(authenticator);
        return;
    }
    authenticator->setUser(m_request.authenticator.user());
    authenticator->setPassword(m_request.authenticator.password());
}

void HttpResponse::onTimeout()
{
    QNetworkReply *reply = m_request.reply;
    if (!reply || !reply->isRunning())
        return;
    // abort() makes Qt emit its error and finished signals at once, ahead of the timeout signals
    // below.
    reply->abort();
    const bool replyHandedOver = hasReceivers(
        QMetaMethod::fromSignal(QOverload<QNetworkReply *>::of(&HttpResponse::timeout)));
    if (replyHandedOver)
        emit timeout(reply);
    if (hasReceivers(QMetaMethod::fromSignal(QOverload<>::of(&HttpResponse::timeout))))
        emit timeout();
    if (!replyHandedOver)
        releaseReply();
}

// This slot and those below pass Qt's signals on unchanged, so callbacks need to know only the
// response.
void HttpResponse::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    emit downloadProgress(bytesReceived, bytesTotal);
}

void HttpResponse::onUploadProgress(qlonglong bytesSent, qlonglong bytesTotal)
{
    emit uploadProgress(bytesSent, bytesTotal);
}

void HttpResponse::onEncrypted()
{
    emit encrypted();
}

void HttpResponse::onMetaDataChanged()
{
    emit metaDataChanged();
}

void HttpResponse::onPreSharedKeyAuthenticationRequired(
    QSslPreSharedKeyAuthenticator *authenticator)
{
    emit preSharedKeyAuthenticationRequired(authenticator);
}

void HttpResponse::onRedirectAllowed()
{
    emit redirectAllowed();
}

void HttpResponse::onRedirected(QUrl url)
{
    emit redirected(url);
}

// Reports only; the errors a request may pass over were given to the reply in HttpClient::send.
void HttpResponse::onSslErrors(QList<QSslError> errors)
{
    emit sslErrors(errors);
}

} // namespace ZelQt
