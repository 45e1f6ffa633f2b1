/*
 * Reaches the enhancer rows by index, for the page's list-wide changes and for the question
 * whether a row is busy. The casts give null for a widget of another kind, which the loops pass
 * over and isRowRunning() reports as not running.
 */
#include "tools/enhancer/AVEnhancerListWidget.h"

#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

AVEnhancerListWidget::AVEnhancerListWidget(QWidget *parent)
    : ToolListWidget(parent)
{
}

AVEnhancerListItemWidget *AVEnhancerListWidget::rowAt(int index) const
{
    return qobject_cast<AVEnhancerListItemWidget *>(rowWidgetAt(index));
}

bool AVEnhancerListWidget::isRowRunning(const QWidget *row) const
{
    const auto *enhancer = qobject_cast<const AVEnhancerListItemWidget *>(row);
    return enhancer && enhancer->isBusy();
}

void AVEnhancerListWidget::setOutputFormatForAll(const AVOutputFormat &format)
{
    for (int i = 0; i < count(); ++i) {
        if (jobSettlesOutput(rowWidgetAt(i)))
            continue;
        // Item and row are told separately: either cast may fail without keeping the format from
        // the other.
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
