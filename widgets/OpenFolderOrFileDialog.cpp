/*
 * Builds the notice from its generated form and hands the file path to DesktopOpen when one of the
 * two open buttons is clicked. The path is fixed at construction, while setMessage() may replace
 * the text later and then lets the dialog grow to fit it.
 */
#include "widgets/OpenFolderOrFileDialog.h"

#include "core/FileUtils.h"
#include "core/ui/FormStyle.h"
#include "ui_OpenFolderOrFileDialog.h"
#include "widgets/DesktopOpen.h"
#include "widgets/DialogText.h"

OpenFolderOrFileDialog::OpenFolderOrFileDialog(const QString &filePath, QWidget *parent)
    : BaseDialog(parent, false)
    , m_ui(std::make_unique<Ui::OpenFolderOrFileDialog>())
    , m_filePath(filePath)
{
    // Popup on top of the dialog type makes a tool window: no taskbar entry.
    setWindowFlags(windowFlags() | Qt::Popup);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(44);
    m_ui->setupUi(contentFrame());
    applyFormStyleSheet(contentFrame(), QStringLiteral("OpenFolderOrFileDialog"));
    // Gives the label the height its default text wraps to.
    DialogText::setWrappedText(m_ui->lblMessage, m_ui->lblMessage->text(), 0);
    adjustToContent();
    setBorderRadius(16);
    // Raised above its siblings so that none of them covers it or takes its clicks.
    m_ui->btnClose->raise();
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnOpenFolder, &QPushButton::clicked, this,
        &OpenFolderOrFileDialog::onBtnOpenFolderClicked);
    connect(m_ui->btnOpenFile, &QPushButton::clicked, this,
        &OpenFolderOrFileDialog::onBtnOpenFileClicked);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
OpenFolderOrFileDialog::~OpenFolderOrFileDialog() = default;

void OpenFolderOrFileDialog::setMessage(const QString &message)
{
    DialogText::setWrappedText(m_ui->lblMessage, message, 0);
    growToContent();
}

void OpenFolderOrFileDialog::onBtnOpenFolderClicked()
{
    // Closed first, so the parent, not this dialog, is passed on as the widget to work from.
    close();
    DesktopOpen::showFile(m_filePath, parentWidget());
}

void OpenFolderOrFileDialog::onBtnOpenFileClicked()
{
    close();
    DesktopOpen::openFile(m_filePath, parentWidget());
}
