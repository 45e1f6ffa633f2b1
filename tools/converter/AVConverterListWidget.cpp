#include "tools/converter/AVConverterListWidget.h"

#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWheelEvent>

namespace {

const char *const kGifRow = "VideoToGifListItemWidget";
const char *const kMergerRow = "AVMergerListItemWidget";

void invokeSlot(QWidget *row, const char *slot)
{
    QMetaObject::invokeMethod(row, slot, Qt::DirectConnection);
}

AbstractJob::JobState stateOfJob(int jobId, bool *known)
{
    AbstractJob *job = JobManager::instance()->job(jobId);
    *known = job != nullptr;
    return job ? job->jobState() : AbstractJob::Idle;
}

} // namespace

AVConverterListWidget::AVConverterListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setSpacing(8);
    setDragDropMode(QAbstractItemView::DropOnly);
    viewport()->setAcceptDrops(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
}

AVConverterListWidget::RowKind AVConverterListWidget::kindOf(const QWidget *row)
{
    if (!row)
        return RowKind::Other;
    if (qobject_cast<const AVConverterListItemWidget *>(row))
        return RowKind::Converter;
    if (row->inherits(kGifRow))
        return RowKind::Gif;
    if (row->inherits(kMergerRow))
        return RowKind::Merger;
    return RowKind::Other;
}

int AVConverterListWidget::jobIdOf(QWidget *row)
{
    switch (kindOf(row)) {
    case RowKind::Converter:
        return static_cast<AVConverterListItemWidget *>(row)->jobId();
    case RowKind::Gif: {
        int id = -1;
        QMetaObject::invokeMethod(row, "jobId", Qt::DirectConnection, Q_RETURN_ARG(int, id));
        return id;
    }
    default:
        return -1;
    }
}

QWidget *AVConverterListWidget::rowAt(int index) const
{
    QListWidgetItem *entry = item(index);
    return entry ? itemWidget(entry) : nullptr;
}

QList<QPointer<QWidget>> AVConverterListWidget::rowsInOrder() const
{
    QList<QPointer<QWidget>> rows;
    for (int i = 0; i < count(); ++i)
        rows << rowAt(i);
    return rows;
}

bool AVConverterListWidget::holdsRow(const QWidget *row) const
{
    for (int i = 0; row && i < count(); ++i) {
        if (rowAt(i) == row)
            return true;
    }
    return false;
}

void AVConverterListWidget::convertAll()
{
    // A row's convert lets events run, in which other rows may finish and leave the list: walk
    // the rows as they stood, skipping those gone meanwhile, so that none is missed.
    for (const QPointer<QWidget> &row : rowsInOrder()) {
        if (!holdsRow(row))
            continue;
        const RowKind kind = kindOf(row);
        if (kind == RowKind::Converter)
            static_cast<AVConverterListItemWidget *>(row.data())->onBtnConvertClicked();
        else if (kind == RowKind::Gif)
            invokeSlot(row, "onBtnConvertClicked");
    }
}

void AVConverterListWidget::cancelAll()
{
    for (const QPointer<QWidget> &row : rowsInOrder()) {
        if (!holdsRow(row))
            continue;
        const RowKind kind = kindOf(row);
        if (kind == RowKind::Converter)
            static_cast<AVConverterListItemWidget *>(row.data())->onBtnCancelConvertClicked();
        else if (kind == RowKind::Gif)
            invokeSlot(row, "onBtnCancelConvertClicked");
    }
}

void AVConverterListWidget::removeAll()
{
    const int count = this->count();
    for (int i = 0; i < count; ++i) {
        QWidget *row = rowAt(i);
        const RowKind kind = kindOf(row);
        if (kind == RowKind::Converter || kind == RowKind::Gif)
            JobManager::instance()->cancelJob(jobIdOf(row));
        if (kind == RowKind::Converter)
            static_cast<AVConverterListItemWidget *>(row)->releaseListWidgetItem();
    }
    clear();
}

void AVConverterListWidget::setOutputFormatForAll(const AVOutputFormat &format)
{
    const int count = this->count();
    for (int i = 0; i < count; ++i) {
        QWidget *row = rowAt(i);
        if (kindOf(row) == RowKind::Converter) {
            bool known = false;
            const AbstractJob::JobState state = stateOfJob(jobIdOf(row), &known);
            if (known
                && (state == AbstractJob::Waiting || state == AbstractJob::Running
                    || state == AbstractJob::Completed))
                continue;
        }
        if (auto *entry = dynamic_cast<AVConverterListWidgetItem *>(item(i)))
            entry->setOutputFormat(format);
    }
}

bool AVConverterListWidget::hasRunningItem() const
{
    const int count = this->count();
    for (int i = 0; i < count; ++i) {
        QWidget *row = rowAt(i);
        const RowKind kind = kindOf(row);
        if (kind != RowKind::Converter && kind != RowKind::Gif)
            continue;
        bool known = false;
        const AbstractJob::JobState state = stateOfJob(jobIdOf(row), &known);
        if (known && (state == AbstractJob::Waiting || state == AbstractJob::Running))
            return true;
    }
    return false;
}

bool AVConverterListWidget::isAllFinishedOrFailed() const
{
    const int count = this->count();
    for (int i = 0; i < count; ++i) {
        QWidget *row = rowAt(i);
        const RowKind kind = kindOf(row);
        if (kind != RowKind::Converter && kind != RowKind::Gif)
            continue;
        bool known = false;
        const AbstractJob::JobState state = stateOfJob(jobIdOf(row), &known);
        if (known && state != AbstractJob::Completed && state != AbstractJob::Failed)
            return false;
    }
    return true;
}

void AVConverterListWidget::cutLastItem()
{
    if (count() == 0)
        return;
    QWidget *row = rowAt(count() - 1);
    const RowKind kind = kindOf(row);
    if (kind == RowKind::Converter)
        static_cast<AVConverterListItemWidget *>(row)->onBtnCutClicked();
    else if (kind == RowKind::Gif)
        invokeSlot(row, "onBtnCutClicked");
}

void AVConverterListWidget::removeItemByWidget(QWidget *itemWidget)
{
    for (int i = 0; i < count(); ++i) {
        if (rowAt(i) == itemWidget) {
            if (kindOf(itemWidget) == RowKind::Converter)
                static_cast<AVConverterListItemWidget *>(itemWidget)->releaseListWidgetItem();
            delete takeItem(i);
            return;
        }
    }
}

void AVConverterListWidget::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() - event->angleDelta().y() / 14);
    event->accept();
}

void AVConverterListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        // The page deletes the entry from inside the row's slot; keep only guarded widgets.
        QList<QPointer<QWidget>> rows;
        for (QListWidgetItem *entry : selectedItems())
            rows << itemWidget(entry);
        for (const QPointer<QWidget> &row : rows) {
            const RowKind kind = kindOf(row);
            if (kind == RowKind::Converter)
                static_cast<AVConverterListItemWidget *>(row.data())->onBtnRemoveItemClicked();
            else if (kind == RowKind::Gif || kind == RowKind::Merger)
                invokeSlot(row, "onBtnRemoveItemClicked");
        }
        setFocus();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    if (event->key() == Qt::Key_O && (event->modifiers() & all) == all) {
        openJobLog();
        event->accept();
    }
}

void AVConverterListWidget::openJobLog()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QWidget *row = itemWidget(selected.first());
    if (kindOf(row) != RowKind::Converter)
        return;
    auto *job = qobject_cast<FfmpegJob *>(JobManager::instance()->job(jobIdOf(row)));
    if (!job)
        return;
    auto *log = new QTextBrowser;
    log->setAttribute(Qt::WA_DeleteOnClose);
    log->setPlainText(job->getLog());
    log->setGeometry(geometry());
    log->show();
}

void AVConverterListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void AVConverterListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void AVConverterListWidget::dropEvent(QDropEvent *event)
{
    emit sFileDropped(event);
}
