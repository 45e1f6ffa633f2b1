/*
 * Finds the list of a row widget through its parents, and moves the focus there when a control of
 * the row can no longer hold it.
 */
#include "widgets/ListRowFocus.h"

#include <QListWidget>

namespace ListRowFocus {

QListWidget *listOf(const QWidget *row)
{
    QWidget *viewport = row ? row->parentWidget() : nullptr;
    auto *list = viewport ? qobject_cast<QListWidget *>(viewport->parentWidget()) : nullptr;
    // The row's parent must be the viewport itself; another child of the list does not count.
    return list && list->viewport() == viewport ? list : nullptr;
}

bool keepInList(QWidget *row, const QWidget *focus)
{
    QListWidget *list = listOf(row);
    if (!list || !focus || !row->isAncestorOf(focus) || (focus->isVisible() && focus->isEnabled()))
        return false;
    // If no item has this row, the current entry stays and the list still takes the focus.
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemWidget(list->item(i)) == row) {
            list->setCurrentRow(i);
            break;
        }
    }
    list->setFocus(Qt::OtherFocusReason);
    return true;
}

bool isInList(const QListWidget *list)
{
    // The window's own: an inactive window keeps it, and gives it back when activated.
    const QWidget *focus = list->window()->focusWidget();
    return focus && (focus == list || list->isAncestorOf(focus));
}

} // namespace ListRowFocus
