#include "tools/image/ImageConverterPage.h"

#include "ui_ImageConverterPage.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/FileUtils.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/IMainWindow.h"
#include "jobs/ImageConvertJob.h"
#include "jobs/JobManager.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "tools/image/ImageConverterListItemWidget.h"
#include "tools/image/ImageConverterListWidgetItem.h"
#include "tools/image/ImageOutputFormatDialog.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QThread>
#include <QTimer>

namespace {
const char *const kBadgeColour = "#FF5555";
const QRect kBadgeRect(19, 4, 8, 8);
} // namespace

ImageConverterPage::ImageConverterPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ImageConverterPage)
{
    m_outputFormat = ImageOutputFormat();
    initUI();
    initConnections();
    initData();
    m_addFileDialog = new AddFileDialog(window());
}

// The rows' jobs end with the list, and their last state changes must not reach a half-destroyed
// page.
ImageConverterPage::~ImageConverterPage()
{
    disconnect(JobManager::instance(), nullptr, this, nullptr);
    m_ui->page_processing_list->removeAll();
}

void ImageConverterPage::initUI()
{
    m_ui->setupUi(this);
    for (const QString &suffix : supportedImageFormats()) {
        const QString text = suffix.toUpper();
        if (text != QLatin1String("JPEG") && text != QLatin1String("PSD"))
            m_ui->comboBox_outputformat->addItem(text, QVariant());
    }
    m_ui->comboBox_outputformat->setStyleSheet(
        QStringLiteral("background: #FFFFFF;\nborder: 1px solid #C5C5C5;\nborder-radius: 12px;"));
    m_ui->btnSelectOutputFormat->hide();
    m_ui->btnProcessing->setText(tr("Converting"));
    m_ui->page_processing_stackWidget->setCurrentWidget(m_ui->page_processing_add_file);
    showProcessingPage();

    const QPixmap picture(QStringLiteral(":/image/add_file_image_converter@2x.png"));
    m_ui->page_processing_add_file->setImage(picture);
    m_ui->page_processing_add_file->setTitle(tr("Image Converter"));
    m_ui->page_finished->setAddFileIcon(picture);
    m_ui->page_finished->setAddFileTitle(tr("Image Converter"));
    m_ui->btnSelectOutputFormat->setText(ImageOutputFormat().getDisplayName());

    for (QWidget *watched : { static_cast<QWidget *>(m_ui->btnChangeFolder),
             static_cast<QWidget *>(m_ui->btnOpenFolder), static_cast<QWidget *>(m_ui->btnAddFiles),
             static_cast<QWidget *>(m_ui->btnClearList) })
        watched->installEventFilter(this);

    auto *tabs = new QButtonGroup(this);
    tabs->setExclusive(true);
    tabs->addButton(m_ui->btnProcessing);
    tabs->addButton(m_ui->btnFinished);
    m_ui->btnProcessing->setCheckable(true);
    m_ui->btnFinished->setCheckable(true);
    m_ui->btnProcessing->setChecked(true);

    m_ui->path_edit->setText(StoragePath::outputDir());
    m_ui->path_edit->setCursorPosition(0);
    m_ui->btnChangeFolder->setToolTip(toolTipRichText(tr("Change Folder")));
    m_ui->btnChangeFolder->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnOpenFolder->setToolTip(toolTipRichText(tr("Open Folder")));
    m_ui->btnOpenFolder->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnConvertAll->setText(tr("Convert All"));
    m_ui->btnConvertAll->setEnabled(false);
    m_ui->comboBox_outputformat->setBorderRadius(12);
}

void ImageConverterPage::initConnections()
{
    connect(
        m_ui->btnAddFiles, &QPushButton::clicked, this, &ImageConverterPage::onBtnAddFilesClicked);
    connect(m_ui->btnAddFilesMore, &QPushButton::clicked, this,
        &ImageConverterPage::onPopupMenuAddFile);
    connect(m_ui->btnClearList, &QPushButton::clicked, this,
        &ImageConverterPage::onBtnClearListClicked);
    connect(m_ui->btnConvertAll, &QPushButton::clicked, this,
        &ImageConverterPage::onBtnConvertAllClicked);
    connect(m_ui->btnSelectOutputFormat, &QPushButton::clicked, this,
        &ImageConverterPage::onBtnSelectOutputFormatClicked);
    connect(m_ui->btnProcessing, &QPushButton::clicked, this,
        &ImageConverterPage::onBtnProcessingClicked);
    connect(
        m_ui->btnFinished, &QPushButton::clicked, this, &ImageConverterPage::onBtnFinishedClicked);
    connect(m_ui->btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    connect(m_ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &ImageConverterPage::onBtnAddFilesClicked);
    connect(m_ui->page_processing_add_file, &AddFileWd::sFileDropped, this,
        &ImageConverterPage::onFileDropped);
    connect(m_ui->page_finished, &FinishedWd::sAddFileClicked, this,
        &ImageConverterPage::onBtnAddFilesClicked);
    connect(
        m_ui->page_finished, &FinishedWd::sFileDropped, this, &ImageConverterPage::onFileDropped);
    connect(m_ui->page_processing_list, &ImageConverterListWidget::sFileDropped, this,
        &ImageConverterPage::onFileDropped);
    connect(m_ui->page_processing_list, &ImageConverterListWidget::sItemRemoved, this,
        &ImageConverterPage::updateUI);
    // The dialog is parented to the main window, which is complete only once this page is.
    QTimer::singleShot(0, this, [this] {
        connect(ImageOutputFormatDialog::instance(), &ImageOutputFormatDialog::outputFormatChanged,
            this, &ImageConverterPage::onImageOutputFormatChanged, Qt::UniqueConnection);
    });
    connect(m_ui->comboBox_outputformat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ImageConverterPage::onOutputFormatSelected);
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        [this](const QString &path) {
            m_ui->path_edit->setText(path);
            m_ui->path_edit->setCursorPosition(0);
        });
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem &item) {
            if (item.convert_type == m_ui->page_finished->convertType()) {
                m_ui->btnFinished->setBadgeRightMargin(20);
                showFinishedBadge(true);
            }
        });
    connect(m_ui->btnChangeFolder, &QPushButton::clicked, this,
        &ImageConverterPage::onChangeFolderClicked);
    connect(m_ui->btnOpenFolder, &QPushButton::clicked, this,
        [] { openFolder(StoragePath::outputDir()); });
}

void ImageConverterPage::initData()
{
    m_ui->page_finished->loadConvertHistory(Database::ImageConverter);
    m_ui->comboBox_outputformat->setCurrentText(Config::instance()->getImageConvertLastSuffix());
}

void ImageConverterPage::showFinishedBadge(bool show)
{
    m_ui->btnFinished->showBadge(show, QLatin1String(kBadgeColour), kBadgeRect);
}

void ImageConverterPage::showProcessingPage()
{
    m_ui->page_processing->setVisible(true);
    m_ui->page_finished->setVisible(false);
}

void ImageConverterPage::showFinishedPage()
{
    m_ui->page_finished->setVisible(true);
    m_ui->page_processing->setVisible(false);
}

void ImageConverterPage::onBtnProcessingClicked()
{
    showProcessingPage();
}

void ImageConverterPage::onBtnFinishedClicked()
{
    showFinishedPage();
    m_ui->page_finished->clearSearch();
}

void ImageConverterPage::onBtnAddFilesClicked()
{
    const QStringList files = chooseOpenFiles(
        this, tr("Select files"), StoragePath::lastAddFileDir(), imageFileFilter(), nullptr);
    if (files.isEmpty())
        return;
    StoragePath::setLastAddFileDir(QFileInfo(files.first()).absolutePath());
    doAddFileAsync(files);
}

void ImageConverterPage::onBtnAddFolderClicked()
{
    const QString folder = chooseDirectory(this, QString(), StoragePath::lastAddFileDir());
    if (folder.isEmpty())
        return;
    if (isDirEmpty(folder)) {
        MessageDialog::showMessage(tr("This folder has no supported image."), window());
        return;
    }
    StoragePath::setLastAddFileDir(folder);
    doAddFileAsync({ folder });
}

void ImageConverterPage::onPopupMenuAddFile()
{
    const QPoint at = mapToGlobal(m_ui->btnAddFiles->geometry().bottomLeft()) + QPoint(-20, -10);
    auto *menu = new AddFileMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->move(at);
    menu->show();
    menu->setFocus();
    connect(menu, &AddFileMenu::sMenuAddFile, this, &ImageConverterPage::onBtnAddFilesClicked);
    connect(menu, &AddFileMenu::sMenuAddFolder, this, &ImageConverterPage::onBtnAddFolderClicked);
}

void ImageConverterPage::onFileDropped(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls())
        files << url.toLocalFile();
    doAddFileAsync(files);
}

void ImageConverterPage::doAddFileAsync(const QStringList &fileOrFolderList)
{
    auto *worker = new ImageFileParseWorker;
    auto *thread = new QThread;
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &ImageFileParseWorker::process);
    connect(thread, &QThread::finished, thread, &QThread::deleteLater);
    connect(worker, &ImageFileParseWorker::sFinished, thread, &QThread::quit);
    connect(worker, &ImageFileParseWorker::sFileAdded, this, &ImageConverterPage::onFileAdded);
    connect(worker, &ImageFileParseWorker::sProgressUpdated, m_addFileDialog,
        &AddFileDialog::setFileNameAndProgress);
    connect(worker, &ImageFileParseWorker::sFinished, this,
        [this, worker](const QStringList &unsupported, const QStringList &cantParse) {
            onAddFinished(worker, unsupported, cantParse);
        });

    m_addFileDialog->setModal(true);
    m_addFileDialog->moveToCenter(false);
    m_addFileDialog->show();
    m_addFileDialog->setCancelDelegate(worker);
    worker->setSupportedFormats(supportedImageFormats());
    worker->setFileOrFolderList(fileOrFolderList);
    thread->start(QThread::InheritPriority);
}

void ImageConverterPage::onAddFinished(
    QObject *worker, const QStringList &unsupported, const QStringList &cantParse)
{
    m_addFileDialog->hide();
    worker->deleteLater();
    if (unsupported.isEmpty() && cantParse.isEmpty())
        return;
    // Shown without a nested event loop: this runs inside the delivery of queued parse results,
    // and results of another add may still arrive.
    auto *failed = new AddFileFailedDialog(window());
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->setWindowModality(Qt::ApplicationModal);
    failed->setTitle(tr("Add file"));
    failed->setFailedFiles(unsupported, cantParse);
    failed->show();
}

void ImageConverterPage::onFileAdded(ImageFileParseWorker::ImageFileInfo fileInfo)
{
    if (IMainWindow *window = IMainWindow::instance())
        window->onBtnImageConverterClicked();
    m_ui->btnProcessing->click();

    auto *item = new ImageConverterListWidgetItem;
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(fileInfo.filePath);
    item->setThumbnail(fileInfo.thumbnail);
    item->setSourceSize(fileInfo.imageSize);
    m_ui->page_processing_list->addItem(item);

    auto *job = new ImageConvertJob;
    JobManager::instance()->addJob(job);
    if (!m_followsJobs) {
        m_followsJobs = true;
        connect(JobManager::instance(), &JobManager::jobStateChanged, this,
            &ImageConverterPage::updateUI);
    }

    auto *row = new ImageConverterListItemWidget(job->getJobId());
    row->setListWidgetItem(item);
    row->updateStateView();
    m_ui->page_processing_list->setItemWidget(item, row);
    static_cast<IImageOutputFormatChangable *>(row)->onImageOutputFormatChanged(m_outputFormat);
    connect(row, &ImageConverterListItemWidget::sRemoveItem, this,
        &ImageConverterPage::removeItemFromList);
    connect(row, &ImageConverterListItemWidget::sItemFinished, this,
        &ImageConverterPage::onItemConvertFinished);

    m_ui->page_processing_list->scrollToBottom();
    updateUI();
    QCoreApplication::processEvents();
}

void ImageConverterPage::removeItemFromList(QWidget *itemWidget)
{
    m_ui->page_processing_list->removeItemByWidget(itemWidget);
    setFocus();
    updateUI();
}

void ImageConverterPage::onItemConvertFinished(ImageConverterListItemWidget *item)
{
    removeItemFromList(item);
    updateUI();
}

bool ImageConverterPage::hasRunningItem()
{
    return m_ui->page_processing_list->hasRunningItem();
}

bool ImageConverterPage::isAllFinishedOrFailed()
{
    return m_ui->page_processing_list->isAllFinishedOrFailed();
}

void ImageConverterPage::updateUI()
{
    const bool hasRows = m_ui->page_processing_list->count() > 0;
    m_ui->page_processing_stackWidget->setCurrentWidget(hasRows
            ? static_cast<QWidget *>(m_ui->page_processing_list)
            : static_cast<QWidget *>(m_ui->page_processing_add_file));
    m_ui->btnConvertAll->setEnabled(hasRows);
    const bool cancelling = hasRunningItem() && !isAllFinishedOrFailed();
    m_ui->btnConvertAll->setText(cancelling ? tr("Cancel All") : tr("Convert All"));
}

void ImageConverterPage::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(tr("No"));
        if (question.exec() != QDialog::Accepted)
            return;
        m_ui->page_processing_list->cancelAll();
    } else {
        m_ui->page_processing_list->convertAll();
    }
    updateUI();
}

void ImageConverterPage::onBtnClearListClicked()
{
    if (!m_ui->btnProcessing->isChecked()) {
        m_ui->page_finished->clearHistory(tr("Do you really want to delete the list?"));
        return;
    }
    if (m_ui->page_processing_list->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != QDialog::Accepted)
        return;
    m_ui->page_processing_list->removeAll();
    updateUI();
}

void ImageConverterPage::onOutputFormatSelected(int)
{
    const QString suffix = m_ui->comboBox_outputformat->currentText();
    Config::instance()->setImageConvertLastSuffix(suffix);
    ImageOutputFormat format;
    format.setSuffix(suffix);
    m_ui->page_processing_list->setOutputFormatForAll(format);
    m_outputFormat = format;
}

void ImageConverterPage::onBtnSelectOutputFormatClicked()
{
    ImageOutputFormatDialog *dialog = ImageOutputFormatDialog::instance();
    const QPoint at = m_ui->btnSelectOutputFormat->mapToGlobal(m_ui->btnSelectOutputFormat->pos());
    dialog->move(at - QPoint(115, 475));
    dialog->setImageOutputFormatChangable(nullptr);
    dialog->show();
}

void ImageConverterPage::onImageOutputFormatChanged(ImageOutputFormat fmt)
{
    if (!isVisible())
        return;
    m_ui->page_processing_list->setOutputFormatForAll(fmt);
    m_ui->btnSelectOutputFormat->setText(fmt.getDisplayName());
    m_outputFormat = fmt;
}

void ImageConverterPage::onChangeFolderClicked()
{
    const QString folder = chooseDirectory(this, QString(), StoragePath::outputDir());
    if (folder.isEmpty())
        return;
    if (warnIfNotWritable(folder, this, QCoreApplication::applicationName()))
        return;
    StoragePath::setOutputDir(folder);
}

bool ImageConverterPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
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
    }
    return QObject::eventFilter(watched, event);
}

void ImageConverterPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
