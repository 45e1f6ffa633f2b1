#pragma once

#include "tools/common/ToolListWidget.h"
#include "tools/compressor/AVCompressorItemSettingsDialog.h"

class AVCompressorListItemWidget;

// The compressor page's file list: each entry is a list item carrying its compressor row.
class AVCompressorListWidget : public ToolListWidget
{
    Q_OBJECT

public:
    explicit AVCompressorListWidget(QWidget *parent = nullptr);

    // Only rows without a job in the job manager take it.
    void setCompressSettingForAll(const AVCompressorItemSettingsDialog::CompressSetting &setting);
    // 0 every entry is video, 1 none is, 2 mixed or empty.
    int mediaKind() const;

protected:
    // The row that moved into the removed one's place becomes current, with its hover buttons.
    void rowRemoved(int index) override;
    void changeEvent(QEvent *event) override;

private:
    AVCompressorListItemWidget *rowAt(int index) const;
};
