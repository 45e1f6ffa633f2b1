#include "tests/support/PolishCount.h"
#include "tools/common/ToolListWidget.h"
#include "tools/common/ToolRowWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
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

testsupport::PolishCount *polishCount = nullptr;

// A tool row with nothing to run, under a style sheet of its own as the tool rows are, with a
// panel its state brings up.
class PlainRow : public ToolRowWidget
{
public:
    explicit PlainRow(QWidget *parent)
        : ToolRowWidget(parent)
    {
        setFixedHeight(40);
        setStyleSheet(QStringLiteral("QWidget { background: transparent; } QLabel#progress { "
                                     "color: #7419E3; font-size: 13px; }"));
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("a file"), this));
        panel = new QWidget(this);
        panel->hide();
        auto *panelLayout = new QHBoxLayout(panel);
        progress = new QLabel(QStringLiteral("0%"), panel);
        progress->setObjectName(QStringLiteral("progress"));
        panelLayout->addWidget(progress);
        layout->addWidget(panel);
    }
    void updateStateView() override { panel->show(); }
    void setHoverButtonsVisible(bool) override { }
    void onBtnConvertClicked() override { }
    void onBtnCancelConvertClicked() override { }
    void onBtnRemoveItemClicked() override { }
    void onJobStateChanged(int, AbstractJob::JobState) override { }

    QWidget *panel;
    QLabel *progress;
};

// A plain row with a button of its own, which can hold the focus.
class ButtonRow : public PlainRow
{
public:
    explicit ButtonRow(QWidget *parent)
        : PlainRow(parent)
        , button(new QPushButton(QStringLiteral("Start"), this))
    {
        layout()->addWidget(button);
    }

    QPushButton *button;
};

bool activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace

class tst_ToolListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowsAddedTogetherAreLaidOutOnce_data();
    void rowsAddedTogetherAreLaidOutOnce();
    void rowsOutOfSightWaitForTheirFirstShow();
    void aRowLeavingWithTheFocusLeavesItToTheList_data();
    void aRowLeavingWithTheFocusLeavesItToTheList();
};

void tst_ToolListWidget::initTestCase()
{
    polishCount = testsupport::PolishCount::install();
}

void tst_ToolListWidget::init()
{
    polishCount->forget();
}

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

// A row's style polish is most of what it costs: a long list shows, and so polishes, only the
// rows in or near its view; the others come up as the list is scrolled to them, polished as if
// they had been all along.
void tst_ToolListWidget::rowsOutOfSightWaitForTheirFirstShow()
{
    ToolListWidget list;
    list.resize(400, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QList<PlainRow *> rows;
    for (int i = 0; i < 200; ++i) {
        auto *entry = new QListWidgetItem(&list);
        entry->setSizeHint(QSize(300, 40));
        // Made where the list keeps it, as the pages make their rows.
        rows << new PlainRow(list.viewport());
        rows.last()->updateStateView();
        list.setItemWidget(entry, rows.last());
    }
    QCoreApplication::processEvents();
    const auto shown = [&] {
        QList<int> found;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i]->isVisible())
                found << i;
        }
        return found;
    };
    // Rows in the view that are not shown.
    const auto hiddenInView = [&] {
        QStringList hidden;
        for (int i = 0; i < rows.size(); ++i) {
            const QRect place = list.visualItemRect(list.item(i));
            if (place.intersects(list.viewport()->rect()) && !rows[i]->isVisible())
                hidden << QString::number(i);
        }
        return hidden.join(QLatin1Char(' '));
    };
    // Each row shown is polished whole, and no other row at all; the rows that are not.
    const auto wronglyPolished = [&] {
        QStringList wrong;
        for (int i = 0; i < rows.size(); ++i) {
            const PlainRow *row = rows[i];
            const bool whole = polishCount->of(row) > 0 && polishCount->of(row->progress) > 0
                && row->progress->palette().color(QPalette::WindowText) == QColor("#7419E3");
            if (row->isVisible() ? !whole : polishCount->inTree(row) > 0)
                wrong << QString::number(i);
        }
        return wrong.join(QLatin1Char(' '));
    };
    const QList<int> up = shown();
    QVERIFY(!up.isEmpty());
    QCOMPARE(up.first(), 0);
    QVERIFY2(up.size() < 30, qPrintable(QString::number(up.size())));
    QVERIFY2(wronglyPolished().isEmpty(), qPrintable(wronglyPolished()));
    QCOMPARE(rows[0]->geometry(), list.visualItemRect(list.item(0)));
    QVERIFY2(hiddenInView().isEmpty(), qPrintable(hiddenInView()));

    // A far row's state changes while out of sight, and it shows the change once scrolled to.
    PlainRow *far = rows[150];
    far->panel->hide();
    far->updateStateView();
    QCoreApplication::processEvents();
    QCOMPARE(polishCount->inTree(far), 0);

    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_End);
    QCoreApplication::processEvents();
    QVERIFY(rows.last()->isVisible());
    QCOMPARE(rows.last()->geometry(), list.visualItemRect(list.item(rows.size() - 1)));
    QVERIFY(rows.first()->isVisible());
    QVERIFY2(hiddenInView().isEmpty(), qPrintable(hiddenInView()));
    QVERIFY2(shown().size() < 60, qPrintable(QString::number(shown().size())));
    QVERIFY2(wronglyPolished().isEmpty(), qPrintable(wronglyPolished()));

    // Scrolled part of the way, the rows there come up too.
    list.verticalScrollBar()->setValue(
        list.visualItemRect(list.item(150)).top() + list.verticalScrollBar()->value() - 100);
    QCoreApplication::processEvents();
    QVERIFY(far->isVisible());
    QVERIFY(far->progress->isVisible());
    QCOMPARE(far->geometry(), list.visualItemRect(list.item(150)));
    QVERIFY2(hiddenInView().isEmpty(), qPrintable(hiddenInView()));
    QVERIFY2(wronglyPolished().isEmpty(), qPrintable(wronglyPolished()));
}

void tst_ToolListWidget::aRowLeavingWithTheFocusLeavesItToTheList_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<bool>("active");
    QTest::newRow("on the list, window active") << false << true;
    QTest::newRow("on the row's button, window active") << true << true;
    QTest::newRow("on the list, window inactive") << false << false;
    QTest::newRow("on the row's button, window inactive") << true << false;
}

// A row that leaves the list (its job finished, or removed) while it has the focus, or while the
// list has it with the row current, leaves it to the list, on the row now in its place: Tab goes
// on from there, into that row, and Shift+Tab into the row before it. A window that is not active
// keeps its focus for when it is again. Tab itself never stops on the list: the list holds the
// focus only when what held it goes.
void tst_ToolListWidget::aRowLeavingWithTheFocusLeavesItToTheList()
{
    QFETCH(bool, onButton);
    QFETCH(bool, active);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QPushButton(QStringLiteral("Before"), &window);
    auto *list = new ToolListWidget(&window);
    auto *after = new QPushButton(QStringLiteral("After"), &window);
    layout->addWidget(before);
    layout->addWidget(list);
    layout->addWidget(after);
    QList<ButtonRow *> rows;
    for (int i = 0; i < 3; ++i) {
        auto *entry = new QListWidgetItem(list);
        entry->setSizeHint(QSize(300, 40));
        rows << new ButtonRow(list->viewport());
        list->setItemWidget(entry, rows.last());
    }
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(activate(&window));
    QTRY_VERIFY(rows.at(1)->isVisible());

    list->setCurrentRow(1);
    QWidget *focus = onButton ? static_cast<QWidget *>(rows.at(1)->button) : list;
    focus->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), focus);
    QWidget elsewhere;
    if (!active) {
        elsewhere.setGeometry(500, 0, 60, 60);
        elsewhere.show();
        QVERIFY(activate(&elsewhere));
        QCOMPARE(window.focusWidget(), focus);
    }

    QPointer<QWidget> leaving = rows.at(1);
    list->removeItemByWidget(leaving);
    QTRY_VERIFY(!leaving);
    QCOMPARE(window.focusWidget(), static_cast<QWidget *>(list));
    QCOMPARE(list->itemWidget(list->currentItem()), static_cast<QWidget *>(rows.at(2)));
    if (!active) {
        elsewhere.hide();
        QVERIFY(activate(&window));
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(rows.at(2)->button));
    list->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(rows.at(0)->button));
}

QTEST_MAIN(tst_ToolListWidget)
#include "tst_ToolListWidget.moc"
