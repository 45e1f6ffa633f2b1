/*
 * Entering an item stores its row and schedules a repaint, during which paint() matches each cell
 * against that row.
 */
#include "widgets/TableRowHoverDelegate.h"

TableRowHoverDelegate::TableRowHoverDelegate(QTableWidget *table, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_table(table)
{
    m_table->setMouseTracking(true);
    connect(m_table, &QTableWidget::itemEntered, this, &TableRowHoverDelegate::onItemEntered);
}

void TableRowHoverDelegate::onItemEntered(QTableWidgetItem *item)
{
    if (!item || !m_table)
        return;
    m_hoveredRow = item->row();
    // Repaints the whole viewport, since the row left behind must lose its highlight too.
    m_table->viewport()->update();
}

void TableRowHoverDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The option is const, so the state is changed on a copy.
    QStyleOptionViewItem copy(option);
    if (index.row() == m_hoveredRow)
        copy.state |= QStyle::State_MouseOver;
    QStyledItemDelegate::paint(painter, copy, index);
}
