/*
 * Passes the page's compression setting to the idle rows and sums up what kind of media the list
 * holds. Rows are reached by index through a checked cast, so an index without a compressor row
 * gives null and is passed over.
 */
#include "tools/compressor/AVCompressorListWidget.h"

#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QEvent>

AVCompressorListWidget::AVCompressorListWidget(QWidget *parent)
    : ToolListWidget(parent)
{
}

AVCompressorListItemWidget *AVCompressorListWidget::rowAt(int index) const
{
    return qobject_cast<AVCompressorListItemWidget *>(rowWidgetAt(index));
}

void AVCompressorListWidget::setCompressSettingForAll(
    const AVCompressorItemSettingsDialog::CompressSetting &setting)
{
    for (int i = 0; i < count(); ++i) {
        AVCompressorListItemWidget *row = rowAt(i);
        if (row && !jobOf(row))
            row->setCompressSetting(setting);
    }
}

void AVCompressorListWidget::rowRemoved(int index)
{
    // A widget that was not in the list moves the selection to the first row.
    index = qMax(index, 0);
    // After the bottom row is removed, index equals count() and the selection is left alone. With
    // three rows left, removing index 1 selects the row that slid up into 1.
    if (index < count()) {
        if (AVCompressorListItemWidget *next = rowAt(index))
            next->setHoverButtonsVisible(true);
        setCurrentRow(index);
    }
}

int AVCompressorListWidget::mediaKind() const
{
    bool video = false;
    bool other = false;
    for (int i = 0; i < count(); ++i) {
        // Items of another type set neither flag, so a list of only such items reports 2.
        if (const auto *entry = dynamic_cast<const AVConverterListWidgetItem *>(item(i))) {
            if (entry->isVideo())
                video = true;
            else
                other = true;
        }
    }
    if (video && !other)
        return 0;
    if (other && !video)
        return 1;
    return 2;
}

void AVCompressorListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        return;
    QWidget::changeEvent(event);
}
