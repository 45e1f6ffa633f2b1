#pragma once

#include "update/UpgradeBaseDialog.h"

namespace Ui {
class UpgradeDlg;
}

// "Update Available": the new version and its notes; "Update" hands over to the download
// window.
class UpgradeDlg : public UpgradeBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeDlg(QWidget *parent);
    ~UpgradeDlg() override;

    void setVersion(const QString &version);
    void setRemark(const QString &remark);

protected:
    void answer(Answer answer) override;
private slots:
    void onUpdateClicked();
    void onCloseClicked();

private:
    Ui::UpgradeDlg *m_ui;
};
