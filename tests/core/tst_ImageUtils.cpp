#include "core/ImageUtils.h"
#include "tests/support/CraftedPng.h"
#include "tests/support/MessageCapture.h"

#include <QBuffer>

#include <QFile>
#include <QNetworkProxy>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList g_messages;

void collectMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

class tst_ImageUtils : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A picture with a black frame, so where it lands on the canvas can be told from white.
    QString makePicture(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

private slots:
    void fitOnCanvas_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("large frame shrinks") << QSize(1920, 1080) << QRect(0, 5, 130, 73);
        QTest::newRow("small picture is centred, not enlarged")
            << QSize(100, 50) << QRect(15, 17, 100, 50);
        QTest::newRow("tall picture") << QSize(100, 400) << QRect(54, 0, 21, 84);
    }
    void fitOnCanvas()
    {
        QFETCH(QSize, source);
        QFETCH(QRect, placed);
        const QString path = makePicture("pic.png", source.width(), source.height());

        const QImage canvas = fitImageFileToCanvas(path, 130, 84);
        QCOMPARE(canvas.size(), QSize(130, 84));
        // Black inside the placed rectangle, white outside it.
        QRect black;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (qGray(canvas.pixel(x, y)) < 128)
                    black |= QRect(x, y, 1, 1);
        QCOMPARE(black, placed);
        QCOMPARE(QImage(path).size(), QSize(130, 84));
    }

    void fitOnCanvasOfMissingFileWritesWhite()
    {
        const QString path = m_dir.filePath("missing.jpg");
        const QImage canvas = fitImageFileToCanvas(path, 130, 84);
        QCOMPARE(canvas.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(canvas.pixelColor(129, 83), QColor(Qt::white));
        const QImage written(path);
        QCOMPARE(written.size(), QSize(130, 84));
    }

    void jsonParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("objectResult");
        QTest::addColumn<int>("arrayResult");
        QTest::newRow("object") << "{\"a\": 1}" << 0 << -1;
        QTest::newRow("array") << "[1, 2]" << -1 << 0;
        QTest::newRow("trailing garbage") << "{\"a\": 1} x" << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
        QTest::newRow("cut at zero character")
            << QString("{\"a\": 1}") + QChar(0) + "junk" << 0 << -1;
    }
    void jsonParsing()
    {
        QFETCH(QString, text);
        QFETCH(int, objectResult);
        QFETCH(int, arrayResult);
        QJsonObject object { { "kept", true } };
        QCOMPARE(parseJsonObject(text, object), objectResult);
        if (objectResult == 0)
            QCOMPARE(object.value("a").toInt(), 1);
        else
            QCOMPARE(object, QJsonObject({ { "kept", true } }));
        QJsonArray array { "kept" };
        QCOMPARE(parseJsonArray(text, array), arrayResult);
        if (arrayResult != 0)
            QCOMPARE(array, QJsonArray({ "kept" }));

        QJsonObject back;
        QCOMPARE(parseJsonObject(jsonObjectToText(QJsonObject { { "b", 2 } }), back), 0);
        QCOMPARE(back.value("b").toInt(), 2);
    }

    void fonts()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Open font file error"));
        QCOMPARE(loadApplicationFont(":/font/missing.ttf"), QString());

        const QString garbage = m_dir.filePath("garbage.ttf");
        QFile f(garbage);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a font");
        f.close();
        QCOMPARE(loadApplicationFont(garbage), QString());

        const QString dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (!QFile::exists(dejavu))
            QSKIP("no DejaVu font installed");
        QCOMPARE(loadApplicationFont(dejavu), QString("DejaVu Sans"));
    }

    void limitedImageLoading()
    {
        const QString path = makePicture("big.png", 400, 200);
        QImage image;
        QVERIFY(image_from_file(image, path, QSize(100, 100)));
        QCOMPARE(image.size(), QSize(100, 50));
        QVERIFY(image_from_file(image, path, QSize()));
        QCOMPARE(image.size(), QSize(400, 200));
        QPixmap pixmap;
        QVERIFY(pixmap_from_file(pixmap, path, QSize(40, 40)));
        QCOMPARE(pixmap.size(), QSize(40, 20));
        QCOMPARE(imageFileSize(path), QSize(400, 200));
        QVERIFY(!image_from_file(image, m_dir.filePath("none.png"), QSize()));

        QPixmap source(50, 50);
        source.fill(Qt::black);
        const QImage rounded = roundedPixmap(source, QSize(20, 0), 6).toImage();
        QCOMPARE(rounded.size(), QSize(20, 20));
        QCOMPARE(qAlpha(rounded.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(rounded.pixel(10, 10)), 255);
        QVERIFY(roundedPixmap(QPixmap(), QSize(20, 20), 6).isNull());
    }

    // A record's picture may have been written by anything. One whose data would take longer to
    // unpack than its pixels need, however small it is, is refused before a row is decoded; the
    // largest the program could have written in any of PNG's forms is shown.
    void storedPicturesUnpackNoFurtherThanTheirPixels_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QSize>("shown"); // empty: refused
        QTest::addColumn<QString>("because");
        const QSize limit = kStoredPictureLimit;

        QImage noise(limit, QImage::Format_ARGB32);
        QRandomGenerator random(87);
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = random.generate();
        }
        QByteArray written;
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(noise.save(&buffer, "PNG"));
        QTest::newRow("the least packed the program writes") << written << limit << "";
        QImage described(QSize(130, 84), QImage::Format_RGB32);
        described.fill(Qt::red);
        // Qt packs a text of 40 characters or more.
        described.setText("Description", QString(4000, QLatin1Char('d')));
        written.clear();
        buffer.seek(0);
        QVERIFY(described.save(&buffer, "PNG"));
        QVERIFY(written.contains("zTXt"));
        QTest::newRow("with a long text") << written << QSize(130, 84) << "";

        testsupport::CraftedPng deepest;
        deepest.width = limit.width();
        deepest.height = limit.height();
        deepest.colourType = 6; // with alpha
        deepest.depth = 16;
        deepest.chunkBytes = 100;
        QTest::newRow("16 bits a channel, in many chunks") << deepest.bytes() << limit << "";
        testsupport::CraftedPng interlaced = deepest;
        interlaced.width = 13;
        interlaced.height = 7;
        interlaced.interlaced = true;
        QTest::newRow("16 bits a channel, interlaced") << interlaced.bytes() << QSize(13, 7) << "";

        testsupport::CraftedPng bomb;
        bomb.width = limit.width();
        bomb.height = limit.height();
        bomb.colourType = 6;
        bomb.depth = 8;
        bomb.unpackedBytes = 256 << 20;
        const QByteArray bombBytes = bomb.bytes();
        QTest::newRow("megabytes unpacking to hundreds")
            << bombBytes << QSize()
            << QString("%1 bytes, more than the %2").arg(bombBytes.size()).arg(kStoredPictureBytes);
        bomb.unpackedBytes = 100 << 20;
        QVERIFY(bomb.bytes().size() < kStoredPictureBytes);
        QTest::newRow("within the bytes, unpacking to a hundred megabytes")
            << bomb.bytes() << QSize() << "unpacks to more than";
        // A text or a colour profile, packed: unpacked by libpng in full with the header.
        const QByteArray eightMegabytes = testsupport::zlibOfZeros(8 << 20);
        struct Packed
        {
            const char *row;
            const char *type;
            QByteArray data;
        };
        const QList<Packed> packed {
            { "a text", "zTXt", QByteArray("Comment\0\0", 9) + eightMegabytes },
            { "an international text", "iTXt",
                QByteArray("Comment\0\1\0en\0Kommentar\0", 23) + eightMegabytes },
            { "a colour profile", "iCCP", QByteArray("Profile\0\0", 9) + eightMegabytes },
        };
        for (const Packed &part : packed) {
            testsupport::CraftedPng described;
            described.chunksBeforePixels = testsupport::pngChunk(part.type, part.data);
            QTest::newRow(qPrintable(QString("%1 unpacking to megabytes").arg(part.row)))
                << described.bytes() << QSize() << "texts and colour profile unpack to more";
        }
        testsupport::CraftedPng dot;
        dot.unpackedBytes = 64 << 10;
        QTest::newRow("a pixel unpacking to kilobytes")
            << dot.bytes() << QSize() << "unpacks to more than";
    }
    void storedPicturesUnpackNoFurtherThanTheirPixels()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QSize, shown);
        QFETCH(QString, because);

        testsupport::MessageCapture capture;
        const QPixmap read = pixmapFromStoredPicture(picture, "record 7");
        QCOMPARE(read.isNull(), shown.isEmpty());
        if (!read.isNull())
            QCOMPARE(read.size(), shown);
        const QStringList warnings = capture.messages(QtWarningMsg);
        if (shown.isEmpty()) {
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains("The picture of record 7 is refused")
                    && warnings.first().contains(because),
                qPrintable(warnings.first()));
        } else {
            QCOMPARE(warnings, QStringList());
        }
    }

    void digests()
    {
        QCOMPARE(md5Hex(""), QString("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(md5Hex("abc"), QString("900150983cd24fb0d6963f7d28e17f72"));
        const QString path = m_dir.filePath("abc.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc");
        f.close();
        QCOMPARE(fileMd5Hex(path), md5Hex("abc"));
        QCOMPARE(fileMd5Hex(m_dir.filePath("none")), md5Hex(""));
    }

    void urls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("url");
        QTest::addColumn<QString>("favicon");
        QTest::newRow("https") << "https://example.com/a/b" << true
                               << "https://example.com/favicon.ico";
        QTest::newRow("www, no path") << "www.example.com" << true << "www.example.com/favicon.ico";
        QTest::newRow("upper case")
            << "HTTP://EXAMPLE.COM" << true << "HTTP://EXAMPLE.COM/favicon.ico";
        QTest::newRow("blank inside") << "https://a b.com" << false << "";
        QTest::newRow("no scheme") << "example.com" << false << "";
        QTest::newRow("mail") << "mailto:a@b.c" << false << "";
    }
    void urls()
    {
        QFETCH(QString, text);
        QFETCH(bool, url);
        QFETCH(QString, favicon);
        QCOMPARE(isUrl(text), url);
        QCOMPARE(faviconUrl(text), favicon);
    }

    void clipboard()
    {
        setClipboardText("copied text");
        QCOMPARE(clipboardText(), QString("copied text"));
    }

    void proxyHelpersNeverLogThePassword()
    {
        const QByteArray proxy = "http://someone:s3cr3t-pw@127.0.0.1:3128";
        qputenv("http_proxy", proxy);
        qputenv("https_proxy", proxy);
        qunsetenv("no_proxy");
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
        QString host, credentials;
        const bool found = system_proxy_server(host, credentials);
        const bool used = use_system_proxy_server();
        qInstallMessageHandler(previous);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        qunsetenv("http_proxy");
        qunsetenv("https_proxy");

        QVERIFY(!g_messages.isEmpty());
        for (const QString &message : qAsConst(g_messages))
            QVERIFY2(!message.contains("s3cr3t"), qPrintable(message));
        if (!found)
            QSKIP("the system proxy settings do not follow the environment here");
        QVERIFY(used);
        QCOMPARE(host, QString("127.0.0.1:3128"));
        QCOMPARE(credentials, QString("someone:s3cr3t-pw"));
    }
};

QTEST_MAIN(tst_ImageUtils)
#include "tst_ImageUtils.moc"
