/*
 * Drives the progress dialog without a parse worker behind it and reads its state back through
 * barValue() and child widgets looked up by object name. One test checks the form as first built,
 * and a table-driven one feeds names and counts and compares the labels. The other two follow it
 * over time: the bar across progress calls and hide(), and Cancel with a delegate that is missing,
 * alive, then deleted. Each test builds its own dialog, so no state passes between them.
 */
#include "media/intake/AddFileDialog.h"
#include "media/intake/IAddFileCancelDelegate.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TimeMark.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {
// The count lives in an int owned by the test, not in the delegate, so it can still be read after
// the delegate is deleted.
class CountingDelegate : public QObject, public IAddFileCancelDelegate
{
public:
    explicit CountingDelegate(int *calls)
        : m_calls(calls)
    {
    }
    void cancel() override { ++*m_calls; }

private:
    int *m_calls;
};
} // namespace

class tst_AddFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void progressTexts_data();
    void progressTexts();
    void barFillsAndStopsWhenHidden();
    void cancelReachesALiveWorkerOnly();
};

void tst_AddFileDialog::formAsBuilt()
{
    QWidget page;
    page.resize(1000, 640);
    page.show();
    AddFileDialog dialog(&page);
    // A property that was never set reads as false through toBool(), so this also fails when the
    // property is missing.
    QCOMPARE(dialog.property("DontEffectMaskLayer").toBool(), true);
    QCOMPARE(dialog.findChild<QLabel *>("label_2")->text(), QStringLiteral("Loading file..."));
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("Adding File:"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnClose")->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->size(), QSize(492, 5));

    dialog.setFileNameAndProgress(QStringLiteral("/home/someone/Videos/holiday clip.mp4"), 3, 10);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    testsupport::saveScreenshot(&dialog, QStringLiteral("AddFileDialog"));
}

void tst_AddFileDialog::progressTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("count");

    QTest::newRow("parse step") << "/tmp/a.mp4" << 3 << 10 << "3/10";
    // The name need not be a path, and a current of 0 must still show as 0/7.
    QTest::newRow("count pass") << "Count the number of files for /tmp/media" << 0 << 7 << "0/7";
    // 14 + 200 + 18 = 232 characters, so it passes the 300 pixel limit with any font averaging 1.3
    // pixels or more a character.
    QTest::newRow("long name") << "/home/someone/" + QString(200, QLatin1Char('x'))
            + "/the end of it.mp4"
                               << 120 << 200 << "120/200";
}

void tst_AddFileDialog::progressTexts()
{
    QFETCH(QString, name);
    QFETCH(int, current);
    QFETCH(int, total);
    QFETCH(QString, count);

    AddFileDialog dialog;
    dialog.setFileNameAndProgress(name, current, total);
    auto *nameLabel = dialog.findChild<QLabel *>("lblFileName");
    const QString shown = nameLabel->text();
    QVERIFY(QFontMetrics(nameLabel->font()).horizontalAdvance(shown) <= 300);
    // The font decides which branch a row takes, so the test measures with the label's own font.
    if (QFontMetrics(nameLabel->font()).horizontalAdvance(name) <= 300) {
        QCOMPARE(shown, name);
    } else {
        // Cut in the middle: both ends of the path survive.
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith(name.left(4)));
        // This ending belongs to the long name; another row that gets cut would need the same
        // ending.
        QVERIFY(shown.endsWith(QStringLiteral("it.mp4")));
    }
    // What is cut shows whole in the tool tip.
    QCOMPARE(nameLabel->toolTip(), shown == name ? QString() : name);
    QCOMPARE(dialog.findChild<QLabel *>("lblPercent")->text(), count);
    // The bar does not show the counts: even 120 of 200 leaves it at 0 right after the call.
    QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 0);
}

void tst_AddFileDialog::barFillsAndStopsWhenHidden()
{
    AddFileDialog dialog;
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    dialog.show();
    dialog.setFileNameAndProgress(QStringLiteral("/tmp/a.mp4"), 1, 2);
    // The event loop has not run since the call, so no tick can have moved the bar yet.
    QCOMPARE(dialog.barValue(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.barValue() >= 2, 10000);
    QCOMPARE(bar->value(), dialog.barValue());

    // A new progress signal starts the bar from the beginning.
    dialog.setFileNameAndProgress(QStringLiteral("/tmp/b.mp4"), 2, 2);
    QCOMPARE(dialog.barValue(), 0);
    QCOMPARE(bar->value(), 0);

    // Wait until the bar has left 0 again; otherwise the check after hide() would pass without a
    // reset.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.barValue() >= 1, 10000);
    dialog.hide();
    QCOMPARE(dialog.barValue(), 0);
    // Due after the next tick would have fallen, even a coarse tick 5 % late.
    const testsupport::TimeMark nextTickPast(2 * AddFileDialog::kBarTickMs);
    // The wait runs the event loop, so a timer left running would get its tick and lift barValue()
    // above 0.
    QTRY_VERIFY_WITH_TIMEOUT(nextTickPast.passed(), 30000);
    QCOMPARE(dialog.barValue(), 0);
}

void tst_AddFileDialog::cancelReachesALiveWorkerOnly()
{
    int calls = 0;
    AddFileDialog dialog;

    // No delegate yet: Cancel only closes.
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnClose"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());

    auto *worker = new CountingDelegate(&calls);
    dialog.show();
    dialog.setCancelDelegate(worker);
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnClose"), Qt::LeftButton);
    QCOMPARE(calls, 1);
    QVERIFY(!dialog.isVisible());

    // The page deletes its worker after it finished; a later Cancel must not reach it.
    dialog.show();
    // No setCancelDelegate(nullptr) goes with the delete, so nothing in the test tells the dialog
    // that the pointer is dead.
    delete worker;
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnClose"), Qt::LeftButton);
    QCOMPARE(calls, 1);
    QVERIFY(!dialog.isVisible());
}

// The moc file is included below because the Q_OBJECT class is declared in a .cpp file, not in a
// header.
QTEST_MAIN(tst_AddFileDialog)
#include "tst_AddFileDialog.moc"
