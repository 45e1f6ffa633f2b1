/*
 * Holds events in a queue guarded by a mutex and posts them over HTTP one at a time. The timer
 * calls postMessage, which stops the timer and sends a copy of the head; postMessageFinished
 * removes the head on a 2xx status and goes on to the next, or restarts the timer for another try.
 * m_inFlight keeps a second request from starting. m_headPosted tells whether the head is still
 * the message that was sent, since an enqueue on another thread may drop it meanwhile. The timer
 * first starts with setEnabled(true).
 */
#include "core/GAnalyticsWorker.h"

#include "core/ServiceSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Writing and reading the queue must use the same format. It keeps milliseconds but no time zone,
// so a time is read back as local time.
const char kTimeFormat[] = "yyyy,MM,dd-hh:mm::ss:zzz";

QUrl collectUrl(const QString &measurementId, const QString &apiSecret)
{
    QString base = ServiceSettings::analyticsCollectorUrl();
    // A configured address that fails the check gives way to the default one. The path is set in
    // both cases, so a path in the setting has no effect.
    if (!ServiceSettings::isAcceptableWebAddress(base))
        base = QStringLiteral("https://www.google-analytics.com");
    QUrl url(base);
    url.setPath(QStringLiteral("/mp/collect"));
    // Encoded here so that no character of the id or secret can change the query's shape.
    QUrlQuery query;
    // An id "a&b" goes in as "a%26b", and StrictMode below takes the encoded text as it stands.
    query.addQueryItem(QStringLiteral("measurement_id"),
        QString::fromLatin1(QUrl::toPercentEncoding(measurementId)));
    query.addQueryItem(
        QStringLiteral("api_secret"), QString::fromLatin1(QUrl::toPercentEncoding(apiSecret)));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

} // namespace

// m_timer gets the worker as its parent so that it follows when the facade is moved to another
// thread; a member without a parent would stay behind. The system locale is stored in the form
// "en-us" for "en_US".
GAnalyticsWorker::GAnalyticsWorker(GAnalytics *parent)
    : QObject(parent)
    , m_facade(parent)
    , m_timer(this)
    , m_appName(QCoreApplication::applicationName())
    , m_appVersion(QCoreApplication::applicationVersion())
    , m_language(QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-')))
{
    m_timer.setInterval(30000);
    connect(&m_timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
    m_request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    m_request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    m_request.setTransferTimeout(kPostTimeoutMs);
}

void GAnalyticsWorker::enqueueMessage(const QJsonObject &message)
{
    const QDateTime time = now();
    QMutexLocker lock(&m_queueMutex);
    dropExpiredMessages(time);
    // Makes room before adding: at 5000 messages one is dropped, so the new one brings the queue
    // back to 5000 and not above.
    while (m_queue.size() >= kMaxQueuedMessages)
        dropHead();
    m_queue.enqueue({ message, time });
}

void GAnalyticsWorker::dropHead()
{
    // The message of a post in flight is the head; once it is gone, the post's answer must not
    // remove the next one, which was never sent.
    m_headPosted = false;
    m_queue.dequeue();
}

void GAnalyticsWorker::dropExpiredMessages(const QDateTime &current)
{
    // Stops at the first message young enough, relying on the oldest being at the head. A message
    // of exactly four hours (14400000 ms) is still kept.
    while (!m_queue.isEmpty() && m_queue.head().time.msecsTo(current) > kMaxMessageAgeMs)
        dropHead();
}

int GAnalyticsWorker::queueSize() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_queue.size();
}

QList<GAnalyticsWorker::QueuedMessage> GAnalyticsWorker::queuedMessages() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_queue;
}

QStringList GAnalyticsWorker::persistMessageQueue() const
{
    QStringList dataList;
    QMutexLocker lock(&m_queueMutex);
    for (const QueuedMessage &m : m_queue) {
        dataList << QString::fromUtf8(QJsonDocument(m.message).toJson(QJsonDocument::Indented));
        dataList << m.time.toString(QLatin1String(kTimeFormat));
    }
    return dataList;
}

void GAnalyticsWorker::readMessagesFromFile(const QStringList &dataList)
{
    // Takes the texts in pairs, JSON then time; a last text without a partner is ignored, so five
    // texts give two messages.
    for (int i = 0; i + 1 < dataList.size(); i += 2) {
        const QJsonDocument doc = QJsonDocument::fromJson(dataList.at(i).toUtf8());
        if (!doc.isObject())
            qDebug() << "===> please check the string " << dataList.at(i);
        const QueuedMessage message { doc.object(),
            QDateTime::fromString(dataList.at(i + 1), QLatin1String(kTimeFormat)) };
        QMutexLocker lock(&m_queueMutex);
        m_queue.enqueue(message);
    }
}

void GAnalyticsWorker::setEnabled(bool enabled)
{
    // Enabling twice must not restart a running timer, which would put off the next tick.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // Switching off does not abort a post under way. When sending is switched on during a post,
    // the timer is left alone, because the answer decides whether to post again or to restart it.
    if (!enabled)
        m_timer.stop();
    else if (!m_inFlight)
        m_timer.start();
}

void GAnalyticsWorker::setSendInterval(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

QString GAnalyticsWorker::userAgent() const
{
    return QStringLiteral("%1/%2").arg(m_appName, m_appVersion);
}

void GAnalyticsWorker::logMessage(GAnalytics::LogLevel level, const QString &text) const
{
    // Analytics stay silent: nothing about them reaches the user or the console.
    Q_UNUSED(level);
    Q_UNUSED(text);
}

void GAnalyticsWorker::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

QDateTime GAnalyticsWorker::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

// The timer only runs while sending is on and no post is waiting for its answer, so a
// message is never posted twice at once.
void GAnalyticsWorker::resumeTimer()
{
    if (m_enabled && !m_inFlight)
        m_timer.start();
}

void GAnalyticsWorker::postMessage()
{
    if (m_inFlight)
        return;

    QByteArray body;
    QByteArray connection;
    {
        QMutexLocker lock(&m_queueMutex);
        if (!m_queue.isEmpty()) {
            m_timer.stop();
            dropExpiredMessages(now());
        }
        // Checked again after the expiry, which may have emptied the queue with the timer already
        // stopped; without resumeTimer nothing would look at the queue again.
        if (m_queue.isEmpty()) {
            lock.unlock();
            resumeTimer();
            return;
        }
        // With more than one message queued, the next post follows a successful answer at once and
        // can use the same connection.
        connection
            = m_queue.size() > 1 ? QByteArrayLiteral("keep-alive") : QByteArrayLiteral("close");
        // The body is copied out under the lock, so the head may be dropped by another thread
        // while the post is under way.
        body = QJsonDocument(m_queue.head().message).toJson(QJsonDocument::Compact);
        m_headPosted = true;
    }

    m_request.setRawHeader("Connection", connection);
    m_request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());

    if (m_measurementId.isEmpty())
        logMessage(
            GAnalytics::Error, QStringLiteral("google analytics measurement id was not set!"));
    if (m_apiSecret.isEmpty())
        logMessage(GAnalytics::Error, QStringLiteral("google analytics api seceret was not set!"));

    m_request.setUrl(collectUrl(m_measurementId, m_apiSecret));
    logMessage(GAnalytics::Debug, QStringLiteral("GA Query string = ") + QString::fromUtf8(body));

    // Created on the first post, so it belongs to the thread that posts, as its parent does by
    // then.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    m_inFlight = true;
    QNetworkReply *reply = m_manager->post(m_request, body);
    connect(reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    m_inFlight = false;
    // A post that got no answer has no status attribute; toInt then gives 0, which counts as a
    // failure below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The reply is still emitting its signal and its errorString is read below, so it may only be
    // deleted later, from the event loop.
    reply->deleteLater();

    if (status >= 200 && status <= 299) {
        logMessage(GAnalytics::Debug, QStringLiteral("Message sent"));
        {
            QMutexLocker lock(&m_queueMutex);
            // If the queue was full and an enqueue dropped the posted head during the request,
            // m_headPosted is false and the present head, not yet sent, stays.
            if (m_headPosted && !m_queue.isEmpty())
                m_queue.dequeue();
            m_headPosted = false;
        }
        // This relies on m_inFlight having been cleared above, or postMessage would return at
        // once. If sending was switched off meanwhile, the rest waits until setEnabled starts the
        // timer again.
        if (m_enabled)
            postMessage();
        return;
    }
    logMessage(
        GAnalytics::Error, QStringLiteral("Error posting message: %1").arg(reply->errorString()));
    // The message is still at the head, so the next tick tries the same one again unless it has
    // been dropped by then.
    resumeTimer();
}
