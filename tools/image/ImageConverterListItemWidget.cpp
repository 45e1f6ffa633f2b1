/*
 * Takes one image row from the choice of format to the end of its job. setListWidgetItem fills the
 * labels from the entry; a pick in the box or the dialog ends in onImageOutputFormatChanged, which
 * stores the format in the entry and shows what was stored. Convert derives the job's output path,
 * follow-up actions and arguments from the entry and queues the job. Its reports return through
 * onProgressUpdated and onJobStateChanged, filtered by job id. m_state holds the last state the
 * row knows, and updateStateView derives the visible areas from it.
 */
#include "tools/image/ImageConverterListItemWidget.h"

#include "ui_ImageConverterListItemWidget.h"

#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "core/UrlConfig.h"
#include "core/ui/IMainWindow.h"
#include "jobs/ImageConvertJob.h"
#include "jobs/JobFailureText.h"
#include "jobs/JobManager.h"
#include "jobs/PostJobActions.h"
#include "media/SupportedFormats.h"
#include "platform/DesktopServices.h"
#include "tools/image/ImageConvertArguments.h"
#include "tools/image/ImageConverterListWidgetItem.h"
#include "tools/image/ImageOutputFormatDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QUrl>

namespace {

// Width and height in pixels of an icon picked in the row's own box.
const int kIcoSide = 128;
// The variable exists for its initialiser, which registers the pointer type with Qt's meta-type
// system when the program loads.
const int kRegistered = qRegisterMetaType<ImageConverterListItemWidget *>();

// Asks the job itself rather than the row's m_state. An idle, stopped or failed job accepts a new
// format, and so does an id the job manager no longer knows.
bool refusesNewFormat(int jobId)
{
    const AbstractJob *job = JobManager::instance()->job(jobId);
    if (!job)
        return false;
    const AbstractJob::JobState state = job->jobState();
    return state == AbstractJob::Waiting || state == AbstractJob::Running
        || state == AbstractJob::Completed;
}

} // namespace

ImageConverterListItemWidget::ImageConverterListItemWidget(int jobId, QWidget *parent)
    : ToolRowWidget(parent)
    , m_progressOverlay(this)
    , m_ui(new Ui::ImageConverterListItemWidget)
{
    m_jobId = jobId;
    m_ui->setupUi(this);
    setWindowFlags(Qt::Widget);
    m_progressOverlay.setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    m_progressOverlay.hide();

    m_ui->areaConverting->hide();
    m_ui->areaFinished->hide();
    m_ui->button_output_format->hide();

    Controls controls { m_ui->button_convert, m_ui->btnCancelConvert,
        { m_ui->button_remove_item, m_ui->button_remove_item1, m_ui->button_remove_item2 }, nullptr,
        m_ui->button_rename, m_ui->lineEdit_rename, m_ui->label_filename,
        m_ui->label_contact_support_team };
    controls.takeBlankName = true;
    wireControls(controls);
    // The thumbnail opens the source.
    connect(m_ui->thumbnail, &StdLabel::sClicked, this,
        &ImageConverterListItemWidget::onBtnPlayVideoClicked);
    connect(m_ui->button_output_format, &QPushButton::clicked, this,
        &ImageConverterListItemWidget::onBtnOutputFormatClicked);
    connect(m_ui->button_open, &QPushButton::clicked, this,
        &ImageConverterListItemWidget::onOpenOutputFile);

    followJobReports();
    connect(ImageOutputFormatDialog::instance(), &ImageOutputFormatDialog::outputFormatChanged,
        this, [this](const ImageOutputFormat &format) { onImageOutputFormatChanged(format); });
    m_ui->thumbnail->setCursor(Qt::PointingHandCursor);

    // Entries are upper case because showSuffixInCombo looks its text up in that spelling. JPEG
    // and PSD are left out as output choices.
    for (const QString &suffix : supportedImageFormats()) {
        const QString text = suffix.toUpper();
        if (text != QLatin1String("JPEG") && text != QLatin1String("PSD"))
            m_ui->comboBox_outputformat->addItem(text);
    }
    m_ui->comboBox_outputformat->setStyleSheet(
        QStringLiteral("background: #FFFFFF;\nborder: 1px solid #C5C5C5;\nborder-radius: 12px;"));
    // Connected after the box is filled: the first addItem already selects an entry, and that must
    // not count as a choice by the user.
    connect(m_ui->comboBox_outputformat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ImageConverterListItemWidget::onOutputFormatSelected);
}

// A row can go while its job still runs (the list or the page is destroyed): the job must not
// finish into an item that no longer exists.
ImageConverterListItemWidget::~ImageConverterListItemWidget()
{
    JobManager::instance()->cancelJob(m_jobId);
}

// Must run before the row can convert or take a format, since m_item is null until then. It can
// run again for the same entry, which is how a format set for the whole list reaches the labels.
void ImageConverterListItemWidget::setListWidgetItem(ImageConverterListWidgetItem *item)
{
    m_item = item;
    const QFileInfo source(item->filePath());
    // The entry's outputFilePath holds the name typed by the user, not a full path; until there is
    // one, the source's name without its last suffix is shown.
    setFileName(
        item->outputFilePath().isEmpty() ? source.completeBaseName() : item->outputFilePath());
    m_ui->label_format->setText(source.suffix().toUpper());
    m_ui->thumbnail->setPixmap(item->thumbnail());
    const QString outputSuffix = item->outputFormat().getSuffix().toUpper();
    m_ui->label_output_format->setText(outputSuffix);
    m_ui->label_resolution->setText(item->sourceResolutionText());
    m_ui->label_output_resolution->setText(item->outputResolutionText());
    showSuffixInCombo(outputSuffix);
}

void ImageConverterListItemWidget::showSuffixInCombo(const QString &suffix)
{
    const QSignalBlocker blocker(m_ui->comboBox_outputformat);
    m_ui->comboBox_outputformat->setCurrentText(suffix);
}

void ImageConverterListItemWidget::setFileName(const QString &text)
{
    showOutputName(text);
}

// Reached from the dialog's signal and from the row's own box. Without an entry, or while the job
// waits, runs or has completed, the call changes nothing.
void ImageConverterListItemWidget::onImageOutputFormatChanged(const ImageOutputFormat &format)
{
    if (!m_item || refusesNewFormat(m_jobId))
        return;
    m_item->setOutputFormat(format);
    // The item may have completed the format (an icon gets its own size).
    const ImageOutputFormat stored = m_item->outputFormat();
    const QString suffix = stored.getSuffix().toUpper();
    m_ui->label_output_format->setStyleSheet(QStringLiteral("color: #7419E3;"));
    m_ui->label_output_format->setText(suffix);
    const QString resolution = stored.getResolution();
    // A format without a resolution of its own keeps the source's size, so the source label is
    // repeated.
    m_ui->label_output_resolution->setText(
        resolution.isEmpty() ? m_ui->label_resolution->text() : resolution);
    showSuffixInCombo(suffix);
}

// Starts from a fresh format, so a size chosen earlier in the dialog does not carry over to the
// new type.
void ImageConverterListItemWidget::onOutputFormatSelected(int)
{
    ImageOutputFormat format;
    format.setSuffix(m_ui->comboBox_outputformat->currentText());
    if (format.getSuffix().toLower() == QLatin1String("ico")) {
        format.setWidth(kIcoSide);
        format.setHeight(kIcoSide);
    }
    onImageOutputFormatChanged(format);
}

void ImageConverterListItemWidget::onBtnOutputFormatClicked()
{
    ImageOutputFormatDialog *dialog = ImageOutputFormatDialog::instance();
    const QPoint origin
        = m_ui->button_output_format->mapToGlobal(m_ui->button_output_format->pos());
    const int x = origin.x() - dialog->width() - 55;
    // The dialog is kept at least 40 pixels above the bottom of the main window. With the bottom
    // at 900, a dialog 500 high and origin.y() at 600, y is first 530 and then lowered to 360.
    int y = origin.y() - 70;
    if (QWidget *window = mainWindowWidget())
        y = qMin(y, window->geometry().bottom() - dialog->height() - 40);
    dialog->setImageOutputFormatChangable(this);
    dialog->move(x, y);
    dialog->show();
}

// Does nothing for a completed or failed row; a stopped one can be queued again with the same job.
void ImageConverterListItemWidget::onBtnConvertClicked()
{
    if (m_state == AbstractJob::Completed || m_state == AbstractJob::Failed)
        return;
    auto *job = qobject_cast<ImageConvertJob *>(JobManager::instance()->job(m_jobId));
    if (job && m_item) {
        // The suffix is read at the moment of the click, so a format changed just before still
        // counts. The same path goes to the job's name, both follow-up actions and the arguments,
        // which must agree on where the output lies.
        const QString suffix = m_item->outputFormat().getSuffix().toLower();
        const QString tempPath
            = StoragePath::tempDir() + job->getPendingName() + QLatin1Char('.') + suffix;
        job->setObjectName(tempPath);
        job->setPostJobAction(new ImageConverterPostJobAction(tempPath, m_item, QString()));
        job->setPostJobFailedAction(new ConvertPostJobFailedAction(tempPath));
        job->setArguments(imageConvertArguments(*m_item, tempPath));
        // Only now may the job be scheduled: its actions and arguments have to be in place before
        // scheduleNext can start it.
        job->setWaiting();
        JobManager::instance()->scheduleNext();
    }
    updateStateView();
}

void ImageConverterListItemWidget::onBtnCancelConvertClicked()
{
    if (m_state == AbstractJob::Completed || m_state == AbstractJob::Failed)
        return;
    // Set before the job is stopped, so the row shows its editable state at once and a Stopped
    // report for it is dropped in onJobStateChanged as no change.
    m_state = AbstractJob::Stopped;
    updateStateView();
    JobManager::instance()->stopJob(m_jobId);
    JobManager::instance()->scheduleNext();
}

void ImageConverterListItemWidget::onBtnRemoveItemClicked()
{
    // The job goes first, because a receiver of the signal may delete the row.
    dropOwnJob();
    emit sRemoveItem(this);
}

// Zero or less resets the text and hides the band; updateStateView relies on this to clear an
// idle, stopped or failed row.
void ImageConverterListItemWidget::onProgressUpdated(int jobId, double progress)
{
    if (jobId != m_jobId)
        return;
    if (progress <= 0) {
        m_ui->label_progress->setText(QStringLiteral("0%"));
        m_progressOverlay.hide();
    } else {
        m_ui->label_progress->setText(QString::number(progress, 'f', 2) + QLatin1Char('%'));
        const QWidget *thumbnail = m_ui->thumbnail;
        // The band grows over the space right of the thumbnail, less 32 pixels. For a row 632 wide
        // with a thumbnail of 100, 50 percent gives (632 - 32 - 100) * 50 / 100 = 250 pixels.
        const int band = static_cast<int>((width() - 32 - thumbnail->width()) * progress / 100);
        m_progressOverlay.setGeometry(
            thumbnail->geometry().topRight().x() + 2, 14, band, height() - 28);
        m_progressOverlay.show();
    }
    update();
}

// Reports for other jobs and repeats of the known state are ignored, so the event and signal of a
// completion are sent once per change into that state.
void ImageConverterListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId || jobState == m_state)
        return;
    m_state = jobState;
    if (jobState == AbstractJob::Completed) {
        GAnalytics::instance()->sendEvent(QStringLiteral("G_export_files"));
        // The last step of this branch: a receiver may remove the row, so nothing of it is used
        // afterwards.
        emit sItemFinished(this);
    } else if (jobState == AbstractJob::Failed) {
        GAnalytics::instance()->sendEvent(QStringLiteral("Export Failed"));
        // The failure is taken before the view is updated, which then shows its cause.
        takeJobFailure();
        updateStateView();
    }
}

void ImageConverterListItemWidget::updateStateView()
{
    Ui::ImageConverterListItemWidget &ui = *m_ui;
    ui.label_contact_support_team->hide();
    ui.button_rename->show();
    ui.button_open->setEnabled(true);

    const bool editable = m_state == AbstractJob::Idle || m_state == AbstractJob::Stopped;
    const bool busy = m_state == AbstractJob::Waiting || m_state == AbstractJob::Running;
    const bool failed = m_state == AbstractJob::Failed;
    if (editable || failed)
        onProgressUpdated(m_jobId, 0);
    // A completed row matches none of the three, so its areas stay as they were.
    if (editable || busy || failed) {
        ui.button_rename->setVisible(editable);
        ui.areaConvert->setVisible(editable);
        ui.areaConverting->setVisible(busy);
        ui.areaFinished->setVisible(failed);
    }
    // Replaces the percentage until the first progress report overwrites it.
    if (m_state == AbstractJob::Waiting)
        ui.label_progress->setText(tr("Waiting"));
    if (failed) {
        ui.button_open->hide();
        ui.label_contact_support_team->show();
        showFailureCause();
    }
    // Emptied in the other states, so the cause of an earlier failure does not linger after a
    // retry.
    ui.label_contact_support_team->setToolTip(
        failed ? plainToolTip(jobFailureText(JobManager::instance()->job(m_jobId))) : QString());
}

IConvertRecord *ImageConverterListItemWidget::convertRecord() const
{
    return m_item;
}

void ImageConverterListItemWidget::keepOutputName(const QString &name)
{
    m_item->setOutputFilePath(name);
}

void ImageConverterListItemWidget::onContactSupportTeamClicked()
{
    platform::openUrl(QUrl(UrlConfig::instance()->getHelpUrl(), QUrl::TolerantMode));
}

void ImageConverterListItemWidget::onOpenOutputFile() { }

void ImageConverterListItemWidget::setHoverButtonsVisible(bool visible)
{
    // button_remove_item2 does not follow the pointer and keeps its own visibility.
    m_ui->button_remove_item->setVisible(visible);
    m_ui->button_remove_item1->setVisible(visible);
}

void ImageConverterListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // retranslateUi writes the form's own texts again, so the failure cause has to be put back
        // after it.
        showFailureCause();
    } else
        QWidget::changeEvent(event);
}
