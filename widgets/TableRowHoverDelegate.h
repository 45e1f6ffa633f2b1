#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

// Paints every cell of the last row the pointer entered as hovered, so a style sheet's item hover
// rule applies to the whole row. The row is a number: it stays until an item of another row is
// entered, also when the pointer leaves the table.
class TableRowHoverDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TableRowHoverDelegate(QTableWidget *table, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

public slots:
    void onItemEntered(QTableWidgetItem *item);

private:
    QPointer<QTableWidget> m_table;
    int m_hoveredRow = -1;
};
