/*
 * Keeps one JSON object of settings fetched from a web service and answers the getters from it,
 * with a built-in text behind each. requestRemoteConfig posts an empty request, waits in a local
 * event loop and parses the answer: first the outer object, then, if that has a "data" text, the
 * decrypted object inside it, which takes the outer one's place. Entries are stored unchecked;
 * value() checks them at each read, so a getter called before any answer returns its default.
 */
#include "core/UrlConfig.h"

#include "core/QAESEncryption.h"
#include "core/ServiceSettings.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QTimer>
#include <QUrl>

namespace {

const char kProductCode[] = "sonavell";
const char kDefaultServiceBase[] = "https://cliconf.lumtrel.invalid";

bool isMailLink(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("mailto") && !url.path().isEmpty();
}

bool isEmailAddress(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[^@\\s<>()\\[\\]\\\\,;:\"]+@[^@\\s<>()\\[\\]\\\\,;:\"]+\\.[^@\\s<>()"
                       "\\[\\]\\\\,;:\"]+$"));
    return pattern.match(text).hasMatch();
}

} // namespace

UrlConfig *UrlConfig::instance()
{
    // Created on the first call and kept until the program ends; callers must not delete it.
    static UrlConfig config;
    return &config;
}

UrlConfig::UrlConfig(QObject *parent)
    : QObject(parent)
{
}

void UrlConfig::requestRemoteConfig()
{
    QString base = ServiceSettings::remoteConfigBaseUrl();
    if (!ServiceSettings::isAcceptableWebAddress(base))
        base = QLatin1String(kDefaultServiceBase);
    QUrl address(base);
    // setPath replaces whatever path the base address has, so the request goes to
    // "/cliconf/sonavell" on that host.
    address.setPath(QStringLiteral("/cliconf/%1").arg(QLatin1String(kProductCode)));

    // The manager owns the reply, so both go when this call ends, finished or not.
    QScopedPointer<QNetworkAccessManager> manager(new QNetworkAccessManager);
    QNetworkRequest request(address);
    // Asking for the body as it is keeps Qt from unpacking a compressed answer by itself, which
    // it would do in full, past any limit, before this code sees a byte.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = manager->post(request, QByteArray());
    // The body is taken as it arrives and the reply is dropped once it grows past the limit:
    // an endless answer must not fill the memory within the time limit.
    reply->setReadBufferSize(kMaxReplyBytes + 1);
    QByteArray body;
    bool tooLarge = false;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // The loop is the receiver of these connections, so they end with it. It is destroyed before
    // body and before the manager deletes the reply, which keeps the by-reference captures from
    // being used too late.
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        // One byte beyond the limit is allowed in, as the sign of an overrun. With 65000 bytes
        // held, at most 537 more are read; a total of 65536 is accepted and 65537 is too large.
        body += reply->read(kMaxReplyBytes + 1 - body.size());
        if (body.size() > kMaxReplyBytes) {
            tooLarge = true;
            reply->abort();
            loop.quit();
        }
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, [reply, &loop] {
        reply->abort();
        loop.quit();
    });
    timer.start(kRequestTimeoutMs);
    // A reply that has already finished may have no signal left to end the loop, which would then
    // run until the timer fires.
    if (!reply->isFinished())
        loop.exec();
    timer.stop();

    if (tooLarge) {
        qWarning() << "UrlConfig: the configuration answer is larger than" << kMaxReplyBytes
                   << "bytes; keeping the defaults";
        return;
    }
    // A timed-out reply was aborted and so carries an error. Returning here leaves m_config as it
    // was.
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError)
        return;
    // Picks up bytes still buffered when the reply finished, so the limit has to be tested once
    // more.
    body += reply->read(kMaxReplyBytes + 1 - body.size());
    if (body.size() > kMaxReplyBytes)
        return;

    // From here on the old configuration is gone: an answer that is no JSON object leaves m_config
    // empty and every getter on its default. An object without a "data" text is itself the
    // configuration.
    parseConfigText(body, m_config);
    const QString data = m_config.value(QStringLiteral("data")).toString();
    if (data.isEmpty())
        return;

    // The "data" text is Base64 around AES-256 in CBC mode; the key and the initialisation vector
    // come from ServiceSettings.
    const QByteArray cipherText = QByteArray::fromBase64(data.toUtf8());
    const QByteArray plain = QAESEncryption::decryptBytes(QAESEncryption::Aes256,
        QAESEncryption::Cbc, cipherText, ServiceSettings::remoteConfigKey().toLatin1(),
        ServiceSettings::remoteConfigIv().toLatin1(), QAESEncryption::Iso);
    // The padding has to go first, because the JSON parser refuses extra bytes after the object.
    // If the result does not parse as an object, m_config ends up empty.
    parseConfigText(QAESEncryption::stripPadding(plain, QAESEncryption::Pkcs7), m_config);
}

void UrlConfig::parseConfigText(const QByteArray &text, QJsonObject &target)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    target = doc.isObject() ? doc.object() : QJsonObject();
}

QString UrlConfig::value(const char *key, const QString &fallback, Kind kind) const
{
    const QJsonValue v = m_config.value(QLatin1String(key));
    // A missing key gives an undefined value, which is no string either, so it takes the fallback
    // like a number or a nested object does.
    if (!v.isString())
        return fallback;
    const QString text = v.toString();
    bool acceptable = false;
    switch (kind) {
    case Kind::WebAddressOrEmpty:
        acceptable = text.isEmpty() || ServiceSettings::isAcceptableWebAddress(text);
        break;
    case Kind::WebAddress:
        acceptable = ServiceSettings::isAcceptableWebAddress(text);
        break;
    case Kind::MailLink:
        acceptable = isMailLink(text);
        break;
    case Kind::EmailAddress:
        acceptable = isEmailAddress(text);
        break;
    }
    // Only the service's text is checked. The fallback is returned as it is, so a new default must
    // already be of the right kind.
    return acceptable ? text : fallback;
}

QString UrlConfig::getDownloadPageWin() const
{
    return value("downloadPageWin",
        QStringLiteral("https://www.lumtrel.example/lumtrel/download-win/"), Kind::WebAddress);
}

QString UrlConfig::getDownloadFileUrlWin() const
{
    return value("downloadFileUrlWin",
        QStringLiteral("https://download.lumtrel.example/download-software/lumtrel-win.exe"),
        Kind::WebAddress);
}

QString UrlConfig::getUpgradeJsonWin() const
{
    return value("upgradeJsonWin",
        QStringLiteral("https://update.lumtrel.example/download-software/updates/lumtrel-win.json"),
        Kind::WebAddress);
}

QString UrlConfig::getHelpUrl() const
{
    return value(
        "helpUrl", QStringLiteral("https://www.lumtrel.example/lumtrel/guide/"), Kind::WebAddress);
}

QString UrlConfig::getProductUrl() const
{
    return value("productUrl",
        QStringLiteral("https://update.lumtrel.example/client-lumtrel/11.0.0/download2/#/products"),
        Kind::WebAddressOrEmpty);
}

QString UrlConfig::getEmailClientUrl() const
{
    return value("email_client_url",
        QStringLiteral("mailto:support@lumtrel.example"
                       "?subject=Lumtrel%20User%20Feedback&body=Please%20describe%20your%"
                       "20problem%20and%20attach%20the%20screenshot%2C%20so%20we%20can%"
                       "20help%20you%20solve%20the%20problem."),
        Kind::MailLink);
}

QString UrlConfig::getAddFeedbackUrl() const
{
    return value("addFeedback",
        QStringLiteral("https://feedback.lumtrel.example:8086/feedback/addFeedback"),
        Kind::WebAddress);
}

QString UrlConfig::getSupportEmail() const
{
    // This is a bare address: one sent with "mailto:" in front is refused, since the pattern
    // allows no colon.
    return value("supportEmail", QStringLiteral("support@lumtrel.example"), Kind::EmailAddress);
}
