#include "core/GlobalEventFilter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

class Receiver : public QObject
{
public:
    QList<QEvent::Type> received;
    bool event(QEvent *e) override
    {
        received << e->type();
        return QObject::event(e);
    }
};

} // namespace

class tst_GlobalEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qApp->installEventFilter(GlobalEventFilter::instance()); }

    void mouseMovesAreAnnouncedAndDelivered()
    {
        Receiver receiver;
        QMouseEvent *seen = nullptr;
        connect(GlobalEventFilter::instance(), &GlobalEventFilter::sMouseMove, this,
            [&](QMouseEvent *e) { seen = e; });
        QSignalSpy spy(GlobalEventFilter::instance(), &GlobalEventFilter::sMouseMove);

        QMouseEvent move(
            QEvent::MouseMove, QPointF(3, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&receiver, &move);
        QCoreApplication::sendEvent(&receiver, &move);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(seen, &move);
        QCOMPARE(receiver.received, QList<QEvent::Type>({ QEvent::MouseMove, QEvent::MouseMove }));
    }

    void otherEventsPassSilently()
    {
        Receiver receiver;
        QSignalSpy spy(GlobalEventFilter::instance(), &GlobalEventFilter::sMouseMove);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QEvent timer(QEvent::Timer);
        for (QEvent *e : { static_cast<QEvent *>(&key), static_cast<QEvent *>(&press), &timer })
            QCoreApplication::sendEvent(&receiver, e);
        QCOMPARE(spy.size(), 0);
        QCOMPARE(receiver.received.size(), 3);
    }
};

QTEST_MAIN(tst_GlobalEventFilter)
#include "tst_GlobalEventFilter.moc"
