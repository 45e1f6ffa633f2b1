#pragma once

#include "tools/common/ToolRowWidget.h"

class AVConverterListWidgetItem;

// A row whose entry is an audio or video file of the converter's kind (converter, trimmer,
// compressor, GIF): it points at the entry until the list deletes it, and keeps a typed output
// name there.
class AVToolRowWidget : public ToolRowWidget
{
    Q_OBJECT

public:
    explicit AVToolRowWidget(QWidget *parent = nullptr);

    // Shows the entry; the row keeps it until releaseListWidgetItem.
    virtual void setListWidgetItem(AVConverterListWidgetItem *item) = 0;
    AVConverterListWidgetItem *listWidgetItem() const { return m_item; }
    void releaseListWidgetItem() override { m_item = nullptr; }

protected:
    IConvertRecord *convertRecord() const override;
    void keepOutputName(const QString &name) override;

    AVConverterListWidgetItem *m_item = nullptr;
};
