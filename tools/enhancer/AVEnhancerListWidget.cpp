#include "tools/enhancer/AVEnhancerListWidget.h"

#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

namespace {

AVEnhancerListItemWidget *enhancerRow(QWidget *row)
{
    return qobject_cast<AVEnhancerListItemWidget *>(row);
}

const AVEnhancerListItemWidget *enhancerRow(const QWidget *row)
{
    return qobject_cast<const AVEnhancerListItemWidget *>(row);
}

} // namespace

AVEnhancerListWidget::AVEnhancerListWidget(QWidget *parent)
    : ToolListWidget(parent)
{
}

AVEnhancerListItemWidget *AVEnhancerListWidget::rowAt(int index) const
{
    return enhancerRow(rowWidgetAt(index));
}

void AVEnhancerListWidget::convertRow(QWidget *row)
{
    if (AVEnhancerListItemWidget *enhancer = enhancerRow(row))
        enhancer->onBtnConvertClicked(true);
}

void AVEnhancerListWidget::cancelRow(QWidget *row)
{
    if (AVEnhancerListItemWidget *enhancer = enhancerRow(row))
        enhancer->onBtnCancelConvertClicked();
}

void AVEnhancerListWidget::removeRow(QWidget *row)
{
    if (AVEnhancerListItemWidget *enhancer = enhancerRow(row))
        enhancer->onBtnRemoveItemClicked();
}

int AVEnhancerListWidget::jobIdOf(const QWidget *row) const
{
    const AVEnhancerListItemWidget *enhancer = enhancerRow(row);
    return enhancer ? enhancer->jobId() : -1;
}

bool AVEnhancerListWidget::isRowRunning(const QWidget *row) const
{
    const AVEnhancerListItemWidget *enhancer = enhancerRow(row);
    return enhancer && enhancer->isBusy();
}

void AVEnhancerListWidget::setOutputFormatForAll(const AVOutputFormat &format)
{
    for (int i = 0; i < count(); ++i) {
        if (jobSettlesOutput(rowWidgetAt(i)))
            continue;
        if (auto *entry = dynamic_cast<AVEnhancerListWidgetItem *>(item(i)))
            entry->setOutputFormat(format);
        if (AVEnhancerListItemWidget *row = rowAt(i))
            row->onOutputFormatChanged(format);
    }
}

void AVEnhancerListWidget::updateAllSetting()
{
    for (int i = 0; i < count(); ++i) {
        if (AVEnhancerListItemWidget *row = rowAt(i))
            row->reloadEnhancerSetting();
    }
}
