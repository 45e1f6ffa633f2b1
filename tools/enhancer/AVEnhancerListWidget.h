#pragma once

#include "formats/AVOutputFormat.h"
#include "tools/common/ToolListWidget.h"

class AVEnhancerListItemWidget;

// The file list of the audio enhancer page. Each entry is a row model carrying its row widget;
// the page adds them, the list offers what the page does to all of them at once. Its rows are
// busy from the start of their enhancement, before any job exists.
class AVEnhancerListWidget : public ToolListWidget
{
    Q_OBJECT

public:
    explicit AVEnhancerListWidget(QWidget *parent = nullptr);

    // The list-wide choice of the enhancer page, handed to each row; skips rows whose job waits,
    // runs or has completed.
    void setOutputFormatForAll(const AVOutputFormat &format);
    // Every row's enhancement dialog reads the stored list setting again.
    void updateAllSetting();

    AVEnhancerListItemWidget *rowAt(int index) const;

protected:
    // From the start of its enhancement until its final job has ended.
    bool isRowRunning(const QWidget *row) const override;
};
