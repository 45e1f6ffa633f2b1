#pragma once

#include <QString>

class QWidget;

// What the main window asks of the software-update client: its settings, filled once the remote
// configuration is known, and the two checks. The client registers itself; until it does (and in
// tests that install a stand-in) instance() is null or the stand-in.
class IUpgradeClient
{
public:
    virtual ~IUpgradeClient();

    static IUpgradeClient *instance();
    // nullptr removes the registered client.
    static void setInstance(IUpgradeClient *client);

    // The product id names the installer file; the version is compared with the manifest's.
    virtual void setProductId(const QString &productId) = 0;
    virtual void setAppName(const QString &appName) = 0;
    virtual void setAppVersion(const QString &appVersion) = 0;
    virtual void setUpgradeJsonUrl(const QString &url) = 0;
    virtual void setDownloadFileUrl(const QString &url) = 0;
    virtual void setDownloadPageUrl(const QString &url) = 0;
    virtual void setForceDownloadDir(const QString &dir) = 0;
    virtual void setDownloadDir(const QString &dir) = 0;
    // The widget the update dialogs are centred over.
    virtual void setParentWidget(QWidget *parent) = 0;

    // Checks the manifest and shows a dialog only when there is a newer version.
    virtual void silentUpgradeCheck() = 0;
    // The check the user asked for, with its dialogs.
    virtual void showUpgradeCheck() = 0;
};
