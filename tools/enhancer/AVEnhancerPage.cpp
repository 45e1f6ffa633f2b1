#include "tools/enhancer/AVEnhancerPage.h"
#include "ui_AVEnhancerPage.h"

#include "core/Config.h"
#include "core/FileUtils.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/IMainWindow.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "jobs/ui/HardwareAccelerationDialog.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioExportAllSetting.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QThread>
#include <QTimer>

namespace {

const char BadgeColour[] = "#FF5555";
const QRect BadgeRect(19, 4, 8, 8);

// Whether the folder holds, at any depth, a visible file the page would take.
bool holdsSupportedAudio(const QString &folder)
{
    const QStringList suffixes = supportedAudioFormats();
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
    : QWidget(parent)
    , m_ui(new Ui::AVEnhancerPage)
{
    initUI();
    initConnections();
    m_ui->page_finished->loadConvertHistory(Database::Enhancer);
    m_addFileDialog = new AddFileDialog(window());
    m_outputFormat.mediaType = 0;
    m_outputFormat.suffix = QStringLiteral("MP3");
}

AVEnhancerPage::~AVEnhancerPage()
{
    delete m_ui;
}

void AVEnhancerPage::initUI()
{
    m_ui->setupUi(this);
    m_ui->btnProcessing->setText(tr("Processsing"));
    m_ui->page_processing_add_file->show();
    m_ui->page_processing_list->hide();
    onBtnProcessingClicked();

    const QString picture(QStringLiteral(":/image/audio_enhancer/add_file_enhancer@2x.png"));
    m_ui->page_processing_add_file->setPicture(picture);
    m_ui->page_processing_add_file->setTitle(tr("Audio Enhancer"));
    m_ui->page_finished->setAddFilePicture(picture);
    m_ui->page_finished->setAddFileTitle(tr("Audio Enhancer"));

    m_ui->btnSelectOutputFormat->setText(AVOutputFormat().displayText());
    m_ui->btnSelectOutputFormat->hide();

    m_ui->btnChangeFolder->installEventFilter(this);
    m_ui->btnOpenFolder->installEventFilter(this);
    m_ui->btnClearList->installEventFilter(this);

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
    m_ui->btnOpenFolder->setToolTip(toolTipRichText(tr("Open Folder")));
    m_ui->btnChangeFolder->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnOpenFolder->setStyleSheet(borderlessButtonStyleSheet());

    m_ui->btnConvertAll->setText(tr("Export All"));
    m_ui->btnConvertAll->setEnabled(false);

    onUpdateHighSpeedButtonIcon();
    m_ui->btnHighSpeed->hide();

    m_ui->outputformat_cBox->setBorderRadius(12);
    for (const QString &suffix : enhancerOutputFormats())
        m_ui->outputformat_cBox->addItem(suffix.toUpper());
    m_ui->outputformat_cBox->setCurrentIndex(2);
}

void AVEnhancerPage::initConnections()
{
    connect(m_ui->btnAddFiles, &QPushButton::clicked, this, &AVEnhancerPage::onBtnAddFilesClicked);
    connect(
        m_ui->btnAddFilesMore, &QPushButton::clicked, this, &AVEnhancerPage::onPopupMenuAddFile);
    connect(
        m_ui->btnClearList, &QPushButton::clicked, this, &AVEnhancerPage::onBtnClearListClicked);
    connect(
        m_ui->btnConvertAll, &QPushButton::clicked, this, &AVEnhancerPage::onBtnConvertAllClicked);
    connect(m_ui->btnSelectOutputFormat, &QPushButton::clicked, this,
        &AVEnhancerPage::onBtnSelectOutputFormatClicked);
    connect(
        m_ui->btnProcessing, &QPushButton::clicked, this, &AVEnhancerPage::onBtnProcessingClicked);
    connect(m_ui->btnFinished, &QPushButton::clicked, this, &AVEnhancerPage::onBtnFinishedClicked);
    connect(m_ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &AVEnhancerPage::onBtnAddFilesClicked);
    // The drop event lives only while its signal is delivered.
    connect(m_ui->page_processing_add_file, &AddFileWd::sFileDropped, this,
        &AVEnhancerPage::onFileDropped, Qt::DirectConnection);
    connect(m_ui->page_finished, &FinishedWd::sAddFileClicked, this,
        &AVEnhancerPage::onBtnAddFilesClicked);
    connect(m_ui->page_finished, &FinishedWd::sFileDropped, this, &AVEnhancerPage::onFileDropped,
        Qt::DirectConnection);
    connect(m_ui->avconverterListWidget, &AVEnhancerListWidget::sFileDropped, this,
        &AVEnhancerPage::onFileDropped, Qt::DirectConnection);
    connect(m_ui->avconverterListWidget, &AVEnhancerListWidget::sItemRemoved, this,
        &AVEnhancerPage::updateUI);
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &AVEnhancerPage::onOutputFormatChanged);
    });
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        [this](const QString &path) {
            m_ui->path_edit->setText(path);
            m_ui->path_edit->setCursorPosition(0);
        });
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        &AVEnhancerPage::onHistoryItemAdded);
    connect(m_ui->btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    connect(m_ui->btnChangeFolder, &QPushButton::clicked, this,
        &AVEnhancerPage::onBtnChangeFolderClicked);
    connect(m_ui->btnOpenFolder, &QPushButton::clicked, this,
        [] { openFolder(StoragePath::outputDir()); });
    connect(
        m_ui->btnHighSpeed, &QPushButton::clicked, this, &AVEnhancerPage::onBtnHighSpeedClicked);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &AVEnhancerPage::updateUI);
    connect(m_ui->outputformat_cBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &AVEnhancerPage::onOutputFormatSelected);
    connect(m_ui->allSettingBtn, &QPushButton::clicked, this, &AVEnhancerPage::onExportSetting);
}

void AVEnhancerPage::updateUI()
{
    AVEnhancerListWidget *list = m_ui->avconverterListWidget;
    const bool hasRows = list->count() > 0;
    m_ui->page_processing_add_file->setVisible(!hasRows);
    m_ui->page_processing_list->setVisible(hasRows);
    const bool running = list->hasRunningItem();
    m_ui->btnConvertAll->setText(running ? tr("Cancel All") : tr("Export All"));
    m_ui->allSettingBtn->setEnabled(!running);
    m_ui->btnConvertAll->setEnabled(hasRows);
}

void AVEnhancerPage::onBtnConvertAllClicked()
{
    AVEnhancerListWidget *list = m_ui->avconverterListWidget;
    if (list->hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(tr("No"));
        if (question.exec() != QDialog::Accepted)
            return;
        list->cancelAll();
        updateUI();
        return;
    }
    list->convertAll();
    updateUI();
    m_ui->btnConvertAll->setText(tr("Cancel All"));
}

void AVEnhancerPage::onBtnAddFilesClicked()
{
    const QStringList files = chooseOpenFiles(
        this, tr("Select files"), StoragePath::lastAddFileDir(), audioFileFilter(), nullptr);
    if (files.isEmpty())
        return;
    StoragePath::setLastAddFileDir(QFileInfo(files.first()).absolutePath());
    doAddFileAsync(files, false);
}

void AVEnhancerPage::selectFileForAudioSetting()
{
    const QString file = chooseOpenFile(
        this, tr("Select files"), StoragePath::lastAddFileDir(), audioFileFilter());
    if (!file.isEmpty())
        doAddFileAsync({ file }, true);
}

void AVEnhancerPage::onBtnAddFolderClicked()
{
    const QString folder = chooseDirectory(this, QString(), StoragePath::lastAddFileDir());
    if (folder.isEmpty())
        return;
    // A folder that holds nothing the page takes would otherwise add nothing in silence.
    if (isDirEmpty(folder) || !holdsSupportedAudio(folder)) {
        MessageDialog::showMessage(tr("This folder has no supported audio or video."), window());
        return;
    }
    StoragePath::setLastAddFileDir(folder);
    doAddFileAsync({ folder }, false);
}

void AVEnhancerPage::onPopupMenuAddFile()
{
    QPoint at = mapToGlobal(m_ui->btnAddFiles->geometry().bottomLeft());
    at += QPoint(-20, -10);
    auto *menu = new AddFileMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &AddFileMenu::sMenuAddFile, this, &AVEnhancerPage::onBtnAddFilesClicked);
    connect(menu, &AddFileMenu::sMenuAddFolder, this, &AVEnhancerPage::onBtnAddFolderClicked);
    menu->move(at);
    menu->show();
    menu->setFocus();
}

void AVEnhancerPage::doAddFileAsync(QStringList fileOrFolderList, bool openAudioSetting)
{
    auto *worker = new AVFileParseWorker;
    auto *thread = new QThread;
    worker->setProperty("openAudioSetting", openAudioSetting ? "yes" : "no");
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &AVFileParseWorker::process);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(worker, &AVFileParseWorker::sFinished, thread, &QThread::quit);
    connect(worker, &AVFileParseWorker::sFileAdded, this, &AVEnhancerPage::onFileAdded);

    m_addFileDialog->setModal(true);
    m_addFileDialog->moveToCenter(false);
    m_addFileDialog->show();
    m_addFileDialog->setCancelDelegate(worker);
    connect(worker, &AVFileParseWorker::sProgressUpdated, m_addFileDialog,
        &AddFileDialog::setFileNameAndProgress);
    connect(worker, &AVFileParseWorker::sFinished, this,
        [this, worker](const QStringList &unsupported, const QStringList &cantParse) {
            worker->deleteLater();
            onAddFinished(unsupported, cantParse);
        });

    worker->setSupportedFormats(supportedAudioFormats());
    worker->setFileOrFolderList(fileOrFolderList);
    thread->start(QThread::InheritPriority);
}

void AVEnhancerPage::onAddFinished(const QStringList &unsupported, const QStringList &cantParse)
{
    m_addFileDialog->hide();
    if (unsupported.isEmpty() && cantParse.isEmpty())
        return;
    AddFileFailedDialog failed(window());
    failed.setTitle(tr("Add file"));
    failed.setFailedFiles(unsupported, cantParse);
    failed.exec();
}

void AVEnhancerPage::onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo)
{
    if (IMainWindow *window = IMainWindow::instance())
        window->onBtnEnhancerClicked();
    m_ui->btnProcessing->click();

    auto *item = new AVEnhancerListWidgetItem(Database::Enhancer);
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(avFileInfo.thumbnail);
    item->setMediaInfo(avFileInfo.mediaInfo);
    AVEnhancerListWidget *list = m_ui->avconverterListWidget;
    list->addItem(item);

    auto *row = new AVEnhancerListItemWidget(this);
    connect(row, &AVEnhancerListItemWidget::sUpdateAllSetting, list,
        &AVEnhancerListWidget::updateAllSetting);
    const MediaInfo &info = avFileInfo.mediaInfo;
    if (info.audio.hasAudio && !info.video.hasVideo)
        row->setCutButtonToolTip(tr("Trim Audio"));
    row->setListWidgetItem(item);
    row->updateStateView();
    list->setItemWidget(item, row);
    row->onOutputFormatChanged(m_outputFormat);
    connect(this, &AVEnhancerPage::sOutputFormatChanged, row,
        [row](const AVOutputFormat &format) { row->onOutputFormatChanged(format); });
    connect(row, &AVEnhancerListItemWidget::sRemoveItem, this,
        [this](AVEnhancerListItemWidget *widget) { removeItemFromList(widget); });
    connect(row, &AVEnhancerListItemWidget::sItemFinished, this,
        &AVEnhancerPage::onItemConvertFinished);
    connect(row, &AVEnhancerListItemWidget::sApplyAllAudioCodec, this,
        &AVEnhancerPage::onApplyAllAudioCodec);
    // An enhancement that fails ends a row's busy time without any job to report it.
    connect(row, &AVEnhancerListItemWidget::sEnhancerFinish, this, &AVEnhancerPage::updateUI);
    connect(row, &AVEnhancerListItemWidget::sExportStarted, this, &AVEnhancerPage::updateUI);

    list->scrollToBottom();
    updateUI();
    const QPointer<AVEnhancerListItemWidget> guarded(row);
    const bool openSetting = sender() && sender()->property("openAudioSetting") == "yes";
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (openSetting && guarded)
        guarded->openAudioSetting();
}

void AVEnhancerPage::removeItemFromList(QWidget *itemWidget)
{
    m_ui->avconverterListWidget->removeItemByWidget(itemWidget);
    setFocus();
    updateUI();
}

void AVEnhancerPage::onItemConvertFinished(AVEnhancerListItemWidget *item)
{
    removeItemFromList(item);
    updateUI();
}

bool AVEnhancerPage::hasRunningItem()
{
    return m_ui->avconverterListWidget->hasRunningItem();
}

bool AVEnhancerPage::isAllFinishedOrFailed()
{
    return m_ui->avconverterListWidget->isAllFinishedOrFailed();
}

void AVEnhancerPage::onApplyAllAudioCodec(
    QString codec, QString sampleRate, QString channel, bool bResetCodec)
{
    AVEnhancerListWidget *list = m_ui->avconverterListWidget;
    const int count = list->count();
    for (int i = 0; i < count; ++i)
        if (AVEnhancerListItemWidget *row = list->rowAt(i))
            row->applyAudioCodec(codec, sampleRate, channel, bResetCodec);
}

void AVEnhancerPage::onOutputFormatSelected(int index)
{
    Q_UNUSED(index)
    AVOutputFormat format;
    format.mediaType = 0;
    format.suffix = m_ui->outputformat_cBox->currentText();
    format.audioPreset = AudioPreset(0, tr("Same as source"));
    m_outputFormat = format;
    emit sOutputFormatChanged(m_outputFormat);
}

void AVEnhancerPage::onOutputFormatChanged(AVOutputFormat fmt)
{
    if (!isVisible())
        return;
    m_ui->avconverterListWidget->setOutputFormatForAll(fmt);
    m_ui->btnSelectOutputFormat->setText(fmt.displayText());
    m_outputFormat = fmt;
}

void AVEnhancerPage::onBtnSelectOutputFormatClicked()
{
    OutputFormatDialog *chooser = OutputFormatDialog::instance();
    QPoint at = m_ui->btnSelectOutputFormat->mapToGlobal(m_ui->btnSelectOutputFormat->pos());
    at.rx() -= 120;
    chooser->move(at.x(), at.y() - chooser->height() - 10);
    chooser->setOutputFormatChangable(nullptr);
    chooser->show();
}

void AVEnhancerPage::onExportSetting()
{
    AudioExportAllSetting dialog(this);
    dialog.adjustSize();
    if (dialog.exec() == QDialog::Accepted)
        m_ui->avconverterListWidget->updateAllSetting();
}

void AVEnhancerPage::onBtnClearListClicked()
{
    if (!m_ui->btnProcessing->isChecked()) {
        m_ui->page_finished->clearHistory(tr("Do you really want to delete the list?"));
        return;
    }
    AVEnhancerListWidget *list = m_ui->avconverterListWidget;
    if (list->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != QDialog::Accepted)
        return;
    list->removeAll();
    updateUI();
}

void AVEnhancerPage::onBtnProcessingClicked()
{
    m_ui->page_processing->show();
    m_ui->page_finished->hide();
}

void AVEnhancerPage::onBtnFinishedClicked()
{
    m_ui->page_processing->hide();
    m_ui->page_finished->show();
    m_ui->page_finished->clearSearch();
}

void AVEnhancerPage::onFileDropped(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls())
        files << url.toLocalFile();
    doAddFileAsync(files, false);
}

void AVEnhancerPage::onHistoryItemAdded(const Database::ConvertHistoryItem &item)
{
    if (item.convert_type == m_ui->page_finished->convertType())
        showFinishedBadge(true);
}

void AVEnhancerPage::showFinishedBadge(bool show)
{
    if (show)
        m_ui->btnFinished->setBadgeRightMargin(20);
    m_ui->btnFinished->showBadge(show, QLatin1String(BadgeColour), BadgeRect);
}

void AVEnhancerPage::onBtnChangeFolderClicked()
{
    const QString folder = chooseDirectory(this, QString(), StoragePath::outputDir());
    if (folder.isEmpty())
        return;
    if (warnIfNotWritable(folder, this, QCoreApplication::applicationName()))
        return;
    StoragePath::setOutputDir(folder);
}

void AVEnhancerPage::onUpdateHighSpeedButtonIcon()
{
    const bool on
        = Config::instance()->hardwareAcceleration() || Config::instance()->ultrafastConversion();
    m_ui->btnHighSpeed->setIcon(QIcon(on ? QStringLiteral(":/image/hwacc_on@2x.png")
                                         : QStringLiteral(":/image/hwacc_off@2x.png")));
}

void AVEnhancerPage::onBtnHighSpeedClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("Converter_high_speed_conversion"));
    auto *dialog = new HardwareAccelerationDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged, this,
        &AVEnhancerPage::onUpdateHighSpeedButtonIcon);
    const QRect area = geometry();
    dialog->move(
        mapToGlobal(QPoint(area.right() - dialog->width(), area.top() + m_ui->top->height() - 26)));
    dialog->show();
}

bool AVEnhancerPage::eventFilter(QObject *watched, QEvent *event)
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
    return QWidget::eventFilter(watched, event);
}

void AVEnhancerPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
