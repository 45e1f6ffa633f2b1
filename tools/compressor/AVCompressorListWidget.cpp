#include "tools/compressor/AVCompressorListWidget.h"

#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWheelEvent>

namespace {

AbstractJob *jobOf(const AVCompressorListItemWidget *row)
{
    return JobManager::instance()->job(row->jobId());
}

} // namespace

AVCompressorListWidget::AVCompressorListWidget(QWidget *parent)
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

AVCompressorListItemWidget *AVCompressorListWidget::rowAt(int index) const
{
    QListWidgetItem *entry = item(index);
    return entry ? qobject_cast<AVCompressorListItemWidget *>(itemWidget(entry)) : nullptr;
}

QList<QPointer<AVCompressorListItemWidget>> AVCompressorListWidget::rowsInOrder() const
{
    QList<QPointer<AVCompressorListItemWidget>> rows;
    for (int i = 0; i < count(); ++i) {
        if (AVCompressorListItemWidget *row = rowAt(i))
            rows << row;
    }
    return rows;
}

bool AVCompressorListWidget::holdsRow(const QWidget *row) const
{
    for (int i = 0; row && i < count(); ++i) {
        if (itemWidget(item(i)) == row)
            return true;
    }
    return false;
}

void AVCompressorListWidget::convertAll()
{
    // A row's start lets events run, in which other rows may finish and leave the list: walk the
    // rows as they stood, skipping those gone meanwhile.
    for (const QPointer<AVCompressorListItemWidget> &row : rowsInOrder()) {
        if (holdsRow(row))
            row->onBtnConvertClicked();
    }
}

void AVCompressorListWidget::cancelAll()
{
    for (const QPointer<AVCompressorListItemWidget> &row : rowsInOrder()) {
        if (holdsRow(row))
            row->onBtnCancelConvertClicked();
    }
}

void AVCompressorListWidget::removeAll()
{
    for (int i = 0; i < count(); ++i) {
        if (AVCompressorListItemWidget *row = rowAt(i)) {
            JobManager::instance()->cancelJob(row->jobId());
            row->releaseListWidgetItem();
        }
    }
    clear();
}

void AVCompressorListWidget::setCompressSettingForAll(
    const AVCompressorItemSettingsDialog::CompressSetting &setting)
{
    for (int i = 0; i < count(); ++i) {
        AVCompressorListItemWidget *row = rowAt(i);
        if (row && !jobOf(row))
            row->setCompressSetting(setting);
    }
}

bool AVCompressorListWidget::hasRunningItem() const
{
    for (int i = 0; i < count(); ++i) {
        const AVCompressorListItemWidget *row = rowAt(i);
        const AbstractJob *job = row ? jobOf(row) : nullptr;
        if (job
            && (job->jobState() == AbstractJob::Waiting || job->jobState() == AbstractJob::Running))
            return true;
    }
    return false;
}

bool AVCompressorListWidget::isAllFinishedOrFailed() const
{
    for (int i = 0; i < count(); ++i) {
        const AVCompressorListItemWidget *row = rowAt(i);
        const AbstractJob *job = row ? jobOf(row) : nullptr;
        if (job && job->jobState() != AbstractJob::Completed
            && job->jobState() != AbstractJob::Failed)
            return false;
    }
    return true;
}

void AVCompressorListWidget::removeItemByWidget(QWidget *itemWidget)
{
    int index = 0;
    for (int i = 0; i < count(); ++i) {
        if (this->itemWidget(item(i)) == itemWidget) {
            if (auto *row = qobject_cast<AVCompressorListItemWidget *>(itemWidget))
                row->releaseListWidgetItem();
            delete takeItem(i);
            index = i;
            break;
        }
    }
    if (index < count()) {
        if (AVCompressorListItemWidget *next = rowAt(index))
            next->setHoverButtonsVisible(true);
        setCurrentRow(index);
    }
}

int AVCompressorListWidget::mediaKind() const
{
    bool video = false;
    bool other = false;
    for (int i = 0; i < count(); ++i) {
        if (const auto *entry = dynamic_cast<const AVConverterListWidgetItem *>(item(i))) {
            if (entry->isVideo())
                video = true;
            else
                other = true;
        }
    }
    if (video && !other)
        return 0;
    if (other && !video)
        return 1;
    return 2;
}

void AVCompressorListWidget::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() - event->angleDelta().y() / 14);
    event->accept();
}

void AVCompressorListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        // The page deletes the entry from inside the row's slot; keep only guarded widgets.
        QList<QPointer<AVCompressorListItemWidget>> rows;
        for (QListWidgetItem *entry : selectedItems()) {
            if (auto *row = qobject_cast<AVCompressorListItemWidget *>(itemWidget(entry)))
                rows << row;
        }
        for (const QPointer<AVCompressorListItemWidget> &row : rows) {
            if (row)
                row->onBtnRemoveItemClicked();
        }
        setFocus();
        return;
    }
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    if (event->key() == Qt::Key_O && (event->modifiers() & all) == all)
        openJobLog();
}

void AVCompressorListWidget::openJobLog()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    auto *row = qobject_cast<AVCompressorListItemWidget *>(itemWidget(selected.first()));
    auto *job = row ? qobject_cast<FfmpegJob *>(jobOf(row)) : nullptr;
    if (!job)
        return;
    auto *log = new QTextBrowser;
    log->setAttribute(Qt::WA_DeleteOnClose);
    log->setPlainText(job->getLog());
    log->setGeometry(geometry());
    log->show();
}

void AVCompressorListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void AVCompressorListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void AVCompressorListWidget::dropEvent(QDropEvent *event)
{
    emit sFileDropped(event);
}

void AVCompressorListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        return;
    QWidget::changeEvent(event);
}
