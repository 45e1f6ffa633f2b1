#pragma once

#include "widgets/BaseDialog.h"
#include "widgets/DialogSeam.h"

class QButtonGroup;
namespace Ui {
class audio_export_all_settingClass;
}

// Sets the enhancement mode and Auto Volume of the whole enhancer list at once, in the stored
// list setting that every row's enhancement dialog reads. Save stores and accepts; Cancel and
// the close button change nothing.
class AudioExportAllSetting : public BaseDialog
{
    Q_OBJECT

public:
    explicit AudioExportAllSetting(QWidget *parent);
    ~AudioExportAllSetting() override;

    // Tests: the next exec() returns result without showing the dialog; Accepted saves the
    // choices as they were loaded, as Save would.
    static void setNextAnswer(int result);

    int exec() override;

signals:
    void settingChange(bool isMusic, bool isAudoVolume);

private:
    void save();

    Ui::audio_export_all_settingClass *m_ui;
    QButtonGroup *m_buttonGroup;
};
