#pragma once

#include "update/http/HttpCallbackTypes.h"

#include <QAuthenticator>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QVariant>

#include <functional>

class QNetworkReply;
class QObject;

namespace ZelQt {

class HttpClient;
class HttpResponse;

// What a callback is stored under; the response binds each kind to its own signals.
enum class CallbackKind : int {
    Finished = 0,
    Error = 1,
    DownloadProgress = 2,
    UploadProgress = 3,
    Timeout = 4,
    ReadyRead = 5,
    DownloadFileFinished = 6,
    DownloadFileError = 7,
    Encrypted = 8,
    MetaDataChanged = 9,
    PreSharedKeyAuthenticationRequired = 10,
    RedirectAllowed = 11,
    Redirected = 12,
    SslErrors = 13,
    Retried = 14,
    Repeated = 15,
    AuthenticationRequired = 16,
    AuthenticationRequireFailed = 17,
    Head = 18,
    DownloadFileProgress = 19,
    DownloadFileNameChanged = 20,
};

// Download options, and what the downloader learns about the file on the way.
struct DownloadRecord
{
    bool enabled = false;
    QString fileName;
    bool resumeAllowed = true;
    bool serverAcceptsRanges = false;
    qint64 bytesOnDisk = 0;
    qint64 totalBytes = 0;
    // A transfer that moves no data for this long is ended as failed.
    int transferTimeoutMs = 30000;
    // The most a file may grow to, whatever the server announces; past it (or past the length
    // the server announced) the transfer fails and the file is removed.
    qint64 maxBytes = qint64(1) << 30;
};

using CallbackEntry = QPair<QString, QVariant>;

// A request as a value: built by a client, changed by chained setters, sent by exec(). Copies
// share the plain pointers (client, reply) and own everything else.
class HttpRequest
{
public:
    enum BodyKind {
        None = 0,
        Raw = 1,
        RawJson = 2,
        x_www_form_urlencoded = 3,
        FileMap = 4,
        MultiPart = 5,
        FormData = 6
    };

    HttpRequest(QNetworkAccessManager::Operation operation, HttpClient *client);
    HttpRequest(const HttpRequest &other) = default;
    HttpRequest &operator=(const HttpRequest &other) = default;
    virtual ~HttpRequest();

    HttpRequest &setUrl(const QString &url);
    HttpRequest &setTimeoutSeconds(int seconds);
    HttpRequest &setTimeoutMs(int ms);
    HttpRequest &setBlocking(bool blocking);
    HttpRequest &setAttribute(QNetworkRequest::Attribute attribute, const QVariant &value);
    HttpRequest &download(const QString &path);
    HttpRequest &setDownloadFlag(bool resumeAllowed);
    HttpRequest &setTransferTimeout(int ms);
    HttpRequest &setMaxDownloadBytes(qint64 bytes);
    HttpRequest &setRetryCount(int count);
    HttpRequest &setIsRetry(bool isRetry);
    HttpRequest &setRepeatCount(int count);

    HttpRequest &onDownloadFileProgress(std::function<void(qint64, qint64)> callback);
    HttpRequest &onDownloadFileFinished(std::function<void(QString)> callback);
    HttpRequest &onDownloadFileError(std::function<void(QString)> callback);
    HttpRequest &onError(QObject *receiver, const char *member);
    HttpRequest &onHead(QObject *receiver, const char *member);
    HttpRequest &onReadyRead(QObject *receiver, const char *member);

    HttpRequest &addReceiverCallback(CallbackKind kind, QObject *receiver, const char *member);
    // The member is called as a connection to the receiver would be: not at all once the
    // receiver is gone. The response binds it to the signal of the kind with the same arguments.
    template <typename Receiver, typename... Args>
    HttpRequest &addReceiverCallback(
        CallbackKind kind, Receiver *receiver, void (Receiver::*member)(Args...))
    {
        const QPointer<Receiver> guard(receiver);
        const std::function<void(Args...)> call = [guard, member](Args... args) {
            if (guard)
                (guard.data()->*member)(args...);
        };
        return addFunctionCallback(kind, QVariant::fromValue(call));
    }
    HttpRequest &addFunctionCallback(CallbackKind kind, const QVariant &function);
    HttpRequest &addCallback(int kind, const QString &text, const QVariant &value);

    // Sends the request, or hands a download to a downloader. The response lives on its own
    // and may be gone once the outcome is delivered; null when nothing was sent.
    HttpResponse *exec();

    QNetworkAccessManager::Operation operation;
    HttpClient *client;
    QNetworkReply *reply = nullptr;
    QNetworkRequest networkRequest;
    int bodyKind = None;
    QVariant bodyValue = QByteArray();
    int timeoutMs = -1;
    bool blocking = false;
    int retryCount = 0;
    bool isRetry = false;
    int repeatCount = 1;
    QAuthenticator authenticator;
    int maxAuthenticationAttempts = 1;
    qint64 readBufferSize = -1;
    QList<QSslError> ignoredSslErrors;
    DownloadRecord downloadRecord;
    QMap<int, QList<CallbackEntry>> callbacks;
    int debugLevel = 3;
};

} // namespace ZelQt
