#include "tools/trimmer/AVTrimmerPage.h"

#include "ui_AVTrimmerPage.h"

#include "core/Database.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileFailedDialog.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/converter/item/KeptOutputFormat.h"
#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"
#include "tools/trimmer/dialogs/IVideoCutDialog.h"

#include <QPointer>
#include <QTimer>

AVTrimmerPage::AVTrimmerPage(QWidget *parent)
    : ToolPage(parent)
    , m_ui(buildForm<Ui::AVTrimmerPage>())
{
    Ui::AVTrimmerPage &ui = *m_ui;
    setUpSkeleton(
        formOf(ui, ui.avconverterListWidget, ui.page_processing_stackWidget), Database::Trim);
    followOutputFormat(ui.avconverterListWidget, ui.btnSelectOutputFormat);
}

void AVTrimmerPage::addEnded(AddFileFailedDialog *failed, const QList<QPointer<QWidget>> &rows)
{
    updateUI();
    // When the add made exactly one row, that row's trim dialog opens at its end.
    AVConverterListItemWidget *onlyRow = rows.size() == 1
        ? qobject_cast<AVConverterListItemWidget *>(rows.first().data())
        : nullptr;
    if (!failed) {
        openTrimDialog(onlyRow);
        return;
    }
    // The trim dialog of the one accepted file follows once the failure list is closed.
    if (onlyRow) {
        const QPointer<AVConverterListItemWidget> row(onlyRow);
        connect(failed, &QObject::destroyed, this,
            [this, row] { QTimer::singleShot(0, this, [this, row] { openTrimDialog(row); }); });
    }
}

// Files handed over while a trim dialog is open (the companion may send many in a row) wait as
// rows: at most one trim dialog is open at a time.
void AVTrimmerPage::openTrimDialog(AVConverterListItemWidget *row)
{
    if (row && !IVideoCutDialog::isAnyOpen() && IAudioTrimmerPage::openCount() == 0)
        row->onBtnCutClicked();
}

QWidget *AVTrimmerPage::addRow(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    auto *item = entryOf(new AVConverterListWidgetItem(Database::Trim), avFileInfo);
    m_ui->avconverterListWidget->addItem(item);
    createItemWidget(item);
    return m_ui->avconverterListWidget->itemWidget(item);
}

void AVTrimmerPage::createItemWidget(QListWidgetItem *listItem)
{
    auto *item = static_cast<AVConverterListWidgetItem *>(listItem);
    auto *row = new AVConverterListItemWidget(m_ui->avconverterListWidget->viewport());
    row->setListWidgetItem(item);
    row->updateStateView();
    m_ui->avconverterListWidget->setItemWidget(item, row);

    const bool hasVideo = item->mediaInfo().video.hasVideo;
    static_cast<IOutputFormatChangable *>(row)->onOutputFormatChanged(
        keptOutputFormat(item->filePath(), hasVideo));
    row->setCutButtonToolTip(hasVideo ? tr("Trim Video") : tr("Trim Audio"));

    followRow(row);
    connect(row, &AVConverterListItemWidget::sApplyAllAudioCodec, this,
        &AVTrimmerPage::onApplyAllAudioCodec);
}

void AVTrimmerPage::onApplyAllAudioCodec(
    const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec)
{
    m_ui->avconverterListWidget->applyAudioCodecToAll(codec, sampleRate, channel, bResetCodec);
}

// The skeleton translates these in this page's context at run time (ToolPage::pageText),
// where lupdate cannot follow them; listed here, they are extracted into it.
const char *const AVTrimmerPage::kSkeletonTexts[]
    = { QT_TR_NOOP("Change Folder"), QT_TR_NOOP("Open Folder"), QT_TR_NOOP("Select files"),
          QT_TR_NOOP("This folder has no supported audio or video."), QT_TR_NOOP("Add file"),
          QT_TR_NOOP("Cancel All"), QT_TR_NOOP("Are you sure you want to cancel conversion?"),
          QT_TR_NOOP("No"), QT_TR_NOOP("Do you really want to delete the list?") };
