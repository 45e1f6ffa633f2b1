#include "tools/gif/VideoToGifPage.h"

#include "ui_VideoToGifPage.h"

#include "core/Database.h"
#include "core/StoragePath.h"
#include "core/Utils.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/IMainWindow.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "media/intake/MediaAddRoad.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/gif/VideoToGifListItemWidget.h"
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
#include <QTimer>
#include <QUrl>

namespace {

const char *const kBadgeColour = "#FF5555";
const QRect kBadgeRect(19, 4, 8, 8);

} // namespace

VideoToGifPage::VideoToGifPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VideoToGifPage)
{
    initUI();
    initConnections();
    ui->page_finished->loadConvertHistory(Database::ToGif);
    // The page has no parent yet when the main window builds it, so this is the page itself.
    addFileDialog = new AddFileDialog(window());
}

VideoToGifPage::~VideoToGifPage() = default;

void VideoToGifPage::initUI()
{
    ui->setupUi(this);
    ui->btnProcessing->setText(tr("Video to GIF"));
    ui->page_processing_stackWidget->setCurrentWidget(ui->page_processing_add_file);
    ui->page_processing->show();
    ui->page_finished->hide();

    const QPixmap addFileImage(QStringLiteral(":/image/add_file_togif@2x.png"));
    ui->page_processing_add_file->setImage(addFileImage);
    ui->page_processing_add_file->setTitle(tr("Video to GIF"));
    ui->page_finished->setAddFileIcon(addFileImage);
    ui->page_finished->setAddFileTitle(tr("Video to GIF"));

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(ui->btnProcessing);
    m_tabGroup->addButton(ui->btnFinished);
    ui->btnProcessing->setCheckable(true);
    ui->btnFinished->setCheckable(true);
    ui->btnProcessing->setChecked(true);

    ui->btnChangeFolder->installEventFilter(this);
    ui->btnOpenFolder->installEventFilter(this);
    ui->btnAddFiles->installEventFilter(this);
    ui->btnClearList->installEventFilter(this);
    showOutputFolder(StoragePath::outputDir());
    ui->btnChangeFolder->setToolTip(toolTipRichText(tr("Change Folder")));
    ui->btnOpenFolder->setToolTip(toolTipRichText(tr("Open Folder")));
    ui->btnChangeFolder->setStyleSheet(borderlessButtonStyleSheet());
    ui->btnOpenFolder->setStyleSheet(borderlessButtonStyleSheet());
    ui->btnConvertAll->setText(tr("Convert All"));
    ui->btnConvertAll->setEnabled(false);
}

void VideoToGifPage::initConnections()
{
    connect(ui->btnAddFiles, &QPushButton::clicked, this, &VideoToGifPage::onBtnAddFilesClicked);
    connect(ui->btnAddFilesMore, &QPushButton::clicked, this, &VideoToGifPage::onPopupMenuAddFile);
    connect(ui->btnClearList, &QPushButton::clicked, this, &VideoToGifPage::onBtnClearListClicked);
    connect(
        ui->btnConvertAll, &QPushButton::clicked, this, &VideoToGifPage::onBtnConvertAllClicked);
    connect(
        ui->btnProcessing, &QPushButton::clicked, this, &VideoToGifPage::onBtnProcessingClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, &VideoToGifPage::onBtnFinishedClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &VideoToGifPage::onBtnAddFilesClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sFileDropped, this,
        &VideoToGifPage::onFileDropped);
    connect(ui->page_finished, &FinishedWd::sAddFileClicked, this,
        &VideoToGifPage::onBtnAddFilesClicked);
    connect(ui->page_finished, &FinishedWd::sFileDropped, this, &VideoToGifPage::onFileDropped);
    connect(ui->avconverterListWidget, &AVConverterListWidget::sFileDropped, this,
        &VideoToGifPage::onFileDropped);
    connect(ui->avconverterListWidget, &AVConverterListWidget::sItemRemoved, this,
        &VideoToGifPage::updateUI);
    // The shared chooser is made on the first pass of the event loop, not while the main
    // window builds its pages.
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &VideoToGifPage::onOutputFormatChanged);
    });
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        &VideoToGifPage::showOutputFolder);
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem &item) {
            if (item.convert_type == ui->page_finished->convertType())
                showFinishedBadge(true);
        });
    connect(ui->btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    connect(ui->btnChangeFolder, &QPushButton::clicked, this,
        &VideoToGifPage::onBtnChangeFolderClicked);
    connect(ui->btnOpenFolder, &QPushButton::clicked, this,
        [] { openFolder(StoragePath::outputDir()); });
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &VideoToGifPage::updateUI);
}

void VideoToGifPage::showOutputFolder(const QString &folder)
{
    ui->path_edit->setText(folder);
    ui->path_edit->setCursorPosition(0);
}

void VideoToGifPage::showFinishedBadge(bool show)
{
    if (show)
        ui->btnFinished->setBadgeRightMargin(20);
    ui->btnFinished->showBadge(show, QLatin1String(kBadgeColour), kBadgeRect);
}

void VideoToGifPage::onBtnAddFilesClicked()
{
    const QStringList files
        = MediaAddRoad::chooseFiles(this, tr("Select files"), videoFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void VideoToGifPage::onBtnAddFolderClicked()
{
    const QString folder
        = MediaAddRoad::chooseFolder(this, tr("This folder has no supported audio or video."));
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void VideoToGifPage::onPopupMenuAddFile()
{
    MediaAddRoad::popUpMenu(
        this, ui->btnAddFiles, [this] { onBtnAddFilesClicked(); },
        [this] { onBtnAddFolderClicked(); });
}

void VideoToGifPage::onFileDropped(QDropEvent *event)
{
    doAddFileAsync(MediaAddRoad::droppedFiles(event));
}

void VideoToGifPage::doAddFileAsync(const QStringList &fileOrFolderList)
{
    MediaAddRoad::Parse parse;
    parse.fileOrFolderList = fileOrFolderList;
    parse.supportedFormats = supportedVideoFormats();
    parse.videoRequired = true;
    parse.finished
        = [this](AVFileParseWorker *worker, const QStringList &unsupported,
              const QStringList &cantParse) { onParseFinished(worker, unsupported, cantParse); };
    AVFileParseWorker *worker = MediaAddRoad::prepareParse(this, addFileDialog, parse);
    connect(worker, &AVFileParseWorker::sFileAdded, this, &VideoToGifPage::onFileAdded);
    MediaAddRoad::startParse(worker);
}

void VideoToGifPage::onParseFinished(AVFileParseWorker *worker,
    const QStringList &unsupportedFileList, const QStringList &cantParseFileList)
{
    addFileDialog->hide();
    worker->deleteLater();
    const bool openTrim = addedFileCount == 1;
    addedFileCount = 0;
    AVConverterListWidget *list = ui->avconverterListWidget;
    if (unsupportedFileList.isEmpty() && cantParseFileList.isEmpty()) {
        if (openTrim)
            list->cutLastItem();
        return;
    }
    // Shown without a nested event loop: this runs inside the delivery of queued parse results,
    // and results of another add may still arrive. The trim dialog follows once it is closed.
    auto *failed = new AddFileFailedDialog(window());
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->setWindowModality(Qt::ApplicationModal);
    failed->setTitle(tr("Add file"));
    failed->setFailedFiles(unsupportedFileList, cantParseFileList);
    if (openTrim) {
        const QPointer<AVConverterListWidget> guard(list);
        connect(failed, &QDialog::finished, list, [guard] {
            if (guard)
                guard->cutLastItem();
        });
    }
    failed->show();
}

void VideoToGifPage::onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo)
{
    ++addedFileCount;
    if (IMainWindow *window = IMainWindow::instance())
        window->onBtnVideoToGifClicked();
    ui->btnProcessing->click();

    auto *item = new AVConverterListWidgetItem(Database::ToGif);
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(avFileInfo.thumbnail);
    item->setMediaInfo(avFileInfo.mediaInfo);
    ui->avconverterListWidget->addItem(item);
    addListItem(item);
    ui->avconverterListWidget->scrollToBottom();
    updateUI();
    // Lets the new row paint while parsing goes on; further rows may be added in here.
    QCoreApplication::processEvents();
}

void VideoToGifPage::addListItem(AVConverterListWidgetItem *item)
{
    auto *row = new VideoToGifListItemWidget(item);
    row->updateStateView();
    ui->avconverterListWidget->setItemWidget(item, row);
    connect(
        row, &VideoToGifListItemWidget::removeClicked, this, &VideoToGifPage::removeItemFromList);
    connect(row, &VideoToGifListItemWidget::finished, this, [this](VideoToGifListItemWidget *done) {
        removeItemFromList(done);
        updateUI();
    });
}

void VideoToGifPage::removeItemFromList(QWidget *itemWidget)
{
    ui->avconverterListWidget->removeItemByWidget(itemWidget);
    setFocus();
    updateUI();
}

bool VideoToGifPage::hasRunningItem()
{
    return ui->avconverterListWidget->hasRunningItem();
}

bool VideoToGifPage::isAllFinishedOrFailed()
{
    return ui->avconverterListWidget->isAllFinishedOrFailed();
}

void VideoToGifPage::updateUI()
{
    const int count = ui->avconverterListWidget->count();
    ui->btnConvertAll->setEnabled(count > 0);
    ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Convert All"));
    ui->page_processing_stackWidget->setCurrentWidget(
        count == 0 ? ui->page_processing_add_file : ui->page_processing_list);
}

void VideoToGifPage::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(tr("No"));
        if (question.exec() != QDialog::Accepted)
            return;
        ui->avconverterListWidget->cancelAll();
    } else {
        ui->avconverterListWidget->convertAll();
    }
    updateUI();
}

void VideoToGifPage::onBtnClearListClicked()
{
    if (ui->btnProcessing->isChecked())
        clearProcessingList();
    else
        clearFinishedList();
    updateUI();
}

void VideoToGifPage::clearProcessingList()
{
    if (ui->avconverterListWidget->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != QDialog::Accepted)
        return;
    ui->avconverterListWidget->removeAll();
}

void VideoToGifPage::clearFinishedList()
{
    ui->page_finished->clearHistory(tr("Do you really want to delete the list?"));
}

void VideoToGifPage::onBtnProcessingClicked()
{
    ui->page_processing->show();
    ui->page_finished->hide();
}

void VideoToGifPage::onBtnFinishedClicked()
{
    ui->page_processing->hide();
    ui->page_finished->show();
    ui->page_finished->clearSearch();
}

void VideoToGifPage::onOutputFormatChanged(AVOutputFormat fmt)
{
    // Every page hears the one chooser; only the page on screen chose.
    if (!isVisible())
        return;
    ui->avconverterListWidget->setOutputFormatForAll(fmt);
}

void VideoToGifPage::onBtnChangeFolderClicked()
{
    const QString folder = chooseDirectory(this, QString(), StoragePath::outputDir());
    if (folder.isEmpty())
        return;
    if (warnIfNotWritable(folder, this, QCoreApplication::applicationName()))
        return;
    StoragePath::setOutputDir(folder);
}

bool VideoToGifPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return QWidget::eventFilter(watched, event);
    const bool enter = type == QEvent::Enter;
    if (watched == ui->btnOpenFolder) {
        ui->btnOpenFolder->setIcon(
            QIcon(enter ? QStringLiteral(":/image/center.bottom.selectfolder.hover.png")
                        : QStringLiteral(":/image/center.bottom.selectfolder.png")));
    } else if (watched == ui->btnChangeFolder) {
        ui->btnChangeFolder->setIcon(QIcon(enter ? QStringLiteral(":/image/change_folder_hover.png")
                                                 : QStringLiteral(":/image/change_folder.png")));
    } else if (watched == ui->btnClearList && ui->btnClearList->isEnabled()) {
        ui->btnClearList->setIcon(
            QIcon(enter ? QStringLiteral(":/image/center.top.clearlist.hover.png")
                        : QStringLiteral(":/image/center.top.clearlist.png")));
    }
    return QWidget::eventFilter(watched, event);
}

void VideoToGifPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
