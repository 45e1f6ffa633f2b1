#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The web addresses the program opens or fetches for its own services. Every address has a
// built-in default; once per run requestRemoteConfig may replace them with the answer of the
// client-configuration service. A value from the service is used only when it is an address
// of the right kind (https web address, mailto link, bare e-mail address); anything else falls
// back to the default.
class UrlConfig : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRequestTimeoutMs = 3000;
    // Far above any real configuration; a larger answer is dropped and the defaults stay.
    static constexpr int kMaxReplyBytes = 64 * 1024;

    static UrlConfig *instance();

    explicit UrlConfig(QObject *parent = nullptr);

    // Asks the service for its configuration and installs the answer. Returns when the answer
    // has been handled or after kRequestTimeoutMs at the latest; until then a local event loop
    // runs on the calling thread, and readers during the wait see the configuration as it was.
    void requestRemoteConfig();

    QString getDownloadPageWin() const;
    QString getDownloadFileUrlWin() const;
    QString getUpgradeJsonWin() const;
    QString getHelpUrl() const;
    // An empty text is a valid answer here: it hides the Products page.
    QString getProductUrl() const;
    QString getEmailClientUrl() const;
    QString getAddFeedbackUrl() const;
    QString getSupportEmail() const;

    // Replaces target with the JSON object the UTF-8 text holds, or with an empty object.
    static void parseConfigText(const QByteArray &text, QJsonObject &target);

private:
    enum class Kind { WebAddress, WebAddressOrEmpty, MailLink, EmailAddress };
    QString value(const char *key, const QString &fallback, Kind kind) const;

    QJsonObject m_config;
};
