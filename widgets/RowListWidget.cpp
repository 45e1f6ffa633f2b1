#include "widgets/RowListWidget.h"

#include "widgets/TabFocus.h"

#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>

#include <algorithm>

namespace {

// Rows are built late and sit at the end of the window's Tab order, where the window's own Tab
// would meet their controls between its last control and its first, wherever the rows are
// scrolled to. Their controls keep the focus from a click and are reached by Tab through the list
// alone.
void reachOnlyThroughTheList(QWidget *row)
{
    QList<QWidget *> controls = row->findChildren<QWidget *>();
    controls.prepend(row);
    for (QWidget *control : qAsConst(controls)) {
        // A drop-down's list is a window of its own, walked by its own keys.
        if ((control->focusPolicy() & Qt::TabFocus) && control->window() == row->window())
            control->setFocusPolicy(Qt::ClickFocus);
    }
}

bool isStop(const QWidget *widget, const QWidget *list)
{
    return (widget->focusPolicy() & Qt::ClickFocus) && widget->isEnabled()
        && widget->window() == list->window() && widget->isVisibleTo(list->window());
}

} // namespace

RowListWidget::RowListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

QWidget *RowListWidget::rowForKeyboard(int row)
{
    QListWidgetItem *entry = item(row);
    return entry ? itemWidget(entry) : nullptr;
}

void RowListWidget::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        m_clickedBeside = true;
    const bool tab = event->reason() == Qt::TabFocusReason;
    if (!tab && event->reason() != Qt::BacktabFocusReason)
        return;
    if (!enterRow(tab ? -1 : count(), tab, event->reason()))
        leaveList(tab, event->reason());
}

void RowListWidget::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    // Only the window's going keeps a click's focus for when it comes back.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_clickedBeside = false;
}

bool RowListWidget::focusNextPrevChild(bool next)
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
    if (row < 0 && !m_clickedBeside && currentRow() >= 0) {
        if (enterRow(next ? currentRow() - 1 : currentRow(), next, reason))
            return true;
        return leaveList(next, reason);
    }
    // From the list focused by a click beside the rows, Tab starts at the first row and Shift+Tab
    // leaves the list.
    if ((row >= 0 || next) && enterRow(row, next, reason))
        return true;
    return leaveList(next, reason);
}

bool RowListWidget::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (auto *row = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            row->installEventFilter(this);
    }
    return QListWidget::viewportEvent(event);
}

bool RowListWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A row may make its form late, up to its first show; Tab reaches a control only once shown.
    if (event->type() == QEvent::Show) {
        auto *row = qobject_cast<QWidget *>(watched);
        if (row && row->parentWidget() == viewport())
            reachOnlyThroughTheList(row);
    }
    return QListWidget::eventFilter(watched, event);
}

int RowListWidget::nextShownRow(int from, bool next) const
{
    for (int row = from + (next ? 1 : -1); row >= 0 && row < count(); row += next ? 1 : -1) {
        if (!isRowHidden(row))
            return row;
    }
    return -1;
}

int RowListWidget::rowHolding(const QWidget *focus) const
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

QList<QWidget *> RowListWidget::rowStops(int row)
{
    QList<QWidget *> stops;
    QWidget *widget = rowForKeyboard(row);
    if (!widget)
        return stops;
    if (isStop(widget, this))
        stops << widget;
    // In the order the row's form made them, which is their Tab order within the form: a form
    // made at the row's first show sits apart from the row in the window's focus chain.
    const QList<QWidget *> controls = widget->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        if (isStop(w, this))
            stops << w;
    }
    return stops;
}

bool RowListWidget::enterRow(int from, bool next, Qt::FocusReason reason)
{
    for (int row = nextShownRow(from, next); row >= 0; row = nextShownRow(row, next)) {
        if (!rowForKeyboard(row))
            continue;
        setCurrentRow(row, QItemSelectionModel::NoUpdate);
        // A row first shown when it comes into view has its controls once it is there.
        scrollToItem(item(row));
        const QList<QWidget *> stops = rowStops(row);
        if (stops.isEmpty())
            continue;
        (next ? stops.first() : stops.last())->setFocus(reason);
        return true;
    }
    return false;
}

bool RowListWidget::leaveList(bool next, Qt::FocusReason reason)
{
    for (QWidget *w = next ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!isAncestorOf(w) && w->window() == window() && takesTabFocus(w)) {
            w->setFocus(reason);
            return true;
        }
    }
    return false;
}
