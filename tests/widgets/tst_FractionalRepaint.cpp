// The areas asked to repaint at a fractional scale, against what the backing store clears and
// what the painting reaches there.
#include "widgets/FractionalRepaint.h"

#include <QtTest>

#include <cmath>

class tst_FractionalRepaint : public QObject
{
    Q_OBJECT

private slots:
    void aGrownAreaLeavesNothingBare_data()
    {
        QTest::addColumn<double>("windowRatio");
        // A 100 dpi screen as the X server reports it, and as 100/96.
        QTest::newRow("100 dpi") << 1.0426929392;
        QTest::newRow("100/96") << 100.0 / 96;
        QTest::newRow("110%") << 1.1;
        QTest::newRow("115%") << 1.15;
        QTest::newRow("175%, exact in 16.16") << 1.75;
    }

    // Every rectangle of a window's width and height, grown, is painted wherever the store
    // clears it, and grows by a pixel at most on its far edges and not at all on the near ones.
    void aGrownAreaLeavesNothingBare()
    {
        QFETCH(double, windowRatio);
        // Qt keeps a paint device's ratio in 16.16 fixed point, rounded down.
        const qreal paintRatio = std::floor(windowRatio * 65536) / 65536;
        int bareBefore = 0;
        QStringList faults;
        for (int edge = 1; edge <= 1500; ++edge) {
            for (const QRect &rect :
                { QRect(0, 0, edge, edge), QRect(7, 13, edge, edge), QRect(edge, edge, 3, 5) }) {
                if (!FractionalRepaint::barePixels(rect, windowRatio, paintRatio).isEmpty())
                    ++bareBefore;
                const QRect whole = FractionalRepaint::wholePixels(rect, windowRatio, paintRatio);
                const QRegion bare = FractionalRepaint::barePixels(whole, windowRatio, paintRatio);
                if (!bare.isEmpty() || whole.topLeft() != rect.topLeft()
                    || whole.width() - rect.width() > 1 || whole.height() - rect.height() > 1
                    || !whole.contains(rect))
                    faults << QString("%1,%2 %3x%4 grown to %5x%6")
                                  .arg(rect.x())
                                  .arg(rect.y())
                                  .arg(rect.width())
                                  .arg(rect.height())
                                  .arg(whole.width())
                                  .arg(whole.height());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join("; ")));
        if (paintRatio != windowRatio)
            QVERIFY(bareBefore > 0);
        else
            QCOMPARE(bareBefore, 0);
    }
};

QTEST_GUILESS_MAIN(tst_FractionalRepaint)

#include "tst_FractionalRepaint.moc"
