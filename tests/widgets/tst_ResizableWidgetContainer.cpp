// ResizableWidgetContainer: the crop rectangle covers the container and its moves are passed on.
#include "widgets/ResizableWidget.h"
#include "widgets/ResizableWidgetContainer.h"

#include <QSignalSpy>
#include <QtTest>

class tst_ResizableWidgetContainer : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, while the platform
    // plugin can still be chosen. The offscreen plugin lets the tests run without a display.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void rectangleCoversContainer_data();
    void rectangleCoversContainer();
    void geometryRoundTrip();
    void innerMovesArePassedOn();
    void closedRectangleIsNotTouched();
};

void tst_ResizableWidgetContainer::rectangleCoversContainer_data()
{
    QTest::addColumn<QRect>("containerGeometry");
    QTest::newRow("at origin") << QRect(0, 0, 640, 360);
    QTest::newRow("offset in parent") << QRect(10, 20, 100, 50);
}

void tst_ResizableWidgetContainer::rectangleCoversContainer()
{
    QFETCH(QRect, containerGeometry);
    QWidget dialog;
    dialog.resize(800, 600);
    auto *container = new ResizableWidgetContainer(&dialog);
    container->setGeometry(containerGeometry);
    // A hidden widget gets its resize event only when it is about to be shown, so the dialog is
    // shown before the rectangle is checked.
    dialog.show();
    // In the container's own coordinates, whatever its place in the dialog.
    QCOMPARE(container->resizableGeometry(), QRect(QPoint(0, 0), containerGeometry.size()));
    QCOMPARE(container->borderMargin(), 20);
}

void tst_ResizableWidgetContainer::geometryRoundTrip()
{
    ResizableWidgetContainer container;
    container.resize(640, 360);
    QSignalSpy spy(&container, &ResizableWidgetContainer::newGeometry);
    container.setResizableGeometry(QRect(40, 30, 200, 100));
    QCOMPARE(container.resizableGeometry(), QRect(40, 30, 200, 100));
    QCOMPARE(container.resizableWidget()->geometry(), QRect(40, 30, 200, 100));
    // Setting the rectangle from code must stay silent on the container's own signal.
    QCOMPARE(spy.count(), 0);
}

void tst_ResizableWidgetContainer::innerMovesArePassedOn()
{
    ResizableWidgetContainer container;
    QSignalSpy spy(&container, &ResizableWidgetContainer::newGeometry);
    // Emitting the inner signal directly takes the place of a drag, so only the forwarding is
    // tested.
    emit container.resizableWidget()->newGeometry(QRect(1, 2, 3, 4));
    emit container.resizableWidget()->newGeometry(QRect(5, 6, 7, 8));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toRect(), QRect(5, 6, 7, 8));
}

void tst_ResizableWidgetContainer::closedRectangleIsNotTouched()
{
    auto *container = new ResizableWidgetContainer;
    container->resize(100, 100);
    container->show();
    container->resizableWidget()->close();
    // Closing must leave the container's pointer null. That may need the event loop to run, hence
    // the retrying check.
    QTRY_VERIFY(!container->resizableWidget());
    // With no rectangle left, the resize has nothing to fit and the getter must return a null
    // QRect.
    container->resize(200, 200);
    QCOMPARE(container->resizableGeometry(), QRect());
    delete container;
}

QTEST_MAIN(tst_ResizableWidgetContainer)
#include "tst_ResizableWidgetContainer.moc"
