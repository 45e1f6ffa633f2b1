#include "tools/common/ToolListWidget.h"

#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "tools/common/ToolRowWidget.h"
#include "widgets/ListRowFocus.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>

ToolListWidget::ToolListWidget(QWidget *parent)
    : RowListWidget(parent)
{
    setSpacing(8);
    setDragDropMode(QAbstractItemView::DropOnly);
    viewport()->setAcceptDrops(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    updateGeometry();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    // A list out of sight lays out nothing: the rows that left must still give their room back.
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ToolListWidget::followRowWidths);
    connect(model(), &QAbstractItemModel::modelReset, this, &ToolListWidget::followRowWidths);
}

QWidget *ToolListWidget::rowWidgetAt(int index) const
{
    QListWidgetItem *entry = item(index);
    return entry ? itemWidget(entry) : nullptr;
}

QList<QPointer<QWidget>> ToolListWidget::rowsInOrder() const
{
    QList<QPointer<QWidget>> rows;
    for (int i = 0; i < count(); ++i)
        rows << rowWidgetAt(i);
    return rows;
}

bool ToolListWidget::holdsRow(const QWidget *row) const
{
    for (int i = 0; row && i < count(); ++i) {
        if (rowWidgetAt(i) == row)
            return true;
    }
    return false;
}

AbstractJob *ToolListWidget::jobOf(const QWidget *row) const
{
    return JobManager::instance()->job(jobIdOf(row));
}

bool ToolListWidget::jobSettlesOutput(const QWidget *row) const
{
    const AbstractJob *job = jobOf(row);
    if (!job)
        return false;
    const AbstractJob::JobState state = job->jobState();
    return state == AbstractJob::Waiting || state == AbstractJob::Running
        || state == AbstractJob::Completed;
}

void ToolListWidget::convertRow(QWidget *row)
{
    if (auto *toolRow = qobject_cast<ToolRowWidget *>(row))
        toolRow->onBtnConvertClicked();
}

void ToolListWidget::cancelRow(QWidget *row)
{
    if (auto *toolRow = qobject_cast<ToolRowWidget *>(row))
        toolRow->onBtnCancelConvertClicked();
}

void ToolListWidget::removeRow(QWidget *row)
{
    if (auto *toolRow = qobject_cast<ToolRowWidget *>(row))
        toolRow->onBtnRemoveItemClicked();
}

int ToolListWidget::jobIdOf(const QWidget *row) const
{
    const auto *toolRow = qobject_cast<const ToolRowWidget *>(row);
    return toolRow ? toolRow->jobId() : -1;
}

bool ToolListWidget::isRowRunning(const QWidget *row) const
{
    const AbstractJob *job = jobOf(row);
    return job
        && (job->jobState() == AbstractJob::Waiting || job->jobState() == AbstractJob::Running);
}

void ToolListWidget::releaseRow(QWidget *row)
{
    if (auto *toolRow = qobject_cast<ToolRowWidget *>(row))
        toolRow->releaseListWidgetItem();
}

void ToolListWidget::rowRemoved(int) { }

AbstractJob *ToolListWidget::loggedJobOf(const QWidget *row) const
{
    return jobOf(row);
}

void ToolListWidget::convertAll()
{
    for (const QPointer<QWidget> &row : rowsInOrder()) {
        if (holdsRow(row))
            convertRow(row);
    }
}

void ToolListWidget::cancelAll()
{
    for (const QPointer<QWidget> &row : rowsInOrder()) {
        if (holdsRow(row))
            cancelRow(row);
    }
}

void ToolListWidget::removeAll()
{
    for (const QPointer<QWidget> &row : rowsInOrder()) {
        if (!row)
            continue;
        JobManager::instance()->cancelJob(jobIdOf(row));
        releaseRow(row);
    }
    clear();
}

bool ToolListWidget::hasRunningItem() const
{
    for (int i = 0; i < count(); ++i) {
        if (isRowRunning(rowWidgetAt(i)))
            return true;
    }
    return false;
}

bool ToolListWidget::isAllFinishedOrFailed() const
{
    for (int i = 0; i < count(); ++i) {
        const AbstractJob *job = jobOf(rowWidgetAt(i));
        if (job && job->jobState() != AbstractJob::Completed
            && job->jobState() != AbstractJob::Failed)
            return false;
    }
    return true;
}

void ToolListWidget::removeItemByWidget(QWidget *itemWidget)
{
    // The row goes with the focus it holds, and a window not active keeps its focus in the row
    // till the row is deleted: the list keeps it instead, on the row now current, so Tab goes on
    // from there.
    const bool keepFocus = ListRowFocus::isInList(this);
    int removed = -1;
    for (int i = 0; i < count(); ++i) {
        if (rowWidgetAt(i) == itemWidget) {
            releaseRow(itemWidget);
            delete takeItem(i);
            removed = i;
            break;
        }
    }
    if (keepFocus && count() > 0)
        setFocus(Qt::OtherFocusReason);
    rowRemoved(removed);
}

void ToolListWidget::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() - event->angleDelta().y() / 14);
    event->accept();
}

void ToolListWidget::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        showKeyboardFocus(true);
    else if (event->reason() == Qt::MouseFocusReason)
        showKeyboardFocus(false);
    RowListWidget::focusInEvent(event);
}

void ToolListWidget::mousePressEvent(QMouseEvent *event)
{
    showKeyboardFocus(false);
    RowListWidget::mousePressEvent(event);
}

void ToolListWidget::showKeyboardFocus(bool shown)
{
    if (property("keyboardFocus").toBool() == shown)
        return;
    setProperty("keyboardFocus", shown);
    style()->unpolish(this);
    style()->polish(this);
    viewport()->update();
}

void ToolListWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
        showKeyboardFocus(true);
    RowListWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        // The page deletes the entry from inside the row's slot; keep only guarded widgets.
        QList<QPointer<QWidget>> rows;
        for (QListWidgetItem *entry : selectedItems())
            rows << itemWidget(entry);
        for (const QPointer<QWidget> &row : rows) {
            if (row)
                removeRow(row);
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

void ToolListWidget::openJobLog()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    auto *job = qobject_cast<FfmpegJob *>(loggedJobOf(itemWidget(selected.first())));
    if (!job)
        return;
    auto *log = new QTextBrowser;
    log->setAttribute(Qt::WA_DeleteOnClose);
    log->setPlainText(job->getLog());
    log->setGeometry(geometry());
    log->show();
}

void ToolListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ToolListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ToolListWidget::dropEvent(QDropEvent *event)
{
    emit sFileDropped(event);
}

QSize ToolListWidget::minimumSizeHint() const
{
    QSize hint = RowListWidget::minimumSizeHint();
    hint.setWidth(qMax(hint.width(), m_roomForRows));
    return hint;
}

void ToolListWidget::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // At each insert the view would lay out every row and place every row's widget again, so
    // adding rows one by one would cost the square of their number; the delayed layout the
    // insert has asked for places them all once, when control is back in the event loop.
    m_inserting = true;
    RowListWidget::rowsInserted(parent, start, end);
    m_inserting = false;
}

void ToolListWidget::updateEditorGeometries()
{
    if (m_inserting)
        return;
    RowListWidget::updateEditorGeometries();
    showRowsInView();
    followRowWidths();
}

void ToolListWidget::scrollContentsBy(int dx, int dy)
{
    RowListWidget::scrollContentsBy(dx, dy);
    showRowsInView();
}

void ToolListWidget::holdRow(ToolRowWidget *row)
{
    m_heldRows.append(row);
}

void ToolListWidget::showRowsInView()
{
    // Rows come up as the view reaches them, before it paints: none needs to be ready sooner.
    const QRect view = viewport()->rect();
    QList<ToolRowWidget *> coming;
    for (auto it = m_heldRows.begin(); it != m_heldRows.end();) {
        ToolRowWidget *row = *it;
        if (row && row->showHeld() && !row->geometry().intersects(view)) {
            ++it;
            continue;
        }
        if (row && row->showHeld())
            coming << row;
        it = m_heldRows.erase(it);
    }
    // Showing a row can run a layout of the list, which walks the held rows again.
    for (ToolRowWidget *row : qAsConst(coming))
        row->showHeldRow();
}

bool ToolListWidget::viewportEvent(QEvent *event)
{
    // A row whose own needs changed (new texts, a button shown) asks the viewport to lay out.
    if (event->type() == QEvent::LayoutRequest)
        followRowWidths();
    return RowListWidget::viewportEvent(event);
}

void ToolListWidget::changeEvent(QEvent *event)
{
    RowListWidget::changeEvent(event);
    // The rows take the new language in their own handlers, after or before this one.
    if (event->type() == QEvent::LanguageChange)
        QTimer::singleShot(0, this, &ToolListWidget::followRowWidths);
}

void ToolListWidget::followRowWidths()
{
    int room = 0;
    for (int i = 0; i < count(); ++i) {
        const QWidget *row = rowWidgetAt(i);
        // A row not placed yet is measured once the view places it.
        if (!row || row->isHidden() || row->width() <= 0)
            continue;
        // What the list keeps around a row: its frame, the entry's margins and spacing, and the
        // scroll bar even while it is hidden, as more rows bring it.
        int around = width() - row->width();
        if (!verticalScrollBar()->isVisible())
            around += verticalScrollBar()->sizeHint().width();
        room = qMax(room, row->minimumSizeHint().width() + around);
    }
    if (room == m_roomForRows)
        return;
    m_roomForRows = room;
    updateGeometry();
}
