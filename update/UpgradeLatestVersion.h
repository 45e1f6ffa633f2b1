#pragma once

#include "update/UpgradeBaseDialog.h"

namespace Ui {
class UpgradeLatestVersion;
}

// "You're up to date!" with the program's own version.
class UpgradeLatestVersion : public UpgradeBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeLatestVersion(QWidget *parent);
    ~UpgradeLatestVersion() override;

    void setVersion(const QString &version);

private slots:
    void onCloseClicked();

private:
    Ui::UpgradeLatestVersion *m_ui;
};
