// IconButtonRing: a focused button that shows only a picture is ringed two clear pixels from the
// picture's drawn pixels, beside the button where the picture reaches its edge; a button whose own
// ring keeps that room, or that carries a label, keeps its own.
#include "widgets/IconButtonRing.h"

#include "tests/support/FocusWalk.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// A grey square of the given size, as opaque to its edge as a gear's teeth or a pencil's tip.
QIcon picture(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0x80, 0x85, 0x8A));
    return QIcon(pixmap);
}

} // namespace

class tst_IconButtonRing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program's sheet rings every focused control with an outline inside its edge.
        qApp->setStyleSheet(
            QStringLiteral("*:focus { outline: 2px solid #4A0E9C; }\n"
                           "QPushButton { border: none; background: transparent; }"));
        IconButtonRing::install();
    }

    void theRingKeepsClearOfThePicture_data()
    {
        QTest::addColumn<QSize>("button");
        QTest::addColumn<QSize>("icon");
        QTest::addColumn<bool>("labelOnIt");
        QTest::addColumn<bool>("beside");
        QTest::newRow("picture out to the edge") << QSize(24, 24) << QSize(24, 24) << false << true;
        QTest::newRow("picture a pixel short of it")
            << QSize(16, 18) << QSize(14, 16) << false << true;
        QTest::newRow("room enough inside the edge")
            << QSize(28, 28) << QSize(14, 14) << false << false;
        QTest::newRow("a label laid on it") << QSize(24, 24) << QSize(24, 24) << true << false;
    }

    void theRingKeepsClearOfThePicture()
    {
        QFETCH(QSize, button);
        QFETCH(QSize, icon);
        QFETCH(bool, labelOnIt);
        QFETCH(bool, beside);
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        window.resize(80, 80);
        auto *before = new QPushButton(&window);
        before->setGeometry(0, 0, 1, 1);
        auto *ringed = new QPushButton(&window);
        ringed->setGeometry(QRect(QPoint(24, 24), button));
        ringed->setIcon(picture(icon));
        ringed->setIconSize(icon);
        if (labelOnIt)
            (new QLabel(QStringLiteral("A"), ringed))->show();
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
        // The button and as far round it as its ring may go.
        const QRect area = ringed->geometry().adjusted(-6, -6, 6, 6);
        const QImage plain = window.grab(area).toImage();
        ringed->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(ringed->hasFocus());
        const QImage focused = window.grab(area).toImage();
        QVERIFY(focused != plain);
        testsupport::saveScreenshot(
            &window, QStringLiteral("icon ring, %1").arg(QTest::currentDataTag()));
        bool changedBeside = false;
        const QRect inside = QRect(QPoint(6, 6), button);
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x)
                changedBeside = changedBeside
                    || (!inside.contains(x, y) && plain.pixel(x, y) != focused.pixel(x, y));
        }
        QCOMPARE(changedBeside, beside);
        if (!labelOnIt) {
            const testsupport::RingRound round = testsupport::ringRound(plain, focused);
            QVERIFY2(
                testsupport::ringLeavesRoom(round), qPrintable(testsupport::describeRound(round)));
        }
        // Nothing of the ring stays once the focus has gone.
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
        QTRY_COMPARE(window.grab(area).toImage(), plain);
    }

    // A picture button that is a window of its own has nothing round it to lay a ring on: it
    // keeps its own ring, inside its edge.
    void aButtonAloneInItsWindowKeepsItsOwnRing()
    {
        QPushButton alone;
        alone.resize(24, 24);
        alone.setIcon(picture(QSize(24, 24)));
        alone.setIconSize(QSize(24, 24));
        alone.show();
        QApplication::setActiveWindow(&alone);
        QVERIFY(QTest::qWaitForWindowExposed(&alone));
        QTRY_VERIFY(alone.isActiveWindow());
        alone.clearFocus();
        QTRY_VERIFY(!alone.hasFocus());
        const QImage plain = alone.grab().toImage();
        alone.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(alone.hasFocus());
        QTRY_VERIFY(alone.grab().toImage() != plain);
        testsupport::saveScreenshot(&alone, QStringLiteral("icon ring, alone in its window"));
    }
};

QTEST_MAIN(tst_IconButtonRing)
#include "tst_IconButtonRing.moc"
