#pragma once

#include "tools/converter/AVConverterListWidget.h"

// The merger page's file list. Its rows follow the page's one merge job, so the list drives none
// of them; the Delete key asks the selected row to leave, as the row's own remove button does.
class AVMergerListWidget : public AVConverterListWidget
{
    Q_OBJECT

public:
    explicit AVMergerListWidget(QWidget *parent = nullptr);

protected:
    void removeRow(QWidget *row) override;
};
