/*
 * Runs the visible update check. Constructing the dialog already sends the request, a timer moves
 * the bar, and sOverCheckdlg from Upgrade closes the dialog whatever the outcome.
 */
#include "update/UpgradeChecking.h"

#include "ui_UpgradeChecking.h"
#include "update/Upgrade.h"

UpgradeChecking::UpgradeChecking(QWidget *parent)
    : UpgradeBaseDialog(parent, Qt::WindowMinimizeButtonHint)
    , m_ui(new Ui::UpgradeChecking)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Check for Updates"));
    connect(m_ui->btnClose, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(
        Upgrade::instance(), &Upgrade::sOverCheckdlg, this, &UpgradeChecking::onOverCheckUpgrade);
    Upgrade::centerOnParentWidget(this);
    // Outcomes arrive through the event loop, so none can come before the constructor is done.
    Upgrade::instance()->checkUpdate();
    connect(&m_timer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_timer.start(1000);
    setShadowEffect(m_ui->widget);
}

UpgradeChecking::~UpgradeChecking()
{
    m_timer.stop();
    delete m_ui;
}

void UpgradeChecking::onTimeout()
{
    // One step a second, held at 10: three ticks show 30, and after ten the bar stays at 100.
    m_steps = qMin(m_steps + 1, 10);
    m_ui->progressBar->setValue(m_steps * 10);
}

void UpgradeChecking::onCloseClicked()
{
    // Closing does not cancel the request; the mark makes Upgrade::onNeedUpgrade() drop its offer.
    Upgrade::instance()->setClosedByUser(true);
    close();
}

void UpgradeChecking::onOverCheckUpgrade()
{
    hide();
    close();
}

void UpgradeChecking::answer(Answer answer)
{
    if (answer == Dismiss)
        reject();
    else
        onCloseClicked();
}
