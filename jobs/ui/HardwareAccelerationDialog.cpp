#include "jobs/ui/HardwareAccelerationDialog.h"

#include "core/Config.h"
#include "core/GAnalytics.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QVBoxLayout>

struct HardwareAccelerationDialog::Form
{
    QVBoxLayout *verticalLayout = nullptr;
    QCheckBox *checkBox_hwacc = nullptr;
    QCheckBox *checkBox_urtalfastconversion = nullptr;
};

namespace {
const char FormSheet[]
    = "QCheckBox{\ncolor: #5C5C5C;\nfont-size: 14px;\nspacing: 8px;\n}\n"
      "QCheckBox::indicator{\nwidth: 16px;\nheight: 16px;\n}\n"
      "QCheckBox::indicator:unchecked{\n"
      "image: url(:/image/checkbox_unchecked_16x16\\@2x.png);\n}\n"
      "QCheckBox::indicator:checked{\n"
      "image: url(:/image/checkbox_checked_16x16\\@2x.png);\n}\n"
      "QFrame#HardwareAccelerationDialog{\nbackground-color: #FFFFFF;\nborder-radius: 4px;\n}\n";
} // namespace

HardwareAccelerationDialog::HardwareAccelerationDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_form(std::make_unique<Form>())
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setTitleVisible(false);
    setMovable(false);
    setTitleHeight(0);
    setupUi();
    adjustToContent();
    setBorderRadius(4);
    setCloseOnClickOutside(true);

    // The boxes take their opening values before they are connected, so filling them in
    // neither stores nor reports anything.
    Config *config = Config::instance();
    m_openingHardwareAcceleration = config->hardwareAcceleration();
    m_form->checkBox_hwacc->setChecked(m_openingHardwareAcceleration);
    connect(m_form->checkBox_hwacc, &QCheckBox::stateChanged, this,
        &HardwareAccelerationDialog::onHardwareAccelerationChanged);
    m_openingUltrafastConversion = config->ultrafastConversion();
    m_form->checkBox_urtalfastconversion->setChecked(m_openingUltrafastConversion);
    connect(m_form->checkBox_urtalfastconversion, &QCheckBox::stateChanged, this,
        &HardwareAccelerationDialog::onUltrafastConversionChanged);

    setFocus();
}

HardwareAccelerationDialog::~HardwareAccelerationDialog() = default;

void HardwareAccelerationDialog::setupUi()
{
    Form &f = *m_form;
    QFrame *frame = contentFrame();
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("HardwareAccelerationDialog"));
    frame->resize(268, 80);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setWindowTitle(QString());
    frame->setStyleSheet(QLatin1String(FormSheet));

    f.verticalLayout = new QVBoxLayout(frame);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(16);
    f.verticalLayout->setContentsMargins(16, 16, 16, 16);

    f.checkBox_hwacc = new QCheckBox(frame);
    f.checkBox_hwacc->setObjectName(QStringLiteral("checkBox_hwacc"));
    f.checkBox_hwacc->setMaximumHeight(16);
    f.verticalLayout->addWidget(f.checkBox_hwacc);

    f.checkBox_urtalfastconversion = new QCheckBox(frame);
    f.checkBox_urtalfastconversion->setObjectName(QStringLiteral("checkBox_urtalfastconversion"));
    f.checkBox_urtalfastconversion->setMaximumHeight(16);
    f.verticalLayout->addWidget(f.checkBox_urtalfastconversion);

    retranslateUi();
}

void HardwareAccelerationDialog::retranslateUi()
{
    m_form->checkBox_hwacc->setText(tr("Enable Hardware Acceleration"));
    m_form->checkBox_urtalfastconversion->setText(tr("Enable Ultra-Fast Conversion"));
}

void HardwareAccelerationDialog::onHardwareAccelerationChanged()
{
    const bool checked = m_form->checkBox_hwacc->isChecked();
    Config::instance()->setHardwareAcceleration(checked);
    if (checked)
        GAnalytics::instance()->sendEvent(QStringLiteral("high_speed_hardware_acceleration"));
}

void HardwareAccelerationDialog::onUltrafastConversionChanged()
{
    const bool checked = m_form->checkBox_urtalfastconversion->isChecked();
    if (checked)
        GAnalytics::instance()->sendEvent(QStringLiteral("high_speed_ultrafast_conversion"));
    Config::instance()->setUltrafastConversion(checked);
}

void HardwareAccelerationDialog::closeEvent(QCloseEvent *event)
{
    Config *config = Config::instance();
    if (config->hardwareAcceleration() != m_openingHardwareAcceleration
        || config->ultrafastConversion() != m_openingUltrafastConversion)
        emit sHardwareAccelerationConfigChanged();
    event->accept();
}
