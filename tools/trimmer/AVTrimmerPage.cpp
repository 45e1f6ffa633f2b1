#include "tools/trimmer/AVTrimmerPage.h"

#include "ui_AVTrimmerPage.h"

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
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/converter/item/KeptOutputFormat.h"
#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"
#include "tools/trimmer/dialogs/IVideoCutDialog.h"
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

#include <memory>

namespace {

const char *const kBadgeColour = "#FF5555";
const QRect kBadgeRect(19, 4, 8, 8);

} // namespace

AVTrimmerPage::AVTrimmerPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::AVTrimmerPage)
{
    initUI();
    initConnections();
    m_ui->page_finished->loadConvertHistory(Database::Trim);
    // The page has no parent yet when the main window builds it, so this is the page itself.
    m_addFileDialog = new AddFileDialog(window());
}

AVTrimmerPage::~AVTrimmerPage() = default;

void AVTrimmerPage::initUI()
{
    m_ui->setupUi(this);
    m_ui->btnProcessing->setText(tr("Trimming"));
    m_ui->page_processing_stackWidget->setCurrentWidget(m_ui->page_processing_add_file);
    onBtnProcessingClicked();

    const QPixmap addFileImage(QStringLiteral(":/image/add_file_trimmer@2x.png"));
    m_ui->page_processing_add_file->setImage(addFileImage);
    m_ui->page_processing_add_file->setTitle(tr("Trimmer"));
    m_ui->page_finished->setAddFileIcon(addFileImage);
    m_ui->page_finished->setAddFileTitle(tr("Trimmer"));

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(m_ui->btnProcessing);
    m_tabGroup->addButton(m_ui->btnFinished);
    m_ui->btnProcessing->setCheckable(true);
    m_ui->btnFinished->setCheckable(true);
    m_ui->btnProcessing->setChecked(true);

    m_ui->btnSelectOutputFormat->setText(AVOutputFormat().displayText());

    m_ui->btnChangeFolder->installEventFilter(this);
    m_ui->btnOpenFolder->installEventFilter(this);
    m_ui->btnAddFiles->installEventFilter(this);
    m_ui->btnClearList->installEventFilter(this);

    showOutputFolder(StoragePath::outputDir());
    m_ui->btnChangeFolder->setToolTip(toolTipRichText(tr("Change Folder")));
    m_ui->btnOpenFolder->setToolTip(toolTipRichText(tr("Open Folder")));
    m_ui->btnChangeFolder->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnOpenFolder->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnConvertAll->setText(tr("Convert All"));
    m_ui->btnConvertAll->setEnabled(false);
}

void AVTrimmerPage::initConnections()
{
    Ui::AVTrimmerPage &ui = *m_ui;
    connect(ui.btnAddFiles, &QPushButton::clicked, this, &AVTrimmerPage::onBtnAddFilesClicked);
    connect(ui.btnAddFilesMore, &QPushButton::clicked, this, &AVTrimmerPage::onPopupMenuAddFile);
    connect(ui.btnClearList, &QPushButton::clicked, this, &AVTrimmerPage::onBtnClearListClicked);
    connect(ui.btnConvertAll, &QPushButton::clicked, this, &AVTrimmerPage::onBtnConvertAllClicked);
    connect(ui.btnSelectOutputFormat, &QPushButton::clicked, this,
        &AVTrimmerPage::onBtnSelectOutputFormatClicked);
    connect(
        ui.page_processing_add_file, &AddFileWd::sFileDropped, this, &AVTrimmerPage::onFileDropped);
    connect(ui.page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &AVTrimmerPage::onBtnAddFilesClicked);
    connect(ui.avconverterListWidget, &AVConverterListWidget::sFileDropped, this,
        &AVTrimmerPage::onFileDropped);
    connect(ui.avconverterListWidget, &AVConverterListWidget::sItemRemoved, this,
        &AVTrimmerPage::updateUI);
    connect(ui.btnProcessing, &QPushButton::clicked, this, &AVTrimmerPage::onBtnProcessingClicked);
    connect(ui.btnFinished, &QPushButton::clicked, this, &AVTrimmerPage::onBtnFinishedClicked);
    connect(
        ui.page_finished, &FinishedWd::sAddFileClicked, this, &AVTrimmerPage::onBtnAddFilesClicked);
    connect(ui.page_finished, &FinishedWd::sFileDropped, this, &AVTrimmerPage::onFileDropped);
    // The shared chooser is made on the first pass of the event loop, not while the main
    // window builds its pages.
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &AVTrimmerPage::onOutputFormatChanged);
    });
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        &AVTrimmerPage::showOutputFolder);
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem &item) {
            if (item.convert_type == m_ui->page_finished->convertType())
                showFinishedBadge(true);
        });
    connect(ui.btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    connect(
        ui.btnChangeFolder, &QPushButton::clicked, this, &AVTrimmerPage::onBtnChangeFolderClicked);
    connect(ui.btnOpenFolder, &QPushButton::clicked, this,
        [] { openFolder(StoragePath::outputDir()); });
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &AVTrimmerPage::updateUI);
}

void AVTrimmerPage::showOutputFolder(const QString &folder)
{
    m_ui->path_edit->setText(folder);
    m_ui->path_edit->setCursorPosition(0);
}

void AVTrimmerPage::showFinishedBadge(bool show)
{
    if (show)
        m_ui->btnFinished->setBadgeRightMargin(20);
    m_ui->btnFinished->showBadge(show, QLatin1String(kBadgeColour), kBadgeRect);
}

void AVTrimmerPage::onBtnAddFilesClicked()
{
    const QStringList files
        = MediaAddRoad::chooseFiles(this, tr("Select files"), mediaFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void AVTrimmerPage::onBtnAddFolderClicked()
{
    const QString folder
        = MediaAddRoad::chooseFolder(this, tr("This folder has no supported audio or video."));
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void AVTrimmerPage::onPopupMenuAddFile()
{
    MediaAddRoad::popUpMenu(
        this, m_ui->btnAddFiles, [this] { onBtnAddFilesClicked(); },
        [this] { onBtnAddFolderClicked(); });
}

void AVTrimmerPage::onFileDropped(QDropEvent *event)
{
    doAddFileAsync(MediaAddRoad::droppedFiles(event));
}

void AVTrimmerPage::doAddFileAsync(const QStringList &fileOrFolderList)
{
    // The rows this add makes: when it makes exactly one, that row's trim dialog opens at the end.
    auto rows = std::make_shared<QList<QPointer<AVConverterListItemWidget>>>();
    MediaAddRoad::Parse parse;
    parse.fileOrFolderList = fileOrFolderList;
    parse.supportedFormats = supportedMediaFormats();
    parse.finished = [this, rows](AVFileParseWorker *worker, const QStringList &unsupported,
                         const QStringList &cantParse) {
        onParseFinished(
            worker, unsupported, cantParse, rows->size() == 1 ? rows->first() : nullptr);
    };
    AVFileParseWorker *worker = MediaAddRoad::prepareParse(this, m_addFileDialog, parse);
    connect(worker, &AVFileParseWorker::sFileAdded, this,
        [this, rows](const AVFileParseWorker::AVFileInfo &avFileInfo) {
            rows->append(addRow(avFileInfo));
            // Lets the new row paint while parsing goes on; further rows may be added in here.
            QCoreApplication::processEvents();
        });
    MediaAddRoad::startParse(worker);
}

void AVTrimmerPage::onParseFinished(AVFileParseWorker *worker,
    const QStringList &unsupportedFileList, const QStringList &cantParseFileList,
    AVConverterListItemWidget *onlyRow)
{
    m_addFileDialog->hide();
    worker->deleteLater();
    updateUI();
    if (unsupportedFileList.isEmpty() && cantParseFileList.isEmpty()) {
        openTrimDialog(onlyRow);
        return;
    }
    // Shown without a nested event loop: this runs inside the delivery of queued parse results,
    // and further results of another add may still arrive. The trim dialog of the one accepted
    // file follows once the failure list is closed.
    auto *failed = new AddFileFailedDialog(window());
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->setWindowModality(Qt::ApplicationModal);
    failed->setTitle(tr("Add file"));
    failed->setFailedFiles(unsupportedFileList, cantParseFileList);
    if (onlyRow) {
        const QPointer<AVConverterListItemWidget> row(onlyRow);
        connect(failed, &QObject::destroyed, this,
            [this, row] { QTimer::singleShot(0, this, [this, row] { openTrimDialog(row); }); });
    }
    failed->show();
}

// Files handed over while a trim dialog is open (the companion may send many in a row) wait as
// rows: at most one trim dialog is open at a time.
void AVTrimmerPage::openTrimDialog(AVConverterListItemWidget *row)
{
    if (row && !IVideoCutDialog::isAnyOpen() && IAudioTrimmerPage::openCount() == 0)
        row->onBtnCutClicked();
}

void AVTrimmerPage::onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo)
{
    addRow(avFileInfo);
    // Lets the new row paint while parsing goes on; further rows may be added in here.
    QCoreApplication::processEvents();
}

AVConverterListItemWidget *AVTrimmerPage::addRow(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    if (IMainWindow *window = IMainWindow::instance())
        window->onBtnTrimmerClicked();
    m_ui->btnProcessing->click();

    auto *item = new AVConverterListWidgetItem(Database::Trim);
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(avFileInfo.thumbnail);
    item->setMediaInfo(avFileInfo.mediaInfo);
    AVConverterListWidget *list = m_ui->avconverterListWidget;
    list->addItem(item);
    createItemWidget(item);

    list->scrollToBottom();
    updateUI();
    return qobject_cast<AVConverterListItemWidget *>(list->itemWidget(item));
}

void AVTrimmerPage::createItemWidget(QListWidgetItem *listItem)
{
    auto *item = static_cast<AVConverterListWidgetItem *>(listItem);
    auto *row = new AVConverterListItemWidget;
    row->setListWidgetItem(item);
    row->updateStateView();
    m_ui->avconverterListWidget->setItemWidget(item, row);

    const bool hasVideo = item->mediaInfo().video.hasVideo;
    static_cast<IOutputFormatChangable *>(row)->onOutputFormatChanged(
        keptOutputFormat(item->filePath(), hasVideo));
    row->setCutButtonToolTip(hasVideo ? tr("Trim Video") : tr("Trim Audio"));

    connect(row, &AVConverterListItemWidget::sRemoveItem, this, &AVTrimmerPage::removeItemFromList);
    connect(row, &AVConverterListItemWidget::sItemFinished, this,
        &AVTrimmerPage::onItemConvertFinished);
    connect(row, &AVConverterListItemWidget::sApplyAllAudioCodec, this,
        &AVTrimmerPage::onApplyAllAudioCodec);
}

void AVTrimmerPage::updateUI()
{
    const bool empty = m_ui->avconverterListWidget->count() == 0;
    m_ui->page_processing_stackWidget->setCurrentWidget(empty
            ? static_cast<QWidget *>(m_ui->page_processing_add_file)
            : m_ui->page_processing_list);
    m_ui->btnConvertAll->setEnabled(!empty);
    m_ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Convert All"));
    if (isAllFinishedOrFailed())
        m_ui->btnConvertAll->setText(tr("Convert All"));
}

bool AVTrimmerPage::hasRunningItem()
{
    return m_ui->avconverterListWidget->hasRunningItem();
}

bool AVTrimmerPage::isAllFinishedOrFailed()
{
    return m_ui->avconverterListWidget->isAllFinishedOrFailed();
}

void AVTrimmerPage::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(tr("No"));
        if (question.exec() != QDialog::Accepted)
            return;
        m_ui->avconverterListWidget->cancelAll();
        updateUI();
        return;
    }
    m_ui->avconverterListWidget->convertAll();
    updateUI();
}

void AVTrimmerPage::removeItemFromList(QWidget *itemWidget)
{
    m_ui->avconverterListWidget->removeItemByWidget(itemWidget);
    setFocus();
    updateUI();
}

void AVTrimmerPage::onItemConvertFinished(AVConverterListItemWidget *item)
{
    removeItemFromList(item);
    updateUI();
}

void AVTrimmerPage::onApplyAllAudioCodec(
    const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec)
{
    AVConverterListWidget *list = m_ui->avconverterListWidget;
    for (int i = 0; i < list->count(); ++i) {
        if (auto *row = qobject_cast<AVConverterListItemWidget *>(list->itemWidget(list->item(i))))
            row->applyAudioCodec(codec, sampleRate, channel, bResetCodec);
    }
}

void AVTrimmerPage::onBtnClearListClicked()
{
    if (m_ui->btnProcessing->isChecked())
        clearProcessingList();
    else
        clearFinishedList();
}

void AVTrimmerPage::clearFinishedList()
{
    if (!m_ui->page_finished->clearHistory(tr("Do you really want to delete the list?")))
        return;
    updateUI();
}

void AVTrimmerPage::clearProcessingList()
{
    if (m_ui->avconverterListWidget->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != QDialog::Accepted)
        return;
    m_ui->avconverterListWidget->removeAll();
    updateUI();
}

void AVTrimmerPage::onBtnProcessingClicked()
{
    m_ui->page_processing->show();
    m_ui->page_finished->hide();
}

void AVTrimmerPage::onBtnFinishedClicked()
{
    m_ui->page_processing->hide();
    m_ui->page_finished->show();
    m_ui->page_finished->clearSearch();
}

void AVTrimmerPage::onBtnSelectOutputFormatClicked()
{
    OutputFormatDialog *chooser = OutputFormatDialog::instance();
    QPushButton *button = m_ui->btnSelectOutputFormat;
    QPoint at = button->mapToGlobal(button->pos());
    at.rx() -= 120;
    at.setY(at.y() - chooser->height() - 10);
    chooser->move(at);
    chooser->setOutputFormatChangable(nullptr);
    chooser->show();
}

void AVTrimmerPage::onOutputFormatChanged(AVOutputFormat fmt)
{
    // Every page hears the one chooser; only the page on screen chose.
    if (!isVisible())
        return;
    m_ui->avconverterListWidget->setOutputFormatForAll(fmt);
    m_ui->btnSelectOutputFormat->setText(fmt.displayText());
}

void AVTrimmerPage::onBtnChangeFolderClicked()
{
    const QString folder = chooseDirectory(this, QString(), StoragePath::outputDir());
    if (folder.isEmpty())
        return;
    if (warnIfNotWritable(folder, this, QCoreApplication::applicationName()))
        return;
    StoragePath::setOutputDir(folder);
}

bool AVTrimmerPage::eventFilter(QObject *watched, QEvent *event)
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

void AVTrimmerPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
