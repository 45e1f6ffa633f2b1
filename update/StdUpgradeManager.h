#pragma once

#include "core/ui/IUpgradeClient.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The update settings the main window hands over once, and the two ways a check starts.
class StdUpgradeManager : public QObject, public IUpgradeClient
{
    Q_OBJECT

public:
    static StdUpgradeManager *instance();

    void setUpgradeJsonUrl(const QString &url) override { m_upgradeJsonUrl = url; }
    QString upgradeJsonUrl() const { return m_upgradeJsonUrl; }
    void setDownloadFileUrl(const QString &url) override { m_downloadFileUrl = url; }
    QString downloadFileUrl() const { return m_downloadFileUrl; }
    void setDownloadPageUrl(const QString &url) override { m_downloadPageUrl = url; }
    QString downloadPageUrl() const { return m_downloadPageUrl; }
    void setAppVersion(const QString &version) override { m_appVersion = version; }
    QString appVersion() const { return m_appVersion; }
    void setForceDownloadDir(const QString &dir) override { m_forceDownloadDir = dir; }
    QString forceDownloadDir() const { return m_forceDownloadDir; }
    void setDownloadDir(const QString &dir) override { m_downloadDir = dir; }
    QString downloadDir() const { return m_downloadDir; }
    void setAppName(const QString &name) override { m_appName = name; }
    QString appName() const { return m_appName; }
    void setProductId(const QString &id) override { m_productId = id; }
    QString productId() const { return m_productId; }
    void setParentWidget(QWidget *widget) override { m_parentWidget = widget; }
    QWidget *parentWidget() const { return m_parentWidget; }

    // The check on request: its outcome always shows; a running download window comes forward
    // instead.
    void showUpgradeCheck() override;
    // The check once per run: it shows only a newer version.
    void silentUpgradeCheck() override;

signals:
    // Right before each start of a downloaded installer.
    void sFirstShowUpgrade();

private:
    StdUpgradeManager() = default;

    QString m_upgradeJsonUrl;
    QString m_downloadFileUrl;
    QString m_downloadPageUrl;
    QString m_appVersion = QStringLiteral("0");
    QString m_forceDownloadDir;
    QString m_downloadDir;
    QString m_appName;
    QString m_productId;
    // The main window may go before this object, which lives until the process ends.
    QPointer<QWidget> m_parentWidget;
};
