#include "tools/image/ImageConverterListWidget.h"

#include "jobs/JobManager.h"
#include "tools/image/ImageConverterListItemWidget.h"
#include "tools/image/ImageConverterListWidgetItem.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const AbstractJob *jobOf(const ImageConverterListItemWidget *row)
{
    return JobManager::instance()->job(row->jobId());
}

} // namespace

ImageConverterListWidget::ImageConverterListWidget(QWidget *parent)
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

ImageConverterListWidget::~ImageConverterListWidget() = default;

ImageConverterListItemWidget *ImageConverterListWidget::rowAt(int index) const
{
    QListWidgetItem *entry = item(index);
    return entry ? qobject_cast<ImageConverterListItemWidget *>(itemWidget(entry)) : nullptr;
}

QList<QPointer<ImageConverterListItemWidget>> ImageConverterListWidget::rows() const
{
    QList<QPointer<ImageConverterListItemWidget>> all;
    for (int i = 0; i < count(); ++i) {
        if (ImageConverterListItemWidget *row = rowAt(i))
            all << row;
    }
    return all;
}

void ImageConverterListWidget::convertAll()
{
    for (const QPointer<ImageConverterListItemWidget> &row : rows()) {
        if (row)
            row->onBtnConvertClicked();
    }
}

void ImageConverterListWidget::cancelAll()
{
    for (const QPointer<ImageConverterListItemWidget> &row : rows()) {
        if (row)
            row->onBtnCancelConvertClicked();
    }
}

void ImageConverterListWidget::removeAll()
{
    for (const QPointer<ImageConverterListItemWidget> &row : rows()) {
        if (row)
            JobManager::instance()->cancelJob(row->jobId());
    }
    clear();
}

void ImageConverterListWidget::setOutputFormatForAll(const ImageOutputFormat &format)
{
    for (int i = 0; i < count(); ++i) {
        ImageConverterListItemWidget *row = rowAt(i);
        auto *entry = dynamic_cast<ImageConverterListWidgetItem *>(item(i));
        if (!row || !entry)
            continue;
        if (const AbstractJob *job = jobOf(row)) {
            const AbstractJob::JobState state = job->jobState();
            if (state == AbstractJob::Waiting || state == AbstractJob::Running
                || state == AbstractJob::Completed)
                continue;
        }
        entry->setOutputFormat(format);
        row->setListWidgetItem(entry);
    }
}

bool ImageConverterListWidget::hasRunningItem() const
{
    for (int i = 0; i < count(); ++i) {
        const ImageConverterListItemWidget *row = rowAt(i);
        const AbstractJob *job = row ? jobOf(row) : nullptr;
        if (job
            && (job->jobState() == AbstractJob::Waiting || job->jobState() == AbstractJob::Running))
            return true;
    }
    return false;
}

bool ImageConverterListWidget::isAllFinishedOrFailed() const
{
    for (int i = 0; i < count(); ++i) {
        const ImageConverterListItemWidget *row = rowAt(i);
        const AbstractJob *job = row ? jobOf(row) : nullptr;
        if (job && job->jobState() != AbstractJob::Completed
            && job->jobState() != AbstractJob::Failed)
            return false;
    }
    return true;
}

void ImageConverterListWidget::removeItemByWidget(QWidget *row)
{
    for (int i = 0; i < count(); ++i) {
        if (itemWidget(item(i)) == row) {
            delete takeItem(i);
            return;
        }
    }
}

void ImageConverterListWidget::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() - event->angleDelta().y() / 14);
    event->accept();
}

void ImageConverterListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if (event->key() != Qt::Key_Delete)
        return;
    QList<QPointer<ImageConverterListItemWidget>> selected;
    for (QListWidgetItem *entry : selectedItems())
        selected << qobject_cast<ImageConverterListItemWidget *>(itemWidget(entry));
    for (const QPointer<ImageConverterListItemWidget> &row : selected) {
        if (row)
            row->onBtnRemoveItemClicked();
    }
    setFocus();
}

void ImageConverterListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ImageConverterListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ImageConverterListWidget::dropEvent(QDropEvent *event)
{
    emit sFileDropped(event);
}
