/*
 * Presents an update the manifest marks as forced. The window refuses to close, so the ways on are
 * the forced download and the exit question, and Esc is led to that question as well. Both
 * follow-up dialogs run modally from here with this dialog as parent.
 */
#include "update/UpgradeForceDlg.h"

#include "ui_UpgradeForceDlg.h"
#include "update/StdUpgradeManager.h"
#include "update/Upgrade.h"
#include "update/UpgradeProgressForceCloseDlg.h"
#include "update/UpgradeProgressForceDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>

UpgradeForceDlg::UpgradeForceDlg(QWidget *parent)
    : UpgradeBaseDialog(parent, Qt::WindowMinimizeButtonHint | Qt::Popup)
    , m_ui(new Ui::UpgradeForceDlg)
{
    m_ui->setupUi(this);
    setModal(true);
    connect(m_ui->updateBtn, &QPushButton::clicked, this, [this] { onUpdateClicked(); });
    connect(m_ui->closeBtn, &QPushButton::clicked, this, [this] { onCloseClicked(); });
    Upgrade::centerOnParentWidget(this);
    setShadowEffect(m_ui->widget);
}

UpgradeForceDlg::~UpgradeForceDlg()
{
    delete m_ui;
}

// This dialog does not show the version, though Upgrade::onNeedUpgrade() passes it.
void UpgradeForceDlg::setVersion(const QString &) { }

void UpgradeForceDlg::setContent(const QString &remark)
{
    // The remark is appended as HTML, so its markup takes effect below the fixed paragraph.
    m_ui->releaseNotesText->setHtml(
        QStringLiteral("<p>You are using an outdated version. Please update now to continue. It "
                       "only takes a few moments.</p>")
        + remark);
}

void UpgradeForceDlg::closeEvent(QCloseEvent *event)
{
    // An ignored event keeps the window open. hide() sends no close event, so onUpdateClicked()
    // can still take the dialog off the screen.
    event->ignore();
}

void UpgradeForceDlg::keyPressEvent(QKeyEvent *event)
{
    // Esc does what the close button does: a forced update is only left by confirming the exit.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        onCloseClicked();
        return;
    }
    UpgradeBaseDialog::keyPressEvent(event);
}

void UpgradeForceDlg::onUpdateClicked()
{
    hide();
    UpgradeProgressForceDlg download(this);
    download.exec();
}

void UpgradeForceDlg::onCloseClicked()
{
    UpgradeProgressForceCloseDlg question(this);
    question.setText(tr("Exit will close %1 and stop update. \nAre you sure you want to exit?")
                         .arg(StdUpgradeManager::instance()->appName()));
    question.exec();
}

void UpgradeForceDlg::answer(Answer answer)
{
    // Dismiss matches neither branch and leaves the dialog as it is, just as closeEvent() refuses
    // the window's close request.
    if (answer == Confirm)
        onUpdateClicked();
    else if (answer == CloseButton)
        onCloseClicked();
}
