/*
 * Builds the converter page on the shared page skeleton and adds converter rows, list-wide audio
 * settings and the high speed button. Each parsed file becomes a list entry with a row widget that
 * starts on the page's current output format. Audio settings meant for the whole list travel from
 * a row's signal through the page to the list, which offers them to its rows. The button's icon is
 * read afresh from Config whenever it is updated.
 */
#include "tools/converter/AVConverterPage.h"

#include "ui_AVConverterPage.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "jobs/ui/HardwareAccelerationDialog.h"
#include "media/SupportedFormats.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

AVConverterPage::AVConverterPage(QWidget *parent)
    : ToolPage(parent)
    , m_ui(buildForm<Ui::AVConverterPage>())
{
    Ui::AVConverterPage &ui = *m_ui;
    setUpSkeleton(formOf(ui, ui.avconverterListWidget), Database::Convert);
    followOutputFormat(ui.avconverterListWidget, ui.btnSelectOutputFormat);
    // Set once here, because the dialog's signal only tells of changes made later.
    onUpdateHighSpeedButtonIcon();
    connect(ui.btnHighSpeed, &QPushButton::clicked, this, &AVConverterPage::onBtnHighSpeedClicked);
}

void AVConverterPage::selectFileForAudioSetting()
{
    const QString file = chooseOpenFile(
        this, tr("Select files"), StoragePath::lastAddFileDir(), mediaFileFilter());
    // A cancelled dialog gives an empty path, and then nothing is added.
    if (!file.isEmpty())
        addFiles({ file }, true);
}

QWidget *AVConverterPage::addRow(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    auto *item = entryOf(new AVConverterListWidgetItem(Database::Convert), avFileInfo);
    AVConverterListWidget *list = m_ui->avconverterListWidget;
    // The entry joins the list before setItemWidget is called, which finds the widget's place by
    // the item's index; an item outside the list has none.
    list->addItem(item);

    auto *row = new AVConverterListItemWidget(list->viewport());
    const MediaInfo &media = avFileInfo.mediaInfo;
    if (!media.video.hasVideo && media.audio.hasAudio)
        row->setCutButtonToolTip(tr("Trim Audio"));
    // The entry comes before the format, since takeOutputFormat drops a format offered to a row
    // that has no entry.
    row->setListWidgetItem(item);
    row->updateStateView();
    list->setItemWidget(item, row);
    static_cast<IOutputFormatChangable *>(row)->onOutputFormatChanged(outputFormat());
    followRow(row);
    connect(row, &AVConverterListItemWidget::sApplyAllAudioCodec, this,
        &AVConverterPage::onApplyAllAudioCodec);
    return row;
}

void AVConverterPage::openRowSetting(QWidget *row)
{
    // The cast is unchecked and relies on addRow, which makes rows of this type only. Another kind
    // of row on this page would need a check here.
    static_cast<AVConverterListItemWidget *>(row)->openAudioSetting();
}

void AVConverterPage::onApplyAllAudioCodec(
    const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec)
{
    m_ui->avconverterListWidget->applyAudioCodecToAll(codec, sampleRate, channel, bResetCodec);
}

void AVConverterPage::onUpdateHighSpeedButtonIcon()
{
    Config *config = Config::instance();
    // Either setting alone lights the icon; it goes dark only when both are off.
    const bool on = config->hardwareAcceleration() || config->ultrafastConversion();
    m_ui->btnHighSpeed->setIcon(QIcon(on ? QStringLiteral(":/image/hwacc_on@2x.png")
                                         : QStringLiteral(":/image/hwacc_off@2x.png")));
}

void AVConverterPage::onBtnHighSpeedClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("Converter_high_speed_conversion"));
    auto *dialog = new HardwareAccelerationDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Shown before it is placed, as its width is settled only once it has been laid out. The call
    // returns at once, so the signal connected below is in place before the user can change a
    // setting.
    dialog->show();
    const int x = geometry().right() - dialog->width();
    const int y = geometry().top() + m_ui->top->height() - 26;
    dialog->move(mapToGlobal(QPoint(x, y)));
    connect(dialog, &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged, this,
        &AVConverterPage::onUpdateHighSpeedButtonIcon);
}

// The skeleton translates these in this page's context at run time (ToolPage::pageText),
// where lupdate cannot follow them; listed here, they are extracted into it.
const char *const AVConverterPage::kSkeletonTexts[]
    = { QT_TR_NOOP("Change Folder"), QT_TR_NOOP("Open Folder"), QT_TR_NOOP("Select files"),
          QT_TR_NOOP("This folder has no supported audio or video."), QT_TR_NOOP("Add file"),
          QT_TR_NOOP("Cancel All"), QT_TR_NOOP("Are you sure you want to cancel conversion?"),
          QT_TR_NOOP("No"), QT_TR_NOOP("Do you really want to delete the list?") };
