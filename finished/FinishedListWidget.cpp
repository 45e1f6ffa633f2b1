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

#include <algorithm>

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

// From the keyboard the list is its rows: a row holds the focus and shows it, never the list.
// Tab into the list comes to its first row, Shift+Tab to its last row's last control, as into any
// group of controls; the focus given back otherwise (a row's control giving way) goes to the
// current row. The view hands the focus to a row only when it becomes current, so a row that was
// current already, or one the search hid, would leave it on the list, where nothing shows it.
void FinishedListWidget::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        return;
    case Qt::TabFocusReason:
        enterRow(nextShownRow(-1, true), true, event->reason());
        return;
    case Qt::BacktabFocusReason:
        enterRow(nextShownRow(count(), false), false, event->reason());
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
    enterRow(nextShownRow(-1, true), true, event->reason());
}

// Tab goes through each row, then that row's own controls, on to the next row shown, and after
// the last row out of the list to the control after it; Shift+Tab the same way back, and from the
// list itself (focused by a click beside the rows) out before it. The rows' controls take the
// focus only from a click or from here: rows are built late and sit at the end of the window's
// focus chain, where the window's own Tab would meet them between its last control and its first.
bool FinishedListWidget::focusNextPrevChild(bool next)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (focus != this && !isAncestorOf(focus)))
        return QListWidget::focusNextPrevChild(next);

    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const int row = rowHolding(focus);
    if (row >= 0) {
        const QList<QWidget *> stops = rowStops(row);
        const int to = std::max(0, stops.indexOf(focus)) + (next ? 1 : -1);
        if (to >= 0 && to < stops.size()) {
            stops.at(to)->setFocus(reason);
            return true;
        }
    }
    const int neighbour = row >= 0 ? nextShownRow(row, next) : (next ? nextShownRow(-1, true) : -1);
    if (neighbour >= 0) {
        enterRow(neighbour, next, reason);
        return true;
    }
    for (QWidget *w = next ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!isAncestorOf(w) && w->window() == window() && takesTabFocus(w)) {
            w->setFocus(reason);
            return true;
        }
    }
    return false;
}

int FinishedListWidget::nextShownRow(int from, bool next) const
{
    for (int row = from + (next ? 1 : -1); row >= 0 && row < count(); row += next ? 1 : -1) {
        if (!isRowHidden(row))
            return row;
    }
    return -1;
}

int FinishedListWidget::rowHolding(const QWidget *focus) const
{
    const QWidget *widget = focus;
    while (widget && widget->parentWidget() != viewport())
        widget = widget->parentWidget();
    if (!widget)
        return -1;
    if (currentItem() && itemWidget(currentItem()) == widget)
        return currentRow();
    for (int row = 0; row < count(); ++row) {
        if (itemWidget(item(row)) == widget)
            return row;
    }
    return -1;
}

QList<QWidget *> FinishedListWidget::rowStops(int row)
{
    QList<QWidget *> stops;
    FinishedListItemWidget *widget = rowWidget(row);
    if (!widget)
        return stops;
    stops << widget;
    for (QWidget *w = widget->nextInFocusChain(); w != widget && widget->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::ClickFocus) && w->isEnabled() && w->isVisibleTo(w->window()))
            stops << w;
    }
    return stops;
}

void FinishedListWidget::enterRow(int row, bool first, Qt::FocusReason reason)
{
    if (row < 0 || !rowWidget(row))
        return;
    setCurrentRow(row, QItemSelectionModel::NoUpdate);
    scrollToItem(item(row));
    const QList<QWidget *> stops = rowStops(row);
    (first ? stops.first() : stops.last())->setFocus(reason);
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
