#include "tools/converter/AVToolRowWidget.h"

#include "tools/converter/item/AVConverterListWidgetItem.h"

AVToolRowWidget::AVToolRowWidget(QWidget *parent)
    : ToolRowWidget(parent)
{
}

IConvertRecord *AVToolRowWidget::convertRecord() const
{
    return m_item;
}

void AVToolRowWidget::keepOutputName(const QString &name)
{
    m_item->setOutputFileName(name);
}
