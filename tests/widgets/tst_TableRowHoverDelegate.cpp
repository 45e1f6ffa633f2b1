// TableRowHoverDelegate: which cells paint with the mouse-over state.
#include "widgets/TableRowHoverDelegate.h"

#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

// Records the row of every cell painted in the mouse-over state.
class RecordingDelegate : public TableRowHoverDelegate
{
public:
    using TableRowHoverDelegate::TableRowHoverDelegate;
    // Mutable because initStyleOption is const; being a set, it holds a row once however many of
    // its cells are hovered.
    mutable QSet<int> hoveredRows;
    mutable int painted = 0;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class runs first because the flag is read from the option it has filled in.
        // QStyledItemDelegate also calls this for size hints, so painted can exceed the number of
        // cells.
        TableRowHoverDelegate::initStyleOption(option, index);
        ++painted;
        if (option->state & QStyle::State_MouseOver)
            hoveredRows.insert(index.row());
    }
};

} // namespace

class tst_TableRowHoverDelegate : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void init();
    void cleanup();
    void nothingHoveredAtFirst();
    void wholeRowHovered();
    void rowStaysAfterLeavingTable();
    void rowIsANumber();

private:
    void repaint();
    QSet<int> paintedHoveredRows();

    QTableWidget *m_table = nullptr;
    RecordingDelegate *m_delegate = nullptr;
};

void tst_TableRowHoverDelegate::init()
{
    m_table = new QTableWidget(4, 3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            m_table->setItem(r, c, new QTableWidgetItem(QString("%1,%2").arg(r).arg(c)));
    m_delegate = new RecordingDelegate(m_table, m_table);
    m_table->setItemDelegate(m_delegate);
    m_table->resize(400, 300);
    m_table->show();
    // Without mouse tracking a view sends itemEntered only while a button is held. Nothing in this
    // setup turns it on, so the delegate has to.
    QVERIFY(m_table->hasMouseTracking());
}

void tst_TableRowHoverDelegate::cleanup()
{
    delete m_table;
}

void tst_TableRowHoverDelegate::repaint()
{
    m_delegate->hoveredRows.clear();
    m_delegate->painted = 0;
    // grab() paints the viewport before it returns, so the records are complete here. Four rows by
    // three columns make 12 calls; without that check an empty set could just mean that nothing
    // was painted.
    m_table->viewport()->grab();
    QVERIFY(m_delegate->painted >= 12);
}

// The rows painted hovered now, for waiting on a pointer move.
QSet<int> tst_TableRowHoverDelegate::paintedHoveredRows()
{
    // Cleared on each call, as QTRY_COMPARE calls this repeatedly and an earlier paint must not
    // count.
    m_delegate->hoveredRows.clear();
    m_table->viewport()->grab();
    return m_delegate->hoveredRows;
}

void tst_TableRowHoverDelegate::nothingHoveredAtFirst()
{
    repaint();
    QVERIFY(m_delegate->hoveredRows.isEmpty());
}

void tst_TableRowHoverDelegate::wholeRowHovered()
{
    // Two cells of one row, emitted by hand: the row must be recorded once, and entering row 1
    // afterwards must replace it.
    emit m_table->itemEntered(m_table->item(2, 0));
    emit m_table->itemEntered(m_table->item(2, 2));
    repaint();
    QCOMPARE(m_delegate->hoveredRows, QSet<int>({ 2 }));
    emit m_table->itemEntered(m_table->item(1, 1));
    repaint();
    QCOMPARE(m_delegate->hoveredRows, QSet<int>({ 1 }));
}

void tst_TableRowHoverDelegate::rowStaysAfterLeavingTable()
{
    // A real pointer move over a cell enters it.
    const QRect cell = m_table->visualItemRect(m_table->item(3, 1));
    QTest::mouseMove(m_table->viewport(), cell.center());
    // Sent straight to the viewport, so the test does not depend on the platform turning a cursor
    // move into an event.
    QMouseEvent move(QEvent::MouseMove, cell.center(), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(m_table->viewport(), &move);
    QTRY_COMPARE(paintedHoveredRows(), QSet<int>({ 3 }));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_table->viewport(), &leave);
    repaint();
    QVERIFY(m_delegate->hoveredRows.contains(3));
}

void tst_TableRowHoverDelegate::rowIsANumber()
{
    emit m_table->itemEntered(m_table->item(2, 0));
    // The new row 0 pushes the item "2,0" down to row 3 and "1,0" into row 2. The mouse-over state
    // stays with number 2 and does not follow the item.
    m_table->insertRow(0);
    for (int c = 0; c < 3; ++c)
        m_table->setItem(0, c, new QTableWidgetItem("new"));
    repaint();
    QCOMPARE(m_delegate->hoveredRows, QSet<int>({ 2 }));
    QCOMPARE(m_table->item(2, 0)->text(), QString("1,0"));
}

QTEST_MAIN(tst_TableRowHoverDelegate)
#include "tst_TableRowHoverDelegate.moc"
