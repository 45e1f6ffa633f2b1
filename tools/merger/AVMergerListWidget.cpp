/*
 * Turns a request to remove a row into that row's own remove signal and ignores other widgets.
 */
#include "tools/merger/AVMergerListWidget.h"

#include "tools/merger/AVMergerListItemWidget.h"

AVMergerListWidget::AVMergerListWidget(QWidget *parent)
    : AVConverterListWidget(parent)
{
}

void AVMergerListWidget::removeRow(QWidget *row)
{
    if (auto *merger = qobject_cast<AVMergerListItemWidget *>(row))
        merger->onBtnRemoveItemClicked();
}
