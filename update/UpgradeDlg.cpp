/*
 * Offers a newer version with its notes and, when accepted, puts the download window in its own
 * place. Upgrade keeps one instance and runs it again for later checks, so closing must not delete
 * it.
 */
#include "update/UpgradeDlg.h"

#include "ui_UpgradeDlg.h"
#include "update/StdUpgradeManager.h"
#include "update/Upgrade.h"
#include "update/UpgradeProgressDlg.h"

UpgradeDlg::UpgradeDlg(QWidget *parent)
    : UpgradeBaseDialog(parent, Qt::WindowMinimizeButtonHint)
    , m_ui(new Ui::UpgradeDlg)
{
    m_ui->setupUi(this);
    setModal(true);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &UpgradeDlg::onCloseClicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &UpgradeDlg::onCloseClicked);
    connect(m_ui->btnUpdate, &QPushButton::clicked, this, &UpgradeDlg::onUpdateClicked);
    Upgrade::centerOnParentWidget(this);
    setShadowEffect(m_ui->widget);
}

UpgradeDlg::~UpgradeDlg()
{
    delete m_ui;
}

void UpgradeDlg::setVersion(const QString &version)
{
    m_ui->lblVersion->setText(tr("A new version %1 is available.").arg(version));
}

void UpgradeDlg::setRemark(const QString &remark)
{
    m_ui->textBrowserReleaseNotes->setHtml(remark);
}

void UpgradeDlg::onUpdateClicked()
{
    // Hiding a dialog that runs in exec() also ends its event loop, so Upgrade::onNeedUpgrade()
    // goes on once this slot returns.
    hide();
    auto *window = new UpgradeProgressDlg(nullptr);
    // The window has no parent and no pointer to it is kept here, so it has to free itself on
    // closing.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (QWidget *parent = StdUpgradeManager::instance()->parentWidget()) {
        const QRect p = parent->geometry();
        const QRect w = window->geometry();
        // A 600 wide window over a 1000 wide parent starts 200 right of the parent's left edge.
        window->move(
            p.topLeft() + QPoint((p.width() - w.width()) / 2, (p.height() - w.height()) / 2));
    }
    window->showMinimized();
    window->showNormal();
    window->raise();
    close();
}

void UpgradeDlg::onCloseClicked()
{
    close();
}

void UpgradeDlg::answer(Answer answer)
{
    if (answer == Confirm)
        onUpdateClicked();
    else
        onCloseClicked();
}
