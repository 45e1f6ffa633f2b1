#pragma once

#include <QNetworkAccessManager>

namespace ZelQt {

class HttpRequest;
class HttpResponse;

// The manager that requests of this layer go through.
class HttpClient : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit HttpClient(QObject *parent = nullptr);

    // A GET of url, sent through this client once exec() is called on it.
    HttpRequest get(const QString &url);

    // Sends a copy of request through the request's own client. With a response given, that
    // response takes the reply; otherwise a new one is made. Null when nothing was sent.
    static HttpResponse *send(const HttpRequest &request, HttpResponse *response);
};

// The process-wide client on which downloads probe their address.
HttpClient *sharedHttpClient();

} // namespace ZelQt
