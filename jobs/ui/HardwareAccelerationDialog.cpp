/*
 * Shows two conversion speed switches in a frameless popup and writes each change to the shared
 * Config at once, so there is nothing to confirm or cancel. The constructor remembers the values
 * it opened with, and closing compares Config against them to decide whether listeners are told.
 * Ticking a box also sends an analytics event; clearing it sends none.
 */
#include "jobs/ui/HardwareAccelerationDialog.h"

#include "core/Config.h"
#include "core/GAnalytics.h"
#include "core/ui/FormStyle.h"
#include "ui_HardwareAccelerationDialog.h"

#include <QCloseEvent>

HardwareAccelerationDialog::HardwareAccelerationDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::HardwareAccelerationDialog>())
{
    setFramelessFlags(this, Qt::Popup | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setTitleVisible(false);
    setMovable(false);
    setTitleHeight(0);
    m_ui->setupUi(contentFrame());
    applyFormStyleSheet(contentFrame(), QStringLiteral("HardwareAccelerationDialog"));
    adjustToContent();
    setBorderRadius(4);
    setCloseOnClickOutside(true);

    // The boxes take their opening values before they are connected, so filling them in
    // neither stores nor reports anything.
    Config *config = Config::instance();
    // Kept for closeEvent, which needs the value from before any click, as the slots overwrite
    // Config while the popup is open.
    m_openingHardwareAcceleration = config->hardwareAcceleration();
    m_ui->checkBox_hwacc->setChecked(m_openingHardwareAcceleration);
    connect(m_ui->checkBox_hwacc, &QCheckBox::stateChanged, this,
        &HardwareAccelerationDialog::onHardwareAccelerationChanged);
    m_openingUltrafastConversion = config->ultrafastConversion();
    m_ui->checkBox_urtalfastconversion->setChecked(m_openingUltrafastConversion);
    connect(m_ui->checkBox_urtalfastconversion, &QCheckBox::stateChanged, this,
        &HardwareAccelerationDialog::onUltrafastConversionChanged);

    setFocus();
}

// Defaulted here, where the generated Ui header is included, because the unique_ptr needs the
// complete type to delete it.
HardwareAccelerationDialog::~HardwareAccelerationDialog() = default;

void HardwareAccelerationDialog::onHardwareAccelerationChanged()
{
    const bool checked = m_ui->checkBox_hwacc->isChecked();
    Config::instance()->setHardwareAcceleration(checked);
    if (checked)
        GAnalytics::instance()->sendEvent(QStringLiteral("high_speed_hardware_acceleration"));
}

void HardwareAccelerationDialog::onUltrafastConversionChanged()
{
    const bool checked = m_ui->checkBox_urtalfastconversion->isChecked();
    if (checked)
        GAnalytics::instance()->sendEvent(QStringLiteral("high_speed_ultrafast_conversion"));
    Config::instance()->setUltrafastConversion(checked);
}

void HardwareAccelerationDialog::closeEvent(QCloseEvent *event)
{
    Config *config = Config::instance();
    // Compares end states, not clicks: a box ticked and then cleared again leaves Config as it was
    // at opening, so no signal goes out. One signal covers both settings, even when both changed.
    if (config->hardwareAcceleration() != m_openingHardwareAcceleration
        || config->ultrafastConversion() != m_openingUltrafastConversion)
        emit sHardwareAccelerationConfigChanged();
    event->accept();
}
