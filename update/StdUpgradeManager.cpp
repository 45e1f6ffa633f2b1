/*
 * Holds the update settings and starts a check, visible or silent. The silent mark is set before
 * the check starts, because Upgrade reads it when the outcome arrives.
 */
#include "update/StdUpgradeManager.h"

#include "update/Upgrade.h"
#include "update/UpgradeChecking.h"
#include "update/UpgradeProgressDlg.h"

StdUpgradeManager *StdUpgradeManager::instance()
{
    static StdUpgradeManager manager;
    return &manager;
}

void StdUpgradeManager::showUpgradeCheck()
{
    Upgrade *upgrade = Upgrade::instance();
    upgrade->setSilent(false);
    if (Upgrade::isDownloading()) {
        if (UpgradeProgressDlg *window = UpgradeProgressDlg::activeInstance()) {
            // Minimising and restoring brings forward a window that is already open.
            window->showMinimized();
            window->showNormal();
        }
        return;
    }
    if (upgrade->isChecking())
        return;
    UpgradeChecking checking(nullptr);
    checking.exec();
}

void StdUpgradeManager::silentUpgradeCheck()
{
    Upgrade::instance()->setSilent(true);
    Upgrade::instance()->checkUpdate();
}
