/*
 * Tells the user in a modal box that the running version is the latest one. The constructor does
 * nearly all the work: it fills in the version from StdUpgradeManager, centres the box and ties
 * both buttons to the same slot, which just closes it.
 */
#include "update/UpgradeLatestVersion.h"

#include "ui_UpgradeLatestVersion.h"
#include "update/StdUpgradeManager.h"
#include "update/Upgrade.h"
#include "widgets/CardShadowEffect.h"

UpgradeLatestVersion::UpgradeLatestVersion(QWidget *parent)
    : UpgradeBaseDialog(parent, Qt::WindowMinimizeButtonHint)
    , m_ui(new Ui::UpgradeLatestVersion)
{
    m_ui->setupUi(this);
    setModal(true);
    auto *buttonShadow = new CardShadowEffect(this);
    buttonShadow->setBlurRadius(16);
    buttonShadow->setColor(QColor(0, 76, 0, 50));
    buttonShadow->setOffset(2, 4);
    // The button takes ownership of the effect; a widget holds one graphics effect at a time, so
    // setting another would delete this one.
    m_ui->okBtn->setGraphicsEffect(buttonShadow);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    setVersion(StdUpgradeManager::instance()->appVersion());
    Upgrade::centerOnParentWidget(this);
    setShadowEffect(m_ui->widget);
}

UpgradeLatestVersion::~UpgradeLatestVersion()
{
    // Frees only the struct of pointers; the widgets themselves are children of the dialog and go
    // with it.
    delete m_ui;
}

void UpgradeLatestVersion::setVersion(const QString &version)
{
    m_ui->versionLabel->setText(tr("You're on the latest version %1").arg(version));
}

void UpgradeLatestVersion::onCloseClicked()
{
    close();
}
