#include "finished/FinishedMenu.h"

#include "ui_FinishedMenu.h"
#include "widgets/MenuKeys.h"

FinishedMenu::FinishedMenu(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::FinishedMenu)
{
    setCloseOnPressElsewhere(true);
    setTitleHeight(0);
    setTitleVisible(false);
    m_ui->setupUi(contentFrame());
    adjustToContent();
    setBorderRadius(6);
    setFocus();
    new MenuKeys(this,
        { m_ui->finishedMenuPlayBtn, m_ui->finishedMenuRenameBtn, m_ui->finishedMenuDeleteBtn,
            m_ui->finishedMenuFileLocationBtn });

    connect(m_ui->finishedMenuPlayBtn, &QPushButton::clicked, this, &FinishedMenu::onPlayClicked);
    connect(
        m_ui->finishedMenuRenameBtn, &QPushButton::clicked, this, &FinishedMenu::onRenameClicked);
    connect(
        m_ui->finishedMenuDeleteBtn, &QPushButton::clicked, this, &FinishedMenu::onDeleteClicked);
    connect(m_ui->finishedMenuFileLocationBtn, &QPushButton::clicked, this,
        &FinishedMenu::onFileLocationClicked);
}

FinishedMenu::~FinishedMenu() = default;

// Each choice hides the menu first so that the window the row opens next (rename box, delete
// question, message) is not covered by it, and closes it only once the row is done.
void FinishedMenu::onPlayClicked()
{
    hide();
    emit sPlay();
    close();
}

void FinishedMenu::onFileLocationClicked()
{
    hide();
    emit sFileLocation();
    close();
}

void FinishedMenu::onDeleteClicked()
{
    hide();
    emit sDelete();
    close();
}

void FinishedMenu::onRenameClicked()
{
    hide();
    emit sRename();
    close();
}

void FinishedMenu::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    close();
}
