/*
 * Renders requests and replies as indented text for the debug log. requestDump and replyDump each
 * take a template, replace its marks one after the other and indent the inserted blocks, which the
 * smaller functions supply. methodName also serves outside logging: HttpClient::send takes from it
 * the verb that goes out, so changing its strings changes what is sent.
 */
#include "update/http/HttpDump.h"

#include "update/http/HttpRequest.h"
#include "update/http/HttpResponse.h"

#include <QDebug>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QRegularExpression>

namespace ZelQt {

namespace {

// Each mark has to be spelled exactly as in requestDump, since an unmatched one would be printed
// as it stands.
const char *const kRequestTemplate = "General: \n"
                                     "    Request URL: %{url} \n"
                                     "    Request Method: %{method} \n"
                                     "Request Headers: \n"
                                     "%{requestHeaders} \n"
                                     "Request Body: \n"
                                     "%{requestBody}";

const char *const kReplyTemplate = "General: \n"
                                   "    Request URL: %{url} \n"
                                   "    Request Method: %{method} \n"
                                   "    Request Status: %{status}(%{statusString}) \n"
                                   "Request Headers: \n"
                                   "%{requestHeaders} \n"
                                   "Response Headers: \n"
                                   "%{responseHeaders} \n"
                                   "Request Body: \n"
                                   "%{requestBody}";

// Puts inserted blocks at the depth of the template's own indented lines.
const QString kIndent = QStringLiteral("    ");

bool isSecretHeader(const QByteArray &name)
{
    // Header names are case-insensitive, so Set-Cookie and set-cookie both match. Whole names are
    // compared: a further header that carries credentials has to be added here to be masked.
    const QByteArray lower = name.toLower();
    return lower == "authorization" || lower == "proxy-authorization" || lower == "cookie"
        || lower == "set-cookie";
}

// Takes the lookup as a function because QNetworkRequest and QNetworkReply have no common base
// that offers rawHeader.
QString headerLines(
    const QList<QByteArray> &names, const std::function<QByteArray(const QByteArray &)> &value)
{
    QString text;
    for (const QByteArray &name : names) {
        const QString shown
            = isSecretHeader(name) ? QStringLiteral("******") : QString::fromUtf8(value(name));
        text += QStringLiteral("%1: %2\n").arg(QString::fromUtf8(name), shown);
    }
    if (text.isEmpty())
        return QStringLiteral("null");
    // The last newline goes, as the templates bring their own after the mark.
    text.chop(1);
    return text;
}

} // namespace

// Puts the prefix before each line: "a\nb" with the prefix "- " becomes "- a\n- b". The prefix is
// part of the replacement text, so a \1 inside it would be read as the captured line.
QString indentLines(const QString &text, const QString &prefix)
{
    static const QRegularExpression lineStart(
        QStringLiteral("^(.*)"), QRegularExpression::MultilineOption);
    QString copy(text);
    return copy.replace(lineStart, prefix + QLatin1String("\\1"));
}

QString methodName(int operation)
{
    switch (operation) {
    case QNetworkAccessManager::HeadOperation:
        return QStringLiteral("HEAD");
    case QNetworkAccessManager::GetOperation:
        return QStringLiteral("GET");
    case QNetworkAccessManager::PutOperation:
        return QStringLiteral("PUT");
    case QNetworkAccessManager::PostOperation:
        return QStringLiteral("POST");
    // An empty name tells HttpClient::send that the operation is not supported.
    default:
        return QString();
    }
}

// Lists the headers set on the request; those Qt adds while sending, such as Host, do not show.
QString requestHeadersText(const QNetworkRequest &request)
{
    return headerLines(request.rawHeaderList(),
        [&request](const QByteArray &name) { return request.rawHeader(name); });
}

QString replyHeadersText(const QNetworkReply *reply)
{
    return headerLines(
        reply->rawHeaderList(), [reply](const QByteArray &name) { return reply->rawHeader(name); });
}

QString bodyKindName(int bodyKind)
{
    switch (bodyKind) {
    case HttpRequest::Raw:
        return QStringLiteral("Raw");
    case HttpRequest::RawJson:
        return QStringLiteral("RawJson");
    case HttpRequest::x_www_form_urlencoded:
        return QStringLiteral("x_www_form_urlencoded");
    case HttpRequest::FileMap:
        return QStringLiteral("FileMap");
    case HttpRequest::MultiPart:
        return QStringLiteral("MultiPart");
    case HttpRequest::FormData:
        return QStringLiteral("FormData");
    default:
        return QStringLiteral("None");
    }
}

QString bodyText(int bodyKind, const QVariant &bodyValue)
{
    const QString head = QStringLiteral("Type: %1\nData: \n").arg(bodyKindName(bodyKind));
    QString data;
    switch (bodyKind) {
    case HttpRequest::MultiPart:
        // The variant holds a pointer, so this prints the variant itself and not the parts.
        QDebug(&data) << bodyValue;
        break;
    case HttpRequest::FileMap: {
        const auto map = bodyValue.value<QMap<QString, QString>>();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            data += it.key() + QStringLiteral(": ") + it.value() + QLatin1Char('\n');
        break;
    }
    case HttpRequest::FormData: {
        const QVariantMap map = bodyValue.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            data += it.key() + QStringLiteral(": ") + it.value().toString() + QLatin1Char('\n');
        break;
    }
    case HttpRequest::Raw:
    case HttpRequest::RawJson:
    case HttpRequest::x_www_form_urlencoded:
        data = QString::fromUtf8(bodyValue.toByteArray());
        break;
    default:
        break;
    }
    if (data.isEmpty())
        data = QStringLiteral("null");
    // A form with the field a set to 1 gives the data "a: 1" and a newline, which becomes "=>
    // a: 1"; the chop below drops the newline. A request without a body prints "=>    null".
    QString result = head + indentLines(data, QStringLiteral("=>    "));
    if (result.endsWith(QLatin1Char('\n')))
        result.chop(1);
    return result;
}

QString requestDump(const HttpRequest &request)
{
    QString text = QString::fromLatin1(kRequestTemplate);
    text.replace(QLatin1String("%{url}"), request.networkRequest.url().toString());
    text.replace(QLatin1String("%{method}"), methodName(request.operation));
    text.replace(QLatin1String("%{requestHeaders}"),
        indentLines(requestHeadersText(request.networkRequest), kIndent));
    text.replace(QLatin1String("%{requestBody}"),
        indentLines(bodyText(request.bodyKind, request.bodyValue), kIndent));
    return text;
}

QString replyDump(const HttpResponse *response)
{
    const HttpRequest &request = response->request();
    const QNetworkReply *reply = request.reply;
    QString text = QString::fromLatin1(kReplyTemplate);
    text.replace(QLatin1String("%{url}"), request.networkRequest.url().toString());
    text.replace(QLatin1String("%{method}"), methodName(request.operation));
    // This is Qt's NetworkError number and not the HTTP status, so a success shows 0 rather than
    // 200. The closing brace keeps this mark from matching the one for statusString.
    text.replace(QLatin1String("%{status}"), QString::number(int(reply->error())));
    text.replace(QLatin1String("%{statusString}"), reply->errorString());
    // Read from the reply, because HttpClient::send sets a form's content type on the copy it
    // gives to Qt and not on the request kept here.
    text.replace(QLatin1String("%{requestHeaders}"),
        indentLines(requestHeadersText(reply->request()), kIndent));
    text.replace(
        QLatin1String("%{responseHeaders}"), indentLines(replyHeadersText(reply), kIndent));
    text.replace(QLatin1String("%{requestBody}"),
        indentLines(bodyText(request.bodyKind, request.bodyValue), kIndent));
    return text;
}

} // namespace ZelQt
