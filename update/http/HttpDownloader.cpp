#include "update/http/HttpDownloader.h"

#include "update/http/HttpClient.h"
#include "update/http/HttpResponse.h"

#include <QFile>
#include <QFileInfo>
#include <QRegExp>

namespace ZelQt {

namespace {

constexpr int kProbeTimeoutSeconds = 30;
// Without a limit Qt's network thread holds as much of the body as the writer lags behind,
// and the large pieces it hands over cost more to copy than small ones.
constexpr qint64 kTransferReadBuffer = 256 * 1024;
// The probe wants the head only; what body comes with it is not read, and must not pile up
// while the probe waits for its end.
constexpr qint64 kProbeReadBuffer = 64 * 1024;

// A name that a server or an address chose may not lead out of the target folder.
QString safeBaseName(const QString &name)
{
    const QString base = QFileInfo(name).fileName();
    return base == QLatin1String(".") || base == QLatin1String("..") ? QString() : base;
}

} // namespace

HttpDownloader::HttpDownloader(const HttpRequest &request, QObject *parent)
    : QObject(parent)
    , m_request(request)
    , m_client(request.client)
{
    // A request handed on by a retry still carries the failed attempt's reply and findings.
    m_request.reply = nullptr;
    m_request.networkRequest.setRawHeader("Range", QByteArray());
    m_request.downloadRecord.bytesOnDisk = 0;
    const QUrl url = request.networkRequest.url();
    m_suggestedFileName = url.fileName(QUrl::FullyDecoded);
    if (m_suggestedFileName.isEmpty())
        m_suggestedFileName = url.host(QUrl::FullyDecoded);
}

HttpResponse *HttpDownloader::start()
{
    HttpRequest probe = sharedHttpClient()->get(m_request.networkRequest.url().toString());
    probe.setTimeoutSeconds(kProbeTimeoutSeconds);
    probe.setBlocking(m_request.blocking);
    probe.readBufferSize = kProbeReadBuffer;
    probe.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    using D = HttpDownloader;
    probe.addReceiverCallback(
        CallbackKind::Head, this, QOverload<QList<QNetworkReply::RawHeaderPair>>::of(&D::onHead));
    probe.addReceiverCallback(
        CallbackKind::Head, this, QOverload<QMap<QString, QString>>::of(&D::onHead));
    probe.addReceiverCallback(CallbackKind::ReadyRead, this, &D::onReadyRead);
    probe.addReceiverCallback(CallbackKind::Error, this, &D::onResponse);
    // A probe that ends without any body never reaches readyRead; the transfer goes out all the
    // same once it has finished.
    probe.addReceiverCallback(CallbackKind::Finished, this, &D::onProbeFinished);

    auto *response = new HttpResponse(m_request, nullptr);
    m_response = response;
    probe.exec();
    return response;
}

void HttpDownloader::onHead(QList<QNetworkReply::RawHeaderPair> headerForPair)
{
    m_rawHeaders = headerForPair;
}

void HttpDownloader::onHead(QMap<QString, QString> headerForMap)
{
    m_headerMap = headerForMap;
    static const QRegExp disposition(QStringLiteral("attachment;\\s*filename=([\\S]+)"));
    for (auto it = headerForMap.cbegin(); it != headerForMap.cend(); ++it) {
        const QString &name = it.key();
        if (name.contains(QLatin1String("Content-Disposition"), Qt::CaseInsensitive)) {
            QRegExp match(disposition);
            if (match.exactMatch(it.value()))
                m_suggestedFileName = match.cap(1);
        }
        if (name.contains(QLatin1String("Content-Length"), Qt::CaseInsensitive))
            m_contentLength = it.value().toLongLong();
        if (name.contains(QLatin1String("Content-Range"), Qt::CaseInsensitive)
            || name.contains(QLatin1String("Accept-Ranges"), Qt::CaseInsensitive)) {
            m_acceptsRanges = true;
        }
    }
}

void HttpDownloader::onReadyRead(QNetworkReply *reply)
{
    if (m_decided)
        return;
    const bool transferNeeded = decide();
    if (!transferNeeded)
        m_transferSent = true;
    // An error status ends the probe with Qt's own error soon enough; cancelling it on the way
    // only makes Qt report twice.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() < 400)
        reply->abort();
}

void HttpDownloader::onProbeFinished(QNetworkReply *reply)
{
    // Handed over by the probe's response, which keeps no reply it gave away.
    reply->deleteLater();
    if (m_decided)
        return;
    onHead(reply->rawHeaderPairs());
    QMap<QString, QString> map;
    for (const auto &pair : reply->rawHeaderPairs())
        map[QString::fromUtf8(pair.first)] = QString::fromUtf8(pair.second);
    onHead(map);
    if (decide())
        sendTransfer();
}

void HttpDownloader::onResponse(QNetworkReply::NetworkError)
{
    if (!m_transferSent)
        sendTransfer();
}

bool HttpDownloader::decide()
{
    m_decided = true;
    DownloadRecord &record = m_request.downloadRecord;
    if (record.fileName.isEmpty())
        record.fileName = safeBaseName(m_suggestedFileName);
    record.totalBytes = m_contentLength;
    record.serverAcceptsRanges = m_acceptsRanges;

    QFile file(record.fileName);
    if (record.resumeAllowed && m_acceptsRanges && !record.fileName.isEmpty() && file.exists()
        && file.open(QIODevice::ReadOnly)) {
        const qint64 size = file.size();
        file.close();
        if (size < m_contentLength) {
            record.bytesOnDisk = size;
            m_request.networkRequest.setRawHeader(
                "Range", "bytes=" + QByteArray::number(size) + '-');
        } else if (size > m_contentLength) {
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.close();
        } else {
            // Already complete: the caller hears so, and no second copy is fetched.
            if (m_client && m_response)
                m_response->finishWithoutTransfer(size);
            else if (m_response)
                m_response->deleteLater();
            return false;
        }
    }
    return true;
}

void HttpDownloader::sendTransfer()
{
    m_transferSent = true;
    if (!m_response)
        return;
    if (!m_client) {
        m_response->deleteLater();
        return;
    }
    HttpRequest transfer(m_request);
    transfer.networkRequest.setTransferTimeout(m_request.downloadRecord.transferTimeoutMs);
    if (transfer.readBufferSize < 0)
        transfer.readBufferSize = kTransferReadBuffer;
    HttpResponse *response = HttpClient::send(transfer, m_response);
    if (response) {
        setParent(response);
    } else {
        m_response->deleteLater();
    }
}

} // namespace ZelQt
