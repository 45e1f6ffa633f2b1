#pragma once

#include "jobs/AVCutInfo.h"
#include "jobs/AbstractJob.h"
#include "tools/converter/AVToolRowWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <memory>

class QListWidgetItem;

namespace Ui {
class VideoToGifFileListItem;
}

// One video of the GIF page's list: it turns its video into a looping GIF of at most ten
// seconds through its own job, and opens the shared trim-and-crop dialog for the stretch, crop
// and GIF size.
class VideoToGifListItemWidget : public AVEntryRowWidget<AVConverterListWidgetItem>
{
    Q_OBJECT

public:
    VideoToGifListItemWidget(QListWidgetItem *item, QWidget *parent = nullptr);
    ~VideoToGifListItemWidget() override;

    void setListWidgetItem(AVConverterListWidgetItem *item);
    void updateStateView() override;
    void setHoverButtonsVisible(bool visible) override;

    // The end of a stretch that starts at start, cut to at most ten seconds after it and to the
    // source's end (sourceMs, unknown when 0), written as 00:00:00.000.
    static QString capGifEndTime(const QString &start, const QString &end, qint64 sourceMs);
    // The GIF's starting size: 240 wide, as high as the video's shape gives; an empty size when
    // the record lacks a side, since there is then no shape to keep.
    static QSize initialGifSize(int videoWidth, int videoHeight);

signals:
    void convertClicked(VideoToGifListItemWidget *itemWidget);
    void removeClicked(VideoToGifListItemWidget *itemWidget);
    void finished(VideoToGifListItemWidget *itemWidget);
    void cancelConvert();

public slots:
    void onProgressUpdated(int jobId, double progress) override;
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState) override;
    void onBtnConvertClicked() override;
    void onBtnRemoveItemClicked() override;
    void onBtnCancelConvertClicked() override;
    void onContactSupportTeamClicked() override;
    void onBtnCutClicked();
    void onVideoCutInfoChanged(AVCutInfo trimInfo);
    void onOpenOutputFile();

protected:
    void retranslate() override;

private:
    void resetProgress();

    std::unique_ptr<Ui::VideoToGifFileListItem> m_ui;
    QWidget *m_progressOverlay = nullptr;
};
