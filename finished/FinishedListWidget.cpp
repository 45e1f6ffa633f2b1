#include "finished/FinishedListWidget.h"

#include "finished/FinishedListItemWidget.h"
#include "widgets/TabFocus.h"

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
    : QListWidget(parent)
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

// From the keyboard the list is its current row: that row holds the focus and shows it. The view
// hands the focus to a row only when it becomes current, so a row that was current already, or
// one the search hid, would leave the focus on the list, where nothing shows it.
void FinishedListWidget::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        return;
    int row = currentRow();
    if (row < 0 || isRowHidden(row)) {
        row = 0;
        while (row < count() && isRowHidden(row))
            ++row;
        if (row == count())
            return;
        setCurrentRow(row, QItemSelectionModel::NoUpdate);
    }
    if (FinishedListItemWidget *widget = rowWidget(row))
        widget->setFocus(event->reason());
}

// The list is one stop for Tab: the view gives the focus to the current row, Tab goes on through
// that row's own controls and then leaves the list. Left to the window's focus chain, it would go
// on to the next rows' buttons, and past the last row to the window's first control, since rows
// are built late and so sit at the chain's end; the controls after the list would be out of reach.
bool FinishedListWidget::focusNextPrevChild(bool next)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (focus != this && !isAncestorOf(focus)))
        return QListWidget::focusNextPrevChild(next);

    QList<QWidget *> stops;
    if (QWidget *row = currentItem() ? itemWidget(currentItem()) : nullptr) {
        stops << row;
        for (QWidget *w = row->nextInFocusChain(); w != row && row->isAncestorOf(w);
             w = w->nextInFocusChain()) {
            if (takesTabFocus(w))
                stops << w;
        }
    }
    const int at = stops.indexOf(focus);
    const int to = at < 0 ? (next ? 0 : -1) : at + (next ? 1 : -1);
    if (to >= 0 && to < stops.size()) {
        stops.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    for (QWidget *w = next ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!isAncestorOf(w) && w->window() == window() && takesTabFocus(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void FinishedListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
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
    QListWidget::scrollContentsBy(dx, dy);
    buildRowsInView();
}

void FinishedListWidget::updateGeometries()
{
    QListWidget::updateGeometries();
    m_buildTimer.start();
}

void FinishedListWidget::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    m_buildTimer.start();
}
