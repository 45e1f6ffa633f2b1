#pragma once

class QListWidget;
class QWidget;

// Keeps the keyboard focus in a list whose entries are row widgets (a page's Processing and
// Finished lists) when what holds it goes: a row's control hidden or locked while it has the
// focus, or the row itself leaving the list. Left to Qt, the focus goes on in the window's Tab
// order: to the next control after the list, round to the window's first one, or nowhere when the
// row is deleted; Tab then starts again at the top.
namespace ListRowFocus {

// The list whose viewport row is in; none for a row elsewhere.
QListWidget *listOf(const QWidget *row);

// When focus is a control of row that can no longer hold it (hidden or disabled), gives the focus
// to row's list with row as its current entry and returns true; false otherwise.
bool keepInList(QWidget *row, const QWidget *focus);

// Whether the focus of list's window, active or not, is on list or in one of its rows.
bool isInList(const QListWidget *list);

} // namespace ListRowFocus
