#include "widgets/StdIconDropdown.h"

#include "tests/support/PolishCount.h"

#include <QtTest>

class tst_StdIconDropdown : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void initTestCase() { m_count = testsupport::PolishCount::install(); }

    void resizePolishesOnlyForANewHeight_data()
    {
        QTest::addColumn<QSize>("to");
        QTest::addColumn<bool>("polished");
        QTest::newRow("wider") << QSize(260, 40) << false;
        QTest::newRow("taller") << QSize(200, 50) << true;
    }
    // The box's sheet follows its height only; polishing it again costs a good part of a frame,
    // and a window's layout resizes its boxes often.
    void resizePolishesOnlyForANewHeight()
    {
        QFETCH(QSize, to);
        QFETCH(bool, polished);
        StdIconDropdown box;
        box.addItems({ "MP4", "MOV" });
        box.resize(200, 40);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        m_count->forget();
        box.resize(to);
        QCOMPARE(m_count->inTree(&box) > 0, polished);
        QVERIFY(box.styleSheet().contains(box.baseStyleSheet()));
    }

private:
    testsupport::PolishCount *m_count = nullptr;
};

QTEST_MAIN(tst_StdIconDropdown)
#include "tst_StdIconDropdown.moc"
