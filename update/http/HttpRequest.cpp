/*
 * Collects the settings and callbacks of a request through chained setters and starts it. The
 * setters only store values; exec() acts on them, sending an ordinary request straight through
 * HttpClient::send and a download through an HttpDownloader. The functions that register callbacks
 * all end in addCallback, which files an entry under its kind.
 */
#include "update/http/HttpRequest.h"

#include "update/http/HttpClient.h"
#include "update/http/HttpDownloader.h"
#include "update/http/HttpResponse.h"

#include <QObject>

namespace ZelQt {

HttpRequest::HttpRequest(QNetworkAccessManager::Operation operation, HttpClient *client)
    : operation(operation)
    , client(client)
{
}

HttpRequest::~HttpRequest() = default;

HttpRequest &HttpRequest::setUrl(const QString &url)
{
    networkRequest.setUrl(QUrl(url));
    return *this;
}

HttpRequest &HttpRequest::setTimeoutSeconds(int seconds)
{
    return setTimeoutMs(seconds * 1000);
}

HttpRequest &HttpRequest::setTimeoutMs(int ms)
{
    timeoutMs = ms;
    return *this;
}

HttpRequest &HttpRequest::setBlocking(bool value)
{
    blocking = value;
    return *this;
}

HttpRequest &HttpRequest::setAttribute(QNetworkRequest::Attribute attribute, const QVariant &value)
{
    networkRequest.setAttribute(attribute, value);
    return *this;
}

// An empty path leaves the name to the downloader, which takes it from the server's
// Content-Disposition or from the address.
HttpRequest &HttpRequest::download(const QString &path)
{
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, true);
    downloadRecord.enabled = true;
    downloadRecord.fileName = path;
    return *this;
}

// Resuming also needs a server that accepts ranges: with 400 of 1000 bytes on disk the transfer
// then asks for bytes=400-.
HttpRequest &HttpRequest::setDownloadFlag(bool resumeAllowed)
{
    downloadRecord.resumeAllowed = resumeAllowed;
    return *this;
}

HttpRequest &HttpRequest::setTransferTimeout(int ms)
{
    downloadRecord.transferTimeoutMs = ms;
    return *this;
}

HttpRequest &HttpRequest::setMaxDownloadBytes(qint64 bytes)
{
    downloadRecord.maxBytes = bytes;
    return *this;
}

// Counts the attempts after the first, so 2 allows three in all.
HttpRequest &HttpRequest::setRetryCount(int count)
{
    retryCount = count;
    return *this;
}

HttpRequest &HttpRequest::setIsRetry(bool value)
{
    isRetry = value;
    return *this;
}

// Counts the first run too, so 1 means no repetition.
HttpRequest &HttpRequest::setRepeatCount(int count)
{
    repeatCount = count;
    return *this;
}

HttpRequest &HttpRequest::onDownloadFileProgress(std::function<void(qint64, qint64)> callback)
{
    return addFunctionCallback(CallbackKind::DownloadFileProgress, QVariant::fromValue(callback));
}

HttpRequest &HttpRequest::onDownloadFileFinished(std::function<void(QString)> callback)
{
    return addFunctionCallback(CallbackKind::DownloadFileFinished, QVariant::fromValue(callback));
}

HttpRequest &HttpRequest::onDownloadFileError(std::function<void(QString)> callback)
{
    return addFunctionCallback(CallbackKind::DownloadFileError, QVariant::fromValue(callback));
}

HttpRequest &HttpRequest::onError(QObject *receiver, const char *member)
{
    return addReceiverCallback(CallbackKind::Error, receiver, member);
}

HttpRequest &HttpRequest::onHead(QObject *receiver, const char *member)
{
    return addReceiverCallback(CallbackKind::Head, receiver, member);
}

HttpRequest &HttpRequest::onReadyRead(QObject *receiver, const char *member)
{
    return addReceiverCallback(CallbackKind::ReadyRead, receiver, member);
}

HttpRequest &HttpRequest::addReceiverCallback(
    CallbackKind kind, QObject *receiver, const char *member)
{
    return addCallback(
        int(kind), QString::fromLatin1(member), QVariant::fromValue<QObject *>(receiver));
}

// The type name takes the place that the member name has in the receiver form, so an entry tells
// which signature its function has.
HttpRequest &HttpRequest::addFunctionCallback(CallbackKind kind, const QVariant &function)
{
    return addCallback(int(kind), QString::fromLatin1(function.typeName()), function);
}

HttpRequest &HttpRequest::addCallback(int kind, const QString &text, const QVariant &value)
{
    // Appended, so that callbacks of one kind add up instead of replacing each other.
    callbacks[kind].append(CallbackEntry(text, value));
    return *this;
}

HttpResponse *HttpRequest::exec()
{
    if (!downloadRecord.enabled)
        return HttpClient::send(*this, nullptr);

    // The response exists only once start() has made it, so the downloader begins without a parent
    // and is then given to the response, which frees it.
    auto *downloader = new HttpDownloader(*this, nullptr);
    HttpResponse *response = downloader->start();
    downloader->setParent(response);
    return response;
}

} // namespace ZelQt
