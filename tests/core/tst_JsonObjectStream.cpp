#include "core/JsonObjectStream.h"

#include <QtTest>

// Messages cut out of a socket's byte stream, however the writes were merged or split.
class tst_JsonObjectStream : public QObject
{
    Q_OBJECT

private slots:
    void objects_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QList<QByteArray>>("objects");
        QTest::addColumn<QByteArray>("pending");

        const QByteArray show = "{\n    \"type\": \"show\"\n}\n";
        const QByteArray showObject = "{\n    \"type\": \"show\"\n}";
        const QByteArray conv = "{\"filePath\":\"/tmp/a b.mp4\",\"type\":\"video_converter\"}";
        QTest::newRow("one whole message")
            << QList<QByteArray> { show } << QList<QByteArray> { showObject } << QByteArray();
        QTest::newRow("two merged into one piece")
            << QList<QByteArray> { show + conv } << QList<QByteArray> { showObject, conv }
            << QByteArray();
        QTest::newRow("one split over three pieces")
            << QList<QByteArray> { conv.left(5), conv.mid(5, 20), conv.mid(25) }
            << QList<QByteArray> { conv } << QByteArray();
        QTest::newRow("second message still incomplete")
            << QList<QByteArray> { show + conv.left(10) } << QList<QByteArray> { showObject }
            << conv.left(10);
        QTest::newRow("braces and quotes inside strings")
            << QList<QByteArray> { "{\"filePath\":\"/x/}{\\\"q\\\\\\\\.mp4\",\"type\":\"t\"}" }
            << QList<QByteArray> { "{\"filePath\":\"/x/}{\\\"q\\\\\\\\.mp4\",\"type\":\"t\"}" }
            << QByteArray();
        QTest::newRow("nested object and array")
            << QList<QByteArray> { "{\"a\":{\"b\":[1,{\"c\":2}]}}{\"d\":1}" }
            << QList<QByteArray> { "{\"a\":{\"b\":[1,{\"c\":2}]}}", "{\"d\":1}" } << QByteArray();
        QTest::newRow("noise between messages dropped")
            << QList<QByteArray> { "xx\n" + conv + "\r\n  junk " + conv }
            << QList<QByteArray> { conv, conv } << QByteArray();
        QTest::newRow("non-Latin text split inside a character")
            << QList<QByteArray> { QByteArray("{\"p\":\"\xe6\x96"), QByteArray("\x87\"}") }
            << QList<QByteArray> { QByteArray("{\"p\":\"\xe6\x96\x87\"}") } << QByteArray();
    }

    void objects()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QList<QByteArray>, objects);
        QFETCH(QByteArray, pending);

        JsonObjectStream stream;
        QList<QByteArray> taken;
        for (const QByteArray &piece : pieces) {
            stream.append(piece);
            QByteArray object;
            while (stream.takeNext(&object))
                taken << object;
        }
        QCOMPARE(taken, objects);
        QCOMPARE(stream.pending(), pending);
    }
};

QTEST_GUILESS_MAIN(tst_JsonObjectStream)
#include "tst_JsonObjectStream.moc"
