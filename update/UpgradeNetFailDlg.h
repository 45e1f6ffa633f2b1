#pragma once

#include "update/UpgradeBaseDialog.h"

namespace Ui {
class UpgradeNetFailDlg;
}

// The check failed: try again later, or fetch the update from the web page.
class UpgradeNetFailDlg : public UpgradeBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeNetFailDlg(QWidget *parent);
    ~UpgradeNetFailDlg() override;

protected:
    void answer(Answer answer) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();

private:
    Ui::UpgradeNetFailDlg *m_ui;
};
