/*
 * Checks the enhancer's list item by itself, on made-up media facts and output formats, with no
 * media files produced. Two helpers build those inputs; the tests feed them to an item through its
 * setters and compare the texts, sizes and copy verdict it derives. Qt Test runs a slot that has a
 * matching _data slot once per table row, and each run builds a fresh item, so no state passes
 * between rows.
 */
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

#include <QtTest>

namespace {

// The width alone decides whether there is video: 0 gives an audio-only source. Audio is present
// either way.
MediaInfo sourceInfo(int width, int height)
{
    MediaInfo info;
    info.video.hasVideo = width > 0;
    info.video.width = width;
    info.video.height = height;
    info.audio.hasAudio = true;
    info.audio.codecName = "aac";
    info.audio.bitRate = 128000;
    info.audio.sampleRate = 44100;
    // A fraction close to the next second, so that audioFacts can tell cutting off (59) from
    // rounding (60).
    info.format.duration = 59.9;
    return info;
}

// The media type comes as a plain int so that it can be a table column; the tables use 0 for audio
// output and 1 for video. The cast is unchecked.
AVOutputFormat outputFormat(int mediaType, const QString &suffix, QSize preset)
{
    AVOutputFormat format;
    format.mediaType = MediaKind(mediaType);
    format.suffix = suffix;
    format.videoPreset.width = preset.width();
    format.videoPreset.height = preset.height();
    return format;
}

} // namespace

class tst_AVEnhancerListWidgetItem : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty()
    {
        AVEnhancerListWidgetItem item(Database::Enhancer);
        QCOMPARE(item.type(), int(QListWidgetItem::Type));
        QVERIFY(item.listWidget() == nullptr);
        QCOMPARE(item.convertType(), Database::Enhancer);
        QVERIFY(item.filePath().isEmpty());
        QVERIFY(item.enhancedFilePath().isEmpty());
        QCOMPARE(item.outputFormat().mediaType, MediaKind::Video);
        QCOMPARE(item.outputFormat().suffix, QString("MP4"));
        QCOMPARE(item.duration(), qint64(0));
    }

    void limitOutputResolution_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("preset");
        QTest::addColumn<QSize>("capped");
        // A preset of 0 by 0 keeps the source size, so a source of 3840 by 2160 would go out
        // uncapped; the limit has to write 1920 by 1080 into the preset.
        QTest::newRow("4K, keep size") << QSize(3840, 2160) << QSize(0, 0) << QSize(1920, 1080);
        // One pixel short on both sides: the preset stays 0 by 0 and still means the source size.
        QTest::newRow("just below 4K") << QSize(3839, 2159) << QSize(0, 0) << QSize(0, 0);
        QTest::newRow("wide, small preset")
            << QSize(4096, 1080) << QSize(1280, 720) << QSize(1280, 720);
        // The height of 2160 is enough to bring in the cap, although the width is below 3840. Both
        // preset sides then come down, 2560 to 1920 and 1440 to 1080.
        QTest::newRow("tall, large preset")
            << QSize(2560, 2160) << QSize(2560, 1440) << QSize(1920, 1080);
        // Each side is treated separately: 1280 is under 1920 and stays, while the unset height
        // becomes 1080. The result need not keep the source's proportions.
        QTest::newRow("sides capped apart")
            << QSize(3840, 2160) << QSize(1280, 0) << QSize(1280, 1080);
        QTest::newRow("no video") << QSize(0, 0) << QSize(0, 0) << QSize(0, 0);
    }
    void limitOutputResolution()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, preset);
        QFETCH(QSize, capped);
        AVEnhancerListWidgetItem item(Database::Enhancer);
        item.setMediaInfo(sourceInfo(source.width(), source.height()));
        item.setOutputFormat(outputFormat(1, "MP4", preset));
        item.limitOutputResolution();
        const AVOutputFormat format = item.outputFormat();
        QCOMPARE(QSize(format.videoPreset.width, format.videoPreset.height), capped);
        QCOMPARE(format.suffix, QString("MP4"));
    }

    void texts_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QSize>("preset");
        QTest::addColumn<QString>("sourceText");
        QTest::addColumn<QString>("outputText");
        QTest::newRow("audio output") << QSize(1920, 1080) << 0 << QSize(1280, 720) << "1920*1080"
                                      << "None";
        QTest::newRow("video, preset size")
            << QSize(1920, 1080) << 1 << QSize(1280, 720) << "1920*1080"
            << "1280*720";
        QTest::newRow("video without video source") << QSize(0, 0) << 1 << QSize(0, 0) << "None"
                                                    << "0*0";
        // A preset with one side at 0 is dropped whole: the text is 640*360, not 1280*360.
        QTest::newRow("one side kept takes the source")
            << QSize(640, 360) << 1 << QSize(1280, 0) << "640*360"
            << "640*360";
    }
    void texts()
    {
        QFETCH(QSize, source);
        QFETCH(int, mediaType);
        QFETCH(QSize, preset);
        AVEnhancerListWidgetItem item(Database::Enhancer);
        item.setMediaInfo(sourceInfo(source.width(), source.height()));
        item.setOutputFormat(outputFormat(mediaType, mediaType ? "MP4" : "MP3", preset));
        QTEST(item.sourceResolutionText(), "sourceText");
        QTEST(item.resolutionText(), "outputText");
    }

    void audioFacts()
    {
        AVEnhancerListWidgetItem item(Database::Enhancer);
        item.setMediaInfo(sourceInfo(0, 0));
        QCOMPARE(item.audioParamsText(), QString("aac 128kbps 44100Hz"));
        QCOMPARE(item.duration(), qint64(59));
        QCOMPARE(item.audioBitrate(), 128000);
        QCOMPARE(item.audioSampleRate(), 44100);
        QCOMPARE(item.audioCodecName(), QString("aac"));
        // Whole thousands only: 999 / 1000 gives 0.
        QCOMPARE(AVEnhancerListWidgetItem::bitrateText(999), QString("0kbps"));

        // With default info the codec name is empty, but its separating space remains, hence the
        // leading blank in the expected text.
        item.setMediaInfo(MediaInfo());
        QCOMPARE(item.audioParamsText(), QString(" 0kbps 0Hz"));
    }

    void setMediaInfoStartsCutAfresh()
    {
        AVEnhancerListWidgetItem item(Database::Enhancer);
        AVCutInfo cut;
        cut.startTime = "00:00:01.000";
        cut.endTime = "00:00:05.000";
        cut.x = 10;
        item.setCutInfo(cut);
        // New media info discards the earlier cut: both times are emptied and x goes from 10 back
        // to -1. The source size is filled in from the new info.
        item.setMediaInfo(sourceInfo(1280, 720));
        const AVCutInfo fresh = item.cutInfo();
        QVERIFY(fresh.startTime.isEmpty());
        QVERIFY(fresh.endTime.isEmpty());
        QCOMPARE(fresh.x, -1);
        QCOMPARE(fresh.sourceVideoWidth, 1280);
        QCOMPARE(fresh.sourceVideoHeight, 720);
    }

    void canCopyVideoStream_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("preset");
        QTest::addColumn<bool>("copy");
        QTest::newRow("MP4 in capitals to MP4") << "/in/a.MP4" << 1 << "MP4" << QSize() << true;
        QTest::newRow("to MPG") << "/in/a.mp4" << 1 << "MPG" << QSize() << false;
        QTest::newRow("ogv to MOV") << "/in/a.ogv" << 1 << "MOV" << QSize() << false;
        QTest::newRow("ogv to MP4") << "/in/a.ogv" << 1 << "MP4" << QSize() << true;
        QTest::newRow("flv to F4V") << "/in/a.flv" << 1 << "F4V" << QSize() << false;
        // Every row gets media info with 1920 by 1080 video, so the refusal here comes from the
        // path's suffix.
        QTest::newRow("mp3 to MP4") << "/in/a.mp3" << 1 << "MP4" << QSize() << false;
        QTest::newRow("audio output") << "/in/a.mp4" << 0 << "MP3" << QSize() << false;
        // Only sides above 0 are compared with the source: 1920 matches and the height is ignored.
        QTest::newRow("zero side not compared")
            << "/in/a.mp4" << 1 << "MP4" << QSize(1920, 0) << true;
        QTest::newRow("other width") << "/in/a.mp4" << 1 << "MP4" << QSize(1280, 0) << false;
        QTest::newRow("other height") << "/in/a.mp4" << 1 << "MP4" << QSize(0, 720) << false;
    }
    void canCopyVideoStream()
    {
        QFETCH(QString, source);
        QFETCH(int, mediaType);
        QFETCH(QString, suffix);
        QFETCH(QSize, preset);
        AVEnhancerListWidgetItem item(Database::Enhancer);
        item.setFilePath(source);
        item.setMediaInfo(sourceInfo(1920, 1080));
        // QSize() holds -1 by -1, so rows without a preset are raised to 0 by 0, the value for
        // keeping the source size.
        item.setOutputFormat(outputFormat(
            mediaType, suffix, QSize(qMax(0, preset.width()), qMax(0, preset.height()))));
        QTEST(item.canCopyVideoStream(), "copy");
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(tst_AVEnhancerListWidgetItem)
#include "tst_AVEnhancerListWidgetItem.moc"
