/*
 * Turns a user action into a JSON event and hands it to the worker, which holds the queue, the
 * timer and the settings. The setters and getters pass straight through to that worker. The
 * shorter sendEvent overloads fill in null strings and end in the one with four arguments, which
 * builds the body and queues it. The stream operators carry the worker's queue as a list of
 * strings.
 */
#include "core/GAnalytics.h"

#include "core/GAnalyticsWorker.h"
#include "core/ServiceSettings.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

namespace {

QJsonObject eventBody(const QString &clientId, const QString &category, const QString &eventName,
    const QString &eventParamValue)
{
    QJsonObject params;
    params.insert(QStringLiteral("category"), category);
    params.insert(QStringLiteral("engagement_time_msec"), 100);
    // The client id also serves as session id and user id. It is fixed when the event is built, so
    // a later setClientId does not change events already queued.
    params.insert(QStringLiteral("session_id"), clientId);
    params.insert(QStringLiteral("operation_system"), QStringLiteral("Windows"));

    QJsonObject event;
    // The value becomes part of the name: "cut" with the value "fast" is sent as "cut_fast", while
    // an empty value adds no underscore.
    event.insert(QStringLiteral("name"),
        eventParamValue.isEmpty() ? eventName : eventName + QLatin1Char('_') + eventParamValue);
    event.insert(QStringLiteral("params"), params);

    QJsonObject body;
    body.insert(QStringLiteral("client_id"), clientId);
    body.insert(QStringLiteral("user_id"), clientId);
    body.insert(QStringLiteral("events"), QJsonArray { event });
    return body;
}

} // namespace

GAnalytics *GAnalytics::instance()
{
    // A function-local static is initialised once even when several threads arrive together, so
    // the later ones wait for the finished object.
    static GAnalytics *const object = [] {
        auto *created = new GAnalytics;
        // Replies and the send timer belong on the GUI thread, whoever asked first.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            // An object can only be moved away from the thread it lives on, which here is the
            // calling one, as it was just created. The worker is its child and moves with it.
            // Without an application object it stays on the calling thread.
            if (created->thread() != app->thread())
                created->moveToThread(app->thread());
        }
        return created;
    }();
    return object;
}

GAnalytics::GAnalytics(QObject *parent)
    : QObject(parent)
    , m_worker(new GAnalyticsWorker(this))
{
}

GAnalytics::~GAnalytics()
{
    // The worker is also a child of this object; deleting it here takes it off the list of
    // children, so QObject does not delete it a second time.
    delete m_worker;
}

void GAnalytics::setClientId(const QString &clientId)
{
    m_worker->setClientId(clientId);
}

QString GAnalytics::clientId() const
{
    return m_worker->clientId();
}

void GAnalytics::setMeasurementId(const QString &measurementId)
{
    m_worker->setMeasurementId(measurementId);
}

QString GAnalytics::measurementId() const
{
    return m_worker->measurementId();
}

void GAnalytics::setApiSecret(const QString &apiSecret)
{
    m_worker->setApiSecret(apiSecret);
}

void GAnalytics::setEnabled(bool enabled)
{
    m_worker->setEnabled(enabled);
}

void GAnalytics::setSendInterval(int milliseconds)
{
    m_worker->setSendInterval(milliseconds);
}

int GAnalytics::sendInterval() const
{
    return m_worker->sendInterval();
}

void GAnalytics::setLogLevel(LogLevel level)
{
    m_worker->setLogLevel(level);
}

GAnalytics::LogLevel GAnalytics::logLevel() const
{
    return m_worker->logLevel();
}

QString GAnalytics::language() const
{
    return m_worker->language();
}

QString GAnalytics::configuredMeasurementId()
{
    return ServiceSettings::analyticsMeasurementId();
}

QString GAnalytics::configuredApiSecret()
{
    return ServiceSettings::analyticsApiSecret();
}

void GAnalytics::sendEvent(const QString &category, const QString &eventName,
    const QString &eventParamName, const QString &eventParamValue)
{
    // The parameter name only documents the call; the collector gets the value in the name.
    Q_UNUSED(eventParamName);
    m_worker->enqueueMessage(eventBody(m_worker->clientId(), category, eventName, eventParamValue));
}

void GAnalytics::sendEvent(
    const QString &category, const QString &eventName, const QString &eventParamName)
{
    sendEvent(category, eventName, eventParamName, QString());
}

void GAnalytics::sendEvent(const QString &category, const QString &eventName)
{
    sendEvent(category, eventName, QString(), QString());
}

void GAnalytics::sendEvent(const QString &eventName)
{
    sendEvent(QString(), eventName, QString(), QString());
}

QDataStream &operator<<(QDataStream &out, const GAnalytics &analytics)
{
    out << analytics.worker()->persistMessageQueue();
    return out;
}

QDataStream &operator>>(QDataStream &in, GAnalytics &analytics)
{
    QStringList dataList;
    in >> dataList;
    // The messages read are added behind those already queued; nothing is replaced.
    analytics.worker()->readMessagesFromFile(dataList);
    return in;
}
