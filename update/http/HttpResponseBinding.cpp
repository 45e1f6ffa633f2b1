// How a response connects its reply and the request's stored callbacks to itself.

#include "update/http/HttpBlocker.h"
#include "update/http/HttpResponse.h"
#include "update/http/HttpResponseTimeout.h"

#include <QDebug>
#include <QPointer>

namespace ZelQt {

namespace {

// Qt's METHOD, SLOT and SIGNAL macros put the digit 0, 1 or 2 before a signature, and this reads
// it back: '1' - '0' is 1. The text must not be null. An empty one gives -48 & 3, which is 0 and
// looks like a valid code, so callers test for emptiness first.
int methodCode(const char *text)
{
    return (text[0] - '0') & 3;
}

// Only 3 is refused. A name such as std::function<void()> starts with 's', and 's' - '0' is 67,
// whose low two bits are 3, so it is not taken for a macro text.
bool hasMethodCode(const char *text)
{
    const int code = methodCode(text);
    return code == 0 || code == 1 || code == 2;
}

} // namespace

// Binds first, then adopts, then waits if the request is blocking, so the callbacks can already
// hear what is emitted during the wait. A request without a reply is still adopted and its time
// limit armed, but its callbacks are not bound here; finishWithoutTransfer() binds them itself.
void HttpResponse::bindCallbacks(const HttpRequest &request)
{
    if (request.timeoutMs > 0)
        new HttpResponseTimeout(this, request.timeoutMs);

    if (request.reply) {
        connectReply(request.reply);
        bindStoredCallbacks(request);
    }

    // The request is adopted before any wait, so that the slots see the new reply during it.
    QNetworkReply *previous = m_request.reply;
    m_request = request;
    if (m_request.reply != previous)
        emit replyChanged(m_request.reply);

    if (m_request.reply && m_request.blocking) {
        QNetworkReply *reply = m_request.reply;
        // The response may be destroyed during the wait. The guard is then null, and the method
        // must return without touching a member.
        QPointer<HttpResponse> self(this);
        m_waiting = true;
        new HttpBlocker(reply, true);
        if (!self)
            return;
        m_waiting = false;
        // A deletion asked for during the wait was only noted, and is carried out here on the
        // reply that was waited for.
        if (m_deletePending)
            reply->deleteLater();
    }
}

void HttpResponse::connectReply(QNetworkReply *reply)
{
    using R = HttpResponse;
    connect(reply, &QNetworkReply::finished, this, &R::onFinished);
    connect(reply, &QNetworkReply::finished, this, &R::onHandleHead);
    connect(reply, &QNetworkReply::errorOccurred, this, &R::onError);
    connect(reply, &QNetworkReply::downloadProgress, this, &R::onDownloadProgress);
    connect(reply, &QNetworkReply::uploadProgress, this, &R::onUploadProgress);
    // Direct connections to one signal run in the order they were made. This slot must stay ahead
    // of onReadyRead(), because on the first data of a download it opens the file.
    connect(reply, &QNetworkReply::readyRead, this, &R::onReadOnceReplyHeader);
    connect(reply, &QNetworkReply::readyRead, this, &R::onHandleHead);
    connect(reply, &QNetworkReply::readyRead, this, &R::onReadyRead);
    connect(reply, &QNetworkReply::encrypted, this, &R::onEncrypted);
    connect(reply, &QNetworkReply::metaDataChanged, this, &R::onMetaDataChanged);
    connect(reply, &QNetworkReply::redirected, this, &R::onRedirected);
    connect(reply, &QNetworkReply::sslErrors, this, &R::onSslErrors);
    connect(reply, &QNetworkReply::redirectAllowed, this, &R::onRedirectAllowed);
    connect(reply, &QNetworkReply::preSharedKeyAuthenticationRequired, this,
        &R::onPreSharedKeyAuthenticationRequired);
    // The manager emits this for any of its replies, so the slot is handed the reply concerned and
    // cannot take it for its own.
    if (QNetworkAccessManager *manager = reply->manager()) {
        connect(manager, &QNetworkAccessManager::authenticationRequired, this,
            &R::onAuthenticationRequired);
    }
}

// An entry pairs a text, either a macro signature or a function type's name, with the receiver or
// function itself. Binding does not depend on the debug level; levels above 2 only add the
// warnings.
void HttpResponse::bindStoredCallbacks(const HttpRequest &request)
{
    for (auto it = request.callbacks.cbegin(); it != request.callbacks.cend(); ++it) {
        const int kind = it.key();
        for (const CallbackEntry &entry : it.value()) {
            const int bound = bindEntry(kind, entry.first, entry.second);
            if (request.debugLevel <= 2)
                continue;
            // Takes DownloadFileNameChanged as the highest kind, so one added after it needs this
            // bound moved. A kind of -1 binds nothing and is warned about twice, here and below.
            if (kind < 0 || kind > int(CallbackKind::DownloadFileNameChanged))
                qWarning().noquote().nospace() << kind << " unsupported";
            if (bound == 0) {
                const QByteArray text = entry.first.toLocal8Bit();
                const QString shown = !text.isEmpty() && hasMethodCode(text.constData())
                    ? entry.first.mid(1)
                    : entry.first;
                qWarning().noquote()
                    << QStringLiteral("%1 method[%2] is invalid").arg(kind).arg(shown);
            }
        }
    }
}

// Returns how many overloads of the kind's signal were connected; 0 means that nothing fitted. A
// std::function fits only the overload with its exact parameters, while a slot without parameters
// fits them all: for Finished it is connected four times and runs once for each overload emitted.
int HttpResponse::bindEntry(int kind, const QString &text, const QVariant &value)
{
    using R = HttpResponse;
    int n = 0;
    switch (CallbackKind(kind)) {
    case CallbackKind::Finished:
        n += bindCallback(QOverload<>::of(&R::finished), text, value);
        n += bindCallback(QOverload<QByteArray>::of(&R::finished), text, value);
        n += bindCallback(QOverload<QVariantMap>::of(&R::finished), text, value);
        n += bindCallback(QOverload<QNetworkReply *>::of(&R::finished), text, value);
        break;
    case CallbackKind::Error:
        n += bindCallback(QOverload<>::of(&R::error), text, value);
        n += bindCallback(QOverload<QByteArray>::of(&R::error), text, value);
        n += bindCallback(QOverload<QNetworkReply *>::of(&R::error), text, value);
        n += bindCallback(QOverload<QNetworkReply::NetworkError>::of(&R::error), text, value);
        break;
    case CallbackKind::DownloadProgress:
        n += bindCallback(&R::downloadProgress, text, value);
        break;
    case CallbackKind::UploadProgress:
        n += bindCallback(&R::uploadProgress, text, value);
        break;
    case CallbackKind::Timeout:
        n += bindCallback(QOverload<QNetworkReply *>::of(&R::timeout), text, value);
        n += bindCallback(QOverload<>::of(&R::timeout), text, value);
        break;
    case CallbackKind::ReadyRead:
        n += bindCallback(&R::readyRead, text, value);
        break;
    case CallbackKind::DownloadFileFinished:
        n += bindCallback(QOverload<>::of(&R::downloadFileFinished), text, value);
        n += bindCallback(QOverload<QString>::of(&R::downloadFileFinished), text, value);
        break;
    case CallbackKind::DownloadFileError:
        n += bindCallback(QOverload<>::of(&R::downloadFileError), text, value);
        n += bindCallback(QOverload<QString>::of(&R::downloadFileError), text, value);
        break;
    case CallbackKind::Encrypted:
        n += bindCallback(&R::encrypted, text, value);
        break;
    case CallbackKind::MetaDataChanged:
        n += bindCallback(&R::metaDataChanged, text, value);
        break;
    case CallbackKind::PreSharedKeyAuthenticationRequired:
        n += bindCallback(&R::preSharedKeyAuthenticationRequired, text, value);
        break;
    case CallbackKind::RedirectAllowed:
        n += bindCallback(&R::redirectAllowed, text, value);
        break;
    case CallbackKind::Redirected:
        n += bindCallback(&R::redirected, text, value);
        break;
    case CallbackKind::SslErrors:
        n += bindCallback(&R::sslErrors, text, value);
        break;
    case CallbackKind::Retried:
        n += bindCallback(&R::retried, text, value);
        break;
    case CallbackKind::Repeated:
        n += bindCallback(&R::repeated, text, value);
        break;
    case CallbackKind::AuthenticationRequired:
        n += bindCallback(&R::authenticationRequired, text, value);
        break;
    case CallbackKind::AuthenticationRequireFailed:
        n += bindCallback(QOverload<>::of(&R::authenticationRequireFailed), text, value);
        n += bindCallback(
            QOverload<QNetworkReply *>::of(&R::authenticationRequireFailed), text, value);
        break;
    case CallbackKind::Head:
        n += bindCallback(
            QOverload<QList<QNetworkReply::RawHeaderPair>>::of(&R::head), text, value);
        n += bindCallback(QOverload<QMap<QString, QString>>::of(&R::head), text, value);
        break;
    case CallbackKind::DownloadFileProgress:
        n += bindCallback(&R::downloadFileProgress, text, value);
        break;
    case CallbackKind::DownloadFileNameChanged:
        n += bindCallback(&R::downloadFileNameChanged, text, value);
        break;
    }
    return n;
}

// The signal's parameters decide which function type is accepted, and the text must equal the name
// Qt has registered for that type. Any other text is tried as a receiver's method.
template <typename... Args>
bool HttpResponse::bindCallback(
    void (HttpResponse::*signal)(Args...), const QString &text, const QVariant &value)
{
    using Function = std::function<void(Args...)>;
    if (text == QLatin1String(QMetaType::typeName(qMetaTypeId<Function>()))) {
        const Function function = value.value<Function>();
        // An empty function would throw on the first emission.
        if (!function)
            return false;
        return bool(connect(this, signal, this, function));
    }
    return bindReceiver(QMetaMethod::fromSignal(signal), text, value);
}

bool HttpResponse::bindReceiver(
    const QMetaMethod &signal, const QString &text, const QVariant &value)
{
    const QByteArray member = text.toLocal8Bit();
    if (member.isEmpty() || !hasMethodCode(member.constData()))
        return false;
    // The string form of connect() expects the signal code 2 in front. Type names are compared as
    // text, so downloadProgress(qlonglong,qlonglong) becomes 2downloadProgress(qint64,qint64) and
    // matches a slot written with qint64.
    QByteArray signalText = '2' + signal.methodSignature();
    signalText.replace("qlonglong", "qint64");
    QObject *receiver = value.value<QObject *>();
    const QByteArray slotText = QMetaObject::normalizedSignature(member.constData());
    // A mismatch is normal here, since one entry is tried on several overloads; connect() would
    // print a warning for each that does not fit. A slot may take fewer parameters than the
    // signal.
    if (!receiver || !QMetaObject::checkConnectArgs(signalText.constData(), slotText.constData()))
        return false;
    return bool(connect(this, signalText.constData(), receiver, slotText.constData()));
}

} // namespace ZelQt
