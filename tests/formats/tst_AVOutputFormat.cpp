/*
 * Checks the values that describe an output choice: the texts shown for them, what equality
 * compares, the rounding to even sizes, and whether copies survive QVariant and queued signals.
 * Most tests come in pairs, where a _data method fills a table and its partner runs once for each
 * row. The helpers video and audio build the formats those rows hold. The test class has no
 * fields, so no test depends on another having run before it.
 */
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

#include "formats/AVOutputFormat.h"

namespace {

// Leaves the media type and the audio preset at their defaults, so the texts expected from these
// formats also depend on the default media type being the video one.
AVOutputFormat video(const QString &suffix, const VideoFormat &preset)
{
    AVOutputFormat format;
    format.suffix = suffix;
    format.videoPreset = preset;
    return format;
}

AVOutputFormat audio(const QString &suffix, int quality, const QString &name)
{
    AVOutputFormat format;
    // The default media type is not Audio: the "media type" row of equality_data switches to Audio
    // and expects a difference.
    format.mediaType = MediaKind::Audio;
    format.suffix = suffix;
    format.audioPreset = AudioPreset(quality, name);
    return format;
}

} // namespace

class tst_AVOutputFormat : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void videoPresetTexts_data();
    void videoPresetTexts();
    void equality_data();
    void equality();
    void evenResolution_data();
    void evenResolution();
    void travelsInVariantsAndQueuedSignals();
};

void tst_AVOutputFormat::texts_data()
{
    QTest::addColumn<AVOutputFormat>("format");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("quality");

    // Pins the defaults that video and audio build on: a new format shows MP4 and has no size of
    // its own.
    QTest::newRow("default") << AVOutputFormat() << "MP4"
                             << "Auto";
    QTest::newRow("container preset")
        << video("MKV", VideoFormat(1280, 720, "HD 720P")) << "MKV HD 720P"
        << "1280*720";
    // The suffix is raised to upper case for display only. Equality still tells "mp4" from "MP4",
    // as the "suffix case" row shows.
    QTest::newRow("lower-case suffix shown upper")
        << video("mkv", VideoFormat(1280, 720, "HD 720P")) << "MKV HD 720P"
        << "1280*720";
    QTest::newRow("custom size") << video("MP4", VideoFormat(1280, 720, "1280*720", true))
                                 << "MP4 1280*720"
                                 << "1280*720";
    // A size of 0 by 0 means the source's size, so the display text is the suffix alone and
    // "Android General" is dropped.
    QTest::newRow("source size ignores the name")
        << video("MP4", VideoFormat(0, 0, "Android General")) << "MP4"
        << "Auto";
    // The two texts judge a size differently: a width of -2 makes the display text drop the name
    // "odd", while the quality text still prints the numbers as they are.
    QTest::newRow("negative size counts as none")
        << video("AVI", VideoFormat(-2, 480, "odd")) << "AVI"
        << "-2*480";
    // The type of the fourth constructor argument decides what it sets: the int 1 is the device
    // flag, true marks a custom size, and a QString is the label.
    QTest::newRow("device shows its name alone")
        << video("MP4", VideoFormat(2532, 1170, "iPhone 13", 1)) << "iPhone 13"
        << "2532*1170";
    QTest::newRow("device wins over a label") <<
        [] {
            AVOutputFormat f = video("MP4", VideoFormat(1920, 1080, "Phone", 1));
            // The label is set afterwards because the constructor's fourth argument is already
            // taken by the flag. Without the flag the text would be "YouTube Phone".
            f.videoPreset.label = "YouTube";
            return f;
        }() << "Phone"
                                              << "1920*1080";
    // The label is wrapped in QString because a bare string literal converts to bool in preference
    // to a class type, and would not arrive as a label.
    QTest::newRow("web preset") << video(
        "MP4", VideoFormat(1920, 1080, "HD 1080P", QString("YouTube")))
                                << "YouTube HD 1080P"
                                << "1920*1080";
    // The bit rate text follows the quality number and the display text follows the name: 1, 2 and
    // 3 give 320, 256 and 128 kbps.
    QTest::newRow("audio high") << audio("mp3", 1, "High Quality") << "MP3 High Quality"
                                << "320kbps";
    QTest::newRow("audio medium") << audio("AAC", 2, "Medium Quality") << "AAC Medium Quality"
                                  << "256kbps";
    QTest::newRow("audio low") << audio("OGG", 3, "Low Quality") << "OGG Low Quality"
                               << "128kbps";
    // Quality 0 is the audio counterpart of a zero video size: the name is left out and the
    // quality reads "auto", here in lower case.
    QTest::newRow("audio same as source") << audio("FLAC", 0, "Same as source") << "FLAC"
                                          << "auto";
    // A number outside 0 to 3 has no bit rate text, yet the name is still shown, since only
    // quality 0 drops it.
    QTest::newRow("audio quality out of range") << audio("WAV", 4, "Odd") << "WAV Odd"
                                                << "";
    QTest::newRow("no output") <<
        [] {
            AVOutputFormat f = video("MP4", VideoFormat(1920, 1080, "HD 1080P"));
            // The cast makes a value that is neither video nor Audio. Both texts must then be
            // empty, although the preset has a name and a size.
            f.mediaType = MediaKind(2);
            return f;
        }() << ""
                               << "";
}

void tst_AVOutputFormat::texts()
{
    QFETCH(AVOutputFormat, format);
    // QTEST takes the expected value from the column named here, so the string has to match one
    // given to addColumn.
    QTEST(format.displayText(), "display");
    QTEST(format.qualityText(), "quality");
}

void tst_AVOutputFormat::videoPresetTexts_data()
{
    QTest::addColumn<VideoFormat>("preset");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("resolution");

    QTest::newRow("named") << VideoFormat(1920, 1080, "HD 1080P") << "HD 1080P"
                           << "1920*1080";
    QTest::newRow("unnamed size") << VideoFormat(640, 360, QString()) << "640*360"
                                  << "640*360";
    // A preset on its own spells out "Same as Source", whereas a whole format with such a preset
    // shows just its suffix.
    QTest::newRow("source size") << VideoFormat() << "Same as Source"
                                 << "Auto";
    // One zero side is enough to count as the source's size: 1920 by 0 is not printed as "1920*0".
    QTest::newRow("one side zero") << VideoFormat(1920, 0, QString()) << "Same as Source"
                                   << "Auto";
}

void tst_AVOutputFormat::videoPresetTexts()
{
    QFETCH(VideoFormat, preset);
    QTEST(preset.displayText(), "display");
    QTEST(preset.resolutionText(), "resolution");
}

// Rows that expect true change a field that equality ignores. Code that looks for changes with ==
// will therefore miss a new codec, sample rate or channel setting.
void tst_AVOutputFormat::equality_data()
{
    QTest::addColumn<AVOutputFormat>("changed");
    QTest::addColumn<bool>("equal");

    // Each row changes one field of the base format below.
    const auto base = [] { return video("MP4", VideoFormat(1920, 1080, "HD 1080P")); };
    // Changes a fresh copy each time, so no row carries over the change of an earlier one.
    const auto with = [&](auto change) {
        AVOutputFormat f = base();
        change(f);
        return f;
    };

    QTest::newRow("same") << base() << true;
    QTest::newRow("noAudio") << with([](AVOutputFormat &f) { f.noAudio = true; }) << true;
    // Equal formats can show different texts: with the flag set the display text is "HD 1080P",
    // without it "MP4 HD 1080P".
    QTest::newRow("device flag") << with([](AVOutputFormat &f) { f.videoPreset.flag = 1; }) << true;
    QTest::newRow("audio codec") << with([](AVOutputFormat &f) { f.audioPreset.codec = "aac"; })
                                 << true;
    QTest::newRow("audio rate") << with([](AVOutputFormat &f) {
        f.audioPreset.sampleRate = "44100";
    }) << true;
    QTest::newRow("audio channel")
        << with([](AVOutputFormat &f) { f.audioPreset.channel = "1"; }) << true;
    QTest::newRow("customAudio") << with([](AVOutputFormat &f) {
        f.audioPreset.customAudio = true;
    }) << true;
    QTest::newRow("resetCodec") << with([](AVOutputFormat &f) { f.audioPreset.resetCodec = true; })
                                << true;
    QTest::newRow("suffix case") << with([](AVOutputFormat &f) { f.suffix = "mp4"; }) << false;
    QTest::newRow("media type") << with([](AVOutputFormat &f) { f.mediaType = MediaKind::Audio; })
                                << false;
    QTest::newRow("label") << with([](AVOutputFormat &f) { f.videoPreset.label = "YouTube"; })
                           << false;
    QTest::newRow("custom") << with([](AVOutputFormat &f) { f.videoPreset.custom = true; })
                            << false;
    QTest::newRow("preset name") << with([](AVOutputFormat &f) { f.videoPreset.name = "HD"; })
                                 << false;
    QTest::newRow("width") << with([](AVOutputFormat &f) { f.videoPreset.width = 1280; }) << false;
    QTest::newRow("height") << with([](AVOutputFormat &f) { f.videoPreset.height = 720; }) << false;
    QTest::newRow("audio quality")
        << with([](AVOutputFormat &f) { f.audioPreset.quality = 1; }) << false;
    QTest::newRow("audio name") << with([](AVOutputFormat &f) { f.audioPreset.name = "High"; })
                                << false;
}

void tst_AVOutputFormat::equality()
{
    QFETCH(AVOutputFormat, changed);
    QFETCH(bool, equal);
    // Has to stay the same as base in equality_data. With another preset here, even the "same" row
    // would fail.
    const AVOutputFormat base = video("MP4", VideoFormat(1920, 1080, "HD 1080P"));
    QCOMPARE(changed == base, equal);
    // Asked in both directions and through != as well, so that the operators cannot disagree with
    // each other.
    QCOMPARE(base == changed, equal);
    QCOMPARE(changed != base, !equal);
}

void tst_AVOutputFormat::evenResolution_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("expected");

    // Zero has to stay zero, because it stands for the source's size.
    QTest::newRow("source size") << 0 << 0 << QSize(0, 0);
    // An odd side goes up to the next even number and never down: 853 becomes 854, while 480
    // stays.
    QTest::newRow("odd width") << 853 << 480 << QSize(854, 480);
    QTest::newRow("both odd") << 1281 << 721 << QSize(1282, 722);
    QTest::newRow("already even") << 1920 << 1080 << QSize(1920, 1080);
}

void tst_AVOutputFormat::evenResolution()
{
    QFETCH(int, width);
    QFETCH(int, height);
    AVOutputFormat format;
    format.videoPreset = VideoFormat(width, height, "x");
    QTEST(format.evenResolution(), "expected");
}

// The chooser keeps presets in item data and hands whole formats across signals; copies must
// keep every field, including those that equality ignores.
class FormatSender : public QObject
{
    Q_OBJECT
signals:
    void sent(AVOutputFormat format);
};

void tst_AVOutputFormat::travelsInVariantsAndQueuedSignals()
{
    QCOMPARE(QMetaType::typeName(qMetaTypeId<AVOutputFormat>()), "AVOutputFormat");
    QCOMPARE(QMetaType::typeName(qMetaTypeId<VideoFormat>()), "VideoFormat");

    AVOutputFormat format = video("MKV", VideoFormat(2532, 1170, "iPhone 13", 1));
    format.noAudio = true;
    format.audioPreset.customAudio = true;
    format.audioPreset.resetCodec = true;
    format.audioPreset.codec = "libopus";
    format.audioPreset.sampleRate = "48000";
    format.audioPreset.channel = "1";

    const AVOutputFormat fromVariant = QVariant::fromValue(format).value<AVOutputFormat>();
    // Fields are checked one by one because == ignores these three and would not notice their
    // loss.
    QCOMPARE(fromVariant.noAudio, true);
    QCOMPARE(fromVariant.videoPreset.flag, 1);
    QCOMPARE(fromVariant.audioPreset.codec, QString("libopus"));

    FormatSender sender;
    AVOutputFormat received;
    received.suffix.clear();
    // The queued call runs from the event loop, after emit has returned. The lambda writes to a
    // local by reference, so the test must not end before delivery.
    connect(
        &sender, &FormatSender::sent, this, [&received](AVOutputFormat f) { received = f; },
        Qt::QueuedConnection);
    QSignalSpy spy(&sender, &FormatSender::sent);
    emit sender.sent(format);
    // Runs the event loop until the call has arrived. The whole format is assigned at once, so the
    // other fields can be read straight after.
    QTRY_COMPARE(received.suffix, QString("MKV"));
    QCOMPARE(received.audioPreset.sampleRate, QString("48000"));
    QCOMPARE(received.audioPreset.resetCodec, true);
    QCOMPARE(received.noAudio, true);
}

// Queued signals need an event loop but no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(tst_AVOutputFormat)
#include "tst_AVOutputFormat.moc"
