/*
 * Shared building blocks for the chooser's tabs, kept as free functions that hold no state. A
 * tab's list and table are set up once, rows are then filled with the item helpers, and row
 * heights are applied last. Searching hides list rows without removing them, so a row number still
 * refers to the same key.
 */
#include "formats/ui/OutputFormatTabs.h"

#include "widgets/TableRowHoverDelegate.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace OutputFormatTabs {

namespace {

const int RowHeight = 48;

} // namespace

void setUpList(QListWidget *list, const QStringList &keys, const QString &icon)
{
    list->setIconSize(QSize(32, 32));
    for (const QString &key : keys)
        list->addItem(new QListWidgetItem(QIcon(icon), key));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// The column count must be set before the widths, which have no effect on missing columns. The
// view does not take ownership of its delegate, hence the separate owner.
void setUpTable(QTableWidget *table, const QVector<int> &widths, bool stretchLast, QObject *owner)
{
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setItemDelegate(new TableRowHoverDelegate(table, owner));
    table->setColumnCount(widths.size());
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths.at(column));
    table->horizontalHeader()->setStretchLastSection(stretchLast);
}

// Empty text matches every key, so clearing the search shows them all and selects row 0. With MP4,
// MOV and MKV, "mk" hides the first two and selects row 2. When nothing matches, the current row
// stays as it was, though hidden.
void filterList(QListWidget *list, const QString &text)
{
    int firstMatch = -1;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        const bool matches = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!matches);
        if (matches && firstMatch < 0)
            firstMatch = row;
    }
    if (firstMatch >= 0)
        list->setCurrentRow(firstMatch);
}

QTableWidgetItem *iconItem(const QString &icon)
{
    return new QTableWidgetItem(QIcon(icon), QString());
}

QTableWidgetItem *textItem(const QString &text)
{
    return new QTableWidgetItem(text);
}

// Affects the rows present now, so call it after filling the table.
void setRowHeights(QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, RowHeight);
}

// Has no parent yet; putting it in a table cell hands it over.
QPushButton *removeButton(const char *name)
{
    auto *button = new QPushButton();
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(20, 20);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Looks the row up at click time, because removing a row shifts those below it. button must not be
// null, as a cell without a widget also yields null.
int rowOfCellWidget(QTableWidget *table, int column, QObject *button)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->cellWidget(row, column) == button)
            return row;
    }
    return -1;
}

} // namespace OutputFormatTabs
