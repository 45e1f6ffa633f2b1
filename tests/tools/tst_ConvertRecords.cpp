/*
 * Checks the texts and values that converter, enhancer and image rows report about themselves.
 * Each item is filled through its setters with a source and an output format, then asked for its
 * resolution text, bit rate text, duration or conversion type. No file is read, so the paths are
 * only names.
 */
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/image/ImageConverterListWidgetItem.h"

#include <QtTest>

class tst_ConvertRecords : public QObject
{
    Q_OBJECT

private slots:
    void resolutionText_data();
    void resolutionText();
    void imageOutputResolution_data();
    void imageOutputResolution();
    void bitrateText();
};

void tst_ConvertRecords::resolutionText_data()
{
    QTest::addColumn<int>("mediaType");
    QTest::addColumn<QSize>("preset");
    QTest::addColumn<QString>("text");
    QTest::newRow("preset size") << 1 << QSize(1280, 720) << "1280*720";
    QTest::newRow("source size when the preset keeps it") << 1 << QSize(0, 0) << "640*360";
    // One side alone is no usable size: a preset of 1280x0 counts as no preset, and the source's
    // 640*360 is shown.
    QTest::newRow("source size when one side is 0") << 1 << QSize(1280, 0) << "640*360";
    QTest::newRow("audio output") << 0 << QSize(1280, 720) << "None";
}

void tst_ConvertRecords::resolutionText()
{
    QFETCH(int, mediaType);
    QFETCH(QSize, preset);
    MediaInfo source;
    source.video.width = 640;
    source.video.height = 360;
    // The fraction is cut and not rounded: 12.9 s is expected back as 12.
    source.format.duration = 12.9;
    AVOutputFormat format;
    // The table holds a plain int, which is cast here; the row with 0 is the audio output, and its
    // text is None even though a preset size is set.
    format.mediaType = MediaKind(mediaType);
    format.videoPreset.width = preset.width();
    format.videoPreset.height = preset.height();

    AVConverterListWidgetItem converter(Database::Trim);
    converter.setFilePath("/in/a.mp4");
    converter.setMediaInfo(source);
    converter.setOutputFormat(format);
    AVEnhancerListWidgetItem enhancer(Database::Enhancer);
    enhancer.setFilePath("/in/a.mp4");
    enhancer.setMediaInfo(source);
    enhancer.setOutputFormat(format);
    // QTEST compares with the named column of the current row. Both item classes have to give the
    // same text for the same input.
    QTEST(converter.resolutionText(), "text");
    QTEST(enhancer.resolutionText(), "text");
    QCOMPARE(converter.duration(), qint64(12));
    QCOMPARE(converter.convertType(), Database::Trim);
    QCOMPARE(enhancer.convertType(), Database::Enhancer);
}

void tst_ConvertRecords::imageOutputResolution_data()
{
    QTest::addColumn<QSize>("outputSize");
    QTest::addColumn<QString>("text");
    QTest::newRow("the format's size") << QSize(100, 50) << "100*50";
    QTest::newRow("the source's when the format has none") << QSize(0, 0) << "640*480";
    QTest::newRow("the source's when one side is below 1") << QSize(100, 0) << "640*480";
}

void tst_ConvertRecords::imageOutputResolution()
{
    QFETCH(QSize, outputSize);
    // The source size is handed to the constructor, so the item can fall back on it without
    // opening the image.
    ImageConverterListWidgetItem item("/in/p.png", QSize(640, 480));
    ImageOutputFormat format;
    format.setWidth(outputSize.width());
    format.setHeight(outputSize.height());
    item.setOutputFormat(format);
    QTEST(item.outputResolutionText(), "text");
    QCOMPARE(item.convertType(), Database::ImageConverter);
}

void tst_ConvertRecords::bitrateText()
{
    QCOMPARE(AVConverterListWidgetItem::bitrateText(128000), QString("128kbps"));
    // 1999 / 1000 is cut to 1, not rounded to 2.
    QCOMPARE(AVEnhancerListWidgetItem::bitrateText(1999), QString("1kbps"));
}

QTEST_MAIN(tst_ConvertRecords)
#include "tst_ConvertRecords.moc"
