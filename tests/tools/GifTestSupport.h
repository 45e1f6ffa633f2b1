#pragma once

// Shared by the GIF tests: rows on a list as the page builds them, and running a row's job to
// its end.

#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/gif/VideoToGifListItemWidget.h"

#include <QListWidget>
#include <QTest>

namespace giftest {

inline VideoToGifListItemWidget *addGifRow(
    QListWidget &list, const QString &path, const MediaInfo &media)
{
    auto *item = new AVConverterListWidgetItem(Database::ToGif);
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(path);
    item->setMediaInfo(media);
    list.addItem(item);
    auto *row = new VideoToGifListItemWidget(item);
    row->updateStateView();
    list.setItemWidget(item, row);
    return row;
}

inline VideoToGifListItemWidget *addProbedGifRow(QListWidget &list, const QString &path)
{
    FFProbe prober;
    if (!prober.probe(path, 10000))
        return nullptr;
    return addGifRow(list, path, prober.getMediaInfo());
}

inline AVConverterListWidgetItem *itemOf(QListWidget &list, VideoToGifListItemWidget *row)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemWidget(list.item(i)) == row)
            return static_cast<AVConverterListWidgetItem *>(list.item(i));
    }
    return nullptr;
}

// Waits until the row's job has ended; its final state, or Running when it did not end.
inline AbstractJob::JobState waitForEnd(VideoToGifListItemWidget *row)
{
    AbstractJob::JobState state = AbstractJob::Running;
    const bool ended = QTest::qWaitFor(
        [&] {
            state = row->state();
            return state == AbstractJob::Completed || state == AbstractJob::Failed
                || state == AbstractJob::Stopped;
        },
        120000);
    return ended ? state : AbstractJob::Running;
}

} // namespace giftest
