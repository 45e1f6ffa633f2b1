/*
 * Checks the plans converterJobPlan makes for a converter row: the ffmpeg argument lists, the
 * temporary path, the forced suffix, the refusal text and the audio JSON. Each test describes a
 * source by hand on an AVConverterListWidgetItem, adds a format or a cut, asks for a plan and
 * inspects it; the tests themselves start none of the returned lists. Config, ToolLocator and
 * EncoderCapabilities are process-wide, so init() resets the Config settings, and the test that
 * swaps the tool directory puts it back itself.
 */
#include "core/Config.h"
#include "formats/EncoderCapabilities.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tools/converter/ConverterJobPlan.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Looks only at the first -c:v and the argument right after it. QStringList::value() gives an
// empty string past the end, so a list ending in -c:v counts as not copying, as does an empty
// list.
bool copiesVideo(const QStringList &args)
{
    const int at = args.indexOf("-c:v");
    return at >= 0 && args.value(at + 1) == "copy";
}

} // namespace

// Qt Test pairs each test with the slot of the same name ending in _data. Column names are looked
// up at run time, so a column renamed there must be renamed in QFETCH and QTEST too.
class tst_ConverterJobPlan : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every data row as well as every test, so a value left in the
    // shared Config does not reach the next row. The ultra-fast choice under test is the argument
    // given to converterJobPlan, not this setting.
    void init()
    {
        Config::instance()->setHardwareAcceleration(false);
        Config::instance()->setUltrafastConversion(false);
    }

    // The first three rows change one value at a time. Ultra-fast with a 0 x 0 target copies the
    // video and has a fallback; turning it off, or asking for 1280 x 720 from the 1920 x 1080
    // source, leaves a single list that does not copy.
    void listsByOutputAndSetting_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<bool>("ultrafast");
        QTest::addColumn<QString>("writtenSuffix");
        QTest::addColumn<QString>("forcedSuffix");
        QTest::addColumn<bool>("primaryCopies");
        QTest::addColumn<bool>("hasFallback");
        QTest::newRow("MKV to MP4, ultra-fast on")
            << "a.mkv" << 1 << "MP4" << QSize(0, 0) << true << "mp4"
            << "" << true << true;
        QTest::newRow("MKV to MP4, ultra-fast off")
            << "a.mkv" << 1 << "MP4" << QSize(0, 0) << false << "mp4"
            << "" << false << false;
        QTest::newRow("smaller picture, ultra-fast on")
            << "a.mkv" << 1 << "MP4" << QSize(1280, 720) << true << "mp4"
            << "" << false << false;
        QTest::newRow("audio output, ultra-fast on")
            << "a.mkv" << 0 << "MP3" << QSize(0, 0) << true << "mp3"
            << "" << false << false;
        // The one row where the two suffixes differ: the plan writes /tmp/lt/.pending_1234.m4a and
        // reports m4r separately in forcedSuffix.
        QTest::newRow("ringtone") << "a.mp3" << 0 << "M4R" << QSize(0, 0) << true << "m4a"
                                  << "m4r" << false << false;
    }
    void listsByOutputAndSetting()
    {
        QFETCH(QString, source);
        QFETCH(int, mediaType);
        QFETCH(QString, suffix);
        QFETCH(QSize, target);
        QFETCH(bool, ultrafast);
        AVConverterListWidgetItem item(Database::Convert);
        item.setFilePath("/media/" + source);
        MediaInfo info;
        info.video.hasVideo = !source.endsWith("mp3");
        info.video.width = info.video.hasVideo ? 1920 : 0;
        info.video.height = info.video.hasVideo ? 1080 : 0;
        info.audio.hasAudio = true;
        item.setMediaInfo(info);
        AVOutputFormat format;
        format.mediaType = MediaKind(mediaType);
        format.suffix = suffix;
        format.videoPreset.width = target.width();
        format.videoPreset.height = target.height();
        item.setOutputFormat(format);

        const ConverterJobPlan plan
            = converterJobPlan(item, "/tmp/lt/", ".pending_1234", ultrafast);
        QFETCH(QString, writtenSuffix);
        QCOMPARE(plan.temporaryPath, "/tmp/lt/.pending_1234." + writtenSuffix);
        QTEST(plan.forcedSuffix, "forcedSuffix");
        QTEST(copiesVideo(plan.arguments), "primaryCopies");
        QTEST(!plan.fallbackArguments.isEmpty(), "hasFallback");
        // ffmpeg takes a trailing path as its output, so the list has to end in the same path the
        // plan reports.
        QCOMPARE(plan.arguments.last(), plan.temporaryPath);
        QVERIFY(plan.arguments.contains("/media/" + source));
        // last() needs a non-empty list, hence the guard. A fallback has to re-encode, since one
        // that also copied the video would only repeat the first attempt.
        if (!plan.fallbackArguments.isEmpty()) {
            QVERIFY(!copiesVideo(plan.fallbackArguments));
            QCOMPARE(plan.fallbackArguments.last(), plan.temporaryPath);
        }
        if (suffix == "M4R")
            QVERIFY(plan.arguments.contains("-vn"));
    }

    // A speed change on a video output is refused by the full conversion's builder: the plan
    // carries its reason and neither list, the stream copy included.
    void refusedChoiceLeavesNoList_data()
    {
        // The last two rows differ only in speed, which pins the refusal on the speed of 2 and not
        // on the rest of the cut.
        QTest::addColumn<bool>("ultrafast");
        QTest::addColumn<double>("speed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("speed 2, ultra-fast on") << true << 2.0 << true;
        QTest::newRow("speed 2, ultra-fast off") << false << 2.0 << true;
        QTest::newRow("speed 1") << false << 1.0 << false;
    }
    void refusedChoiceLeavesNoList()
    {
        QFETCH(bool, ultrafast);
        QFETCH(double, speed);
        QFETCH(bool, refused);
        AVConverterListWidgetItem item(Database::Convert);
        item.setFilePath("/media/a.mkv");
        MediaInfo info;
        info.video.hasVideo = info.audio.hasAudio = true;
        info.video.width = 640;
        info.video.height = 360;
        item.setMediaInfo(info);
        AVCutInfo cut;
        cut.sourceVideoWidth = 640;
        cut.sourceVideoHeight = 360;
        // Enabled in every row, so the speed 1 row also shows that the flag alone does not cause a
        // refusal.
        cut.audioEdit.speedEnabled = true;
        cut.audioEdit.speed = speed;
        item.setCutInfo(cut);

        const ConverterJobPlan plan = converterJobPlan(item, "/tmp/", ".pending_x", ultrafast);
        // A reason and an argument list exclude each other: a plan has exactly one of the two.
        QCOMPARE(!plan.refusal.isEmpty(), refused);
        QCOMPARE(plan.arguments.isEmpty(), refused);
        if (refused)
            QVERIFY(plan.fallbackArguments.isEmpty());
    }

    // An ffmpeg without the MP3 encoder: an MP3 output is refused with the reason before anything
    // runs, rather than failing once started.
    void unwritableAudioIsRefusedUpFront()
    {
        QTemporaryDir tools;
        QVERIFY(testsupport::FakeTools::writeFfmpegWithoutMp3(tools.path()));
        platform::ToolLocator::setSearchDirectory(tools.path());
        // Encoder answers gathered from another ffmpeg would hide the fake one, so they are
        // dropped after the directory changes and before the first plan is made.
        EncoderCapabilities::instance()->forget();

        AVConverterListWidgetItem item(Database::Convert);
        item.setFilePath("/media/talk.wav");
        MediaInfo info;
        info.audio.hasAudio = true;
        info.audio.sampleRate = 44100;
        info.audio.channels = 2;
        item.setMediaInfo(info);
        AVOutputFormat mp3;
        mp3.mediaType = MediaKind::Audio;
        mp3.suffix = "MP3";
        item.setOutputFormat(mp3);
        const ConverterJobPlan refused = converterJobPlan(item, "/tmp/", ".pending_x", false);
        // Same source and settings with only the suffix changed, so the refusal is shown to depend
        // on the missing encoder and not on the fake ffmpeg as a whole.
        AVOutputFormat wav = mp3;
        wav.suffix = "WAV";
        item.setOutputFormat(wav);
        const ConverterJobPlan taken = converterJobPlan(item, "/tmp/", ".pending_x", false);
        // Restored before the checks because a failing QVERIFY returns from the test at once,
        // which would leave later tests looking in a temporary directory that is already deleted.
        platform::ToolLocator::setSearchDirectory(QString());
        EncoderCapabilities::instance()->forget();

        QVERIFY2(refused.refusal.contains("mp3"), qPrintable(refused.refusal));
        QVERIFY(refused.arguments.isEmpty());
        QVERIFY(taken.refusal.isEmpty());
        QVERIFY(!taken.arguments.isEmpty());
    }

    // The expected text is matched against the arguments joined with spaces, so the options must
    // be adjacent and in this order.
    void audioChoicesReachTheCopyList_data()
    {
        QTest::addColumn<bool>("resetCodec");
        QTest::addColumn<bool>("noAudio");
        QTest::addColumn<QString>("audioArgs");
        QTest::newRow("source audio copied") << false << false << "-c:a copy";
        QTest::newRow("no audio") << false << true << "-an";
        QTest::newRow("own settings re-encode")
            << true << false << "-c:a libmp3lame -ar 22050 -ac 1";
    }
    void audioChoicesReachTheCopyList()
    {
        QFETCH(bool, resetCodec);
        QFETCH(bool, noAudio);
        QFETCH(QString, audioArgs);
        AVConverterListWidgetItem item(Database::Convert);
        item.setFilePath("/media/a.mkv");
        MediaInfo info;
        info.video.hasVideo = true;
        info.video.width = 640;
        info.video.height = 360;
        item.setMediaInfo(info);
        AVOutputFormat format;
        format.suffix = "MKV";
        format.noAudio = noAudio;
        // The codec, rate and channel below are filled in for every row. Only resetCodec makes
        // them count: without it the audio is copied, or dropped when noAudio is set.
        format.audioPreset.customAudio = true;
        format.audioPreset.resetCodec = resetCodec;
        format.audioPreset.codec = "libmp3lame";
        format.audioPreset.sampleRate = "22050";
        format.audioPreset.channel = "1";
        item.setOutputFormat(format);

        const ConverterJobPlan plan = converterJobPlan(item, "/tmp/", ".pending_x", true);
        QVERIFY(plan.ultrafast);
        QVERIFY(plan.arguments.join(' ').contains(audioArgs));
        if (resetCodec) {
            // toString() gives an empty string for a JSON number, so these checks also require the
            // sample rate and channel to be stored as strings.
            const QJsonObject json = QJsonDocument::fromJson(plan.audioJson.toUtf8()).object();
            QCOMPARE(json.value("codec").toString(), QString("libmp3lame"));
            QCOMPARE(json.value("sampleRate").toString(), QString("22050"));
            QCOMPARE(json.value("channel").toString(), QString("1"));
            QVERIFY(!plan.audioJson.contains(' '));
        } else {
            QVERIFY(plan.audioJson.isEmpty());
        }
    }
};

// The moc include after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_ConverterJobPlan)
#include "tst_ConverterJobPlan.moc"
