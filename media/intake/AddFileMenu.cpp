#include "media/intake/AddFileMenu.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

AddFileMenu::AddFileMenu(QWidget *parent)
    : BaseDialog(parent, true)
{
    setTitleHeight(0);
    setTitleVisible(false);
    setupUi();
    adjustToContent();
    setBorderRadius(6);
    setCloseOnClickOutside(true);
    setFocus();

    connect(m_addFile, &QPushButton::clicked, this, &AddFileMenu::onMenuItemAddFileClicked);
    connect(m_addFolder, &QPushButton::clicked, this, &AddFileMenu::onMenuItemAddFolderClicked);
}

void AddFileMenu::setupUi()
{
    QFrame *content = contentFrame();
    content->resize(136, 56);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);

    m_form = new QFrame(content);
    m_form->setObjectName(QStringLiteral("AddFileMenu"));
    m_form->setWindowTitle(QStringLiteral("Downloaded Menu"));
    m_form->setStyleSheet(QStringLiteral(
        "QPushButton\n{\nborder: 0;\ntext-align: left;\npadding-left: 22px;\ncolor: #101417;\n"
        "font-size: 12px;\n\npadding-right: 20px; \n}\n\nQPushButton:hover\n{\ncolor: #7419E3;\n"
        "background: #F7EFFE;\n}\n\nQFrame#AddFileMenu \n{\nbackground: white;\n"
        "border-radius: 6px;\n}"));
    contentLayout->addWidget(m_form);

    auto *outer = new QVBoxLayout(m_form);
    outer->setSpacing(8);
    outer->setContentsMargins(11, 11, 11, 11);
    auto *inner = new QVBoxLayout();
    inner->setContentsMargins(0, 4, 0, 4);
    outer->addLayout(inner);

    const auto makeEntry = [this, inner](const char *name) {
        auto *button = new QPushButton(m_form);
        button->setObjectName(QLatin1String(name));
        button->setFixedHeight(20);
        button->setCursor(Qt::ArrowCursor);
        button->setFocusPolicy(Qt::NoFocus);
        inner->addWidget(button);
        return button;
    };
    m_addFile = makeEntry("btnAddFile");
    m_addFolder = makeEntry("btnAddFolder");

    retranslateUi();
    content->resize(content->sizeHint().expandedTo(QSize(136, 56)));
}

void AddFileMenu::retranslateUi()
{
    m_addFile->setText(tr("+ Add Files"));
    m_addFolder->setText(tr("+ Add Folder"));
}

void AddFileMenu::onMenuItemAddFileClicked()
{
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
