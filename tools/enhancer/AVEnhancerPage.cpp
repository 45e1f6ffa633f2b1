/*
 * Builds the enhancer page on ToolPage's skeleton and ties its list, format combo and settings
 * dialog together. A file taken in becomes an item plus a row widget in addRow(), and the row
 * starts with the page's current output format. Later choices travel from the page through the
 * list to its rows, while the rows' signals come back to refresh the page or to spread one row's
 * codec to the others.
 */
#include "tools/enhancer/AVEnhancerPage.h"
#include "ui_AVEnhancerPage.h"

#include "formats/FormatTable.h"
#include "media/SupportedFormats.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioExportAllSetting.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

// Whether the folder holds, at any depth, a visible file the page would take.
bool holdsSupportedAudio(const QString &folder)
{
    const QStringList suffixes = supportedAudioFormats();
    // Hidden files are left out because QDir::Files comes without QDir::Hidden. The walk ends at
    // the first match, and "Song.MP3" is looked up as "mp3".
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (suffixes.contains(file.suffix().toLower()))
            return true;
    }
    return false;
}

} // namespace

AVEnhancerPage::AVEnhancerPage(QWidget *parent)
    : ToolPage(parent)
    , m_ui(buildForm<Ui::AVEnhancerPage>())
{
    Ui::AVEnhancerPage &ui = *m_ui;
    setUpSkeleton(formOf(ui, ui.enhancerListWidget), Database::Enhancer);
    followOutputFormat(ui.enhancerListWidget);
    ui.outputformat_cBox->setBorderRadius(12);
    for (const QString &suffix : FormatTable::enhancerSuffixes())
        ui.outputformat_cBox->addItem(suffix.toUpper());
    // Set before the signal is connected, so filling the combo does not run
    // onOutputFormatSelected(). The starting format is written by hand below: this index and the
    // "MP3" there have to name the same entry.
    ui.outputformat_cBox->setCurrentIndex(2);

    connect(ui.outputformat_cBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &AVEnhancerPage::onOutputFormatSelected);
    connect(ui.allSettingBtn, &QPushButton::clicked, this, &AVEnhancerPage::onExportSetting);
    AVOutputFormat format;
    format.mediaType = MediaKind::Audio;
    format.suffix = QStringLiteral("MP3");
    setOutputFormat(format);
}

bool AVEnhancerPage::folderHoldsFiles(const QString &folder) const
{
    return holdsSupportedAudio(folder);
}

void AVEnhancerPage::updateButtons(bool empty)
{
    ToolPage::updateButtons(empty);
    // The empty flag plays no part here: only a running row disables the button.
    m_ui->allSettingBtn->setEnabled(!hasRunningItem());
}

bool AVEnhancerPage::keepsFinishedRow(const QWidget *row) const
{
    const auto *enhancer = qobject_cast<const AVEnhancerListItemWidget *>(row);
    return enhancer && !enhancer->sourceDamage().isEmpty();
}

QWidget *AVEnhancerPage::addRow(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    auto *item = entryOf(new AVEnhancerListWidgetItem(Database::Enhancer), avFileInfo);
    item->setSourceIdentity(avFileInfo.identity);
    AVEnhancerListWidget *list = m_ui->enhancerListWidget;
    list->addItem(item);

    auto *row = new AVEnhancerListItemWidget(list->viewport());
    connect(row, &AVEnhancerListItemWidget::sUpdateAllSetting, list,
        &AVEnhancerListWidget::updateAllSetting);
    row->setListWidgetItem(item);
    row->updateStateView();
    list->setItemWidget(item, row);
    // setOutputFormatForAll() reaches only the rows present when it runs, so a new row is given
    // the page's format here.
    row->onOutputFormatChanged(outputFormat());
    followRow(row);
    connect(row, &AVEnhancerListItemWidget::sApplyAllAudioCodec, this,
        &AVEnhancerPage::onApplyAllAudioCodec);
    // An enhancement that fails ends a row's busy time without any job to report it.
    connect(row, &AVEnhancerListItemWidget::sEnhancerFinish, this, &AVEnhancerPage::updateUI);
    connect(row, &AVEnhancerListItemWidget::sExportStarted, this, &AVEnhancerPage::updateUI);

    return row;
}

void AVEnhancerPage::openRowSetting(QWidget *row)
{
    // The cast is unchecked: row has to be one that addRow() returned.
    static_cast<AVEnhancerListItemWidget *>(row)->openAudioSetting();
}

void AVEnhancerPage::onApplyAllAudioCodec(
    QString codec, QString sampleRate, QString channel, bool bResetCodec)
{
    AVEnhancerListWidget *list = m_ui->enhancerListWidget;
    const int count = list->count();
    // The row that sent the signal gets the values too, and busy rows are not skipped, unlike in
    // setOutputFormatForAll().
    for (int i = 0; i < count; ++i)
        if (AVEnhancerListItemWidget *row = list->rowAt(i))
            row->applyAudioCodec(codec, sampleRate, channel, bResetCodec);
}

void AVEnhancerPage::onOutputFormatSelected()
{
    AVOutputFormat format;
    format.mediaType = MediaKind::Audio;
    // The combo holds suffixes in capitals, so "mp3" arrives as "MP3"; a comparison has to lower
    // it first, as canCopyVideoStream() does.
    format.suffix = m_ui->outputformat_cBox->currentText();
    format.audioPreset = AudioPreset(0, tr("Same as source"));
    // The page keeps the format for rows added later; the list call below covers those already
    // there.
    setOutputFormat(format);
    m_ui->enhancerListWidget->setOutputFormatForAll(format);
}

void AVEnhancerPage::onExportSetting()
{
    AudioExportAllSetting dialog(this);
    dialog.adjustSize();
    // exec() blocks until the dialog closes; a cancelled one makes no row reload its setting.
    if (dialog.exec() == QDialog::Accepted)
        m_ui->enhancerListWidget->updateAllSetting();
}

// The skeleton translates these in this page's context at run time (ToolPage::pageText),
// where lupdate cannot follow them; listed here, they are extracted into it.
const char *const AVEnhancerPage::kSkeletonTexts[]
    = { QT_TR_NOOP("Change Folder"), QT_TR_NOOP("Open Folder"), QT_TR_NOOP("Select files"),
          QT_TR_NOOP("This folder has no supported audio or video."), QT_TR_NOOP("Add file"),
          QT_TR_NOOP("Cancel All"), QT_TR_NOOP("Are you sure you want to cancel conversion?"),
          QT_TR_NOOP("No"), QT_TR_NOOP("Do you really want to delete the list?") };
