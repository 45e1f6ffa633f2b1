/*
 * Builds the page that lists videos for GIF conversion and ties each row to it. An added file
 * passes through addRow, which counts it and makes its entry, and addListItem, which gives the
 * entry a row widget. When the add ends, addEnded reads the count and resets it; a count of one
 * leads on to openTrimOfLastRow.
 */
#include "tools/gif/VideoToGifPage.h"

#include "ui_VideoToGifPage.h"

#include "core/Database.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileFailedDialog.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/gif/VideoToGifListItemWidget.h"

VideoToGifPage::VideoToGifPage(QWidget *parent)
    : ToolPage(parent)
    , ui(buildForm<Ui::VideoToGifPage>())
{
    setUpSkeleton(
        formOf(*ui, ui->avconverterListWidget, ui->page_processing_stackWidget), Database::ToGif);
    followOutputFormat(ui->avconverterListWidget);
}

// addRow has counted the files of this add. The count is reset before the early return so that it
// cannot leak into the next add: three files leave 3 and open nothing, and a single file added
// later counts as 1 again.
void VideoToGifPage::addEnded(AddFileFailedDialog *failed, const QList<QPointer<QWidget>> &)
{
    const bool openTrim = addedFileCount == 1;
    addedFileCount = 0;
    if (!openTrim)
        return;
    if (!failed) {
        openTrimOfLastRow();
        return;
    }
    // The trim dialog follows once the failure list is closed.
    connect(failed, &QDialog::finished, this, &VideoToGifPage::openTrimOfLastRow);
}

void VideoToGifPage::openTrimOfLastRow()
{
    const AVConverterListWidget *list = ui->avconverterListWidget;
    if (list->count() == 0)
        return;
    // addRow appends, so the last entry is the one just added.
    QWidget *last = list->itemWidget(list->item(list->count() - 1));
    if (auto *row = qobject_cast<VideoToGifListItemWidget *>(last))
        row->onBtnCutClicked();
}

QWidget *VideoToGifPage::addRow(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    ++addedFileCount;
    auto *item = entryOf(new AVConverterListWidgetItem(Database::ToGif), avFileInfo);
    // The entry must be in the list before addListItem runs, because setItemWidget works only on
    // an item of that list.
    ui->avconverterListWidget->addItem(item);
    addListItem(item);
    return ui->avconverterListWidget->itemWidget(item);
}

void VideoToGifPage::addListItem(AVConverterListWidgetItem *item)
{
    auto *row = new VideoToGifListItemWidget(item, ui->avconverterListWidget->viewport());
    row->updateStateView();
    ui->avconverterListWidget->setItemWidget(item, row);
    connect(
        row, &VideoToGifListItemWidget::removeClicked, this, &VideoToGifPage::removeItemFromList);
    connect(row, &VideoToGifListItemWidget::finished, this,
        [this](VideoToGifListItemWidget *done) { removeItemFromList(done); });
}

// The skeleton translates these in this page's context at run time (ToolPage::pageText),
// where lupdate cannot follow them; listed here, they are extracted into it.
const char *const VideoToGifPage::kSkeletonTexts[]
    = { QT_TR_NOOP("Change Folder"), QT_TR_NOOP("Open Folder"), QT_TR_NOOP("Select files"),
          QT_TR_NOOP("This folder has no supported audio or video."), QT_TR_NOOP("Add file"),
          QT_TR_NOOP("Cancel All"), QT_TR_NOOP("Are you sure you want to cancel conversion?"),
          QT_TR_NOOP("No"), QT_TR_NOOP("Do you really want to delete the list?") };
