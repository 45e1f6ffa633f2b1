// The list of a finished panel: order, removal by record id, the name filter, the count, the
// wheel step, the Delete key, and rows that get their widget only when they come into view.
#include "finished/FinishedListItemWidget.h"
#include "finished/FinishedListWidget.h"
#include "tests/finished/FinishedTesting.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

using namespace finishedtesting;

// Each test builds a FinishedListWidget of its own, fills it through addHistoryItem and reads it
// back row by row, so no list state passes from one test to the next. What they share is the
// temporary directory and the history opened in it once, plus the answers kept by the question
// dialog, which are cleared before each test. ids() and visibleIds() reach rows through rowWidget,
// which must yield a widget even in a list that was never shown. builtRows() looks through
// itemWidget instead, so that counting the widgets does not create them.
class tst_FinishedListWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The id is set by hand so that a test can choose ids that differ from the row numbers. The
    // path is only a name inside m_dir; no file is created here.
    Database::ConvertHistoryItem item(
        int id, const QString &name, Database::ConvertType type = Database::Convert)
    {
        Database::ConvertHistoryItem r = record(m_dir.filePath(name), type);
        r.id = id;
        return r;
    }
    static QList<int> ids(FinishedListWidget &list)
    {
        QList<int> out;
        for (int row = 0; row < list.count(); ++row)
            out << list.rowWidget(row)->historyId();
        return out;
    }
    static QList<int> visibleIds(FinishedListWidget &list)
    {
        QList<int> out;
        for (int row = 0; row < list.count(); ++row) {
            // The hidden check comes first, so a filtered row is never asked for its widget.
            if (!list.isRowHidden(row))
                out << list.rowWidget(row)->historyId();
        }
        return out;
    }
    static int builtRows(FinishedListWidget &list)
    {
        int built = 0;
        for (int row = 0; row < list.count(); ++row) {
            // itemWidget only looks up what is already set and gives null for a row without a
            // widget. Using rowWidget here would spoil the count.
            if (list.itemWidget(list.item(row)))
                ++built;
        }
        return built;
    }

private slots:
    void initTestCase()
    {
        // A failure here returns before the history is opened, and Qt Test then skips the test
        // functions.
        QVERIFY(m_dir.isValid());
        openHistory(m_dir.path());
    }
    // Qt Test runs this before every test function and every data row, so deleteKey() counts only
    // the questions asked during its own run.
    void init() { StdDeleteFileQuestionDialog::clearAnswers(); }

    void settings();
    void order();
    void addToOtherColumnByType_data();
    void addToOtherColumnByType();
    void removeById();
    void filter_data();
    void filter();
    void filterFollowsRename();
    void counts();
    void wheel_data();
    void wheel();
    void deleteKey();
    void rowsGetWidgetsWhenInView();
};

void tst_FinishedListWidget::settings()
{
    FinishedListWidget list;
    QCOMPARE(list.spacing(), 8);
    QCOMPARE(list.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!list.isSortingEnabled());
    QCOMPARE(list.focusPolicy(), Qt::StrongFocus);
    list.addHistoryItem(item(1, "a.mp4"));
    // The size sits on the item, so the view can lay out and scroll rows that have no widget yet.
    QCOMPARE(list.item(0)->sizeHint(), QSize(600, 116));
    QCOMPARE(list.item(0)->text(), QString());
}

void tst_FinishedListWidget::order()
{
    FinishedListWidget list;
    // Without the second argument, or with false, a row goes to the end; with true it goes to the
    // top. So 7, 5, 2 are appended in turn and 9, added last, comes first.
    list.addHistoryItem(item(7, "a.mp4"));
    list.addHistoryItem(item(5, "b.mp4"), false);
    list.addHistoryItem(item(2, "c.mp4"));
    QCOMPARE(ids(list), (QList<int> { 7, 5, 2 }));
    list.addHistoryItem(item(9, "d.mp4"), true);
    QCOMPARE(ids(list), (QList<int> { 9, 7, 5, 2 }));
}

void tst_FinishedListWidget::addToOtherColumnByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("column");
    // The loop needs enum values without gaps, because valueToKey returns null for a number that
    // has no enumerator and that result names the data row.
    for (int type = Database::Convert; type <= Database::Enhancer; ++type) {
        const bool column = type != Database::ImageConverter && type != Database::Enhancer;
        QTest::newRow(QMetaEnum::fromType<Database::ConvertType>().valueToKey(type))
            << type << column;
    }
}

void tst_FinishedListWidget::addToOtherColumnByType()
{
    QFETCH(int, type);
    FinishedListWidget list;
    list.addHistoryItem(item(1, "a.mp4", static_cast<Database::ConvertType>(type)));
    FinishedListItemWidget *row = list.rowWidget(0);
    // The list is never shown, so isVisible() would be false for every type. isVisibleTo(row)
    // tells whether the widget would show if its row did.
    QTEST(row->findChild<QWidget *>("widget_4")->isVisibleTo(row), "column");
}

void tst_FinishedListWidget::removeById()
{
    FinishedListWidget list;
    list.addHistoryItem(item(3, "a.mp4"));
    list.addHistoryItem(item(2, "b.mp4"));
    list.addHistoryItem(item(1, "c.mp4"));
    // An unknown id must change nothing. Id 2 then stands in row 1, so treating the argument as a
    // row number would leave 3, 2 instead of the expected 3, 1.
    list.removeHistoryItem(99);
    QCOMPARE(ids(list), (QList<int> { 3, 2, 1 }));
    list.removeHistoryItem(2);
    QCOMPARE(ids(list), (QList<int> { 3, 1 }));
}

void tst_FinishedListWidget::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("empty text") << "" << QList<int> { 1, 2, 3 };
    QTest::newRow("other letter case") << "HOLIDAY" << QList<int> { 1, 2 };
    QTest::newRow("inside the name") << "day.be" << QList<int> { 2 };
    // All three files end in .mkv and none may match, so the search works on Holiday,
    // holiday.beach and Work. That is why "beach" still finds row 2.
    QTest::newRow("not the last suffix") << "mkv" << QList<int> {};
    QTest::newRow("an inner suffix") << "beach" << QList<int> { 2 };
}

void tst_FinishedListWidget::filter()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, shown);
    FinishedListWidget list;
    list.addHistoryItem(item(1, "Holiday.mkv"));
    list.addHistoryItem(item(2, "holiday.beach.mkv"));
    list.addHistoryItem(item(3, "Work.mkv"));
    // Whatever an earlier search hid comes back with the new one.
    list.filterByName(QStringLiteral("zzz"));
    QCOMPARE(list.visibleRowCount(), 0);

    list.filterByName(text);
    QCOMPARE(visibleIds(list), shown);
}

void tst_FinishedListWidget::filterFollowsRename()
{
    FinishedListWidget list;
    const QString path = makeFile(QDir(m_dir.path()), "before.mp4");
    list.addHistoryItem(record(path));
    // Only the row's path changes; the row is not added again. The filter must therefore use the
    // current path and not a name remembered from when the row was added.
    list.rowWidget(0)->setDestPath(m_dir.filePath("after.mp4"));
    list.filterByName(QStringLiteral("after"));
    QCOMPARE(list.visibleRowCount(), 1);
    list.filterByName(QStringLiteral("before"));
    QCOMPARE(list.visibleRowCount(), 0);
}

void tst_FinishedListWidget::counts()
{
    FinishedListWidget list;
    // An empty list counts as having all its rows hidden.
    QVERIFY(list.allRowsHidden());
    QCOMPARE(list.visibleRowCount(), 0);
    list.addHistoryItem(item(1, "a.mp4"));
    list.addHistoryItem(item(2, "b.mp4"));
    list.addHistoryItem(item(3, "c.mp4"));
    // Rows are hidden directly, without filterByName, so the count has to come from the view's own
    // hidden flags. With rows 0 and 2 hidden, one of three is left.
    list.setRowHidden(0, true);
    list.setRowHidden(2, true);
    QVERIFY(!list.allRowsHidden());
    QCOMPARE(list.visibleRowCount(), 1);
}

void tst_FinishedListWidget::wheel_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("moved");
    // The expected moves fit a whole-number division by 14 that drops the remainder towards zero:
    // 120 / 14 gives 8, 28 / 14 gives 2 and 13 / 14 gives 0. The sign is turned round, as a
    // positive delta lowers the scroll bar value.
    QTest::newRow("a notch away scrolls up") << 120 << -8;
    QTest::newRow("a notch towards scrolls down") << -120 << 8;
    QTest::newRow("below one step") << 13 << 0;
    QTest::newRow("two steps") << 28 << -2;
}

void tst_FinishedListWidget::wheel()
{
    QFETCH(int, delta);
    FinishedListWidget list;
    for (int id = 1; id <= 20; ++id)
        list.addHistoryItem(item(id, QStringLiteral("%1.mp4").arg(id)));
    list.resize(700, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QScrollBar *bar = list.verticalScrollBar();
    // The range is known only after the rows are laid out, hence the wait. Starting at 100 with a
    // maximum above 200 keeps a move of 8 either way from being cut off at an end.
    QTRY_VERIFY(bar->maximum() > 200);
    bar->setValue(100);

    const QPoint at(100, 100);
    QWheelEvent event(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list.viewport(), &event);
    QTEST(bar->value() - 100, "moved");
    // The event must be accepted even when the bar does not move, or it would travel on to a
    // parent widget.
    QVERIFY(event.isAccepted());
}

void tst_FinishedListWidget::deleteKey()
{
    // No selection: the list only takes the focus.
    FinishedListWidget list;
    QVERIFY(showActive(&list));
    // The focus is dropped first, so that having it afterwards can only come from the key press.
    list.clearFocus();
    QTest::keyClick(&list, Qt::Key_Delete);
    QVERIFY(list.hasFocus());

    // A selected row asks the question its own Delete asks, once. (Taking the focus makes the
    // first row current, selected and focused, as a click on it would.)
    list.addHistoryItem(record(makeFile(QDir(m_dir.path()), "a.mp4")));
    QSignalSpy removeAsked(list.rowWidget(0), &FinishedListItemWidget::sRemoveItem);
    list.setCurrentRow(0);
    QCOMPARE(list.selectedItems().size(), 1);
    // The answer is set before the key press so that it is ready when the question comes up.
    // Rejected means the row must survive, which the final count checks.
    StdDeleteFileQuestionDialog::setNextAnswer(QDialog::Rejected);
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(removeAsked.count(), 1);
    QTRY_COMPARE(StdDeleteFileQuestionDialog::answeredTexts().size(), 1);
    QCOMPARE(list.count(), 1);
}

void tst_FinishedListWidget::rowsGetWidgetsWhenInView()
{
    FinishedListWidget list;
    for (int id = 1; id <= 200; ++id)
        list.addHistoryItem(item(id, QStringLiteral("%1.mp4").arg(id)));
    // Adding rows to a list that is not shown must build no widgets.
    QCOMPARE(builtRows(list), 0);
    list.resize(700, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // 400 pixels hold four rows of 116 and their spacing.
    QTRY_VERIFY(builtRows(list) >= 3);
    QVERIFY(builtRows(list) <= 5);
    QVERIFY(list.itemWidget(list.item(0)));

    list.scrollToBottom();
    QTRY_VERIFY(list.itemWidget(list.item(199)));
    // At most five rows from the top and five from the bottom may have widgets; the rows jumped
    // over in between must have none.
    QVERIFY(builtRows(list) <= 10);

    // Rows a search brings into view are built too.
    list.scrollToTop();
    // Of the names 1.mp4 to 200.mp4 only 150.mp4 contains this text, and it stands in row 149.
    // Hiding the others moves it into view without any scrolling.
    list.filterByName(QStringLiteral("150"));
    QTRY_VERIFY(list.itemWidget(list.item(149)));
}

// The macro supplies a main() with the QApplication that widgets need. The moc include has to
// follow the class, since a Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_FinishedListWidget)
#include "tst_FinishedListWidget.moc"
