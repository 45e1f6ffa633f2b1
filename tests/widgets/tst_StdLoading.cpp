// StdLoading: the dot ring's layout, which dot is largest on each paint, the turning image and
// the timer.
#include "widgets/StdLoading.h"

#include <QtTest>

namespace {

// Index of the dot drawn largest in the widget's next picture (one paint); the dots are the dark
// pixels on the light window background.
int largestDotIndex(StdLoading &spinner)
{
    const QImage image = spinner.grab().toImage();
    int best = -1;
    int bestArea = -1;
    for (int i = 0; i < spinner.dotCentres().size(); ++i) {
        const QPointF c = spinner.dotCentres().at(i);
        int area = 0;
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx)
                if (image.valid(int(c.x()) + dx, int(c.y()) + dy))
                    area += qGray(image.pixel(int(c.x()) + dx, int(c.y()) + dy)) < 150;
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

} // namespace

class tst_StdLoading : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void ringLayout_data();
    void ringLayout();
    void dotRadii();
    void headMovesClockwiseOnePerPaint();
    void imageModeTurnsFiveDegreesPerPaint();
    void startStop();
};

void tst_StdLoading::ringLayout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("ring");
    QTest::newRow("square 40") << QSize(40, 40) << QPointF(20, 20) << 15.0;
    QTest::newRow("wide 60x40 sits top-left") << QSize(60, 40) << QPointF(20, 20) << 15.0;
    QTest::newRow("tall 16x30") << QSize(16, 30) << QPointF(8, 8) << 3.0;
}

void tst_StdLoading::ringLayout()
{
    QFETCH(QSize, size);
    QFETCH(QPointF, centre);
    QFETCH(double, ring);
    StdLoading spinner;
    spinner.resize(size);
    spinner.show();
    const auto &centres = spinner.dotCentres();
    QCOMPARE(centres.size(), 8);
    // Dot 0 at the right, then clockwise on screen (y downwards): dot 2 at the bottom.
    QCOMPARE(centres.at(0).x(), centre.x() + ring);
    QVERIFY(qAbs(centres.at(0).y() - centre.y()) < 1e-4);
    QVERIFY(qAbs(centres.at(2).x() - centre.x()) < 1e-4);
    QCOMPARE(centres.at(2).y(), centre.y() + ring);
    for (const QPointF &c : centres)
        QVERIFY(qAbs(QLineF(c, centre).length() - ring) < 1e-4);
}

void tst_StdLoading::dotRadii()
{
    StdLoading spinner;
    spinner.resize(40, 40);
    spinner.show();
    const float expected[] = { 4, 3.64f, 3.29f, 2.93f, 2.57f, 2.21f, 1.86f, 1.5f };
    QCOMPARE(spinner.dotRadii().size(), 8);
    for (int i = 0; i < 8; ++i)
        QVERIFY2(
            qAbs(spinner.dotRadii().at(i) - expected[i]) < 0.01, qPrintable(QString::number(i)));
}

void tst_StdLoading::headMovesClockwiseOnePerPaint()
{
    StdLoading spinner;
    spinner.resize(40, 40);
    spinner.show();
    for (int paint = 0; paint < 10; ++paint) {
        QCOMPARE(largestDotIndex(spinner), paint % 8);
    }
}

void tst_StdLoading::imageModeTurnsFiveDegreesPerPaint()
{
    StdLoading spinner;
    spinner.setImageMode();
    spinner.resize(48, 48);
    spinner.show();
    const QImage first = spinner.grab().toImage();
    QCOMPARE(spinner.step(), 5);
    QImage turned = first;
    for (int i = 0; i < 72; ++i)
        turned = spinner.grab().toImage();
    QCOMPARE(spinner.step(), 5 * 73);
    // After a whole turn the picture repeats; one step on it differs.
    QCOMPARE(turned, first);
    QVERIFY(spinner.grab().toImage() != first);
    // The picture is scaled to the widget: it reaches close to the widget's edges.
    const QRgb background = first.pixel(0, 0);
    int reach = 0;
    for (int x = 0; x < first.width(); ++x)
        if (first.pixel(x, first.height() / 2) != background)
            reach = x;
    QVERIFY2(reach >= first.width() - 6, qPrintable(QString::number(reach)));
}

void tst_StdLoading::startStop()
{
    StdLoading spinner;
    spinner.resize(40, 40);
    spinner.show();
    QVERIFY(!spinner.isRunning());
    spinner.start();
    spinner.start();
    QVERIFY(spinner.isRunning());
    QCOMPARE(spinner.interval(), 50);
    const int before = spinner.step();
    QTRY_VERIFY_WITH_TIMEOUT(spinner.step() >= before + 3, 5000);
    spinner.stop();
    QVERIFY(!spinner.isRunning());
    const int stopped = spinner.step();
    // A spinner shown and started now has stepped on its timer twice by the time the stopped
    // one would have stepped once.
    StdLoading later;
    later.resize(40, 40);
    later.show();
    later.start();
    const int laterBefore = later.step();
    QTRY_VERIFY_WITH_TIMEOUT(later.step() >= laterBefore + 3, 5000);
    QCOMPARE(spinner.step(), stopped);
}

QTEST_MAIN(tst_StdLoading)
#include "tst_StdLoading.moc"
