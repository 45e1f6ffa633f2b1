/*
 * Replaces the update client with one whose overrides do nothing but append text to a single list,
 * so the lines show the order of calls across setters and checks.
 */
#pragma once

#include "core/ui/IUpgradeClient.h"

#include <QStringList>

namespace testsupport {

// Records what the program asks of the update client, one line a call, with the value given.
class RecordingUpgradeClient : public IUpgradeClient
{
public:
    QStringList calls;
    // The + binds tighter than <<, so name and value enter as one entry: "7" gives "productId 7".
    void setProductId(const QString &v) override { calls << "productId " + v; }
    void setAppName(const QString &v) override { calls << "appName " + v; }
    void setAppVersion(const QString &v) override { calls << "appVersion " + v; }
    void setUpgradeJsonUrl(const QString &v) override { calls << "upgradeJsonUrl " + v; }
    void setDownloadFileUrl(const QString &v) override { calls << "downloadFileUrl " + v; }
    void setDownloadPageUrl(const QString &v) override { calls << "downloadPageUrl " + v; }
    void setForceDownloadDir(const QString &v) override { calls << "forceDownloadDir " + v; }
    void setDownloadDir(const QString &v) override { calls << "downloadDir " + v; }
    // The pointer is left out, as an address would differ between runs.
    void setParentWidget(QWidget *) override { calls << "parentWidget"; }
    void silentUpgradeCheck() override { calls << "silentUpgradeCheck"; }
    void showUpgradeCheck() override { calls << "showUpgradeCheck"; }
};

} // namespace testsupport
