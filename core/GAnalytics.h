#pragma once

#include <QObject>
#include <QString>

class GAnalyticsWorker;
class QDataStream;

// Usage analytics: one small event per user action, sent to a GA4 Measurement Protocol
// collector. sendEvent may be called from any thread; it only builds the event and queues it.
// Sending happens on the GUI thread, one request at a time, paced by the worker's timer.
class GAnalytics : public QObject
{
    Q_OBJECT

public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };
    Q_ENUM(LogLevel)

    // The process-wide instance; created on first use and never destroyed. Start-up creates it
    // on the GUI thread before any other thread runs.
    static GAnalytics *instance();

    explicit GAnalytics(QObject *parent = nullptr);
    ~GAnalytics() override;

    void setClientId(const QString &clientId);
    QString clientId() const;
    void setMeasurementId(const QString &measurementId);
    QString measurementId() const;
    void setApiSecret(const QString &apiSecret);

    void setEnabled(bool enabled);
    void setSendInterval(int milliseconds);
    int sendInterval() const;
    void setLogLevel(LogLevel level);
    LogLevel logLevel() const;
    QString language() const;

    GAnalyticsWorker *worker() const { return m_worker; }

    // The measurement id and API secret start-up hands over: the settings of the same name, or
    // the built-in values when they are not set. GUI thread only (they read the settings).
    static QString configuredMeasurementId();
    static QString configuredApiSecret();

public slots:
    void sendEvent(const QString &category, const QString &eventName, const QString &eventParamName,
        const QString &eventParamValue);
    void sendEvent(
        const QString &category, const QString &eventName, const QString &eventParamName);
    void sendEvent(const QString &category, const QString &eventName);
    void sendEvent(const QString &eventName);

private:
    GAnalyticsWorker *m_worker;
};

QDataStream &operator<<(QDataStream &out, const GAnalytics &analytics);
QDataStream &operator>>(QDataStream &in, GAnalytics &analytics);
