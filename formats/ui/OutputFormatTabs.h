#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QListWidget;
class QObject;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// What the tabs of the output-format chooser are made of: a list of keys (containers, brands or
// sites) that a search narrows, and tables of presets whose rows carry their format.
namespace OutputFormatTabs {

constexpr int VideoFormatRole = Qt::UserRole;
constexpr int RecentFormatRole = Qt::UserRole + 1;

// Fills list with the keys, each with icon.
void setUpList(QListWidget *list, const QStringList &keys, const QString &icon);
// A table of whole-row picks with the given column widths; owner keeps its hover delegate.
void setUpTable(QTableWidget *table, const QVector<int> &widths, bool stretchLast, QObject *owner);
// Hides the keys that do not contain text and makes the first one left current.
void filterList(QListWidget *list, const QString &text);

QTableWidgetItem *iconItem(const QString &icon);
QTableWidgetItem *textItem(const QString &text);
void setRowHeights(QTableWidget *table);
QPushButton *removeButton(const char *name);
// The table row whose cell in column holds the button, or -1.
int rowOfCellWidget(QTableWidget *table, int column, QObject *button);

} // namespace OutputFormatTabs
