/*
 * Joins the listed files by one ffmpeg job and mirrors that job's state in the rows. A click leads
 * to startMerge(), which checks the files, registers a job and starts it once its arguments are
 * ready; the job manager's signals then come back to the two onMerge slots, matched by mergeJobId.
 * The merging flag is set from registration to the end or a cancel, and meanwhile rows can't be
 * removed or moved. A merge may need a temporary list file, which is deleted on success, failure,
 * cancel or when the page goes.
 */
#include "tools/merger/AVMergerPage.h"

#include "ui_AVMergerPage.h"

#include "core/Database.h"
#include "core/StoragePath.h"
#include "core/UrlConfig.h"
#include "core/Utils.h"
#include "core/ui/FileDialogs.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/FfmpegJob.h"
#include "jobs/FittedStart.h"
#include "jobs/JobFailureText.h"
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
#include <QThread>
#include <QTimer>
#include <QUrl>

AVMergerPage::AVMergerPage(QWidget *parent)
    : ToolPage(parent)
    , m_ui(buildForm<Ui::AVMergerPage>())
{
    // Registering the pointer type lets signals carry it through queued connections.
    qRegisterMetaType<AVMergerListItemWidget *>();
    Ui::AVMergerPage &ui = *m_ui;
    setUpSkeleton(
        formOf(ui, ui.avconverterListWidget, ui.page_processing_stackWidget), Database::Merge);
    followOutputFormat(ui.avconverterListWidget, ui.btnSelectOutputFormat);
    // The manager's signals carry a job id, and both slots drop any id but mergeJobId.
    connect(JobManager::instance(), &JobManager::jobStateChanged, this,
        &AVMergerPage::onMergeStateChanged);
    connect(JobManager::instance(), &JobManager::jobProgressUpdated, this,
        &AVMergerPage::onMergeProgressUpdated);
}

AVMergerPage::~AVMergerPage()
{
    removeListFile();
}

QWidget *AVMergerPage::addRow(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    auto *item = entryOf(new AVConverterListWidgetItem(Database::Merge), avFileInfo);
    item->setOutputFormat(outputFormat());
    // The entry must be in the list before its row is attached, as a list widget sets item widgets
    // only for items it holds.
    m_ui->avconverterListWidget->addItem(item);
    connectRowSignals(item);
    return m_ui->avconverterListWidget->itemWidget(item);
}

void AVMergerPage::updateButtons(bool)
{
    const int count = m_ui->avconverterListWidget->count();
    // A merge needs two files, so with one entry the button is off. The same button starts and
    // cancels.
    m_ui->btnConvertAll->setEnabled(count >= 2);
    m_ui->btnConvertAll->setText(merging ? tr("Cancel") : tr("Start All"));
    m_ui->btnSelectOutputFormat->setEnabled(!merging);
    m_ui->btnAddFiles->setEnabled(!merging);
    m_ui->btnAddFilesMore->setEnabled(!merging);
    m_ui->btnChangeFolder->setEnabled(!merging);
}

// The running job's post-job action was given the first entry, so the merge is cancelled before
// the entries go.
void AVMergerPage::beforeClearingList()
{
    if (merging)
        cancelMerge();
}

void AVMergerPage::connectRowSignals(AVConverterListWidgetItem *item)
{
    auto *row = new AVMergerListItemWidget(m_ui->avconverterListWidget->viewport());
    m_ui->avconverterListWidget->setItemWidget(item, row);
    row->setListWidgetItem(item);
    row->updateStateView(AbstractJob::Idle);
    connect(row, &AVMergerListItemWidget::sRemoveItem, this, &AVMergerPage::onItemRemove);
    connect(row, &AVMergerListItemWidget::sMoveUpItem, this, &AVMergerPage::onItemMoveUp);
    connect(row, &AVMergerListItemWidget::sMoveDownItem, this, &AVMergerPage::onItemMoveDown);
    // Done once the row is in the list: a third row becomes the last, so the second gets its
    // move-down button back.
    updateMoveButtons();
    updateUI();
}

// Returns the rows in list order, which is also the order of the merge. Positions match the list's
// indices only while every entry has its row; the move slots rely on that.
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
        // A deleted row has turned null here; one still alive but already out of the list is
        // caught by indexOf().
        if (row && indexOf(row) >= 0)
            found << row;
    }
    return found;
}

int AVMergerPage::indexOf(const QWidget *row) const
{
    const AVConverterListWidget *list = m_ui->avconverterListWidget;
    // The test of row matters: a null row would otherwise match an entry that has no widget yet.
    for (int i = 0; row && i < list->count(); ++i) {
        if (list->itemWidget(list->item(i)) == row)
            return i;
    }
    return -1;
}

// The cast relies on the list holding only AVConverterListWidgetItem entries, which is what
// addRow() puts in. A row not in the list gives null.
AVConverterListWidgetItem *AVMergerPage::itemOf(const QWidget *row) const
{
    const int index = indexOf(row);
    return index < 0
        ? nullptr
        : static_cast<AVConverterListWidgetItem *>(m_ui->avconverterListWidget->item(index));
}

void AVMergerPage::onItemRemove(QWidget *itemWidget)
{
    // This covers both the remove button and the Delete key, since both arrive by the same signal.
    if (merging)
        return;
    removeItemFromList(itemWidget);
    updateMoveButtons();
}

void AVMergerPage::onItemMoveUp(AVMergerListItemWidget *itemWidget)
{
    // The running merge's finished file is named from its first entry's data, which a move
    // would exchange.
    if (merging)
        return;
    const int index = indexOf(itemWidget);
    // 0 is the top row, which has nothing above it, and -1 a row not in the list.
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
    // With three rows, index 2 is the last and stays where it is.
    if (index < 0 || index >= all.size() - 1)
        return;
    swapRows(itemWidget, all.at(index + 1));
}

// Entries and row widgets keep their places; only the data changes sides, after which both rows
// are filled again. The first and last widgets are therefore the same as before and the move
// buttons need no update.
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
    // Every row is reset first, because a former first or last row may now be in the middle. A
    // single row ends up with neither button.
    for (AVMergerListItemWidget *row : all) {
        row->setMoveUpVisible(true);
        row->setMoveDownVisible(true);
    }
    if (all.isEmpty())
        return;
    all.first()->setMoveUpVisible(false);
    all.last()->setMoveDownVisible(false);
}

void AVMergerPage::onBtnConvertAllClicked()
{
    // Cleared so that a failure of the next merge is reported even after an earlier one was
    // cancelled.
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

// Everything that can fail early is done before a job exists, so those returns leave the page
// idle. After that the job is registered and described, but it starts only when startWhenFitted()
// delivers the arguments.
void AVMergerPage::startMerge()
{
    const AVOutputFormat format = outputFormat();
    const QList<AVMergerListItemWidget *> all = rows();
    QList<MergeInput> inputs;
    QStringList paths;
    qint64 totalMs = 0;
    for (AVMergerListItemWidget *row : all) {
        const AVConverterListWidgetItem *item = itemOf(row);
        const QString path = item->filePath();
        // ffmpeg's concat demuxer passes over a file it cannot open and still ends with
        // success, which would present a part of the list as the whole.
        if (!QFileInfo::exists(path)) {
            qWarning() << "merge: a listed file is gone:" << path;
            showMergeFailure(SourceGone);
            return;
        }
        // Seconds become milliseconds: entries of 90 and 30 add up to 120000, the duration given
        // to the job.
        totalMs += item->duration() * 1000;
        inputs << MergeInput(path, item->mediaInfo());
        paths << path;
    }
    const MergePlan plan = mergePlan(inputs, format);

    QString listFile;
    // Only the concat way reads its inputs from a list file; the filter way gets them as
    // arguments. An empty path means the list could not be written.
    if (plan.concat) {
        listFile = writeConcatList(paths);
        if (listFile.isEmpty()) {
            showMergeFailure();
            return;
        }
    }

    // The page counts as merging from here, although the job stays Idle until its arguments
    // arrive. A cancel can fall into that gap, which the Idle tests below catch.
    merging = true;
    updateUI();
    auto *job = new FfmpegJob;
    JobManager::instance()->addJob(job);
    mergeJobId = job->getJobId();

    // The first entry names the result: "trip.day1.mov" with suffix "mp4" asks for
    // "merged__trip.day1.mp4", which uniqueFilePath() may still alter.
    AVConverterListWidgetItem *first = itemOf(all.first());
    QString output = uniqueFilePath(StoragePath::outputDir() + tr("merged") + QStringLiteral("__")
        + QFileInfo(first->filePath()).completeBaseName() + QLatin1Char('.') + format.suffix);
    // An m4r result is first written as .m4a in the temporary folder; the post-job action receives
    // that path together with the suffix "m4r".
    if (format.suffix.toLower() == QLatin1String("m4r")) {
        output = StoragePath::tempDir() + job->getPendingName() + QStringLiteral(".m4a");
        job->setPostJobAction(new AVConverterPostJobAction(output, first, QStringLiteral("m4r")));
    } else {
        job->setPostJobAction(new AVConverterPostJobAction(output, first, format.suffix));
    }
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
    job->setDuration(totalMs);

    m_listFile = listFile;
    m_outputPath = output;
    // The rows are noted now, since files can still join the list later, and progress and removal
    // must reach only those in this merge.
    m_mergedRows.clear();
    for (AVMergerListItemWidget *row : all)
        m_mergedRows << row;
    // A copy, because mergeJobId changes with the next merge; comparing the two tells the
    // callbacks whether they are still current.
    const int jobId = mergeJobId;
    startWhenFitted<QStringList>(
        this,
        [plan, listFile, output, format, inputs] {
            // The concat way takes media details from the first input alone, the filter way from
            // all of them.
            return plan.concat
                ? concatMergeArguments(listFile, output, plan.copy, format, inputs.first().second)
                : filterMergeArguments(inputs, output, format);
        },
        [this, jobId](const QStringList &arguments) {
            // A cancel may have come while the list waited for its audio to be fitted.
            AbstractJob *job = JobManager::instance()->job(jobId);
            if (jobId != mergeJobId || !job || job->jobState() != AbstractJob::Idle) {
                discardArguments(arguments);
                return;
            }
            static_cast<FfmpegJob *>(job)->setArguments(arguments);
            job->start();
        },
        // A first list, made before what its audio needs was learnt, names the one concat list
        // that the list made afterwards names too: it stays for that one.
        [listFile](QStringList arguments) {
            arguments.removeAll(listFile);
            discardArguments(arguments);
        },
        [this, jobId] {
            const AbstractJob *job = JobManager::instance()->job(jobId);
            return jobId == mergeJobId && job && job->jobState() == AbstractJob::Idle;
        });
}

// The flags change before the job is cancelled, so that a Failed state arriving because of it
// brings up no failure message.
void AVMergerPage::cancelMerge()
{
    merging = false;
    cancelledByUser = true;
    updateUI();
    if (AbstractJob *job = JobManager::instance()->job(mergeJobId)) {
        // The job is released once control is back in the event loop; a child goes with it only
        // after the process has been killed and waited for, so the partial output can go then.
        auto *cleanup = new QObject(job);
        // Copied by value, because a new merge may have replaced both members by the time the job
        // is destroyed.
        const QStringList leftovers { m_outputPath, m_listFile };
        connect(cleanup, &QObject::destroyed, [leftovers] {
            for (const QString &path : leftovers) {
                if (!path.isEmpty())
                    QFile::remove(path);
            }
        });
        // The cleanup now has charge of the list file; left set, the path could be deleted by
        // removeListFile() while ffmpeg still reads it.
        m_listFile.clear();
    }
    // Comes after the cleanup is attached, since cancelling leads to the job's release.
    JobManager::instance()->cancelJob(mergeJobId);
}

void AVMergerPage::onMergeProgressUpdated(int jobId, double progess)
{
    if (jobId != mergeJobId)
        return;
    for (AVMergerListItemWidget *row : mergedRows())
        row->setProgress(progess);
}

// Success takes the merged rows off the list, while a failure keeps them so that the user can try
// again. After a cancel only the row states are updated here, as cancelMerge() has done the rest.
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
        // Puts the buttons back to their start state before the message appears.
        updateUI();
        showMergeFailure(jobFailureCause(JobManager::instance()->job(jobId)));
    }
    updateUI();
}

// With cause 0 only the general text appears; otherwise the cause stands above it. The text is
// shown as HTML, so inserted parts are escaped, or a "<" or "&" in them would be read as markup.
void AVMergerPage::showMergeFailure(int cause)
{
    const QString address = UrlConfig::instance()->getSupportEmail().toHtmlEscaped();
    QString text = tr("Failed to merge. Please contact us via email ")
        + QStringLiteral("<u>%1</u>").arg(address);
    if (cause != 0)
        text.prepend(failureCauseText(cause).toHtmlEscaped() + QStringLiteral("<br><br>"));
    MessageDialog::showMessageWithLink(
        text, QUrl(UrlConfig::instance()->getEmailClientUrl()), window());
}

// May be called repeatedly: once the path is cleared, a further call deletes nothing.
void AVMergerPage::removeListFile()
{
    if (!m_listFile.isEmpty())
        QFile::remove(m_listFile);
    m_listFile.clear();
}

// The skeleton translates these in this page's context at run time (ToolPage::pageText),
// where lupdate cannot follow them; listed here, they are extracted into it.
const char *const AVMergerPage::kSkeletonTexts[]
    = { QT_TR_NOOP("Change Folder"), QT_TR_NOOP("Open Folder"), QT_TR_NOOP("Select files"),
          QT_TR_NOOP("This folder has no supported audio or video."), QT_TR_NOOP("Add file"),
          QT_TR_NOOP("Do you really want to delete the list?") };
