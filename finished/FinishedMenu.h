#pragma once

#include "widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class FinishedMenu;
}

// The pop-up of a finished row: Play, Rename, Delete, Open File Location. It only reports the
// choice; the row acts on it. One choice per menu: every choice and every focus loss closes it.
class FinishedMenu : public BaseDialog
{
    Q_OBJECT

public:
    explicit FinishedMenu(QWidget *parent = nullptr);
    ~FinishedMenu() override;

signals:
    void sPlay();
    void sFileLocation();
    void sDelete();
    void sRename();

public slots:
    void onPlayClicked();
    void onFileLocationClicked();
    void onDeleteClicked();
    void onRenameClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<Ui::FinishedMenu> m_ui;
};
