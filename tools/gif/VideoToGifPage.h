#pragma once

#include "tools/common/ToolPage.h"

class AVConverterListWidgetItem;

namespace Ui {
class VideoToGifPage;
}

// The video-to-GIF tool's page: each added video becomes a row that turns it into a looping
// GIF of its own; one button converts or cancels them all. Its Finished tab shows the GIF
// history. Whether it converts is read from the rows' jobs, never stored.
class VideoToGifPage : public ToolPage
{
    Q_OBJECT

public:
    explicit VideoToGifPage(QWidget *parent = nullptr);

    void addListItem(AVConverterListWidgetItem *item);

protected:
    QWidget *addRow(const AVFileParseWorker::AVFileInfo &fileInfo) override;
    void addEnded(AddFileFailedDialog *failed, const QList<QPointer<QWidget>> &rows) override;

private:
    // A single file added opens the trim dialog of its row.
    void openTrimOfLastRow();

    Ui::VideoToGifPage *const ui;
    // The skeleton's texts as this page shows them, marked for extraction into its context.
    static const char *const kSkeletonTexts[];
    int addedFileCount = 0;
};
