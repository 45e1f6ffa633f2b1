/*
 * Turns a request value into a network reply and a response object that follows it. get() prepares
 * a request bound to this client; send() copies a request, looks up its verb, builds the body by
 * its kind, hands both to Qt and sets up the reply before a response is attached. Ownership runs
 * down from the reply: form and response become its children, so deleting the reply frees them as
 * well.
 */
#include "update/http/HttpClient.h"

#include "update/http/HttpDump.h"
#include "update/http/HttpRequest.h"
#include "update/http/HttpResponse.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>

namespace ZelQt {

namespace {

QByteArray contentTypeFor(const QHttpMultiPart *multiPart)
{
    // The boundary must be the one this multipart writes between its parts, or the server cannot
    // split the body.
    return "multipart/form-data;boundary=" + multiPart->boundary();
}

// Builds the form of a FileMap or FormData body; null (and a logged reason) when a file of the
// map cannot be read, since sending its part empty would pass for a successful upload.
QHttpMultiPart *buildForm(const HttpRequest &request)
{
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    if (request.bodyKind == HttpRequest::FileMap) {
        const auto files = request.bodyValue.value<QMap<QString, QString>>();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // Parented to the form, because QHttpPart does not own its body device and the file
            // must stay open until Qt has read it.
            auto *file = new QFile(it.value(), form);
            if (!file->open(QIODevice::ReadOnly)) {
                if (request.debugLevel > 1) {
                    qCritical().noquote()
                        << QStringLiteral("Url: [%1]; File: [%2] not readable!")
                               .arg(request.networkRequest.url().toString(), it.value());
                }
                // Also closes and frees the files opened for earlier entries.
                delete form;
                return nullptr;
            }
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                QStringLiteral("form-data; name=\"%1\";filename=\"%2\"")
                    .arg(it.key(), QFileInfo(it.value()).fileName()));
            part.setBodyDevice(file);
            form->append(part);
        }
    } else {
        const QVariantMap fields = request.bodyValue.toMap();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
            part.setBody(it.value().toString().toUtf8());
            form->append(part);
        }
    }
    return form;
}

} // namespace

HttpClient::HttpClient(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

HttpRequest HttpClient::get(const QString &url)
{
    // The request keeps a plain pointer to this client, so the client has to outlive it and its
    // copies.
    HttpRequest request(QNetworkAccessManager::GetOperation, this);
    request.setUrl(url);
    return request;
}

HttpResponse *HttpClient::send(const HttpRequest &request, HttpResponse *response)
{
    HttpRequest copy(request);
    const QByteArray verb = methodName(copy.operation).toUtf8();
    if (verb.isEmpty()) {
        if (copy.debugLevel > 1) {
            qCritical().noquote() << QStringLiteral("Url: [%1]; Method: [%2] not support!")
                                         .arg(copy.networkRequest.url().toString(),
                                             QString::fromUtf8(verb));
        }
        return nullptr;
    }
    if (!copy.client) {
        if (copy.debugLevel > 1)
            qCritical().noquote() << "Http client missing";
        return nullptr;
    }

    QNetworkRequest networkRequest(copy.networkRequest);
    QNetworkReply *reply = nullptr;
    switch (copy.bodyKind) {
    case HttpRequest::MultiPart: {
        auto *multiPart = copy.bodyValue.value<QHttpMultiPart *>();
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, contentTypeFor(multiPart));
        reply = copy.client->sendCustomRequest(networkRequest, verb, multiPart);
        // With a reply the parts now belong to it; without one they stay with the caller.
        if (reply)
            multiPart->setParent(reply);
        break;
    }
    case HttpRequest::FileMap:
    case HttpRequest::FormData: {
        QHttpMultiPart *form = buildForm(copy);
        if (!form)
            return nullptr;
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, contentTypeFor(form));
        reply = copy.client->sendCustomRequest(networkRequest, verb, form);
        if (reply)
            form->setParent(reply);
        else
            delete form;
        break;
    }
    // Raw bodies and requests without a body end up here. No content type is added, so
    // networkRequest goes out with the one it already carries, if any.
    default: {
        // Qt ignores a reply's read buffer limit once a body device was given, even an empty
        // one, and would then hold a whole large download in memory.
        const QByteArray body = copy.bodyValue.toByteArray();
        reply = body.isEmpty() ? copy.client->sendCustomRequest(networkRequest, verb)
                               : copy.client->sendCustomRequest(networkRequest, verb, body);
        break;
    }
    }

    if (!reply) {
        if (copy.debugLevel > 1)
            qCritical().noquote() << "Http reply invalid";
        return nullptr;
    }
    // Set before binding, so that the request the response receives names its reply.
    copy.reply = reply;
    if (!copy.ignoredSslErrors.isEmpty())
        reply->ignoreSslErrors(copy.ignoredSslErrors);
    // A negative size leaves Qt's own unlimited buffer in place.
    if (copy.readBufferSize >= 0)
        reply->setReadBufferSize(copy.readBufferSize);
    if (copy.debugLevel > 3)
        qDebug().noquote() << requestDump(copy);

    // A download passes the response its caller already holds; it moves under the new reply and is
    // bound here, while the constructor below binds a new one itself.
    if (response) {
        response->setParent(reply);
        response->bindCallbacks(copy);
        return response;
    }
    return new HttpResponse(copy, reply);
}

HttpClient *sharedHttpClient()
{
    // Created by the first call, which also decides the thread it belongs to, and kept until the
    // process ends.
    static HttpClient client;
    return &client;
}

} // namespace ZelQt
