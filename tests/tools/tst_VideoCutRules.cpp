/*
 * Checks the arithmetic behind the trim range, the crop frame and the GIF sizes on offer, without
 * opening a window or a video. Qt Test runs a test once for each row of the function with the same
 * name plus _data, so a new case needs only a new row. Crops are given in the coordinates of a
 * 364x214 preview, and the last test turns them into source pixels before it asks for the sizes.
 */
#include "tools/trimmer/dialogs/VideoCutRules.h"

#include <QtTest>

using namespace VideoCutRules;

// Data-table columns keep their values as QVariant, so the type has to be known to the meta-type
// system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(VideoCutRules::CropField)

class tst_VideoCutRules : public QObject
{
    Q_OBJECT

private slots:
    // The two ends keep a second between them, and each wish is held against the other end's mark,
    // not against its wish. A start wished at 9500 with the end mark at 10000 becomes 9000; an end
    // wished at 0 with the start mark at 3000 becomes 4000.
    void range_data()
    {
        QTest::addColumn<qint64>("lowerWish");
        QTest::addColumn<qint64>("upperWish");
        QTest::addColumn<qint64>("lowerMark");
        QTest::addColumn<qint64>("upperMark");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("lower");
        QTest::addColumn<qint64>("upper");
        QTest::newRow("inside") << qint64(2000) << qint64(8000) << qint64(0) << qint64(10000)
                                << qint64(10000) << qint64(2000) << qint64(8000);
        QTest::newRow("start dragged within a second of the end")
            << qint64(9500) << qint64(10000) << qint64(0) << qint64(10000) << qint64(10000)
            << qint64(9000) << qint64(10000);
        QTest::newRow("end typed as zero")
            << qint64(0) << qint64(0) << qint64(3000) << qint64(10000) << qint64(10000) << qint64(0)
            << qint64(4000);
        QTest::newRow("end beyond the duration")
            << qint64(-50) << qint64(12000) << qint64(0) << qint64(10000) << qint64(10000)
            << qint64(0) << qint64(10000);
        // The clip's limits outrank the one-second gap: the end would be 0 + 1000 but stops at
        // 600, and the start would be 600 - 1000 but stops at 0.
        QTest::newRow("clip under a second")
            << qint64(300) << qint64(100) << qint64(0) << qint64(600) << qint64(600) << qint64(0)
            << qint64(600);
    }
    void range()
    {
        QFETCH(qint64, lowerWish);
        QFETCH(qint64, upperWish);
        QFETCH(qint64, lowerMark);
        QFETCH(qint64, upperMark);
        QFETCH(qint64, duration);
        QTEST(lowerValue(lowerWish, upperMark), "lower");
        QTEST(upperValue(upperWish, lowerMark, duration), "upper");
    }

    // An edited position wins over the size, and an edited size wins over the position. X 500
    // stops at 364 - 20 = 344 and cuts the width to the minimum of 20, while width 200 at X 300
    // pulls X back to 364 - 200 = 164.
    void cropEdits_data()
    {
        QTest::addColumn<CropField>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("result");
        const QRect whole(0, 0, 364, 214);
        QTest::newRow("X 500") << X << 500 << whole << QRect(344, 0, 20, 214);
        QTest::newRow("X -5") << X << -5 << QRect(30, 0, 100, 214) << QRect(0, 0, 100, 214);
        QTest::newRow("X keeps a narrow width")
            << X << 100 << QRect(0, 0, 50, 214) << QRect(100, 0, 50, 214);
        QTest::newRow("Y 0 for a non-number")
            << Y << 0 << QRect(0, 40, 364, 100) << QRect(0, 0, 364, 100);
        QTest::newRow("Y past the bottom") << Y << 300 << whole << QRect(0, 194, 364, 20);
        QTest::newRow("width 0") << Width << 0 << whole << QRect(0, 0, 20, 214);
        QTest::newRow("width 400") << Width << 400 << QRect(100, 0, 50, 214) << whole;
        QTest::newRow("width pushes left")
            << Width << 200 << QRect(300, 0, 50, 214) << QRect(164, 0, 200, 214);
        QTest::newRow("height 100")
            << Height << 100 << QRect(0, 150, 364, 50) << QRect(0, 114, 364, 100);
    }
    void cropEdits()
    {
        QFETCH(CropField, field);
        QFETCH(int, value);
        QFETCH(QRect, frame);
        const QRect r = editedCrop(field, value, frame, QSize(364, 214), 20);
        QTEST(r, "result");
        // Also catches a row whose expected rectangle itself leaves the preview.
        QVERIFY(QRect(0, 0, 364, 214).contains(r));
    }

    // Heights lose their fraction: 360 * 1080 / 1920 is 202.5 and gives 202. A width equal to the
    // picture's still counts, so 240 gets one entry and 200 gets none. The exact 16:9 pictures end
    // at 640*360, while 1000x562 goes on to 720*404.
    void gifSizes_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("sizes");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << "240*135 360*202 480*270 640*360";
        QTest::newRow("1280x720") << QSize(1280, 720) << "240*135 360*202 480*270 640*360";
        QTest::newRow("1000x562") << QSize(1000, 562) << "240*134 360*202 480*269 640*359 720*404";
        QTest::newRow("200 wide") << QSize(200, 150) << "";
        QTest::newRow("240 wide") << QSize(240, 180) << "240*180";
    }
    void gifSizes()
    {
        QFETCH(QSize, picture);
        QStringList texts;
        // The namespace is spelled out because the test slot of the same name hides the function
        // inside this class.
        for (const QSize &s : VideoCutRules::gifSizes(picture.width(), picture.height()))
            texts << QString("%1*%2").arg(s.width()).arg(s.height());
        QTEST(texts.join(' '), "sizes");
    }

    void gifPicture_data()
    {
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("sizes");
        // A crop at -1, -1 with no width or height means that none was set, and the whole source
        // counts as the picture.
        QTest::newRow("no crop") << QRect(-1, -1, 0, 0) << QSize(1920, 1080) << QSize(1920, 1080)
                                 << "240*135 360*202 480*270 640*360";
        QTest::newRow("whole preview") << QRect(0, 0, 364, 214) << QSize(1920, 1080)
                                       << QSize(1920, 1080) << "240*135 360*202 480*270 640*360";
        // The preview is a quarter of this source both ways (1456 / 364 and 856 / 214), so 150
        // becomes 600, and a width of 640 is already too large to offer.
        QTest::newRow("square in source pixels") << QRect(40, 20, 150, 150) << QSize(1456, 856)
                                                 << QSize(600, 600) << "240*240 360*360 480*480";
        QTest::newRow("right half")
            << QRect(182, 0, 182, 214) << QSize(1920, 1080) << QSize(960, 1080)
            << "240*270 360*405 480*540 640*720 720*810";
    }
    void gifPicture()
    {
        QFETCH(QRect, crop);
        QFETCH(QSize, source);
        QFETCH(QSize, picture);
        AVCutInfo cut;
        cut.x = crop.x();
        cut.y = crop.y();
        cut.width = crop.width();
        cut.height = crop.height();
        const QSize size = gifPictureSize(cut, source, QSize(364, 214));
        QCOMPARE(size, picture);
        QStringList texts;
        for (const QSize &s : VideoCutRules::gifSizes(size.width(), size.height()))
            texts << QString("%1*%2").arg(s.width()).arg(s.height());
        QTEST(texts.join(' '), "sizes");
    }
};

QTEST_MAIN(tst_VideoCutRules)
#include "tst_VideoCutRules.moc"
