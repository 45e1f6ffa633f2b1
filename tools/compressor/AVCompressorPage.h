#pragma once

#include "tools/common/ToolPage.h"
#include "tools/compressor/AVCompressorItemSettingsDialog.h"

namespace Ui {
class AVCompressorPage;
}

// The compressor tool's page: files added in any way are parsed on a worker thread and become
// rows of its list; one compression setting (its size slider or its settings dialog) serves
// every idle row, and one button compresses or cancels every row. Its Finished tab shows the
// compressor's history.
class AVCompressorPage : public ToolPage
{
    Q_OBJECT

public:
    explicit AVCompressorPage(QWidget *parent = nullptr);

    AVCompressorItemSettingsDialog::CompressSetting compressSetting() const
    {
        return m_compressSetting;
    }

public slots:
    void onBtnCompressSettingClicked();

protected:
    QWidget *addRow(const AVFileParseWorker::AVFileInfo &fileInfo) override;

private:
    void applyCompressSetting(const AVCompressorItemSettingsDialog::CompressSetting &setting);
    void onSliderValueChanged(int value);

    Ui::AVCompressorPage *const m_ui;
    // The skeleton's texts as this page shows them, marked for extraction into its context.
    static const char *const kSkeletonTexts[];
    AVCompressorItemSettingsDialog::CompressSetting m_compressSetting;
};
