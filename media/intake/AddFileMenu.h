#pragma once

#include "widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class AddFileMenu;
}

// The pop-up under a page's add button with "+ Add Files" and "+ Add Folder". It closes on any
// choice, on a press outside and when it loses the focus; a choice only emits a signal, after
// the menu is hidden, so the page's file dialog opens with the menu gone.
class AddFileMenu : public BaseDialog
{
    Q_OBJECT

public:
    explicit AddFileMenu(QWidget *parent = nullptr);
    ~AddFileMenu() override;

signals:
    void sMenuAddFile();
    void sMenuAddFolder();

public slots:
    void onMenuItemAddFileClicked();
    void onMenuItemAddFolderClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<Ui::AddFileMenu> m_ui;
};
