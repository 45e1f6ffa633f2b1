#include "finished/FinishedListWidget.h"

#include "finished/FinishedListItemWidget.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>

namespace {

const QSize kRowSize(600, 116);
const int kWheelDivisor = 14;

// What an item keeps until its widget exists (the record), and for the life of the row (the
// record id and the file name the search looks at).
enum ItemRole {
    RecordRole = Qt::UserRole + 1,
    HistoryIdRole,
    BaseNameRole,
};

} // namespace

FinishedListWidget::FinishedListWidget(QWidget *parent)
    : RowListWidget(parent)
{
    setSpacing(8);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    // Every row has the same height, which lets the view lay out a long history in one step.
    setUniformItemSizes(true);

    m_buildTimer.setSingleShot(true);
    m_buildTimer.setInterval(0);
    connect(&m_buildTimer, &QTimer::timeout, this, &FinishedListWidget::buildRowsInView);
}

void FinishedListWidget::addHistoryItem(const Database::ConvertHistoryItem &item, bool atTop)
{
    auto *listItem = new QListWidgetItem();
    listItem->setSizeHint(kRowSize);
    listItem->setData(RecordRole, QVariant::fromValue(item));
    listItem->setData(HistoryIdRole, item.id);
    listItem->setData(BaseNameRole, QFileInfo(item.dest_path).completeBaseName());
    if (atTop)
        insertItem(0, listItem);
    else
        addItem(listItem);
    m_buildTimer.start();
}

FinishedListItemWidget *FinishedListWidget::rowWidget(int row)
{
    QListWidgetItem *listItem = item(row);
    if (!listItem)
        return nullptr;
    if (auto *existing = qobject_cast<FinishedListItemWidget *>(itemWidget(listItem)))
        return existing;

    auto record = listItem->data(RecordRole).value<Database::ConvertHistoryItem>();
    // A history read at load leaves the pictures in the database until their row is shown.
    if (record.thumbnail.isNull() && record.id > 0)
        record.thumbnail = Database::instance()->convertHistoryThumbnail(record.id);
    auto *widget = new FinishedListItemWidget(this);
    if (record.convert_type == Database::ImageConverter
        || record.convert_type == Database::Enhancer)
        widget->setAddToOtherVisible(false);
    widget->setHistoryItem(record);
    // The Delete key on a selected row asks the same question as the row's own Delete.
    connect(widget, &FinishedListItemWidget::sRemoveItem, widget, &FinishedListItemWidget::onDelete,
        Qt::QueuedConnection);
    // The widget now holds the thumbnail; the item need not keep a second copy.
    listItem->setData(RecordRole, QVariant());
    setItemWidget(listItem, widget);
    return widget;
}

void FinishedListWidget::buildRowsInView()
{
    if (!isVisible() || count() == 0)
        return;
    const QRect view = viewport()->rect();
    // The top edge may fall into the spacing between two rows; look a little lower then, so the
    // walk starts near the view instead of at the first row of a long history.
    QModelIndex first;
    for (int y = 0; !first.isValid() && y <= 3 * spacing(); y += qMax(1, spacing()))
        first = indexAt(QPoint(view.width() / 2, y));
    for (int row = first.isValid() ? first.row() : 0; row < count(); ++row) {
        if (isRowHidden(row))
            continue;
        const QRect rect = visualItemRect(item(row));
        if (rect.top() > view.bottom())
            break;
        if (rect.bottom() >= view.top())
            rowWidget(row);
    }
}

QString FinishedListWidget::rowBaseName(int row) const
{
    // A row that has been renamed knows its new name; the item keeps the one it was given.
    QListWidgetItem *listItem = item(row);
    if (auto *widget = qobject_cast<FinishedListItemWidget *>(itemWidget(listItem)))
        return widget->fileBaseName();
    return listItem->data(BaseNameRole).toString();
}

int FinishedListWidget::rowHistoryId(int row) const
{
    return item(row)->data(HistoryIdRole).toInt();
}

void FinishedListWidget::removeHistoryItem(int historyId)
{
    for (int row = 0; row < count(); ++row) {
        if (rowHistoryId(row) == historyId) {
            delete takeItem(row);
            m_buildTimer.start();
            return;
        }
    }
}

void FinishedListWidget::removeHistoryItems(const QList<int> &historyIds)
{
    const QSet<int> ids(historyIds.cbegin(), historyIds.cend());
    bool removed = false;
    setUpdatesEnabled(false);
    // From the end, so that the rows still to be looked at keep their places.
    for (int row = count() - 1; row >= 0; --row) {
        if (ids.contains(rowHistoryId(row))) {
            delete takeItem(row);
            removed = true;
        }
    }
    setUpdatesEnabled(true);
    if (removed)
        m_buildTimer.start();
}

void FinishedListWidget::renumberHistoryItem(int provisionalId, int historyId)
{
    for (int row = 0; row < count(); ++row) {
        if (rowHistoryId(row) != provisionalId)
            continue;
        QListWidgetItem *listItem = item(row);
        listItem->setData(HistoryIdRole, historyId);
        // A row not built yet makes its widget from the record it keeps.
        const QVariant record = listItem->data(RecordRole);
        if (record.isValid()) {
            auto stored = record.value<Database::ConvertHistoryItem>();
            stored.id = historyId;
            listItem->setData(RecordRole, QVariant::fromValue(stored));
        }
        if (auto *widget = qobject_cast<FinishedListItemWidget *>(itemWidget(listItem)))
            widget->setHistoryId(historyId);
        return;
    }
}

void FinishedListWidget::filterByName(const QString &text)
{
    const QString needle = text.toLower();
    for (int row = 0; row < count(); ++row)
        setRowHidden(row, !needle.isEmpty() && !rowBaseName(row).toLower().contains(needle));
    m_buildTimer.start();
}

bool FinishedListWidget::allRowsHidden() const
{
    return visibleRowCount() == 0;
}

int FinishedListWidget::visibleRowCount() const
{
    int visible = 0;
    for (int row = 0; row < count(); ++row) {
        if (!isRowHidden(row))
            ++visible;
    }
    return visible;
}

void FinishedListWidget::wheelEvent(QWheelEvent *event)
{
    const int step = event->angleDelta().y() / kWheelDivisor;
    verticalScrollBar()->setValue(verticalScrollBar()->value() - step);
    event->accept();
}

// The view hands the focus to a row only when it becomes current, so a row that was current
// already, or one the search hid, would leave the focus given back otherwise (a row's control
// giving way) on the list, where nothing shows it: it goes to the current row instead.
void FinishedListWidget::focusInEvent(QFocusEvent *event)
{
    RowListWidget::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return;
    default:
        break;
    }
    const int row = currentRow();
    if (row >= 0 && !isRowHidden(row)) {
        if (FinishedListItemWidget *widget = rowWidget(row))
            widget->setFocus(event->reason());
        return;
    }
    enterRow(-1, true, event->reason());
}

QWidget *FinishedListWidget::rowForKeyboard(int row)
{
    return rowWidget(row);
}

void FinishedListWidget::keyPressEvent(QKeyEvent *event)
{
    RowListWidget::keyPressEvent(event);
    if (event->key() != Qt::Key_Delete)
        return;
    const QList<QListWidgetItem *> selected = selectedItems();
    for (QListWidgetItem *listItem : selected) {
        if (auto *widget = qobject_cast<FinishedListItemWidget *>(itemWidget(listItem)))
            widget->onBtnRemoveItemClicked();
    }
    setFocus();
}

void FinishedListWidget::scrollContentsBy(int dx, int dy)
{
    RowListWidget::scrollContentsBy(dx, dy);
    buildRowsInView();
}

void FinishedListWidget::updateGeometries()
{
    RowListWidget::updateGeometries();
    m_buildTimer.start();
}

void FinishedListWidget::showEvent(QShowEvent *event)
{
    RowListWidget::showEvent(event);
    m_buildTimer.start();
}
