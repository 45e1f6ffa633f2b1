/*
 * Builds a small title-less pop-up from a form placed in the base dialog's content frame, and
 * turns its two buttons into signals. Each choice goes through hide, emit and close in that order,
 * while a loss of focus closes the menu without a signal.
 */
#include "media/intake/AddFileMenu.h"

#include "core/ui/FormStyle.h"
#include "ui_AddFileMenu.h"
#include "widgets/MenuKeys.h"

#include <QEvent>
#include <QVBoxLayout>

AddFileMenu::AddFileMenu(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::AddFileMenu>())
{
    setCloseOnPressElsewhere(true);
    setTitleHeight(0);
    setTitleVisible(false);
    // The rounded white form sits inside the dialog's content frame, edge to edge.
    QFrame *content = contentFrame();
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto *form = new QFrame(content);
    m_ui->setupUi(form);
    applyFormStyleSheet(form, QStringLiteral("AddFileMenu"));
    contentLayout->addWidget(form);
    // The form's size hint is raised to the minimum in each direction separately: 120 by 70
    // becomes 136 by 70.
    content->resize(content->sizeHint().expandedTo(QSize(136, 56)));
    adjustToContent();
    setBorderRadius(6);
    setCloseOnClickOutside(true);
    setFocus();
    new MenuKeys(this, { m_ui->btnAddFile, m_ui->btnAddFolder });

    connect(m_ui->btnAddFile, &QPushButton::clicked, this, &AddFileMenu::onMenuItemAddFileClicked);
    connect(
        m_ui->btnAddFolder, &QPushButton::clicked, this, &AddFileMenu::onMenuItemAddFolderClicked);
}

AddFileMenu::~AddFileMenu() = default;

void AddFileMenu::onMenuItemAddFileClicked()
{
    // A directly connected slot runs inside the emit, so close() comes only after it returns.
    hide();
    emit sMenuAddFile();
    close();
}

void AddFileMenu::onMenuItemAddFolderClicked()
{
    hide();
    emit sMenuAddFolder();
    close();
}

void AddFileMenu::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    close();
}
