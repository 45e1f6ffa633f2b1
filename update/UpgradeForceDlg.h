#pragma once

#include "update/UpgradeBaseDialog.h"

namespace Ui {
class UpgradeForceDlg;
}

// "Update Required": leads only to the forced download or out of the program.
class UpgradeForceDlg : public UpgradeBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeForceDlg(QWidget *parent);
    ~UpgradeForceDlg() override;

    void setVersion(const QString &version);
    void setContent(const QString &remark);

protected:
    void answer(Answer answer) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onUpdateClicked();
    void onCloseClicked();

private:
    Ui::UpgradeForceDlg *m_ui;
};
