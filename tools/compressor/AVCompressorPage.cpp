/*
 * Keeps one compression setting in step between the page's slider, its settings dialog and the
 * rows. A change from the dialog or from a row goes through applyCompressSetting, which stores it,
 * hands it to the list and moves the slider. A slider change alters only the size ratio before the
 * list gets it. New rows start from the stored setting.
 */
#include "tools/compressor/AVCompressorPage.h"

#include "ui_AVCompressorPage.h"

#include "core/Database.h"
#include "core/TextUtils.h"
#include "media/SupportedFormats.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/converter/item/KeptOutputFormat.h"

AVCompressorPage::AVCompressorPage(QWidget *parent)
    : ToolPage(parent)
    , m_ui(buildForm<Ui::AVCompressorPage>())
{
    Ui::AVCompressorPage &ui = *m_ui;
    setUpSkeleton(formOf(ui, ui.listwidget_compressor), Database::Compressor);
    ui.btnCompressSetting->setStyleSheet(borderlessButtonStyleSheet());
    ui.btnCompressSetting->setNormalPixmap(QPixmap(QStringLiteral(":/image/setting_20x20@2x.png")));
    ui.btnCompressSetting->setHoverPixmap(
        QPixmap(QStringLiteral(":/image/setting_20x20.hover@2x.png")));
    ui.btnCompressSetting->setPressedPixmap(
        QPixmap(QStringLiteral(":/image/setting_20x20@2x.png")));
    ui.sliderCompressPercent->setValueTipEnabled(true);

    connect(ui.btnCompressSetting, &QPushButton::clicked, this,
        &AVCompressorPage::onBtnCompressSettingClicked);
    connect(ui.sliderCompressPercent, &QSlider::valueChanged, this,
        &AVCompressorPage::onSliderValueChanged);
}

QWidget *AVCompressorPage::addRow(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    auto *item = entryOf(new AVConverterListWidgetItem(Database::Compressor), avFileInfo);
    AVOutputFormat format = item->outputFormat();
    if (!item->isVideo())
        format.mediaType = MediaKind::Audio;
    // The suffix depends on whether a video stream was parsed, while the media type above depends
    // on isVideo(). Both are in place before the row is given the item.
    format.suffix
        = keptContainerSuffix(avFileInfo.filePath, avFileInfo.mediaInfo.video.hasVideo).toLower();
    item->setOutputFormat(format);
    AVCompressorListWidget *list = m_ui->listwidget_compressor;
    list->addItem(item);

    auto *row = new AVCompressorListItemWidget(list->viewport());
    row->setListWidgetItem(item);
    row->setCompressSetting(m_compressSetting);
    row->updateStateView();
    list->setItemWidget(item, row);
    followRow(row);
    // Connected after the row is filled, so nothing it signals while being set up can reach the
    // other rows.
    connect(row, &AVCompressorListItemWidget::sListCompressSettingChanged, this,
        &AVCompressorPage::applyCompressSetting);
    return row;
}

void AVCompressorPage::onBtnCompressSettingClicked()
{
    // The dialog edits its own copy, so cancelling leaves the page and its rows as they were.
    AVCompressorItemSettingsDialog dialog(window());
    dialog.setMediaKind(m_ui->listwidget_compressor->mediaKind());
    dialog.setCompressSetting(m_compressSetting);
    if (dialog.exec() == QDialog::Accepted)
        applyCompressSetting(dialog.compressSetting());
}

void AVCompressorPage::applyCompressSetting(
    const AVCompressorItemSettingsDialog::CompressSetting &setting)
{
    m_compressSetting = setting;
    m_ui->listwidget_compressor->setCompressSettingForAll(m_compressSetting);
    // Rounded because a ratio such as 0.29 can come out just under 29 after the multiplication,
    // and truncating would then show 28.
    const int position = qRound(setting.sizeRatio * 100);
    // Moving the slider runs onSliderValueChanged, which stores the whole percent: a ratio of
    // 0.333 moves it to 33 and is then kept as 0.33.
    if (position != m_ui->sliderCompressPercent->value())
        m_ui->sliderCompressPercent->setValue(position);
}

void AVCompressorPage::onSliderValueChanged(int value)
{
    // Position 65 becomes 0.65. The divisor must stay a floating-point number, as integer division
    // would give 0 below 100.
    m_compressSetting.sizeRatio = value / 100.0;
    m_ui->listwidget_compressor->setCompressSettingForAll(m_compressSetting);
}

// The skeleton translates these in this page's context at run time (ToolPage::pageText),
// where lupdate cannot follow them; listed here, they are extracted into it.
const char *const AVCompressorPage::kSkeletonTexts[]
    = { QT_TR_NOOP("Change Folder"), QT_TR_NOOP("Open Folder"), QT_TR_NOOP("Select files"),
          QT_TR_NOOP("This folder has no supported audio or video."), QT_TR_NOOP("Add file"),
          QT_TR_NOOP("Cancel All"), QT_TR_NOOP("Are you sure you want to cancel conversion?"),
          QT_TR_NOOP("No"), QT_TR_NOOP("Do you really want to delete the list?") };
