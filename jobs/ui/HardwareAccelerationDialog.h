#pragma once

#include "widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class HardwareAccelerationDialog;
}

// The high-speed pop-up: switches hardware acceleration and ultra-fast conversion. Each box
// change is stored at once; on closing the dialog tells its opener whether either setting
// now differs from what it was when the dialog opened.
class HardwareAccelerationDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit HardwareAccelerationDialog(QWidget *parent = nullptr);
    ~HardwareAccelerationDialog() override;

signals:
    void sHardwareAccelerationConfigChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void onHardwareAccelerationChanged();
    void onUltrafastConversionChanged();

    std::unique_ptr<Ui::HardwareAccelerationDialog> m_ui;
    bool m_openingHardwareAcceleration = false;
    bool m_openingUltrafastConversion = false;
};
