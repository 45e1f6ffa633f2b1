#pragma once

#include "core/GAnalytics.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkRequest>
#include <QQueue>
#include <QTimer>

#include <functional>

class QNetworkAccessManager;

// Sends the queued analytics messages: the oldest first, one post at a time. A 2xx answer
// removes a message and sends the next at once; anything else, a post that gets no answer in
// time included, keeps it for the next tick. Messages more than four hours old are dropped
// unsent, when a post goes out and when a message is queued; past kMaxQueuedMessages the oldest
// go first, so a collector that never answers cannot make the queue grow without bound.
//
// enqueueMessage may be called from any thread; everything else runs on the worker's thread.
class GAnalyticsWorker : public QObject
{
    Q_OBJECT

public:
    struct QueuedMessage
    {
        QJsonObject message;
        QDateTime time;
    };

    static constexpr qint64 kMaxMessageAgeMs = 4 * 60 * 60 * 1000;
    static constexpr int kMaxQueuedMessages = 5000;
    static constexpr int kPostTimeoutMs = 30000;

    explicit GAnalyticsWorker(GAnalytics *parent);

    void enqueueMessage(const QJsonObject &message);
    int queueSize() const;
    QList<QueuedMessage> queuedMessages() const;

    void setEnabled(bool enabled);
    void setSendInterval(int milliseconds);
    int sendInterval() const { return m_timer.interval(); }
    // How long a post may go without any bytes moving before it is given up.
    void setPostTimeout(int milliseconds) { m_request.setTransferTimeout(milliseconds); }
    int postTimeout() const { return m_request.transferTimeout(); }
    void setLogLevel(GAnalytics::LogLevel level) { m_logLevel = level; }
    GAnalytics::LogLevel logLevel() const { return m_logLevel; }

    void setClientId(const QString &id) { m_clientId = id; }
    QString clientId() const { return m_clientId; }
    void setMeasurementId(const QString &id) { m_measurementId = id; }
    QString measurementId() const { return m_measurementId; }
    void setApiSecret(const QString &secret) { m_apiSecret = secret; }
    QString language() const { return m_language; }

    QString userAgent() const;
    void logMessage(GAnalytics::LogLevel level, const QString &text) const;

    // The queue as texts, two per message: its JSON (indented) and its queue time. Nothing
    // keeps the queue across runs; these serve the data-stream operators of GAnalytics.
    QStringList persistMessageQueue() const;
    void readMessagesFromFile(const QStringList &dataList);

    // Where "now" comes from; tests use a fixed clock to place messages at exact ages.
    void setClock(std::function<QDateTime()> clock);

public slots:
    void postMessage();
    void postMessageFinished();

private:
    QDateTime now() const;
    void resumeTimer();
    // Both with m_queueMutex held.
    void dropHead();
    void dropExpiredMessages(const QDateTime &current);

    GAnalytics *m_facade;
    QNetworkAccessManager *m_manager = nullptr;
    mutable QMutex m_queueMutex;
    QQueue<QueuedMessage> m_queue;
    QTimer m_timer;
    QNetworkRequest m_request;
    GAnalytics::LogLevel m_logLevel = GAnalytics::Error;
    QString m_measurementId;
    QString m_apiSecret;
    QString m_clientId;
    QString m_appName;
    QString m_appVersion;
    QString m_language;
    bool m_enabled = false;
    bool m_inFlight = false;
    bool m_headPosted = false; // guarded by m_queueMutex
    std::function<QDateTime()> m_clock;
};
