/*
 * Compares, as plain values, the argument lists built for ImageMagick-style image conversions and
 * the answers of the list item they are built from. Each data-driven check makes an item from a
 * source path and a size, gives it an output format, then asks it for arguments, sizes or source
 * tests. The paths are text only: no picture is created here, so the results rest on names, sizes
 * and formats. The rows for sizes and source tests pin down the decisions that show up again in
 * the full argument lists.
 */
#include "tools/image/ImageConvertArguments.h"
#include "tools/image/ImageConverterListWidgetItem.h"

#include <QtTest>

namespace {

// The default 0 by 0 stands for "no size" in the rows below. The suffix is handed on in the case
// it was written, so rows can mix "jpg" and "JPG".
ImageOutputFormat formatOf(const QString &suffix, int width = 0, int height = 0)
{
    ImageOutputFormat format;
    format.setSuffix(suffix);
    format.setWidth(width);
    format.setHeight(height);
    return format;
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row;
// newItem has no table and runs once.
class tst_ImageConvertArguments : public QObject
{
    Q_OBJECT

private slots:
    // Expected lists share one order: input with its coder prefix, -verbose, -resize, any
    // background steps, then the output path.
    void arguments_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<ImageOutputFormat>("format");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("expected");

        // Resolves against the current directory when the table is built, so the expected paths
        // hold wherever the test is started.
        const auto here
            = [](const QString &name) { return QDir::current().absoluteFilePath(name); };
        // JPEG has no alpha channel, so transparent parts need a background to be flattened onto.
        // The resize box is a limit that keeps the aspect: 4000x3000 scales by 0.36 to 1440x1080.
        QTest::newRow("PNG photo to JPG 1920 by 1080 lies on white")
            << "/in/photo.png" << QSize(4000, 3000) << formatOf("jpg", 1920, 1080)
            << "/tmp/t/.pending{1}.jpg"
            << QStringList { "PNG:/in/photo.png", "-verbose", "-resize", "1920x1080", "-background",
                   " white", "-flatten", "/tmp/t/.pending{1}.jpg" };
        QTest::newRow("upper-case .PNG source counts as PNG")
            << "/in/SHOT.PNG" << QSize(800, 600) << formatOf("JPG") << "/tmp/o.jpg"
            << QStringList { "PNG:/in/SHOT.PNG", "-verbose", "-resize", "800x600", "-background",
                   " white", "-flatten", "/tmp/o.jpg" };
        QTest::newRow("PNG to PNG keeps its transparency")
            << "/in/SHOT.PNG" << QSize(800, 600) << formatOf("PNG") << "/tmp/o.png"
            << QStringList { "PNG:/in/SHOT.PNG", "-verbose", "-resize", "800x600", "/tmp/o.png" };
        // Resizing 800x600 into the box gives 128x96; -extent then pads it to the full square, 16
        // rows above and 16 below. The ICO steps replace the flattening used for JPG, although the
        // source is a PNG here too.
        QTest::newRow("PNG to ICO is centred on a transparent square")
            << "/in/logo.png" << QSize(800, 600) << formatOf("ICO", 128, 128) << "/tmp/o.ico"
            << QStringList { "PNG:/in/logo.png", "-verbose", "-resize", "128x128", "-background",
                   "transparent", "-gravity", "center", "-extent", "128x128", "/tmp/o.ico" };
        QTest::newRow("an ICO without a size is 128 by 128")
            << "/in/a.jpg" << QSize(800, 600) << formatOf("ico") << "/tmp/o.ico"
            << QStringList { "JPG:/in/a.jpg", "-verbose", "-resize", "128x128", "-background",
                   "transparent", "-gravity", "center", "-extent", "128x128", "/tmp/o.ico" };
        // Without a [0] selector the whole animation is read; compare the next row.
        QTest::newRow("GIF to GIF keeps every frame")
            << "/in/anim.gif" << QSize(320, 240) << formatOf("GIF") << "/tmp/o.gif"
            << QStringList { "GIF:/in/anim.gif", "-verbose", "-resize", "320x240", "/tmp/o.gif" };
        QTest::newRow("GIF to another type takes the first frame")
            << "/in/anim.Gif" << QSize(320, 240) << formatOf("webp") << "/tmp/o.webp"
            << QStringList { "GIF:/in/anim.Gif[0]", "-verbose", "-resize", "320x240",
                   "/tmp/o.webp" };
        QTest::newRow("PSD to another type takes the first layer")
            << "/in/art.PSD" << QSize(320, 240) << formatOf("TIFF") << "/tmp/o.tiff"
            << QStringList { "PSD:/in/art.PSD[0]", "-verbose", "-resize", "320x240",
                   "/tmp/o.tiff" };
        QTest::newRow("JPEG source")
            << "/in/a.jpeg" << QSize(800, 600) << formatOf("HEIC") << "/tmp/o.heic"
            << QStringList { "JPEG:/in/a.jpeg", "-verbose", "-resize", "800x600", "/tmp/o.heic" };
        // Both sides must be at least 1 for the box to count, so the 1920 is dropped too.
        QTest::newRow("one side below 1 means the source size")
            << "/in/a.jpg" << QSize(800, 600) << formatOf("BMP", 1920, 0) << "/tmp/o.bmp"
            << QStringList { "JPG:/in/a.jpg", "-verbose", "-resize", "800x600", "/tmp/o.bmp" };
        // A leading "-" would read as an option and a leading "@" as a file list. The output has
        // no coder prefix, so the absolute path alone keeps its "@" from coming first.
        QTest::newRow("names that look like options or lists are made absolute")
            << "-@x.jpg" << QSize(10, 10) << formatOf("png") << "@out.png"
            << QStringList { "JPG:" + here("-@x.jpg"), "-verbose", "-resize", "10x10",
                   here("@out.png") };
        // Left bare, "png:" would be taken as the coder; the JPG prefix comes first and the rest
        // is then a path.
        QTest::newRow("a name that looks like another coder keeps the one of its suffix")
            << "png:x.jpg" << QSize(10, 10) << formatOf("png") << "/tmp/o.png"
            << QStringList { "JPG:" + here("png:x.jpg"), "-verbose", "-resize", "10x10",
                   "/tmp/o.png" };
        // The [1] stays part of the name, and the selector for the first frame is added after the
        // suffix.
        QTest::newRow("brackets in a name are not a frame selector")
            << "/in/a[1].gif" << QSize(10, 10) << formatOf("jpg") << "/tmp/o.jpg"
            << QStringList { "GIF:/in/a[1].gif[0]", "-verbose", "-resize", "10x10", "/tmp/o.jpg" };
        QTest::newRow("a source that is not a supported picture gets no input")
            << "/in/notes.txt" << QSize(10, 10) << formatOf("jpg") << "/tmp/o.jpg"
            << QStringList { "", "-verbose", "-resize", "10x10", "/tmp/o.jpg" };
    }

    void arguments()
    {
        QFETCH(QString, source);
        QFETCH(QSize, sourceSize);
        QFETCH(ImageOutputFormat, format);
        QFETCH(QString, output);
        ImageConverterListWidgetItem item(source, sourceSize);
        item.setOutputFormat(format);
        // QTEST fetches the "expected" column itself; comparing string lists makes the order of
        // arguments count.
        QTEST(imageConvertArguments(item, output), "expected");
    }

    void newItem()
    {
        const ImageConverterListWidgetItem item;
        // A default QSize is -1 by -1, not 0 by 0, and the text shows those numbers unchanged.
        QCOMPARE(item.sourceResolutionText(), QString("-1*-1"));
        QCOMPARE(item.outputSize(), QSize());
        QCOMPARE(item.outputFormat(), ImageOutputFormat());
        QCOMPARE(item.convertType(), Database::ImageConverter);
        QVERIFY(item.thumbnail().isNull());
    }

    // The source is 800x600 in every row, so that size as a result means the format's own was not
    // used.
    void outputSize_data()
    {
        QTest::addColumn<ImageOutputFormat>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("no size") << formatOf("png") << QSize(800, 600);
        QTest::newRow("1920 by 0") << formatOf("png", 1920, 0) << QSize(800, 600);
        // The box is returned as asked, not fitted: 800x600 is 4:3, yet the answer stays
        // 1920x1080.
        QTest::newRow("any box, whatever the aspect")
            << formatOf("png", 1920, 1080) << QSize(1920, 1080);
        QTest::newRow("ICO without a size") << formatOf("ICO") << QSize(128, 128);
        // Half a size falls back to 128 by 128 for ICO, not to the source size as for other types.
        QTest::newRow("ICO with half a size") << formatOf("ico", 64, 0) << QSize(128, 128);
        QTest::newRow("ICO keeps its size") << formatOf("ICO", 64, 64) << QSize(64, 64);
    }

    void outputSize()
    {
        QFETCH(ImageOutputFormat, format);
        ImageConverterListWidgetItem item("/in/a.png", QSize(800, 600));
        item.setOutputFormat(format);
        QTEST(item.outputSize(), "size");
        QFETCH(QSize, size);
        // The text is checked against the same column as the size, so the two can't drift apart.
        QCOMPARE(item.outputResolutionText(),
            QStringLiteral("%1*%2").arg(size.width()).arg(size.height()));
    }

    void sourceTests_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("pngToOther");
        QTest::addColumn<bool>("ico");
        QTest::addColumn<bool>("psdToOther");
        QTest::addColumn<bool>("gifToOther");
        QTest::newRow("PNG to PNG") << "/a/B.PNG"
                                    << "PNG" << false << false << false << false;
        QTest::newRow("PNG to jpg") << "/a/B.PNG"
                                    << "jpg" << true << false << false << false;
        // Two answers are true at once here, so code that picks arguments has to let ICO win over
        // the PNG case.
        QTest::newRow("png to ICO") << "/a/b.png"
                                    << "ICO" << true << true << false << false;
        QTest::newRow("psd to png") << "/a/b.psd"
                                    << "PNG" << false << false << true << false;
        // Source and output types are compared without regard to case, so this is no change of
        // type.
        QTest::newRow("PSD to psd") << "/a/b.PSD"
                                    << "psd" << false << false << false << false;
        QTest::newRow("gif to GIF") << "/a/b.gif"
                                    << "GIF" << false << false << false << false;
        QTest::newRow("GIF to jpg") << "/a/b.GIF"
                                    << "jpg" << false << false << false << true;
        // The tests read the end of the path text, not a parsed suffix.
        QTest::newRow("name ending in png") << "/a/apng"
                                            << "jpg" << true << false << false << false;
    }

    // All four answers are checked on every row, which also catches one that is true when it
    // should not be.
    void sourceTests()
    {
        QFETCH(QString, source);
        QFETCH(QString, suffix);
        ImageConverterListWidgetItem item(source, QSize(10, 10));
        item.setOutputFormat(formatOf(suffix));
        QTEST(item.isPngToOtherFormat(), "pngToOther");
        QTEST(item.isIcoOutput(), "ico");
        QTEST(item.isPsdToOtherFormat(), "psdToOther");
        QTEST(item.isGifToOtherFormat(), "gifToOther");
    }
};

QTEST_MAIN(tst_ImageConvertArguments)
#include "tst_ImageConvertArguments.moc"
