#include "tools/enhancer/AVEnhancerListWidget.h"

#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWheelEvent>

namespace {

AbstractJob *jobOf(const AVEnhancerListItemWidget *row)
{
    return row ? JobManager::instance()->job(row->jobId()) : nullptr;
}

} // namespace

AVEnhancerListWidget::AVEnhancerListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setSpacing(8);
    setDragDropMode(QAbstractItemView::DropOnly);
    viewport()->setAcceptDrops(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    updateGeometry();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
}

AVEnhancerListItemWidget *AVEnhancerListWidget::rowAt(int index) const
{
    QListWidgetItem *entry = item(index);
    return entry ? qobject_cast<AVEnhancerListItemWidget *>(itemWidget(entry)) : nullptr;
}

void AVEnhancerListWidget::convertAll()
{
    // A row's start lets events run, in which finished rows may leave the list: every index is
    // looked up afresh.
    const int count = this->count();
    for (int i = 0; i < count; ++i)
        if (AVEnhancerListItemWidget *row = rowAt(i))
            row->onBtnConvertClicked(true);
}

void AVEnhancerListWidget::cancelAll()
{
    const int count = this->count();
    for (int i = 0; i < count; ++i)
        if (AVEnhancerListItemWidget *row = rowAt(i))
            row->onBtnCancelConvertClicked();
}

void AVEnhancerListWidget::removeAll()
{
    const int count = this->count();
    for (int i = 0; i < count; ++i)
        if (AVEnhancerListItemWidget *row = rowAt(i))
            JobManager::instance()->cancelJob(row->jobId());
    // Each row model stops its row's enhancement as it is deleted.
    clear();
}

void AVEnhancerListWidget::setOutputFormatForAll(const AVOutputFormat &format)
{
    const int count = this->count();
    for (int i = 0; i < count; ++i) {
        if (const AbstractJob *job = jobOf(rowAt(i))) {
            const AbstractJob::JobState state = job->jobState();
            if (state == AbstractJob::Waiting || state == AbstractJob::Running
                || state == AbstractJob::Completed)
                continue;
        }
        if (auto *entry = dynamic_cast<AVEnhancerListWidgetItem *>(item(i)))
            entry->setOutputFormat(format);
        if (AVEnhancerListItemWidget *row = rowAt(i))
            row->onOutputFormatChanged(format);
    }
}

bool AVEnhancerListWidget::hasRunningItem() const
{
    const int count = this->count();
    for (int i = 0; i < count; ++i) {
        const AVEnhancerListItemWidget *row = rowAt(i);
        if (row && row->isBusy())
            return true;
    }
    return false;
}

bool AVEnhancerListWidget::isAllFinishedOrFailed() const
{
    const int count = this->count();
    for (int i = 0; i < count; ++i) {
        const AbstractJob *job = jobOf(rowAt(i));
        if (job && job->jobState() != AbstractJob::Completed
            && job->jobState() != AbstractJob::Failed)
            return false;
    }
    return true;
}

void AVEnhancerListWidget::cutLastItem()
{
    if (AVEnhancerListItemWidget *row = rowAt(count() - 1))
        row->onBtnCutClicked();
}

void AVEnhancerListWidget::removeItemByWidget(QWidget *itemWidget)
{
    for (int i = 0; i < count(); ++i) {
        if (this->itemWidget(item(i)) == itemWidget) {
            delete takeItem(i);
            return;
        }
    }
}

void AVEnhancerListWidget::updateAllSetting()
{
    const int count = this->count();
    for (int i = 0; i < count; ++i)
        if (AVEnhancerListItemWidget *row = rowAt(i))
            row->reloadEnhancerSetting();
}

void AVEnhancerListWidget::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() - event->angleDelta().y() / 14);
    event->accept();
}

void AVEnhancerListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        // The page deletes the entry from inside the row's slot; keep only guarded widgets.
        QList<QPointer<AVEnhancerListItemWidget>> rows;
        for (QListWidgetItem *entry : selectedItems())
            rows << qobject_cast<AVEnhancerListItemWidget *>(itemWidget(entry));
        for (const QPointer<AVEnhancerListItemWidget> &row : rows)
            if (row)
                row->onBtnRemoveItemClicked();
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

void AVEnhancerListWidget::openJobLog()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    auto *job = qobject_cast<FfmpegJob *>(
        jobOf(qobject_cast<AVEnhancerListItemWidget *>(itemWidget(selected.first()))));
    if (!job)
        return;
    auto *log = new QTextBrowser;
    log->setAttribute(Qt::WA_DeleteOnClose);
    log->setPlainText(job->getLog());
    log->setGeometry(geometry());
    log->show();
}

void AVEnhancerListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void AVEnhancerListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void AVEnhancerListWidget::dropEvent(QDropEvent *event)
{
    emit sFileDropped(event);
}
