#pragma once

#include "update/http/HttpRequest.h"

#include <QFile>
#include <QMetaMethod>
#include <QNetworkReply>
#include <QObject>

class QAuthenticator;
class QSslPreSharedKeyAuthenticator;

namespace ZelQt {

// Watches the reply of one sent request and turns what happens to it into the signals that the
// request's callbacks are bound to; writes the body of a download into its file. It is a child
// of its reply and ends with it, once the outcome has been delivered.
class HttpResponse : public QObject
{
    Q_OBJECT

public:
    HttpResponse(const HttpRequest &request, QObject *parent);
    ~HttpResponse() override;

    // Connects the request's reply (when it has one) and its callbacks, then adopts it.
    void bindCallbacks(const HttpRequest &request);
    QNetworkReply *reply() const { return m_request.reply; }
    const HttpRequest &request() const { return m_request; }

    // Delivers a download whose file was already complete: the request's callbacks hear the
    // full progress and the finished file, then the response goes.
    void finishWithoutTransfer(qint64 length);

signals:
    void replyChanged(QNetworkReply *reply);
    void finished(QNetworkReply *reply);
    void finished();
    void finished(QByteArray result);
    void finished(QVariantMap resultMap);
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void uploadProgress(qlonglong bytesSent, qlonglong bytesTotal);
    void error(QByteArray error);
    void error();
    void error(QNetworkReply::NetworkError error);
    void error(QNetworkReply *reply);
    void timeout();
    void timeout(QNetworkReply *reply);
    void readyRead(QNetworkReply *reply);
    void downloadFileNameChanged(QString fileName);
    void downloadFileFinished();
    void downloadFileFinished(QString file);
    void downloadFileError();
    void downloadFileError(QString errorString);
    void encrypted();
    void metaDataChanged();
    void preSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator *authenticator);
    void redirectAllowed();
    void redirected(QUrl url);
    void sslErrors(QList<QSslError> errors);
    void retried();
    void repeated();
    void authenticationRequired(QAuthenticator *authentication);
    void authenticationRequireFailed();
    void authenticationRequireFailed(QNetworkReply *reply);
    void head(QList<QNetworkReply::RawHeaderPair> headerForPair);
    void head(QMap<QString, QString> headerForMap);
    void downloadFileProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private slots:
    void onFinished();
    void onError(QNetworkReply::NetworkError error);
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onUploadProgress(qlonglong bytesSent, qlonglong bytesTotal);
    void onTimeout();
    void onReadyRead();
    void onReadOnceReplyHeader();
    void onEncrypted();
    void onMetaDataChanged();
    void onPreSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator *authenticator);
    void onRedirectAllowed();
    void onRedirected(QUrl url);
    void onSslErrors(QList<QSslError> errors);
    void onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void onHandleHead();

private:
    // Arms the request's time limit, which ends in onTimeout().
    friend class HttpResponseTimeout;

    void connectReply(QNetworkReply *reply);
    void bindStoredCallbacks(const HttpRequest &request);
    int bindEntry(int kind, const QString &text, const QVariant &value);
    template <typename... Args>
    bool bindCallback(
        void (HttpResponse::*signal)(Args...), const QString &text, const QVariant &value);
    bool bindReceiver(const QMetaMethod &signal, const QString &text, const QVariant &value);
    bool hasReceivers(const QMetaMethod &signal) const { return isSignalConnected(signal); }

    void resend(const HttpRequest &request) const;
    void repeatOrFinish();
    void releaseReply();

    // Download file handling.
    void openDownloadFile();
    void failDownload(const QString &message);
    // Ends a download that passed its size limit and removes what it wrote.
    void refuseOversizedDownload(qint64 limit);
    bool closeDownloadFile();
    void emitDownloadError(const QString &message);
    QString requestUrl() const;

    HttpRequest m_request;
    QFile m_file;
    int m_retriesLeft;
    int m_authenticationAttempts = 0;
    bool m_headEmitted = false;
    // The first data of a download decided where the file stands.
    bool m_fileOpenAttempted = false;
    // What the file may grow to in this transfer: the announced length, else the record's cap.
    qint64 m_byteLimit = 0;
    // Why the layer ended a download itself (status, open or write failure); reported in place
    // of the reply's own cancel error.
    QString m_failure;
    // While a blocking wait runs, the reply must outlive it: its deletion waits for the end.
    bool m_waiting = false;
    bool m_deletePending = false;
};

} // namespace ZelQt
