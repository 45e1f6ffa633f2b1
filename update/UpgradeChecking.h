#pragma once

#include "update/UpgradeBaseDialog.h"

#include <QTimer>

namespace Ui {
class UpgradeChecking;
}

// Shown while a check on request runs; its bar fills in the ten seconds the request may take.
class UpgradeChecking : public UpgradeBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeChecking(QWidget *parent);
    ~UpgradeChecking() override;

protected:
    void answer(Answer answer) override;
private slots:
    void onCloseClicked();
    void onOverCheckUpgrade();
    void onTimeout();

private:
    Ui::UpgradeChecking *m_ui;
    int m_steps = 0;
    QTimer m_timer;
};
