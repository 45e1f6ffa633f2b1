#include "tools/common/ToolListWidget.h"

#include <QListWidgetItem>
#include <QtTest>

namespace {

// A row that counts how often the list measures it.
class CountedRow : public QWidget
{
public:
    explicit CountedRow(int *measured)
        : m_measured(measured)
    {
        setMinimumSize(300, 40);
    }
    QSize minimumSizeHint() const override
    {
        ++*m_measured;
        return QSize(300, 40);
    }

private:
    int *m_measured;
};

} // namespace

class tst_ToolListWidget : public QObject
{
    Q_OBJECT

private slots:
    void rowsAddedTogetherAreLaidOutOnce_data();
    void rowsAddedTogetherAreLaidOutOnce();
};

void tst_ToolListWidget::rowsAddedTogetherAreLaidOutOnce_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("a folder's worth") << 400;
}

// A folder of files arrives row by row within one pass of the event loop: the list lays the rows
// out when the pass is over, not once for every row added, which grows with the square of the
// rows (as does the time the window then does not answer).
void tst_ToolListWidget::rowsAddedTogetherAreLaidOutOnce()
{
    QFETCH(int, rows);
    ToolListWidget list;
    list.resize(400, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    int measured = 0;
    for (int i = 0; i < rows; ++i) {
        auto *entry = new QListWidgetItem(&list);
        entry->setSizeHint(QSize(300, 40));
        list.setItemWidget(entry, new CountedRow(&measured));
    }
    QCoreApplication::processEvents();
    QVERIFY2(measured < 10 * rows, qPrintable(QString::number(measured)));
    // Laid out, the rows in sight have their places.
    QCOMPARE(list.itemWidget(list.item(0))->geometry(), list.visualItemRect(list.item(0)));
}

QTEST_MAIN(tst_ToolListWidget)
#include "tst_ToolListWidget.moc"
