#include "tools/converter/AVConverterPage.h"

#include "ui_AVConverterPage.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/Utils.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/IMainWindow.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "jobs/ui/HardwareAccelerationDialog.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "media/intake/MediaAddRoad.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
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

namespace {

const char *const kOpenAudioSetting = "openAudioSetting";
const char *const kBadgeColour = "#FF5555";
const QRect kBadgeRect(19, 4, 8, 8);

} // namespace

AVConverterPage::AVConverterPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::AVConverterPage)
{
    initUI();
    initConnections();
    m_ui->page_finished->loadConvertHistory(Database::Convert);
    // The page has no parent yet when the main window builds it, so this is the page itself.
    m_addFileDialog = new AddFileDialog(window());
}

AVConverterPage::~AVConverterPage() = default;

void AVConverterPage::initUI()
{
    m_ui->setupUi(this);
    m_ui->btnProcessing->setText(tr("Converting"));
    m_ui->page_processing_add_file->show();
    m_ui->page_processing_list->hide();
    m_ui->page_processing->show();
    m_ui->page_finished->hide();

    const QPixmap addFileImage(QStringLiteral(":/image/add_file_converter@2x.png"));
    m_ui->page_processing_add_file->setImage(addFileImage);
    m_ui->page_processing_add_file->setTitle(tr("Converter"));
    m_ui->page_finished->setAddFileIcon(addFileImage);
    m_ui->page_finished->setAddFileTitle(tr("Converter"));
    m_ui->btnSelectOutputFormat->setText(AVOutputFormat().displayText());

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
    m_ui->btnConvertAll->setText(tr("Convert All"));
    m_ui->btnConvertAll->setEnabled(false);
    onUpdateHighSpeedButtonIcon();
}

void AVConverterPage::initConnections()
{
    Ui::AVConverterPage &ui = *m_ui;
    connect(ui.btnAddFiles, &QPushButton::clicked, this, &AVConverterPage::onBtnAddFilesClicked);
    connect(ui.btnAddFilesMore, &QPushButton::clicked, this, &AVConverterPage::onPopupMenuAddFile);
    connect(ui.btnClearList, &QPushButton::clicked, this, &AVConverterPage::onBtnClearListClicked);
    connect(
        ui.btnConvertAll, &QPushButton::clicked, this, &AVConverterPage::onBtnConvertAllClicked);
    connect(ui.btnSelectOutputFormat, &QPushButton::clicked, this,
        &AVConverterPage::onBtnSelectOutputFormatClicked);
    connect(
        ui.btnProcessing, &QPushButton::clicked, this, &AVConverterPage::onBtnProcessingClicked);
    connect(ui.btnFinished, &QPushButton::clicked, this, &AVConverterPage::onBtnFinishedClicked);
    connect(ui.page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &AVConverterPage::onBtnAddFilesClicked);
    connect(ui.page_processing_add_file, &AddFileWd::sFileDropped, this,
        &AVConverterPage::onFileDropped);
    connect(ui.page_finished, &FinishedWd::sAddFileClicked, this,
        &AVConverterPage::onBtnAddFilesClicked);
    connect(ui.page_finished, &FinishedWd::sFileDropped, this, &AVConverterPage::onFileDropped);
    connect(ui.avconverterListWidget, &AVConverterListWidget::sFileDropped, this,
        &AVConverterPage::onFileDropped);
    connect(ui.avconverterListWidget, &AVConverterListWidget::sItemRemoved, this,
        &AVConverterPage::updateUI);
    // The shared chooser is made on the first pass of the event loop, not while the main
    // window builds its pages.
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &AVConverterPage::onOutputFormatChanged);
    });
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        &AVConverterPage::showOutputFolder);
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem &item) {
            if (item.convert_type == m_ui->page_finished->convertType())
                showFinishedBadge(true);
        });
    connect(ui.btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    connect(ui.btnChangeFolder, &QPushButton::clicked, this,
        &AVConverterPage::onBtnChangeFolderClicked);
    connect(ui.btnOpenFolder, &QPushButton::clicked, this,
        [] { openFolder(StoragePath::outputDir()); });
    connect(ui.btnHighSpeed, &QPushButton::clicked, this, &AVConverterPage::onBtnHighSpeedClicked);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &AVConverterPage::updateUI);
}

void AVConverterPage::showOutputFolder(const QString &folder)
{
    m_ui->path_edit->setText(folder);
    m_ui->path_edit->setCursorPosition(0);
}

void AVConverterPage::showFinishedBadge(bool show)
{
    if (show)
        m_ui->btnFinished->setBadgeRightMargin(20);
    m_ui->btnFinished->showBadge(show, QLatin1String(kBadgeColour), kBadgeRect);
}

void AVConverterPage::selectFileForAudioSetting()
{
    const QString file = chooseOpenFile(
        this, tr("Select files"), StoragePath::lastAddFileDir(), mediaFileFilter());
    if (!file.isEmpty())
        doAddFileAsync({ file }, true);
}

void AVConverterPage::onBtnAddFilesClicked()
{
    const QStringList files
        = MediaAddRoad::chooseFiles(this, tr("Select files"), mediaFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files, false);
}

void AVConverterPage::onBtnAddFolderClicked()
{
    const QString folder
        = MediaAddRoad::chooseFolder(this, tr("This folder has no supported audio or video."));
    if (!folder.isEmpty())
        doAddFileAsync({ folder }, false);
}

void AVConverterPage::onPopupMenuAddFile()
{
    MediaAddRoad::popUpMenu(
        this, m_ui->btnAddFiles, [this] { onBtnAddFilesClicked(); },
        [this] { onBtnAddFolderClicked(); });
}

void AVConverterPage::onFileDropped(QDropEvent *event)
{
    doAddFileAsync(MediaAddRoad::droppedFiles(event), false);
}

void AVConverterPage::doAddFileAsync(const QStringList &fileOrFolderList, bool openAudioSetting)
{
    MediaAddRoad::Parse parse;
    parse.fileOrFolderList = fileOrFolderList;
    parse.supportedFormats = supportedMediaFormats();
    parse.finished
        = [this](AVFileParseWorker *worker, const QStringList &unsupported,
              const QStringList &cantParse) { onParseFinished(worker, unsupported, cantParse); };
    AVFileParseWorker *worker = MediaAddRoad::prepareParse(this, m_addFileDialog, parse);
    worker->setProperty(kOpenAudioSetting, openAudioSetting ? "yes" : "no");
    connect(worker, &AVFileParseWorker::sFileAdded, this, &AVConverterPage::onFileAdded);
    MediaAddRoad::startParse(worker);
}

void AVConverterPage::onParseFinished(AVFileParseWorker *worker,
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

void AVConverterPage::onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo)
{
    // Read before events run below: the end of parsing may release the worker meanwhile.
    const QObject *worker = sender();
    const bool openSettings
        = worker && worker->property(kOpenAudioSetting).toString() == QLatin1String("yes");

    if (IMainWindow *window = IMainWindow::instance())
        window->onBtnConverterClicked();
    m_ui->btnProcessing->click();

    auto *item = new AVConverterListWidgetItem(Database::Convert);
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(avFileInfo.thumbnail);
    item->setMediaInfo(avFileInfo.mediaInfo);
    AVConverterListWidget *list = m_ui->avconverterListWidget;
    list->addItem(item);

    auto *row = new AVConverterListItemWidget;
    const MediaInfo &media = avFileInfo.mediaInfo;
    if (!media.video.hasVideo && media.audio.hasAudio)
        row->setCutButtonToolTip(tr("Trim Audio"));
    row->setListWidgetItem(item);
    row->updateStateView();
    list->setItemWidget(item, row);
    static_cast<IOutputFormatChangable *>(row)->onOutputFormatChanged(m_outputFormat);
    connect(
        row, &AVConverterListItemWidget::sRemoveItem, this, &AVConverterPage::removeItemFromList);
    connect(row, &AVConverterListItemWidget::sItemFinished, this,
        &AVConverterPage::onItemConvertFinished);
    connect(row, &AVConverterListItemWidget::sApplyAllAudioCodec, this,
        &AVConverterPage::onApplyAllAudioCodec);

    list->scrollToBottom();
    updateUI();
    // Lets the new row paint while parsing goes on; further rows may be added in here.
    const QPointer<AVConverterListItemWidget> added(row);
    QCoreApplication::processEvents();
    if (openSettings && added)
        added->openAudioSetting();
}

void AVConverterPage::updateUI()
{
    AVConverterListWidget *list = m_ui->avconverterListWidget;
    const bool empty = list->count() == 0;
    m_ui->page_processing_add_file->setVisible(empty);
    m_ui->page_processing_list->setVisible(!empty);
    m_ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Convert All"));
    m_ui->btnConvertAll->setEnabled(!empty);
}

bool AVConverterPage::hasRunningItem()
{
    return m_ui->avconverterListWidget->hasRunningItem();
}

bool AVConverterPage::isAllFinishedOrFailed()
{
    return m_ui->avconverterListWidget->isAllFinishedOrFailed();
}

void AVConverterPage::onBtnConvertAllClicked()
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

void AVConverterPage::removeItemFromList(QWidget *itemWidget)
{
    m_ui->avconverterListWidget->removeItemByWidget(itemWidget);
    setFocus();
    updateUI();
}

void AVConverterPage::onItemConvertFinished(AVConverterListItemWidget *item)
{
    removeItemFromList(item);
}

void AVConverterPage::onApplyAllAudioCodec(
    const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec)
{
    AVConverterListWidget *list = m_ui->avconverterListWidget;
    for (int i = 0; i < list->count(); ++i) {
        if (auto *row = qobject_cast<AVConverterListItemWidget *>(list->itemWidget(list->item(i))))
            row->applyAudioCodec(codec, sampleRate, channel, bResetCodec);
    }
}

void AVConverterPage::onBtnClearListClicked()
{
    if (m_ui->btnProcessing->isChecked())
        clearProcessingList();
    else
        clearFinishedList();
}

void AVConverterPage::clearFinishedList()
{
    m_ui->page_finished->clearHistory(tr("Do you really want to delete the list?"));
}

void AVConverterPage::clearProcessingList()
{
    if (m_ui->avconverterListWidget->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != QDialog::Accepted)
        return;
    m_ui->avconverterListWidget->removeAll();
    updateUI();
}

void AVConverterPage::onBtnProcessingClicked()
{
    m_ui->page_processing->show();
    m_ui->page_finished->hide();
}

void AVConverterPage::onBtnFinishedClicked()
{
    m_ui->page_processing->hide();
    m_ui->page_finished->show();
    m_ui->page_finished->clearSearch();
}

void AVConverterPage::onBtnSelectOutputFormatClicked()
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

void AVConverterPage::onOutputFormatChanged(AVOutputFormat fmt)
{
    // Every page hears the one chooser; only the page on screen chose.
    if (!isVisible())
        return;
    m_ui->avconverterListWidget->setOutputFormatForAll(fmt);
    m_ui->btnSelectOutputFormat->setText(fmt.displayText());
    m_outputFormat = fmt;
}

void AVConverterPage::onBtnChangeFolderClicked()
{
    const QString folder = chooseDirectory(this, QString(), StoragePath::outputDir());
    if (folder.isEmpty())
        return;
    if (warnIfNotWritable(folder, this, QCoreApplication::applicationName()))
        return;
    StoragePath::setOutputDir(folder);
}

void AVConverterPage::onUpdateHighSpeedButtonIcon()
{
    Config *config = Config::instance();
    const bool on = config->hardwareAcceleration() || config->ultrafastConversion();
    m_ui->btnHighSpeed->setIcon(QIcon(on ? QStringLiteral(":/image/hwacc_on@2x.png")
                                         : QStringLiteral(":/image/hwacc_off@2x.png")));
}

void AVConverterPage::onBtnHighSpeedClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("Converter_high_speed_conversion"));
    auto *dialog = new HardwareAccelerationDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    const int x = geometry().right() - dialog->width();
    const int y = geometry().top() + m_ui->top->height() - 26;
    dialog->move(mapToGlobal(QPoint(x, y)));
    connect(dialog, &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged, this,
        &AVConverterPage::onUpdateHighSpeedButtonIcon);
}

bool AVConverterPage::eventFilter(QObject *watched, QEvent *event)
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

void AVConverterPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
