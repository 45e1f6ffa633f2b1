#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <QVariant>

class QNetworkReply;
class QNetworkRequest;

namespace ZelQt {

class HttpRequest;
class HttpResponse;

// Readable pictures of a request and of its reply for the debug log. Header values that carry
// credentials are masked.

QString indentLines(const QString &text, const QString &prefix);
QString methodName(int operation);
QString requestHeadersText(const QNetworkRequest &request);
QString replyHeadersText(const QNetworkReply *reply);
QString bodyKindName(int bodyKind);
QString bodyText(int bodyKind, const QVariant &bodyValue);
QString requestDump(const HttpRequest &request);
QString replyDump(const HttpResponse *response);

} // namespace ZelQt
