#pragma once

#include "tools/common/ToolListWidget.h"

class ImageOutputFormat;

// The image converter's list: one entry per image, each carrying its row widget.
class ImageConverterListWidget : public ToolListWidget
{
    Q_OBJECT

public:
    explicit ImageConverterListWidget(QWidget *parent = nullptr);
    ~ImageConverterListWidget() override;

    // Rows whose job waits, runs or has completed keep their format.
    void setOutputFormatForAll(const ImageOutputFormat &format);
};
