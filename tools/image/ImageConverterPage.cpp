/*
 * Runs the image converter page, from the files handed in to the rows that convert them.
 * doAddFileAsync starts a worker on its own thread; its signals come back to the page, where
 * onFileAdded builds a list item, a job and a row widget for each accepted image. The page keeps
 * one current output format: a choice in the combo box or the format dialog replaces it and passes
 * it to the list, and rows added later start from it.
 */
#include "tools/image/ImageConverterPage.h"

#include "ui_ImageConverterPage.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/FileUtils.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "core/ui/FileDialogs.h"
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

ImageConverterPage::ImageConverterPage(QWidget *parent)
    : ToolPage(parent)
    , m_ui(buildForm<Ui::ImageConverterPage>())
{
    Ui::ImageConverterPage &ui = *m_ui;
    // JPEG and PSD are left out as output choices only; doAddFileAsync hands the worker the full
    // list, so both still come in as sources.
    for (const QString &suffix : supportedImageFormats()) {
        const QString text = suffix.toUpper();
        if (text != QLatin1String("JPEG") && text != QLatin1String("PSD"))
            ui.comboBox_outputformat->addItem(text, QVariant());
    }
    ui.comboBox_outputformat->setStyleSheet(
        QStringLiteral("background: #FFFFFF;\nborder: 1px solid #C5C5C5;\nborder-radius: 12px;"));
    ui.btnSelectOutputFormat->hide();
    setUpSkeleton(formOf(ui, ui.page_processing_list, ui.page_processing_stackWidget),
        Database::ImageConverter);
    ui.btnSelectOutputFormat->setText(ImageOutputFormat().getDisplayName());
    ui.comboBox_outputformat->setBorderRadius(12);

    connect(ui.btnSelectOutputFormat, &QPushButton::clicked, this,
        &ImageConverterPage::onBtnSelectOutputFormatClicked);
    // The dialog is parented to the main window, which is complete only once this page is.
    QTimer::singleShot(0, this, [this] {
        connect(ImageOutputFormatDialog::instance(), &ImageOutputFormatDialog::outputFormatChanged,
            this, &ImageConverterPage::onImageOutputFormatChanged, Qt::UniqueConnection);
    });
    // Connected after the combo box is filled: adding the first entry moves the index from -1 to
    // 0, and onOutputFormatSelected would then overwrite the remembered suffix before the line
    // below reads it. Restoring the suffix after connecting lets a change of index set the list
    // and m_outputFormat too.
    connect(ui.comboBox_outputformat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ImageConverterPage::onOutputFormatSelected);
    ui.comboBox_outputformat->setCurrentText(Config::instance()->getImageConvertLastSuffix());
}

// The rows' jobs end with the list, and their last state changes must not reach a half-destroyed
// page.
ImageConverterPage::~ImageConverterPage()
{
    disconnect(JobManager::instance(), nullptr, this, nullptr);
    m_ui->page_processing_list->removeAll();
}

void ImageConverterPage::doAddFileAsync(const QStringList &fileOrFolderList)
{
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread.
    auto *worker = new ImageFileParseWorker;
    auto *thread = new QThread;
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &ImageFileParseWorker::process);
    connect(thread, &QThread::finished, thread, &QThread::deleteLater);
    connect(worker, &ImageFileParseWorker::sFinished, thread, &QThread::quit);
    // The worker emits from its own thread, so the lambda runs later on the page's thread. Files
    // and the end of the parse both go through queueArrival, and the record is captured by value
    // so that it outlives the signal.
    connect(worker, &ImageFileParseWorker::sFileAdded, this,
        [this](const ImageFileParseWorker::ImageFileInfo &fileInfo) {
            queueArrival([this, fileInfo] { onFileAdded(fileInfo); });
        });
    connect(worker, &ImageFileParseWorker::sProgressUpdated, addFileDialog(),
        &AddFileDialog::setFileNameAndProgress);
    connect(worker, &ImageFileParseWorker::sFinished, this,
        [this, worker](const QStringList &unsupported, const QStringList &cantParse) {
            queueArrival([this, worker, unsupported, cantParse] {
                // Copied from the worker before endParse is given it, so that showAddFailure has
                // the reasons at hand.
                m_refusalReasons = worker->refusalReasons();
                endParse(worker, unsupported, cantParse);
            });
        });

    AddFileDialog *dialog = addFileDialog();
    dialog->setModal(true);
    dialog->moveToCenter(false);
    dialog->show();
    parseStarted(worker);
    // Plain calls from this thread into the worker's members, which carry no lock: they have to
    // come before the thread starts and process() reads them.
    worker->setSupportedFormats(supportedImageFormats());
    worker->setFileOrFolderList(fileOrFolderList);
    thread->start(QThread::InheritPriority);
}

AddFileFailedDialog *ImageConverterPage::showAddFailure(
    const QStringList &unsupported, const QStringList &cantParse)
{
    AddFileFailedDialog *failed = ToolPage::showAddFailure(unsupported, cantParse);
    // Adds this parse's reasons to the dialog the base class made, then empties them so that a
    // later failure dialog does not show old ones.
    failed->setFileReasons(m_refusalReasons);
    m_refusalReasons.clear();
    return failed;
}

void ImageConverterPage::onFileAdded(ImageFileParseWorker::ImageFileInfo fileInfo)
{
    beginAddedRow();
    auto *item = new ImageConverterListWidgetItem;
    item->setSizeHint(QSize(600, 116));
    item->setFilePath(fileInfo.filePath);
    item->setThumbnail(fileInfo.thumbnail);
    item->setSourceSize(fileInfo.imageSize);
    // The item has to be in the list before setItemWidget below, which can place a widget only on
    // an item its view already holds.
    m_ui->page_processing_list->addItem(item);

    auto *job = new ImageConvertJob;
    JobManager::instance()->addJob(job);

    auto *row
        = new ImageConverterListItemWidget(job->getJobId(), m_ui->page_processing_list->viewport());
    row->setListWidgetItem(item);
    row->updateStateView();
    m_ui->page_processing_list->setItemWidget(item, row);
    // Gives a new row the page's current format, so images added after a choice follow it like
    // those listed before.
    static_cast<IImageOutputFormatChangable *>(row)->onImageOutputFormatChanged(m_outputFormat);
    followRow(row);
    endAddedRow(row, false);
}

// Images come in through the page's own parse; the media parse never hands one over.
QWidget *ImageConverterPage::addRow(const AVFileParseWorker::AVFileInfo &)
{
    return nullptr;
}

QString ImageConverterPage::emptyFolderText() const
{
    return tr("This folder has no supported image.");
}

void ImageConverterPage::onOutputFormatSelected(int)
{
    const QString suffix = m_ui->comboBox_outputformat->currentText();
    Config::instance()->setImageConvertLastSuffix(suffix);
    // A fresh format has width and height 0, so picking a type here also drops any fixed size:
    // after "PNG 1920*1080" from the dialog, choosing PNG gives "PNG Same as Source".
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
    // Clears any row set as receiver earlier; without one the dialog emits outputFormatChanged,
    // which reaches onImageOutputFormatChanged for the whole list.
    dialog->setImageOutputFormatChangable(nullptr);
    dialog->show();
}

void ImageConverterPage::onImageOutputFormatChanged(ImageOutputFormat fmt)
{
    // The dialog is one shared instance, so its signal can arrive while the page is hidden; the
    // page then keeps its format.
    if (!isVisible())
        return;
    m_ui->page_processing_list->setOutputFormatForAll(fmt);
    m_ui->btnSelectOutputFormat->setText(fmt.getDisplayName());
    m_outputFormat = fmt;
}

// The skeleton translates these in this page's context at run time (ToolPage::pageText),
// where lupdate cannot follow them; listed here, they are extracted into it.
const char *const ImageConverterPage::kSkeletonTexts[] = { QT_TR_NOOP("Change Folder"),
    QT_TR_NOOP("Open Folder"), QT_TR_NOOP("Select files"), QT_TR_NOOP("Add file"),
    QT_TR_NOOP("Cancel All"), QT_TR_NOOP("Are you sure you want to cancel conversion?"),
    QT_TR_NOOP("No"), QT_TR_NOOP("Do you really want to delete the list?") };
