#pragma once

// Shared by the compressor tests: list entries with their rows as the page builds them.

#include "ConverterTestSupport.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QFileInfo>
#include <QListWidget>

namespace compressortest {

// An entry as the compressor page makes it from a parsed file.
inline AVConverterListWidgetItem *makeItem(const QString &path, const MediaInfo &media)
{
    auto *item = new AVConverterListWidgetItem(Database::Compressor);
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(path);
    item->setMediaInfo(media);
    AVOutputFormat format = item->outputFormat();
    if (!item->isVideo())
        format.mediaType = MediaKind::Audio;
    format.suffix = QFileInfo(path).suffix().toLower();
    item->setOutputFormat(format);
    return item;
}

// Adds an entry with its row to list in the page's calling order.
inline AVCompressorListItemWidget *addRow(QListWidget &list, const QString &path,
    const MediaInfo &media, const AVCompressorItemSettingsDialog::CompressSetting &setting = {})
{
    AVConverterListWidgetItem *item = makeItem(path, media);
    list.addItem(item);
    auto *row = new AVCompressorListItemWidget;
    row->setListWidgetItem(item);
    row->setCompressSetting(setting);
    row->updateStateView();
    list.setItemWidget(item, row);
    return row;
}

inline MediaInfo videoMedia(int width = 320, int height = 240, int videoRate = 800000)
{
    MediaInfo info = convertertest::mediaOf(width, height);
    info.video.bitRate = videoRate;
    return info;
}

inline MediaInfo audioMedia()
{
    return convertertest::mediaOf(0, 0);
}

} // namespace compressortest
