#pragma once

#include "update/UpgradeBaseDialog.h"

namespace Ui {
class UpgradeProgressForceCloseDlg;
}

// Asks before a required update may be left; "Yes" ends the program.
class UpgradeProgressForceCloseDlg : public UpgradeBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeProgressForceCloseDlg(QWidget *parent);
    ~UpgradeProgressForceCloseDlg() override;

    void setText(const QString &text);

protected:
    void answer(Answer answer) override;
    QString seamText() const override;
private slots:
    void onCloseClicked();

private:
    Ui::UpgradeProgressForceCloseDlg *m_ui;
};
