#include "tools/compressor/AVCompressorPage.h"

#include "ui_AVCompressorPage.h"

#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/Utils.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/IMainWindow.h"
#include "jobs/JobManager.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "media/intake/MediaAddRoad.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/converter/item/KeptOutputFormat.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QThread>

namespace {

const char *const kBadgeColour = "#FF5555";
const QRect kBadgeRect(19, 4, 8, 8);

} // namespace

AVCompressorPage::AVCompressorPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::AVCompressorPage)
{
    initUI();
    initConnections();
    m_ui->page_finished->loadConvertHistory(Database::Compressor);
    // The page has no parent yet when the main window builds it, so this is the page itself.
    m_addFileDialog = new AddFileDialog(window());
}

AVCompressorPage::~AVCompressorPage() = default;

void AVCompressorPage::initUI()
{
    m_ui->setupUi(this);
    m_ui->btnProcessing->setText(tr("Compressing"));
    m_ui->page_processing_add_file->show();
    m_ui->page_processing_list->hide();
    m_ui->page_processing->show();
    m_ui->page_finished->hide();

    const QPixmap addFileImage(QStringLiteral(":/image/add_file_compressor@2x.png"));
    m_ui->page_processing_add_file->setImage(addFileImage);
    m_ui->page_processing_add_file->setTitle(tr("Compressor"));
    m_ui->page_finished->setAddFileIcon(addFileImage);
    m_ui->page_finished->setAddFileTitle(tr("Compressor"));

    m_ui->btnChangeFolder->installEventFilter(this);
    m_ui->btnOpenFolder->installEventFilter(this);
    m_ui->btnClearList->installEventFilter(this);

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(m_ui->btnProcessing);
    m_tabGroup->addButton(m_ui->btnFinished);
    m_ui->btnProcessing->setCheckable(true);
    m_ui->btnFinished->setCheckable(true);
    m_ui->btnProcessing->setChecked(true);

    showOutputFolder(StoragePath::outputDir());
    m_ui->btnChangeFolder->setToolTip(toolTipRichText(tr("Change Folder")));
    m_ui->btnOpenFolder->setToolTip(toolTipRichText(tr("Open Folder")));
    m_ui->btnChangeFolder->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnOpenFolder->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnConvertAll->setText(tr("Compress All"));
    m_ui->btnConvertAll->setEnabled(false);
    m_ui->btnCompressSetting->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnCompressSetting->setNormalPixmap(
        QPixmap(QStringLiteral(":/image/setting_20x20@2x.png")));
    m_ui->btnCompressSetting->setHoverPixmap(
        QPixmap(QStringLiteral(":/image/setting_20x20.hover@2x.png")));
    m_ui->btnCompressSetting->setPressedPixmap(
        QPixmap(QStringLiteral(":/image/setting_20x20@2x.png")));
    m_ui->sliderCompressPercent->setValueTipEnabled(true);
}

void AVCompressorPage::initConnections()
{
    Ui::AVCompressorPage &ui = *m_ui;
    connect(ui.btnAddFiles, &QPushButton::clicked, this, &AVCompressorPage::onBtnAddFilesClicked);
    connect(ui.btnAddFilesMore, &QPushButton::clicked, this, &AVCompressorPage::onPopupMenuAddFile);
    connect(ui.btnClearList, &QPushButton::clicked, this, &AVCompressorPage::onBtnClearListClicked);
    connect(
        ui.btnConvertAll, &QPushButton::clicked, this, &AVCompressorPage::onBtnConvertAllClicked);
    connect(ui.btnCompressSetting, &QPushButton::clicked, this,
        &AVCompressorPage::onBtnCompressSettingClicked);
    connect(
        ui.btnProcessing, &QPushButton::clicked, this, &AVCompressorPage::onBtnProcessingClicked);
    connect(ui.btnFinished, &QPushButton::clicked, this, &AVCompressorPage::onBtnFinishedClicked);
    connect(ui.page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &AVCompressorPage::onBtnAddFilesClicked);
    connect(ui.page_processing_add_file, &AddFileWd::sFileDropped, this,
        &AVCompressorPage::onFileDropped);
    connect(ui.page_finished, &FinishedWd::sAddFileClicked, this,
        &AVCompressorPage::onBtnAddFilesClicked);
    connect(ui.page_finished, &FinishedWd::sFileDropped, this, &AVCompressorPage::onFileDropped);
    connect(ui.listwidget_compressor, &AVCompressorListWidget::sFileDropped, this,
        &AVCompressorPage::onFileDropped);
    connect(ui.listwidget_compressor, &AVCompressorListWidget::sItemRemoved, this,
        &AVCompressorPage::updateUI);
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        &AVCompressorPage::showOutputFolder);
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem &item) {
            if (item.convert_type == m_ui->page_finished->convertType())
                showFinishedBadge(true);
        });
    connect(ui.btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    connect(ui.btnChangeFolder, &QPushButton::clicked, this,
        &AVCompressorPage::onBtnChangeFolderClicked);
    connect(ui.btnOpenFolder, &QPushButton::clicked, this,
        [] { openFolder(StoragePath::outputDir()); });
    connect(ui.sliderCompressPercent, &QSlider::valueChanged, this,
        &AVCompressorPage::onSliderValueChanged);
    connect(
        JobManager::instance(), &JobManager::jobStateChanged, this, &AVCompressorPage::updateUI);
}

void AVCompressorPage::showOutputFolder(const QString &folder)
{
    m_ui->path_edit->setText(folder);
    m_ui->path_edit->setCursorPosition(0);
}

void AVCompressorPage::showFinishedBadge(bool show)
{
    if (show)
        m_ui->btnFinished->setBadgeRightMargin(20);
    m_ui->btnFinished->showBadge(show, QLatin1String(kBadgeColour), kBadgeRect);
}

void AVCompressorPage::onBtnAddFilesClicked()
{
    const QStringList files
        = MediaAddRoad::chooseFiles(this, tr("Select files"), mediaFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void AVCompressorPage::onBtnAddFolderClicked()
{
    const QString folder
        = MediaAddRoad::chooseFolder(this, tr("This folder has no supported audio or video."));
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void AVCompressorPage::onPopupMenuAddFile()
{
    MediaAddRoad::popUpMenu(
        this, m_ui->btnAddFiles, [this] { onBtnAddFilesClicked(); },
        [this] { onBtnAddFolderClicked(); });
}

void AVCompressorPage::onFileDropped(QDropEvent *event)
{
    doAddFileAsync(MediaAddRoad::droppedFiles(event));
}

void AVCompressorPage::doAddFileAsync(const QStringList &fileOrFolderList)
{
    MediaAddRoad::Parse parse;
    parse.fileOrFolderList = fileOrFolderList;
    parse.supportedFormats = supportedMediaFormats();
    parse.finished
        = [this](AVFileParseWorker *worker, const QStringList &unsupported,
              const QStringList &cantParse) { onParseFinished(worker, unsupported, cantParse); };
    AVFileParseWorker *worker = MediaAddRoad::prepareParse(this, m_addFileDialog, parse);
    connect(worker, &AVFileParseWorker::sFileAdded, this, &AVCompressorPage::onFileAdded);
    MediaAddRoad::startParse(worker);
}

void AVCompressorPage::onParseFinished(AVFileParseWorker *worker,
    const QStringList &unsupportedFileList, const QStringList &cantParseFileList)
{
    m_addFileDialog->hide();
    worker->deleteLater();
    if (unsupportedFileList.isEmpty() && cantParseFileList.isEmpty())
        return;
    // Shown without a nested event loop: this runs inside the delivery of queued parse results,
    // and further results of another add may still arrive.
    auto *failed = new AddFileFailedDialog(window());
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->setWindowModality(Qt::ApplicationModal);
    failed->setTitle(tr("Add file"));
    failed->setFailedFiles(unsupportedFileList, cantParseFileList);
    failed->show();
}

void AVCompressorPage::onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo)
{
    if (IMainWindow *window = IMainWindow::instance())
        window->onBtnCompressorClicked();
    m_ui->btnProcessing->click();

    auto *item = new AVConverterListWidgetItem(Database::Compressor);
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(avFileInfo.thumbnail);
    item->setMediaInfo(avFileInfo.mediaInfo);
    AVOutputFormat format = item->outputFormat();
    if (!item->isVideo())
        format.mediaType = 0;
    format.suffix
        = keptContainerSuffix(avFileInfo.filePath, avFileInfo.mediaInfo.video.hasVideo).toLower();
    item->setOutputFormat(format);
    AVCompressorListWidget *list = m_ui->listwidget_compressor;
    list->addItem(item);

    auto *row = new AVCompressorListItemWidget;
    row->setListWidgetItem(item);
    row->setCompressSetting(m_compressSetting);
    row->updateStateView();
    list->setItemWidget(item, row);
    connect(
        row, &AVCompressorListItemWidget::sRemoveItem, this, &AVCompressorPage::removeItemFromList);
    connect(row, &AVCompressorListItemWidget::sItemFinished, this,
        &AVCompressorPage::onItemConvertFinished);
    connect(row, &AVCompressorListItemWidget::sListCompressSettingChanged, this,
        &AVCompressorPage::applyCompressSetting);

    list->scrollToBottom();
    updateUI();
    // Lets the new row paint while parsing goes on; further rows may be added in here.
    QCoreApplication::processEvents();
}

void AVCompressorPage::updateUI()
{
    AVCompressorListWidget *list = m_ui->listwidget_compressor;
    const bool empty = list->count() == 0;
    m_ui->page_processing_add_file->setVisible(empty);
    m_ui->page_processing_list->setVisible(!empty);
    m_ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Compress All"));
    m_ui->btnConvertAll->setEnabled(!empty);
}

bool AVCompressorPage::hasRunningItem()
{
    return m_ui->listwidget_compressor->hasRunningItem();
}

bool AVCompressorPage::isAllFinishedOrFailed()
{
    return m_ui->listwidget_compressor->isAllFinishedOrFailed();
}

void AVCompressorPage::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(tr("No"));
        if (question.exec() != QDialog::Accepted)
            return;
        m_ui->listwidget_compressor->cancelAll();
        updateUI();
        return;
    }
    m_ui->listwidget_compressor->convertAll();
    updateUI();
}

void AVCompressorPage::removeItemFromList(QWidget *itemWidget)
{
    m_ui->listwidget_compressor->removeItemByWidget(itemWidget);
    setFocus();
    updateUI();
}

void AVCompressorPage::onItemConvertFinished(AVCompressorListItemWidget *item)
{
    removeItemFromList(item);
    updateUI();
}

void AVCompressorPage::onBtnClearListClicked()
{
    if (m_ui->btnProcessing->isChecked())
        clearProcessingList();
    else
        clearFinishedList();
}

void AVCompressorPage::clearFinishedList()
{
    m_ui->page_finished->clearHistory(tr("Do you really want to delete the list?"));
}

void AVCompressorPage::clearProcessingList()
{
    if (m_ui->listwidget_compressor->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != QDialog::Accepted)
        return;
    m_ui->listwidget_compressor->removeAll();
    updateUI();
}

void AVCompressorPage::onBtnProcessingClicked()
{
    m_ui->page_processing->show();
    m_ui->page_finished->hide();
}

void AVCompressorPage::onBtnFinishedClicked()
{
    m_ui->page_processing->hide();
    m_ui->page_finished->show();
    m_ui->page_finished->clearSearch();
}

void AVCompressorPage::onBtnCompressSettingClicked()
{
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
    const int position = qRound(setting.sizeRatio * 100);
    if (position != m_ui->sliderCompressPercent->value())
        m_ui->sliderCompressPercent->setValue(position);
}

void AVCompressorPage::onSliderValueChanged(int value)
{
    m_compressSetting.sizeRatio = value / 100.0;
    m_ui->listwidget_compressor->setCompressSettingForAll(m_compressSetting);
}

void AVCompressorPage::onBtnChangeFolderClicked()
{
    const QString folder = chooseDirectory(this, QString(), StoragePath::outputDir());
    if (folder.isEmpty())
        return;
    if (warnIfNotWritable(folder, this, QCoreApplication::applicationName()))
        return;
    StoragePath::setOutputDir(folder);
}

bool AVCompressorPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return QWidget::eventFilter(watched, event);
    const bool enter = type == QEvent::Enter;
    if (watched == m_ui->btnOpenFolder) {
        m_ui->btnOpenFolder->setIcon(
            QIcon(enter ? QStringLiteral(":/image/center.bottom.selectfolder.hover.png")
                        : QStringLiteral(":/image/center.bottom.selectfolder.png")));
    } else if (watched == m_ui->btnChangeFolder) {
        m_ui->btnChangeFolder->setIcon(
            QIcon(enter ? QStringLiteral(":/image/change_folder_hover.png")
                        : QStringLiteral(":/image/change_folder.png")));
    } else if (watched == m_ui->btnClearList && m_ui->btnClearList->isEnabled()) {
        m_ui->btnClearList->setIcon(
            QIcon(enter ? QStringLiteral(":/image/center.top.clearlist.hover.png")
                        : QStringLiteral(":/image/center.top.clearlist.png")));
    }
    return QWidget::eventFilter(watched, event);
}

void AVCompressorPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
