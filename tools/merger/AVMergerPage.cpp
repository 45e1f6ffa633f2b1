#include "tools/merger/AVMergerPage.h"

#include "ui_AVMergerPage.h"

#include "core/Database.h"
#include "core/StoragePath.h"
#include "core/UrlConfig.h"
#include "core/Utils.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/IMainWindow.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "jobs/MergeArguments.h"
#include "jobs/PostJobActions.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "media/intake/MediaAddRoad.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/merger/AVMergerListItemWidget.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

const char *const kBadgeColour = "#FF5555";
const QRect kBadgeRect(19, 4, 8, 8);

bool hasLineBreak(const QString &path)
{
    return path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'));
}

} // namespace

AVMergerPage::AVMergerPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::AVMergerPage)
{
    qRegisterMetaType<AVMergerListItemWidget *>();
    initUI();
    initConnections();
    m_ui->page_finished->loadConvertHistory(Database::Merge);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this,
        &AVMergerPage::onMergeStateChanged);
    connect(JobManager::instance(), &JobManager::jobProgressUpdated, this,
        &AVMergerPage::onMergeProgressUpdated);
    // The page has no parent yet when the main window builds it, so this is the page itself.
    addFileDialog = new AddFileDialog(window());
}

AVMergerPage::~AVMergerPage()
{
    removeListFile();
}

void AVMergerPage::initUI()
{
    m_ui->setupUi(this);
    m_ui->btnConvertAll->setText(tr("Merge All"));
    m_ui->btnConvertAll->setEnabled(false);
    m_ui->page_processing_stackWidget->setCurrentWidget(m_ui->page_processing_add_file);
    m_ui->page_processing->show();
    m_ui->page_finished->hide();

    const QPixmap addFileImage(QStringLiteral(":/image/add_file_merger@2x.png"));
    m_ui->page_processing_add_file->setImage(addFileImage);
    m_ui->page_processing_add_file->setTitle(tr("Joiner"));
    m_ui->page_finished->setAddFileIcon(addFileImage);
    m_ui->page_finished->setAddFileTitle(tr("Joiner"));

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
    m_ui->btnClearList->installEventFilter(this);
    showOutputFolder(StoragePath::outputDir());
    m_ui->btnChangeFolder->setToolTip(toolTipRichText(tr("Change Folder")));
    m_ui->btnOpenFolder->setToolTip(toolTipRichText(tr("Open Folder")));
    m_ui->btnChangeFolder->setStyleSheet(borderlessButtonStyleSheet());
    m_ui->btnOpenFolder->setStyleSheet(borderlessButtonStyleSheet());
}

void AVMergerPage::initConnections()
{
    Ui::AVMergerPage &ui = *m_ui;
    connect(ui.btnAddFiles, &QPushButton::clicked, this, &AVMergerPage::onBtnAddFilesClicked);
    connect(ui.btnAddFilesMore, &QPushButton::clicked, this, &AVMergerPage::onPopupMenuAddFile);
    connect(ui.btnClearList, &QPushButton::clicked, this, &AVMergerPage::onBtnClearListClicked);
    connect(ui.btnConvertAll, &QPushButton::clicked, this, &AVMergerPage::onBtnConvertAllClicked);
    connect(ui.btnSelectOutputFormat, &QPushButton::clicked, this,
        &AVMergerPage::onBtnSelectOutputFormatClicked);
    connect(ui.btnProcessing, &QPushButton::clicked, this, &AVMergerPage::onBtnProcessingClicked);
    connect(ui.btnFinished, &QPushButton::clicked, this, &AVMergerPage::onBtnFinishedClicked);
    connect(ui.page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &AVMergerPage::onBtnAddFilesClicked);
    connect(
        ui.page_processing_add_file, &AddFileWd::sFileDropped, this, &AVMergerPage::onFileDropped);
    connect(
        ui.page_finished, &FinishedWd::sAddFileClicked, this, &AVMergerPage::onBtnAddFilesClicked);
    connect(ui.page_finished, &FinishedWd::sFileDropped, this, &AVMergerPage::onFileDropped);
    connect(ui.avconverterListWidget, &AVConverterListWidget::sFileDropped, this,
        &AVMergerPage::onFileDropped);
    connect(ui.avconverterListWidget, &AVConverterListWidget::sItemRemoved, this,
        &AVMergerPage::updateUI);
    // The shared chooser is made on the first pass of the event loop, not while the main
    // window builds its pages.
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &AVMergerPage::onOutputFormatChanged);
    });
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        &AVMergerPage::showOutputFolder);
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem &item) {
            if (item.convert_type == m_ui->page_finished->convertType())
                showFinishedBadge(true);
        });
    connect(ui.btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    connect(
        ui.btnChangeFolder, &QPushButton::clicked, this, &AVMergerPage::onBtnChangeFolderClicked);
    connect(ui.btnOpenFolder, &QPushButton::clicked, this,
        [] { openFolder(StoragePath::outputDir()); });
}

void AVMergerPage::showOutputFolder(const QString &folder)
{
    m_ui->path_edit->setText(folder);
    m_ui->path_edit->setCursorPosition(0);
}

void AVMergerPage::showFinishedBadge(bool show)
{
    if (show)
        m_ui->btnFinished->setBadgeRightMargin(20);
    m_ui->btnFinished->showBadge(show, QLatin1String(kBadgeColour), kBadgeRect);
}

void AVMergerPage::onBtnAddFilesClicked()
{
    const QStringList files
        = MediaAddRoad::chooseFiles(this, tr("Select files"), videoFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void AVMergerPage::onBtnAddFolderClicked()
{
    const QString folder
        = MediaAddRoad::chooseFolder(this, tr("This folder has no supported audio or video."));
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void AVMergerPage::onPopupMenuAddFile()
{
    MediaAddRoad::popUpMenu(
        this, m_ui->btnAddFiles, [this] { onBtnAddFilesClicked(); },
        [this] { onBtnAddFolderClicked(); });
}

void AVMergerPage::onFileDropped(QDropEvent *event)
{
    doAddFileAsync(MediaAddRoad::droppedFiles(event));
}

void AVMergerPage::doAddFileAsync(const QStringList &fileOrFolderList)
{
    MediaAddRoad::Parse parse;
    parse.fileOrFolderList = fileOrFolderList;
    parse.supportedFormats = supportedVideoFormats();
    parse.videoRequired = true;
    parse.finished
        = [this](AVFileParseWorker *worker, const QStringList &unsupported,
              const QStringList &cantParse) { onParseFinished(worker, unsupported, cantParse); };
    AVFileParseWorker *worker = MediaAddRoad::prepareParse(this, addFileDialog, parse);
    connect(worker, &AVFileParseWorker::sFileAdded, this, &AVMergerPage::onFileAdded);
    MediaAddRoad::startParse(worker);
}

void AVMergerPage::onParseFinished(AVFileParseWorker *worker,
    const QStringList &unsupportedFileList, const QStringList &cantParseFileList)
{
    addFileDialog->hide();
    worker->deleteLater();
    if (unsupportedFileList.isEmpty() && cantParseFileList.isEmpty())
        return;
    // Shown without a nested event loop: this runs inside the delivery of queued parse results,
    // and results of another add may still arrive.
    auto *failed = new AddFileFailedDialog(window());
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->setWindowModality(Qt::ApplicationModal);
    failed->setTitle(tr("Add file"));
    failed->setFailedFiles(unsupportedFileList, cantParseFileList);
    failed->show();
}

void AVMergerPage::onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo)
{
    if (IMainWindow *window = IMainWindow::instance())
        window->onBtnMergerClicked();
    m_ui->btnProcessing->click();

    auto *item = new AVConverterListWidgetItem(Database::Merge);
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(avFileInfo.filePath);
    item->setThumbnail(avFileInfo.thumbnail);
    item->setMediaInfo(avFileInfo.mediaInfo);
    item->setOutputFormat(outputFormat);
    m_ui->avconverterListWidget->addItem(item);
    connectRowSignals(item);
    m_ui->avconverterListWidget->scrollToBottom();
    updateUI();
    // Lets the new row paint while parsing goes on; further rows may be added in here.
    QCoreApplication::processEvents();
}

void AVMergerPage::connectRowSignals(AVConverterListWidgetItem *item)
{
    auto *row = new AVMergerListItemWidget;
    m_ui->avconverterListWidget->setItemWidget(item, row);
    row->setListWidgetItem(item);
    row->updateStateView(AbstractJob::Idle);
    connect(row, &AVMergerListItemWidget::sRemoveItem, this, &AVMergerPage::onItemRemove);
    connect(row, &AVMergerListItemWidget::sMoveUpItem, this, &AVMergerPage::onItemMoveUp);
    connect(row, &AVMergerListItemWidget::sMoveDownItem, this, &AVMergerPage::onItemMoveDown);
    updateMoveButtons();
    updateUI();
}

QList<AVMergerListItemWidget *> AVMergerPage::rows() const
{
    QList<AVMergerListItemWidget *> found;
    const AVConverterListWidget *list = m_ui->avconverterListWidget;
    for (int i = 0; i < list->count(); ++i) {
        if (auto *row = qobject_cast<AVMergerListItemWidget *>(list->itemWidget(list->item(i))))
            found << row;
    }
    return found;
}

QList<AVMergerListItemWidget *> AVMergerPage::mergedRows() const
{
    QList<AVMergerListItemWidget *> found;
    for (const QPointer<AVMergerListItemWidget> &row : m_mergedRows) {
        if (row && indexOf(row) >= 0)
            found << row;
    }
    return found;
}

int AVMergerPage::indexOf(const QWidget *row) const
{
    const AVConverterListWidget *list = m_ui->avconverterListWidget;
    for (int i = 0; row && i < list->count(); ++i) {
        if (list->itemWidget(list->item(i)) == row)
            return i;
    }
    return -1;
}

AVConverterListWidgetItem *AVMergerPage::itemOf(const QWidget *row) const
{
    const int index = indexOf(row);
    return index < 0
        ? nullptr
        : static_cast<AVConverterListWidgetItem *>(m_ui->avconverterListWidget->item(index));
}

void AVMergerPage::onItemRemove(QWidget *itemWidget)
{
    if (merging)
        return;
    m_ui->avconverterListWidget->removeItemByWidget(itemWidget);
    setFocus();
    updateUI();
    updateMoveButtons();
}

void AVMergerPage::onItemMoveUp(AVMergerListItemWidget *itemWidget)
{
    // The running merge's finished file is named from its first entry's data, which a move
    // would exchange.
    if (merging)
        return;
    const int index = indexOf(itemWidget);
    if (index <= 0)
        return;
    swapRows(rows().at(index - 1), itemWidget);
}

void AVMergerPage::onItemMoveDown(AVMergerListItemWidget *itemWidget)
{
    if (merging)
        return;
    const int index = indexOf(itemWidget);
    const QList<AVMergerListItemWidget *> all = rows();
    if (index < 0 || index >= all.size() - 1)
        return;
    swapRows(itemWidget, all.at(index + 1));
}

void AVMergerPage::swapRows(AVMergerListItemWidget *first, AVMergerListItemWidget *second)
{
    AVConverterListWidgetItem *a = itemOf(first);
    AVConverterListWidgetItem *b = itemOf(second);
    if (!a || !b)
        return;
    AVConverterListWidgetItem::swapItems(a, b);
    first->setListWidgetItem(a);
    second->setListWidgetItem(b);
}

void AVMergerPage::updateMoveButtons()
{
    const QList<AVMergerListItemWidget *> all = rows();
    for (AVMergerListItemWidget *row : all) {
        row->setMoveUpVisible(true);
        row->setMoveDownVisible(true);
    }
    if (all.isEmpty())
        return;
    all.first()->setMoveUpVisible(false);
    all.last()->setMoveDownVisible(false);
}

void AVMergerPage::onBtnClearListClicked()
{
    if (m_ui->btnProcessing->isChecked())
        clearProcessingList();
    else
        clearFinishedList();
}

void AVMergerPage::clearProcessingList()
{
    if (m_ui->avconverterListWidget->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != QDialog::Accepted)
        return;
    if (merging)
        cancelMerge();
    m_ui->avconverterListWidget->removeAll();
    updateUI();
}

void AVMergerPage::clearFinishedList()
{
    if (!m_ui->page_finished->clearHistory(tr("Do you really want to delete the list?")))
        return;
    updateUI();
}

void AVMergerPage::onBtnProcessingClicked()
{
    m_ui->page_processing->show();
    m_ui->page_finished->hide();
}

void AVMergerPage::onBtnFinishedClicked()
{
    m_ui->page_processing->hide();
    m_ui->page_finished->show();
    m_ui->page_finished->clearSearch();
}

void AVMergerPage::onBtnSelectOutputFormatClicked()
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

void AVMergerPage::onOutputFormatChanged(AVOutputFormat fmt)
{
    // Every page hears the one chooser; only the page on screen chose.
    if (!isVisible())
        return;
    m_ui->avconverterListWidget->setOutputFormatForAll(fmt);
    m_ui->btnSelectOutputFormat->setText(fmt.displayText());
    outputFormat = fmt;
}

void AVMergerPage::onBtnChangeFolderClicked()
{
    const QString folder = chooseDirectory(this, QString(), StoragePath::outputDir());
    if (folder.isEmpty())
        return;
    if (warnIfNotWritable(folder, this, QCoreApplication::applicationName()))
        return;
    StoragePath::setOutputDir(folder);
}

void AVMergerPage::updateUI()
{
    const int count = m_ui->avconverterListWidget->count();
    m_ui->page_processing_stackWidget->setCurrentWidget(
        count == 0 ? m_ui->page_processing_add_file : m_ui->page_processing_list);
    m_ui->btnConvertAll->setEnabled(count >= 2);
    m_ui->btnConvertAll->setText(merging ? tr("Cancel") : tr("Start All"));
    m_ui->btnSelectOutputFormat->setEnabled(!merging);
    m_ui->btnAddFiles->setEnabled(!merging);
    m_ui->btnAddFilesMore->setEnabled(!merging);
    m_ui->btnChangeFolder->setEnabled(!merging);
}

bool AVMergerPage::eventFilter(QObject *watched, QEvent *event)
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

void AVMergerPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}

void AVMergerPage::onBtnConvertAllClicked()
{
    cancelledByUser = false;
    if (m_ui->avconverterListWidget->count() == 0)
        return;
    if (merging) {
        QuestionDialog question(tr("Are you sure to cancel merging?"), window());
        if (question.exec() == QDialog::Accepted)
            cancelMerge();
        return;
    }
    startMerge();
}

void AVMergerPage::startMerge()
{
    const QList<AVMergerListItemWidget *> all = rows();
    QList<MergeInput> inputs;
    QStringList paths;
    QSet<QString> suffixes;
    qint64 totalMs = 0;
    bool compatible = true;
    bool listable = true;
    for (AVMergerListItemWidget *row : all) {
        const AVConverterListWidgetItem *item = itemOf(row);
        const QString path = item->filePath();
        // ffmpeg's concat demuxer passes over a file it cannot open and still ends with
        // success, which would present a part of the list as the whole.
        if (!QFileInfo::exists(path)) {
            qWarning() << "merge: a listed file is gone:" << path;
            showMergeFailure();
            return;
        }
        suffixes.insert(QFileInfo(path).suffix().toLower());
        totalMs += item->duration() * 1000;
        inputs << MergeInput(path, item->mediaInfo());
        paths << path;
        if (inputs.size() > 1 && !(inputs.last().second == inputs.first().second))
            compatible = false;
        // The concat list cannot hold such a name; the filter graph takes each path as its own
        // argument.
        if (hasLineBreak(path))
            listable = false;
    }
    suffixes.insert(outputFormat.suffix.toLower());

    QString listFile;
    if (compatible && listable) {
        listFile = writeConcatList(paths);
        if (listFile.isEmpty()) {
            showMergeFailure();
            return;
        }
    }

    merging = true;
    updateUI();
    auto *job = new FfmpegJob;
    JobManager::instance()->addJob(job);
    mergeJobId = job->getJobId();

    AVConverterListWidgetItem *first = itemOf(all.first());
    QString output = uniqueFilePath(StoragePath::outputDir() + tr("merged") + QStringLiteral("__")
        + QFileInfo(first->filePath()).completeBaseName() + QLatin1Char('.') + outputFormat.suffix);
    if (outputFormat.suffix.toLower() == QLatin1String("m4r")) {
        output = StoragePath::tempDir() + job->getPendingName() + QStringLiteral(".m4a");
        job->setPostJobAction(new AVConverterPostJobAction(output, first, QStringLiteral("m4r")));
    } else {
        job->setPostJobAction(new AVConverterPostJobAction(output, first, outputFormat.suffix));
    }
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
    job->setDuration(totalMs);

    const QStringList arguments = compatible && listable
        ? concatMergeArguments(listFile, output, suffixes.size() == 1, outputFormat)
        : filterMergeArguments(inputs, output, outputFormat);
    job->setArguments(arguments);
    m_listFile = listFile;
    m_outputPath = output;
    m_mergedRows.clear();
    for (AVMergerListItemWidget *row : all)
        m_mergedRows << row;
    job->start();
}

void AVMergerPage::cancelMerge()
{
    merging = false;
    cancelledByUser = true;
    updateUI();
    if (AbstractJob *job = JobManager::instance()->job(mergeJobId)) {
        // The job is released once control is back in the event loop; a child goes with it only
        // after the process has been killed and waited for, so the partial output can go then.
        auto *cleanup = new QObject(job);
        const QStringList leftovers { m_outputPath, m_listFile };
        connect(cleanup, &QObject::destroyed, [leftovers] {
            for (const QString &path : leftovers) {
                if (!path.isEmpty())
                    QFile::remove(path);
            }
        });
        m_listFile.clear();
    }
    JobManager::instance()->cancelJob(mergeJobId);
}

void AVMergerPage::onMergeProgressUpdated(int jobId, double progess)
{
    if (jobId != mergeJobId)
        return;
    for (AVMergerListItemWidget *row : mergedRows())
        row->setProgress(progess);
}

void AVMergerPage::onMergeStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != mergeJobId)
        return;
    const QList<AVMergerListItemWidget *> merged = mergedRows();
    for (AVMergerListItemWidget *row : merged)
        row->updateStateView(jobState);
    if (jobState == AbstractJob::Completed) {
        // Files added while the merge ran were not part of it and stay.
        for (AVMergerListItemWidget *row : merged)
            m_ui->avconverterListWidget->removeItemByWidget(row);
        m_mergedRows.clear();
        removeListFile();
        showFinishedBadge(true);
        merging = false;
        updateMoveButtons();
    } else if (jobState == AbstractJob::Failed && !cancelledByUser) {
        removeListFile();
        merging = false;
        for (AVMergerListItemWidget *row : merged)
            row->hideProgress();
        updateUI();
        showMergeFailure();
    }
    updateUI();
}

void AVMergerPage::showMergeFailure()
{
    const QString address = UrlConfig::instance()->getSupportEmail().toHtmlEscaped();
    const QString text = tr("Failed to merge. Please contact us via email ")
        + QStringLiteral("<u>%1</u>").arg(address);
    MessageDialog::showMessageWithLink(
        text, QUrl(UrlConfig::instance()->getEmailClientUrl()), window());
}

void AVMergerPage::removeListFile()
{
    if (!m_listFile.isEmpty())
        QFile::remove(m_listFile);
    m_listFile.clear();
}
