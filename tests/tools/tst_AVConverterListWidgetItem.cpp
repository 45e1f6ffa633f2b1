/*
 * Checks what an AVConverterListWidgetItem stores and what it works out from that: resolution
 * caps, audio or video class, display texts, fitness for ultrafast conversion, durations and
 * swapping. No media is read; small helpers build the media info and formats by hand, and the
 * table-driven cases feed them from their _data functions. Most cases set the path, media info and
 * format and then ask the item. The order matters for cuts, because setting the media info
 * discards the cut made before it.
 */
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QListWidget>
#include <QtTest>

namespace {

// The stream flags are independent of the size, so a case can describe sound without a picture or
// the reverse. Codec, bit rates and duration stay at their defaults unless a case fills them in.
MediaInfo media(int width, int height, bool video = true, bool audio = true)
{
    MediaInfo info;
    info.video.hasVideo = video;
    info.video.width = width;
    info.video.height = height;
    info.audio.hasAudio = audio;
    return info;
}

// A width or height of 0 means that this side keeps the source's size.
AVOutputFormat videoFormat(const QString &suffix, int width = 0, int height = 0)
{
    AVOutputFormat format;
    format.suffix = suffix;
    format.videoPreset.width = width;
    format.videoPreset.height = height;
    return format;
}

// Sets the media kind as well as the suffix, since the item treats an audio target differently
// from a video one.
AVOutputFormat audioFormat(const QString &suffix)
{
    AVOutputFormat format;
    format.mediaType = MediaKind::Audio;
    format.suffix = suffix;
    return format;
}

} // namespace

class tst_AVConverterListWidgetItem : public QObject
{
    Q_OBJECT

private slots:
    // The source decides whether a cap applies, and the target decides what is changed. For
    // conversion and compression a source side of 3840 wide or 2160 high is enough, and the target
    // is then held to 1920x1080. For GIF a 4K source passes and an 8K one is held to 768x432.
    void resolutionCap_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("capped");
        const int convert = Database::Convert;
        const int gif = Database::ToGif;
        // A target side of 0 counts as the source's size and so lies above the cap: 0x0 becomes
        // 1920x1080.
        QTest::newRow("4K same size, convert")
            << convert << QSize(3840, 2160) << QSize(0, 0) << QSize(1920, 1080);
        QTest::newRow("4K same size, GIF")
            << gif << QSize(3840, 2160) << QSize(0, 0) << QSize(0, 0);
        // 1600 is below 2160, so the width alone triggers the cap. The result is the plain
        // 1920x1080 and does not follow the wider shape of the source.
        QTest::newRow("4K by width alone, compressor")
            << int(Database::Compressor) << QSize(3840, 1600) << QSize(0, 0) << QSize(1920, 1080);
        // One pixel short on each side, which fixes the limits as inclusive.
        QTest::newRow("just below 4K")
            << convert << QSize(3839, 2159) << QSize(0, 0) << QSize(0, 0);
        QTest::newRow("8K, GIF same size")
            << gif << QSize(7680, 4320) << QSize(0, 0) << QSize(768, 432);
        QTest::newRow("8K, GIF small target")
            << gif << QSize(7680, 4320) << QSize(640, 360) << QSize(640, 360);
        QTest::newRow("4000x3000 to 1440p")
            << convert << QSize(4000, 3000) << QSize(2560, 1440) << QSize(1920, 1080);
        // The width of 1280 is under the cap and stays, while the height of 0 stands for 2160 and
        // becomes 1080.
        QTest::newRow("sides judged alone")
            << convert << QSize(3840, 2160) << QSize(1280, 0) << QSize(1280, 1080);
        // A target above 1920x1080 is left alone because the source itself is small.
        QTest::newRow("full HD untouched")
            << convert << QSize(1920, 1080) << QSize(2560, 1440) << QSize(2560, 1440);
    }
    void resolutionCap()
    {
        QFETCH(int, type);
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        // The conversion type travels through the table as an int and is turned back into the enum
        // here.
        AVConverterListWidgetItem item { Database::ConvertType(type) };
        item.setMediaInfo(media(source.width(), source.height()));
        item.setOutputFormat(videoFormat("MP4", target.width(), target.height()));
        item.limitOutputResolution();
        // Read only after the call, because the cap is written into the item's stored format.
        const AVOutputFormat format = item.outputFormat();
        QTEST(QSize(format.videoPreset.width, format.videoPreset.height), "capped");
    }

    // Suffix and streams both count. An MP4 without a picture is neither video nor audio, and an
    // unknown suffix gives neither answer even with both streams present. Letter case in the
    // suffix makes no difference.
    void classification_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hasVideo");
        QTest::addColumn<bool>("hasAudio");
        QTest::addColumn<bool>("isVideo");
        QTest::addColumn<bool>("isAudio");
        QTest::newRow("film with sound") << "/m/a.mkv" << true << true << true << false;
        QTest::newRow("upper-case suffix") << "/m/A.MP4" << true << true << true << false;
        QTest::newRow("mixed-case audio suffix") << "/m/a.Mp3" << false << true << false << true;
        QTest::newRow("MP4 holding only sound") << "/m/a.mp4" << false << true << false << false;
        QTest::newRow("M4A with a cover") << "/m/a.m4a" << false << true << false << true;
        QTest::newRow("unknown suffix") << "/m/a.xyz" << true << true << false << false;
    }
    void classification()
    {
        QFETCH(QString, path);
        QFETCH(bool, hasVideo);
        QFETCH(bool, hasAudio);
        AVConverterListWidgetItem item(Database::Convert);
        item.setFilePath(path);
        // Without a picture the size is 0x0, so the item gets no leftover dimensions to judge by.
        item.setMediaInfo(media(hasVideo ? 640 : 0, hasVideo ? 360 : 0, hasVideo, hasAudio));
        QTEST(item.isVideo(), "isVideo");
        QTEST(item.isAudio(), "isAudio");
    }

    void texts()
    {
        AVConverterListWidgetItem item(Database::Convert);
        item.setFilePath("/m/a.mp4");
        MediaInfo info = media(1920, 1080);
        info.audio.codecName = "aac";
        info.audio.bitRate = 128000;
        info.audio.sampleRate = 44100;
        // The fraction is there to show that durations are cut to whole seconds: 59.9 gives 59.
        info.format.duration = 59.9;
        item.setMediaInfo(info);
        QCOMPARE(item.audioParamsText(), QString("aac 128kbps 44100Hz"));
        QCOMPARE(item.sourceResolutionText(), QString("1920*1080"));
        // No target size is set yet, so the target text falls back to the source's.
        QCOMPARE(item.resolutionText(), QString("1920*1080"));
        QCOMPARE(item.duration(), qint64(59));
        // An audio target has no picture, so its resolution text becomes None although the source
        // still has one.
        item.setOutputFormat(audioFormat("MP3"));
        QCOMPARE(item.resolutionText(), QString("None"));
        // The rate is divided by 1000 and cut, not rounded: 127999 / 1000 = 127.999 gives 127.
        QCOMPARE(AVConverterListWidgetItem::bitrateText(127999), QString("127kbps"));

        AVConverterListWidgetItem song(Database::Convert);
        MediaInfo mp3 = media(0, 0, false, true);
        mp3.audio.codecName = "mp3";
        mp3.audio.bitRate = 320000;
        mp3.audio.sampleRate = 44100;
        song.setMediaInfo(mp3);
        QCOMPARE(song.sourceResolutionText(), QString("None"));
        QCOMPARE(song.audioParamsText(), QString("mp3 320kbps 44100Hz"));
        QCOMPARE(song.audioBitrateText(), QString("320kbps"));

        AVConverterListWidgetItem silent(Database::Convert);
        silent.setMediaInfo(media(640, 360, true, false));
        // The codec name is empty, so the text begins with the space that separates it from the
        // bit rate.
        QCOMPARE(silent.audioParamsText(), QString(" 0kbps 0Hz"));
    }

    // Every source is described as 1920x1080 with both streams, so a refusal comes from the
    // suffixes, the target or the crop. Allowed cases keep the picture at the source size and use
    // a pair of formats that is not excluded.
    void ultrafast_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<AVOutputFormat>("format");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("MKV to MP4 at the source size")
            << "a.mkv" << videoFormat("MP4") << false << true;
        QTest::newRow("target equal to the source")
            << "a.mkv" << videoFormat("MP4", 1920, 1080) << false << true;
        // The other side matches the source here and in the next row, so each shows that one
        // differing side is enough to refuse.
        QTest::newRow("other width") << "a.mkv" << videoFormat("MP4", 1280, 1080) << false << false;
        QTest::newRow("other height") << "a.mkv" << videoFormat("MP4", 1920, 720) << false << false;
        QTest::newRow("audio output") << "a.mkv" << audioFormat("MP3") << false << false;
        // The pair decides, not the source alone: the same OGV file is allowed into MP4 in the
        // next row.
        QTest::newRow("OGV to MOV") << "a.ogv" << videoFormat("MOV") << false << false;
        QTest::newRow("OGV to MP4") << "a.ogv" << videoFormat("MP4") << false << true;
        // The media info still reports a picture, so it is the suffix of the source that rules
        // this out.
        QTest::newRow("audio source to video") << "a.mp3" << videoFormat("MP4") << false << false;
        QTest::newRow("FLV to F4V") << "a.flv" << videoFormat("F4V") << false << false;
        QTest::newRow("FLV to MP4") << "a.FLV" << videoFormat("MP4") << false << true;
        QTest::newRow("anything to MPG") << "a.mkv" << videoFormat("mpg") << false << false;
        // Cropping changes the picture itself, so the video has to be encoded again.
        QTest::newRow("a cut with a crop") << "a.mkv" << videoFormat("MP4") << true << false;
    }
    void ultrafast()
    {
        QFETCH(QString, source);
        QFETCH(AVOutputFormat, format);
        QFETCH(bool, crop);
        AVConverterListWidgetItem item(Database::Convert);
        item.setFilePath("/m/" + source);
        item.setMediaInfo(media(1920, 1080));
        item.setOutputFormat(format);
        if (crop) {
            // Starts from the item's own cut so that the source size stored by setMediaInfo()
            // stays in it; only the crop is added.
            AVCutInfo cut = item.cutInfo();
            cut.x = 10;
            cut.y = 10;
            cut.width = 100;
            cut.height = 80;
            cut.frameWidth = 364;
            cut.frameHeight = 214;
            item.setCutInfo(cut);
        }
        QTEST(item.canUseUltrafastConversion(), "allowed");
    }

    void mediaInfoStartsTheCutAfresh()
    {
        AVConverterListWidgetItem item(Database::Trim);
        AVCutInfo cut;
        cut.startTime = "00:00:05.000";
        cut.endTime = "00:00:15.000";
        // Set before any media info exists, so the duration can come only from the cut: 15 s - 5 s
        // = 10.
        item.setCutInfo(cut);
        QCOMPARE(item.cutOrMediaDuration(), qint64(10));
        MediaInfo info = media(640, 360);
        info.format.duration = 30.5;
        // New media makes old cut times meaningless, so they are cleared and the source size is
        // taken over. The duration then falls back to the medium's: 30.5 gives 30.
        item.setMediaInfo(info);
        QVERIFY(item.cutInfo().startTime.isEmpty());
        QVERIFY(item.cutInfo().endTime.isEmpty());
        QCOMPARE(item.cutInfo().sourceVideoWidth, 640);
        QCOMPARE(item.cutInfo().sourceVideoHeight, 360);
        QCOMPARE(item.cutOrMediaDuration(), qint64(30));
        QCOMPARE(item.convertType(), Database::Trim);
    }

    // The contents change places while the items keep their positions. Moving the items instead
    // would cost them their widgets, since a view releases the widget of an item taken out of it.
    void swapKeepsTheRowWidgets()
    {
        QListWidget list;
        auto *a = new AVConverterListWidgetItem(Database::Merge);
        auto *b = new AVConverterListWidgetItem(Database::Merge);
        list.addItem(a);
        list.addItem(b);
        a->setFilePath("/m/a.mp4");
        a->setMediaInfo(media(640, 360));
        a->setOutputFormat(videoFormat("MKV"));
        // Data stored under item roles has to travel with the rest, not just the item's own
        // fields.
        a->setData(Qt::UserRole, "first");
        b->setFilePath("/m/b.mov");
        b->setMediaInfo(media(1280, 720));
        b->setOutputFormat(videoFormat("AVI"));
        AVCutInfo cut = b->cutInfo();
        cut.endTime = "00:00:04.000";
        b->setCutInfo(cut);
        auto *rowA = new QWidget;
        auto *rowB = new QWidget;
        list.setItemWidget(a, rowA);
        list.setItemWidget(b, rowB);

        // From here on a holds what b had and the other way round, down to the cut: b's source
        // width of 640 was a's.
        AVConverterListWidgetItem::swapItems(a, b);
        QCOMPARE(a->filePath(), QString("/m/b.mov"));
        QCOMPARE(b->filePath(), QString("/m/a.mp4"));
        QCOMPARE(a->outputFormat().suffix, QString("AVI"));
        QCOMPARE(b->outputFormat().suffix, QString("MKV"));
        QCOMPARE(a->cutInfo().endTime, QString("00:00:04.000"));
        QCOMPARE(b->cutInfo().sourceVideoWidth, 640);
        QCOMPARE(b->data(Qt::UserRole).toString(), QString("first"));
        QCOMPARE(a->convertType(), Database::Merge);
        // Compared by pointer, to show that each item still has the very widget it was given.
        QCOMPARE(list.itemWidget(a), rowA);
        QCOMPARE(list.itemWidget(b), rowB);
    }

    // Needs no item, because the frame size is fixed and not derived from a source.
    void threeGpFrame() { QCOMPARE(get3gpFrameSize(), QSize(352, 288)); }
};

QTEST_MAIN(tst_AVConverterListWidgetItem)
#include "tst_AVConverterListWidgetItem.moc"
