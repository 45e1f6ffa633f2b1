/*
 * Applies one output format to the rows that can still take it. The entry stores the format first
 * and the row is then filled from it again, so the labels show what the entry made of it, such as
 * an icon's default size.
 */
#include "tools/image/ImageConverterListWidget.h"

#include "tools/image/ImageConverterListItemWidget.h"
#include "tools/image/ImageConverterListWidgetItem.h"

ImageConverterListWidget::ImageConverterListWidget(QWidget *parent)
    : ToolListWidget(parent)
{
}

ImageConverterListWidget::~ImageConverterListWidget() = default;

void ImageConverterListWidget::setOutputFormatForAll(const ImageOutputFormat &format)
{
    for (int i = 0; i < count(); ++i) {
        auto *row = qobject_cast<ImageConverterListItemWidget *>(rowWidgetAt(i));
        auto *entry = dynamic_cast<ImageConverterListWidgetItem *>(item(i));
        if (!row || !entry || jobSettlesOutput(row))
            continue;
        entry->setOutputFormat(format);
        row->setListWidgetItem(entry);
    }
}
