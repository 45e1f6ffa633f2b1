/*
 * Feeds byte pieces to a JsonObjectStream and checks which objects come out, what stays pending
 * and whether the stream overflowed. The rows built by a _data function are fetched by column name
 * in the test function it is named for, which starts a fresh stream per row. Both tests append one
 * piece and then take objects until takeNext returns false, so anything unfinished must survive
 * inside the stream until the next append.
 */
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

        // The newline after the closing brace is not part of the object taken, nor may it stay
        // pending.
        const QByteArray show = "{\n    \"type\": \"show\"\n}\n";
        const QByteArray showObject = "{\n    \"type\": \"show\"\n}";
        const QByteArray conv = "{\"filePath\":\"/tmp/a b.mp4\",\"type\":\"video_converter\"}";
        QTest::newRow("one whole message")
            << QList<QByteArray> { show } << QList<QByteArray> { showObject } << QByteArray();
        QTest::newRow("two merged into one piece")
            << QList<QByteArray> { show + conv } << QList<QByteArray> { showObject, conv }
            << QByteArray();
        // The cuts fall inside the key, after {"fil, and just before the quote that closes the
        // path, so the second append ends within an open string.
        QTest::newRow("one split over three pieces")
            << QList<QByteArray> { conv.left(5), conv.mid(5, 20), conv.mid(25) }
            << QList<QByteArray> { conv } << QByteArray();
        // The pending bytes are exactly {"filePath, without the newline that ended the first
        // message.
        QTest::newRow("second message still incomplete")
            << QList<QByteArray> { show + conv.left(10) } << QList<QByteArray> { showObject }
            << conv.left(10);
        // The bytes hold }{ and an escaped quote inside the path; counting those braces, or ending
        // the string at that quote, would cut the object wrongly.
        QTest::newRow("braces and quotes inside strings")
            << QList<QByteArray> { "{\"filePath\":\"/x/}{\\\"q\\\\\\\\.mp4\",\"type\":\"t\"}" }
            << QList<QByteArray> { "{\"filePath\":\"/x/}{\\\"q\\\\\\\\.mp4\",\"type\":\"t\"}" }
            << QByteArray();
        // Three inner closers come before the brace that ends the first object, and the second
        // follows with no separator.
        QTest::newRow("nested object and array")
            << QList<QByteArray> { "{\"a\":{\"b\":[1,{\"c\":2}]}}{\"d\":1}" }
            << QList<QByteArray> { "{\"a\":{\"b\":[1,{\"c\":2}]}}", "{\"d\":1}" } << QByteArray();
        QTest::newRow("noise between messages dropped")
            << QList<QByteArray> { "xx\n" + conv + "\r\n  junk " + conv }
            << QList<QByteArray> { conv, conv } << QByteArray();
        // e6 96 87 is one UTF-8 character cut after its second byte, so the pieces must be joined
        // as bytes, not decoded one by one.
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
        QVERIFY(!stream.overflowed());
    }

    // A message is at most a megabyte; one that grows past it before it ends is refused whole,
    // and nothing of it, nor anything after it, is kept.
    void objectPastTheLimit_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QList<QByteArray>>("objects");
        QTest::addColumn<bool>("overflowed");

        const int limit = JsonObjectStream::kMaxObjectBytes;
        // Head and tail take 19 and 2 bytes, so padded(limit) holds limit - 21 letters and is
        // exactly limit bytes long; size must be at least 21.
        const auto padded = [](int size) {
            const QByteArray head = "{\"type\":\"x\",\"pad\":\"";
            const QByteArray tail = "\"}";
            return head + QByteArray(size - head.size() - tail.size(), 'a') + tail;
        };
        const QByteArray show = "{\"type\":\"show\"}";
        QList<QByteArray> manyShows;
        // At 15 bytes a message, the ten extra ones carry the total past the limit whatever the
        // division rounds off.
        for (int i = 0; i < limit / show.size() + 10; ++i)
            manyShows << show;
        QTest::newRow("exactly the limit")
            << QList<QByteArray> { padded(limit) } << QList<QByteArray> { padded(limit) } << false;
        QTest::newRow("one byte past it")
            << QList<QByteArray> { padded(limit + 1) } << QList<QByteArray>() << true;
        // The 8 opening bytes and two halves already pass the limit in the third piece; the fourth
        // closes the object and adds a good message, yet neither may come out.
        QTest::newRow("never ending string, in pieces")
            << QList<QByteArray> { "{\"pad\":\"", QByteArray(limit / 2, 'a'),
                   QByteArray(limit / 2, 'a'), QByteArray(limit / 2, 'a') + "\"}" + show }
            << QList<QByteArray>() << true;
        QTest::newRow("messages before it still arrive")
            << QList<QByteArray> { show + "{\"pad\":[", QByteArray(limit, '1') + "]}" + show }
            << QList<QByteArray> { show } << true;
        QTest::newRow("many small messages add up past it") << manyShows << manyShows << false;
        QTest::newRow("noise between messages does not count")
            << QList<QByteArray> { QByteArray(limit + 10, ' ') + show }
            << QList<QByteArray> { show } << false;
    }
    void objectPastTheLimit()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QList<QByteArray>, objects);
        QFETCH(bool, overflowed);

        JsonObjectStream stream;
        QList<QByteArray> taken;
        for (const QByteArray &piece : pieces) {
            stream.append(piece);
            QByteArray object;
            while (stream.takeNext(&object))
                taken << object;
        }
        QCOMPARE(taken, objects);
        QCOMPARE(stream.overflowed(), overflowed);
        // Capacity, not size, is compared: a buffer emptied but still holding its memory would
        // fail here.
        if (overflowed)
            QCOMPARE(stream.pending().capacity(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_JsonObjectStream)
#include "tst_JsonObjectStream.moc"
