/*
 * Reports in a modal dialog that the update could not be fetched and offers the manual download
 * page. The close button, the retry button and each answer given through the base class end in the
 * same close(); nothing here starts a new attempt. Opening the download page leaves the dialog up.
 */
#include "update/UpgradeNetFailDlg.h"

#include "ui_UpgradeNetFailDlg.h"
#include "update/Upgrade.h"
#include "update/UpgradeInstall.h"
#include "widgets/DialogText.h"

#include <QCloseEvent>

UpgradeNetFailDlg::UpgradeNetFailDlg(QWidget *parent)
    : UpgradeBaseDialog(parent, Qt::WindowMinimizeButtonHint | Qt::Popup)
    , m_ui(new Ui::UpgradeNetFailDlg)
{
    m_ui->setupUi(this);
    DialogText::holdWholeText(m_ui->textBrowser);
    setModal(true);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onCloseClicked);
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onCloseClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this,
        &UpgradeNetFailDlg::onClickHereDownloadClicked);
    Upgrade::centerOnParentWidget(this);
    setShadowEffect(m_ui->widget);
}

UpgradeNetFailDlg::~UpgradeNetFailDlg()
{
    delete m_ui;
}

void UpgradeNetFailDlg::closeEvent(QCloseEvent *event)
{
    // Accepts without calling the base class, so its own close handling does not run.
    event->accept();
}

void UpgradeNetFailDlg::onRetryBtnClicked()
{
    close();
}

void UpgradeNetFailDlg::onClickHereDownloadClicked()
{
    UpgradeInstall::openDownloadPage();
}

void UpgradeNetFailDlg::onCloseClicked()
{
    close();
}

void UpgradeNetFailDlg::answer(Answer answer)
{
    // The kind of answer makes no difference here: each one closes the dialog.
    Q_UNUSED(answer)
    onCloseClicked();
}
