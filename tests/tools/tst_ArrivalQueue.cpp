#include "tools/common/ArrivalQueue.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

namespace {

// A frame of a 60 Hz screen: a pass that holds the loop longer shows as a stutter.
const double kFrameMs = 1000.0 / 60;

// Work of a known length on the thread's clock, as placing a row costs.
void busyFor(int ms)
{
    QElapsedTimer spent;
    spent.start();
    while (spent.elapsed() < ms) { }
}

} // namespace

class tst_ArrivalQueue : public QObject
{
    Q_OBJECT

private slots:
    void aPassEndsWithinAFrame_data()
    {
        QTest::addColumn<int>("stepMs");
        QTest::newRow("rows of 2 ms") << 2;
        QTest::newRow("rows of 4 ms") << 4;
    }
    void aPassEndsWithinAFrame()
    {
        QFETCH(int, stepMs);
        int shown = 0;
        ArrivalQueue queue([&] { ++shown; }, nullptr);
        QList<int> placed;
        const int count = 12;
        for (int i = 0; i < count; ++i) {
            queue.queue([&, i] {
                busyFor(stepMs);
                placed << i;
                queue.rowPlaced();
            });
        }

        // One pass, and only one: the next is posted while it runs and waits for its own turn.
        QCoreApplication::sendPostedEvents(&queue, QEvent::MetaCall);
        QVERIFY(!placed.isEmpty());
        QVERIFY2(placed.size() * stepMs < kFrameMs,
            qPrintable(QStringLiteral("%1 rows placed in one pass").arg(placed.size())));
        QCOMPARE(shown, 1);

        // What is left is placed by the passes after it, in the order it arrived.
        QTRY_COMPARE(placed.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(placed.at(i), i);
    }
};

QTEST_GUILESS_MAIN(tst_ArrivalQueue)
#include "tst_ArrivalQueue.moc"
