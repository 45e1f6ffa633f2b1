/*
 * Checks how a QVariant is turned into an mpv node and read back. One data-driven test looks at
 * the format tag alone, the other sends a value through a node and compares what returns, so a
 * payload error shows up in the second and not in the first.
 */
#include "player/MpvNode.h"

#include <QtTest>

class tst_MpvNode : public QObject
{
    Q_OBJECT

private slots:
    void formats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("format");
        QTest::newRow("nothing") << QVariant() << int(MPV_FORMAT_NONE);
        QTest::newRow("flag") << QVariant(true) << int(MPV_FORMAT_FLAG);
        QTest::newRow("int") << QVariant(130) << int(MPV_FORMAT_INT64);
        // 1 << 40 needs more than 32 bits; like the plain int above, it has to be tagged as mpv's
        // 64-bit integer.
        QTest::newRow("long long") << QVariant(qlonglong(1) << 40) << int(MPV_FORMAT_INT64);
        QTest::newRow("double") << QVariant(2.5) << int(MPV_FORMAT_DOUBLE);
        QTest::newRow("text") << QVariant(QString::fromUtf8("/tmp/音乐 it's.mp4"))
                              << int(MPV_FORMAT_STRING);
        QTest::newRow("list") << QVariant(QVariantList { "seek", 1.5, "absolute" })
                              << int(MPV_FORMAT_NODE_ARRAY);
        QTest::newRow("text list")
            << QVariant(QStringList { "loadfile", "/a b.mp4" }) << int(MPV_FORMAT_NODE_ARRAY);
        // An empty list is still an array with no entries and must not collapse into the "nothing"
        // format.
        QTest::newRow("empty list") << QVariant(QVariantList()) << int(MPV_FORMAT_NODE_ARRAY);
        QTest::newRow("map") << QVariant(QVariantMap { { "w", 320 }, { "name", "x" } })
                             << int(MPV_FORMAT_NODE_MAP);
    }
    void formats()
    {
        QFETCH(QVariant, value);
        QFETCH(int, format);
        MpvNode node(value);
        QCOMPARE(int(node.get()->format), format);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("back");
        QTest::newRow("flag") << QVariant(false) << QVariant(false);
        // mpv's integer format is 64 bits wide, so the int's width is not kept and -5 is expected
        // back as a qlonglong.
        QTest::newRow("int becomes long long") << QVariant(-5) << QVariant(qlonglong(-5));
        QTest::newRow("double") << QVariant(0.25) << QVariant(0.25);
        QTest::newRow("text") << QVariant(QString::fromUtf8("Ünï 音"))
                              << QVariant(QString::fromUtf8("Ünï 音"));
        QTest::newRow("nested list")
            << QVariant(QVariantList { "a", QVariantList { qlonglong(1), 2.0 }, true })
            << QVariant(QVariantList { "a", QVariantList { qlonglong(1), 2.0 }, true });
        QTest::newRow("map") << QVariant(
            QVariantMap { { "k", "v" }, { "n", QVariantList { "x" } } })
                             << QVariant(
                                    QVariantMap { { "k", "v" }, { "n", QVariantList { "x" } } });
        QTest::newRow("nothing") << QVariant() << QVariant();
    }
    void roundTrip()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, back);
        MpvNode node(value);
        // The node is a local that outlives this call, so the pointer from get() is still valid
        // while toVariant() reads it.
        QCOMPARE(MpvNode::toVariant(*node.get()), back);
    }
};

QTEST_GUILESS_MAIN(tst_MpvNode)
#include "tst_MpvNode.moc"
