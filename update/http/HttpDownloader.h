#pragma once

#include "update/http/HttpRequest.h"

#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

namespace ZelQt {

class HttpClient;
class HttpResponse;

// Runs one download: a probe of the address reads the head (name, length, ranges), then the
// transfer goes out for the outer response, continuing a partial file where the server allows.
class HttpDownloader : public QObject
{
    Q_OBJECT

public:
    HttpDownloader(const HttpRequest &request, QObject *parent);

    // Sends the probe and returns the outer response, which the caller's callbacks hear.
    HttpResponse *start();

private slots:
    void onResponse(QNetworkReply::NetworkError code);
    void onHead(QList<QNetworkReply::RawHeaderPair> headerForPair);
    void onHead(QMap<QString, QString> headerForMap);
    void onReadyRead(QNetworkReply *reply);
    void onProbeFinished(QNetworkReply *reply);

private:
    // Returns false when the file on disk is already complete and nothing is to be sent.
    bool decide();
    void sendTransfer();

    HttpRequest m_request;
    // The caller's client: once it is gone, nothing more is sent for it.
    QPointer<HttpClient> m_client;
    bool m_acceptsRanges = false;
    QString m_suggestedFileName;
    qint64 m_contentLength = 0;
    QList<QNetworkReply::RawHeaderPair> m_rawHeaders;
    QMap<QString, QString> m_headerMap;
    QPointer<HttpResponse> m_response;
    bool m_decided = false;
    bool m_transferSent = false;
};

} // namespace ZelQt
