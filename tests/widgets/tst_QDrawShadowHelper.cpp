/*
 * Checks the soft shadow drawn around a window: the alphas of its source image, the cutting of a
 * rectangle into nine parts, and the painting itself. The painting tests draw into a transparent
 * image instead of the screen, so that alpha 0 means nothing was painted there. Switching the
 * shadow on or off also changes the layout margins of the central widget, which is the room the
 * shadow is seen in.
 */
#include "widgets/QDrawShadowHelper.h"

#include <QMainWindow>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

class tst_QDrawShadowHelper : public QObject
{
    Q_OBJECT

private slots:
    void imageAlphas()
    {
        const QImage image = QDrawShadowHelper::buildShadowImage(10, 4.0);
        QCOMPARE(image.size(), QSize(30, 30));
        // Straight edges: outermost to innermost.
        const QList<int> expected { 0, 0, 1, 3, 5, 9, 15, 22, 30, 47 };
        // For a width of 10 the image is three cells of 10 a side, so index 15 runs through the
        // middle cell. 29 - j mirrors j: for j = 9 it is 20, the first pixel past the middle.
        for (int j = 0; j < 10; ++j) {
            QCOMPARE(qAlpha(image.pixel(j, 15)), expected.at(j)); // left
            QCOMPARE(qAlpha(image.pixel(29 - j, 15)), expected.at(j)); // right
            QCOMPARE(qAlpha(image.pixel(15, j)), expected.at(j)); // top
            QCOMPARE(qAlpha(image.pixel(15, 29 - j)), expected.at(j)); // bottom
        }
        // The corner pixel nearest the content.
        QCOMPARE(qAlpha(image.pixel(9, 9)), 30);
        QCOMPARE(qAlpha(image.pixel(20, 9)), 30);
        QCOMPARE(qAlpha(image.pixel(9, 20)), 30);
        // The corners are not alike: this one has the full 47 of the straight edge, the other
        // three 30.
        QCOMPARE(qAlpha(image.pixel(20, 20)), 47);
        // Corners fade to nothing outward.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The mask drops the alpha: qRgb() gives an opaque black, while this pixel has alpha 0,
        // and unmasked they would differ.
        QCOMPARE(qRgb(0, 0, 0) & 0xFFFFFF, image.pixel(15, 0) & 0xFFFFFF);
    }

    void splitIntoNine()
    {
        const QVector<QRect> parts = QDrawShadowHelper::splitRect(QRect(0, 0, 100, 60), 10);
        // Row by row from the top left: index 4 is the centre, 100 - 2 * 10 wide and 60 - 2 * 10
        // high, and index 8 the bottom right corner at (90, 50).
        QCOMPARE(parts.size(), 9);
        QCOMPARE(parts[0], QRect(0, 0, 10, 10));
        QCOMPARE(parts[1], QRect(10, 0, 80, 10));
        QCOMPARE(parts[4], QRect(10, 10, 80, 40));
        QCOMPARE(parts[8], QRect(90, 50, 10, 10));
    }

    void paintAndToggle()
    {
        QMainWindow window;
        auto *central = new QWidget;
        auto *layout = new QVBoxLayout(central);
        layout->addWidget(new QWidget);
        window.setCentralWidget(central);
        window.resize(200, 120);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, QColor(250, 240, 230));
        window.setPalette(pal);

        QDrawShadowHelper shadow(&window, 10);
        QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
        shadow.show();
        QCOMPARE(layout->contentsMargins(), QMargins(10, 10, 10, 10));

        QImage canvas(window.size(), QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            // The block ends the painter before the pixels are read and the canvas is filled
            // again.
            QPainter painter(&canvas);
            shadow.paint(&painter);
        }
        QCOMPARE(qAlpha(canvas.pixel(0, 60)), 0);
        QCOMPARE(qAlpha(canvas.pixel(9, 60)), 47);
        // 190 is 200 - 10, the innermost shadow column on the right, matching column 9 on the
        // left.
        QCOMPARE(qAlpha(canvas.pixel(190, 60)), 47);
        // The centre is left to the children.
        QCOMPARE(qAlpha(canvas.pixel(100, 60)), 0);

        shadow.hide();
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            shadow.paint(&painter);
        }
        // With the shadow hidden, paint() fills the whole window with its palette colour, corners
        // included.
        QCOMPARE(QColor(canvas.pixel(100, 60)), QColor(250, 240, 230));
        QCOMPARE(QColor(canvas.pixel(0, 0)), QColor(250, 240, 230));
    }

    void zeroWidthFillsBackground()
    {
        QWidget widget;
        widget.resize(50, 50);
        QDrawShadowHelper shadow(&widget, 0);
        QImage canvas(widget.size(), QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        shadow.paint(&painter);
        painter.end();
        // With a width of 0 the background is filled although hide() was never called.
        QCOMPARE(qAlpha(canvas.pixel(25, 25)), 255);
    }
};

QTEST_MAIN(tst_QDrawShadowHelper)
#include "tst_QDrawShadowHelper.moc"
