/*
 * Compares the ffmpeg argument lists made by the builders for converting, trimming, extracting,
 * merging, GIFs, frame grabs and decoding with lists written out in full, so the order of options
 * is checked as strictly as their values. Expected lists are mostly one text with placeholders,
 * which expand() turns into elements; small helpers make the formats, cut records and media
 * descriptions that go in. No ffmpeg is run. The conversion lists also depend on process-wide
 * settings and remembered encoder answers, which convertList() sets for each row and cleanup()
 * partly resets.
 */
#include "formats/FormatTable.h"
#include "jobs/ConvertArguments.h"
#include "jobs/GifArguments.h"
#include "jobs/HelperArguments.h"
#include "jobs/MergeArguments.h"
#include "jobs/TrimArguments.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/StoragePath.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>

using Builder = std::function<QStringList(const QString &, const QString &)>;
// QTest can carry only meta-types in a data column, and the path test keeps a whole builder call
// in one.
Q_DECLARE_METATYPE(Builder)

namespace {

// The blank, quote, hash and percent sign would each be changed by a shell, a quoting step or a
// pattern. They come through intact only if the path is handed over as one untouched element.
const QString In = QStringLiteral("/media/in put's #1 %d.mov");
const QString Out = QStringLiteral("/tmp/out 1.mp4");

// Expected lists are written with blanks between elements; IN and OUT stand for the paths,
// which hold blanks themselves.
QStringList expand(const QString &text, const QMap<QString, QString> &names = {})
{
    // Splitting happens before the names are replaced, which is what lets a path with blanks stay
    // one element. For the same reason no other expected element may contain a blank.
    QStringList list;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("IN"))
            list << In;
        else if (word == QLatin1String("OUT"))
            list << Out;
        else
            list << names.value(word, word);
    }
    return list;
}

// Media type 1 is video and 0 is sound. A width and height of 0 mean that no size was chosen, so
// the builders keep the source's size or adapt it themselves.
AVOutputFormat format(int mediaType, const QString &suffix, int width = 0, int height = 0)
{
    AVOutputFormat f;
    f.mediaType = MediaKind(mediaType);
    f.suffix = suffix;
    f.videoPreset.width = width;
    f.videoPreset.height = height;
    return f;
}

// The source size matters beyond scaling: a record without one is treated as a sound-only source,
// and a video output then gets a still picture.
AVCutInfo videoSource()
{
    AVCutInfo cut;
    cut.sourceVideoWidth = 1920;
    cut.sourceVideoHeight = 1080;
    return cut;
}

// Builds a record whose range sits in the audio part as seconds instead of in the time texts.
// Speed and volume are switched on at their default of 1, which is why atempo=1 and volume=1 show
// up in expected lists although they change nothing.
AVCutInfo audioTrimRecord(double start, double end)
{
    AVCutInfo cut = videoSource();
    cut.videoCut = false;
    AudioEditInfo &a = cut.audioEdit;
    a.audioCut = a.trim = true;
    a.start = start;
    a.end = end;
    a.speedEnabled = a.volumeEnabled = true;
    return cut;
}

// A length of 0 stands for an unknown one; the merge tests use it to reach the shortest silence.
MediaInfo media(int width, int height, bool audio, double seconds = 0)
{
    MediaInfo m;
    m.format.duration = seconds;
    m.video.hasVideo = true;
    m.video.width = width;
    m.video.height = height;
    m.audio.hasAudio = audio;
    return m;
}

} // namespace

class tst_ArgumentBuilders : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The settings live in a singleton that outlasts a row, so one that switched them on would
        // otherwise change the lists of the tests that follow.
        Config::instance()->setHardwareAcceleration(false);
        Config::instance()->setUltrafastConversion(false);
    }

    void convertList_data()
    {
        QTest::addColumn<AVOutputFormat>("fmt");
        QTest::addColumn<AVCutInfo>("cut");
        QTest::addColumn<double>("ratio"); // 0: no compression settings
        QTest::addColumn<int>("videoRate");
        QTest::addColumn<int>("audioRate");
        QTest::addColumn<bool>("hw");
        QTest::addColumn<bool>("uf");
        QTest::addColumn<QString>("h264Encoder"); // remembered hardware answer
        QTest::addColumn<QString>("expected");

        // The software codec part of the MP4, MOV and MKV rows. Rows with hardware acceleration on
        // do not use it: there another codec list is built, without the aac element.
        const QString h264 = "-c:v h264 -pix_fmt yuv420p -profile:v main";
        const AVCutInfo plain = videoSource();
        QTest::newRow("video to mp4")
            << format(1, "MP4") << plain << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac OUT";
        // With no remembered encoder the list falls back to libx264 by name. The -hwaccel option
        // stands before -i because it applies to reading the input.
        QTest::newRow("hardware on, no encoder found")
            << format(1, "mp4") << plain << 0.0 << 0 << 0 << true << false << ""
            << "-hide_banner -y -hwaccel auto -i IN -c:v libx264 OUT";
        QTest::newRow("hardware qsv to flv")
            << format(1, "flv") << plain << 0.0 << 0 << 0 << true << false << "h264_qsv"
            << "-hide_banner -y -hwaccel auto -i IN -c:v h264_qsv -pix_fmt nv12 -ar 11025 OUT";
        // Ultra-fast adds its preset to the hardware encoder as well; further down the same
        // setting adds it to the software list.
        QTest::newRow("hardware nvenc to mkv, ultra-fast")
            << format(1, "mkv") << plain << 0.0 << 0 << 0 << true << true << "h264_nvenc"
            << "-hide_banner -y -hwaccel auto -i IN -c:v h264_nvenc -preset veryfast OUT";
        // The AMR encoder is missing from Debian's ffmpeg; the container's AAC stands in.
        QTest::newRow("hardware, 3gp keeps its arguments")
            << format(1, "3gp") << plain << 0.0 << 0 << 0 << true << false << ""
            << "-hide_banner -y -hwaccel auto -i IN -c:v h263 -c:a aac -ar 8000 -ac 1 "
               "-b:v 200k -b:a 12.2k OUT";
        // The MPEG muxer's own video codec, MPEG-1, refuses all but the standard frame rates.
        QTest::newRow("hardware, mpg gets MPEG-2")
            << format(1, "mpg") << plain << 0.0 << 0 << 0 << true << false << ""
            << "-hide_banner -y -hwaccel auto -i IN -c:v mpeg2video OUT";
        // No codec is named for these containers, which leaves the choice to ffmpeg's default for
        // each.
        for (const char *s : { "wmv", "vob", "ogv", "webm" }) {
            QTest::newRow(qPrintable(QString("hardware, %1 gets no codec").arg(s)))
                << format(1, s) << plain << 0.0 << 0 << 0 << true << false << ""
                << "-hide_banner -y -hwaccel auto -i IN OUT";
        }
        QTest::newRow("ultra-fast only")
            << format(1, "mp4") << plain << 0.0 << 0 << 0 << false << true << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac -preset veryfast OUT";

        // Without a source size there is no picture, so a still image is looped as the first
        // input. The loop never ends by itself; -shortest lets the sound decide the length.
        AVCutInfo noVideo; // an mp3 source
        QTest::newRow("mp3 source to mp4")
            << format(1, "mp4") << noVideo << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -loop 1 -i PICTURE -i IN " + h264
                + " -c:a aac -shortest -fflags +shortest -max_interleave_delta 100M OUT";

        AVCutInfo normalize = plain;
        normalize.audioEdit.normalize = true;
        AVOutputFormat mp3 = format(0, "MP3");
        // Quality 2 becomes 256000 bits per second. Both speed settings are on in this row and
        // must leave a sound output alone.
        mp3.audioPreset.quality = 2;
        QTest::newRow("video to mp3, medium, normalize")
            << mp3 << normalize << 0.0 << 0 << 0 << true << true << ""
            << "-hide_banner -y -i IN -vn -c:a mp3 -af dynaudnorm=f=220:g=18 -ab 256000 OUT";

        // For a sound output the range is cut by a filter: atrim keeps 5 to 65 seconds, and
        // asetpts moves the result back to start at zero so that no gap is left in front.
        QTest::newRow("audio trim record to wav")
            << format(0, "wav") << audioTrimRecord(5, 65) << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN -vn -c:a pcm_s16le -af "
               "atrim=start=5:end=65,asetpts=PTS-STARTPTS,atempo=1,volume=1 OUT";
        // With a picture to keep in step, the range goes in front of the input and cuts both
        // streams together. The seconds lose their fraction on the way: 5.9 becomes 00:00:05 and
        // 65 becomes 00:01:05.
        QTest::newRow("audio trim record to mp4 cuts whole seconds")
            << format(1, "mp4") << audioTrimRecord(5.9, 65) << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -ss 00:00:05 -to 00:01:05 -i IN " + h264
                + " -c:a aac -af atempo=1,volume=1 OUT";

        AVOutputFormat own = format(0, "m4a");
        own.audioPreset.customAudio = true;
        own.audioPreset.codec = "libmp3lame";
        own.audioPreset.sampleRate = "22050";
        own.audioPreset.channel = "1";
        QTest::newRow("own audio settings replace the codec")
            << own << plain << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN -vn -c:a libmp3lame -ar 22050 -ac 1 OUT";
        // On a video output the user's codec is added after the container's own, and ffmpeg takes
        // the last of a repeated option, so libmp3lame is what gets used.
        AVOutputFormat ownVideo = own;
        ownVideo.mediaType = MediaKind::Video;
        ownVideo.suffix = "mkv";
        QTest::newRow("own audio settings on a video output")
            << ownVideo << plain << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac -c:a libmp3lame -ar 22050 -ac 1 OUT";

        // The crop is drawn on a 640 by 360 preview of a 1920 by 1080 source, so its numbers are
        // multiplied by 3: 10, 20, 320 and 180 become 30, 60, 960 and 540. The chosen width of 853
        // is raised to the even 854.
        AVCutInfo cropped = plain;
        cropped.x = 10;
        cropped.y = 20;
        cropped.width = 320;
        cropped.height = 180;
        cropped.frameWidth = 640;
        cropped.frameHeight = 360;
        cropped.startTime = "00:00:01.000";
        cropped.endTime = "00:00:04.500";
        QTest::newRow("range, size and crop")
            << format(1, "mov", 853, 480) << cropped << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -ss 00:00:01.000 -to 00:00:04.500 -i IN " + h264
                + " -c:a aac -s 854x480 -vf crop=960:540:30:60 OUT";
        AVCutInfo noFrame = cropped;
        // Without a frame width there is no factor to bring the crop to source pixels, so the crop
        // is dropped rather than applied at the wrong scale.
        noFrame.frameWidth = 0;
        noFrame.startTime.clear();
        noFrame.endTime.clear();
        QTest::newRow("crop without a preview frame")
            << format(1, "mp4") << noFrame << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac OUT";
        // The size, the crop and both speed settings are all present and must leave no trace. The
        // range does apply to sound, so it stays.
        AVOutputFormat audioOut = format(0, "flac", 1280, 720);
        QTest::newRow("audio output never gets video options")
            << audioOut << cropped << 0.0 << 0 << 0 << true << true << ""
            << "-hide_banner -y -ss 00:00:01.000 -to 00:00:04.500 -i IN -vn -c:a flac OUT";

        // Speed, volume and reverse are all switched on here. An output without sound has nothing
        // to filter, so -an replaces them and no -af may remain.
        AVCutInfo edits = audioTrimRecord(0, 10);
        edits.audioEdit.trim = false;
        edits.audioEdit.reverse = true;
        AVOutputFormat silent = format(1, "mp4");
        silent.noAudio = true;
        QTest::newRow("no audio drops the audio edits")
            << silent << edits << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac -an OUT";

        // Encoders of these containers refuse odd sides: the source size is raised to even.
        const QString even = " -vf scale=ceil(iw/2)*2:ceil(ih/2)*2";
        auto source = [](int width, int height) {
            AVCutInfo cut;
            cut.sourceVideoWidth = width;
            cut.sourceVideoHeight = height;
            return cut;
        };
        // 853 / 2 = 426.5 is rounded up to 427 and doubled to 854, while the even 480 comes out
        // unchanged. One odd side is enough to add the filter.
        QTest::newRow("odd 480p source to mp4")
            << format(1, "mp4") << source(853, 480) << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac" + even + " OUT";
        QTest::newRow("odd source to mkv")
            << format(1, "mkv") << source(1279, 719) << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac" + even + " OUT";
        QTest::newRow("odd height to wmv")
            << format(1, "wmv") << source(640, 359) << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN -c:v wmv2 -ac 2 -c:a wmav2" + even + " OUT";
        QTest::newRow("odd source, hardware encoder")
            << format(1, "mp4") << source(7, 5) << 0.0 << 0 << 0 << true << false << "h264_nvenc"
            << "-hide_banner -y -hwaccel auto -i IN -c:v h264_nvenc" + even + " OUT";
        // This container is left out of the rounding, so an odd source passes with no scale filter
        // at all.
        QTest::newRow("odd source to webm keeps its size")
            << format(1, "webm") << source(853, 480) << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN -c:v libvpx-vp9 -c:a libopus OUT";
        // A chosen size already decides the output's sides, so the rounding filter is not added on
        // top.
        QTest::newRow("odd source, chosen size")
            << format(1, "mp4", 640, 360) << source(853, 480) << 0.0 << 0 << 0 << false << false
            << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac -s 640x360 OUT";
        // The preview frame equals the source, so the crop keeps its numbers. Its 100 by 100
        // result is even and needs no rounding, although the source itself is odd.
        AVCutInfo oddCropped = source(853, 480);
        oddCropped.x = 0;
        oddCropped.y = 0;
        oddCropped.width = 100;
        oddCropped.height = 100;
        oddCropped.frameWidth = 853;
        oddCropped.frameHeight = 480;
        QTest::newRow("odd source, crop gives even sides")
            << format(1, "mp4") << oddCropped << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac -vf crop=100:100:0:0 OUT";

        // The range selects source time before the tempo change.
        AVCutInfo rangeAndSpeed = plain;
        rangeAndSpeed.startTime = "00:00:05.000";
        rangeAndSpeed.endTime = "00:00:15.000";
        // The fade is placed in source time, before the tempo change: a 10 second range with a 2
        // second fade starts it at 8. Speed 2 then leaves 10 / 2 = 5 seconds, and the closing
        // atrim holds the output to that after the padding of half a second.
        rangeAndSpeed.audioEdit.speedEnabled = true;
        rangeAndSpeed.audioEdit.speed = 2;
        rangeAndSpeed.audioEdit.fadeOut = true;
        rangeAndSpeed.audioEdit.fadeOutSeconds = 2;
        QTest::newRow("range and speed to mp3")
            << format(0, "mp3") << rangeAndSpeed << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -ss 00:00:05.000 -to 00:00:15.000 -i IN -vn -c:a mp3 -af "
               "afade=t=out:st=8:d=2,apad=pad_dur=0.5,atempo=2,atrim=duration=5 OUT";
        AVCutInfo dialogWithSpeed = audioTrimRecord(5, 15);
        // Clearing the source size makes this a sound-only source, the case where a speed change
        // is allowed on a video output: the still picture cannot fall out of step. The range must
        // stand directly before IN; placed before the picture it would cut the wrong input.
        dialogWithSpeed.sourceVideoWidth = dialogWithSpeed.sourceVideoHeight = 0;
        dialogWithSpeed.audioEdit.speed = 2;
        dialogWithSpeed.audioEdit.fadeIn = dialogWithSpeed.audioEdit.fadeOut = true;
        dialogWithSpeed.audioEdit.fadeInSeconds = dialogWithSpeed.audioEdit.fadeOutSeconds = 2;
        QTest::newRow("audio trim record with speed, audio source to mp4")
            << format(1, "mp4") << dialogWithSpeed << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -loop 1 -i PICTURE -ss 00:00:05 -to 00:00:15 -i IN " + h264
                + " -c:a aac -af afade=t=in:ss=0:d=2,afade=t=out:st=8:d=2,apad=pad_dur=0.5,"
                  "atempo=2,atrim=duration=5,volume=1 "
                  "-shortest -fflags +shortest -max_interleave_delta 100M OUT";

        // The target is 10000000 * 0.7 = 7000k, and the same number serves as average, maximum and
        // one-second buffer. No frame rate is given, so the thread counts are those for 25 frames
        // per second.
        QTest::newRow("compress 1080p mp4")
            << format(1, "mp4", 1920, 1080) << plain << 0.7 << 10000000 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264
                + " -c:a aac -s 1920x1080 -b:v 7000k -maxrate:v 7000k -bufsize:v "
                  "7000k -threads 7 -x264-params lookahead-threads=3 OUT";
        // 40000000 * 0.5 would be 20000k, but at this size the rate is held to 8000k. The next row
        // has the same numbers at 4K and keeps its 20000k. The hardware encoder and the preset are
        // passed over because the rate control here is made for x264.
        QTest::newRow("compress ignores hardware and ultra-fast")
            << format(1, "mp4", 1920, 1080) << plain << 0.5 << 40000000 << 0 << true << true
            << "h264_nvenc"
            << "-hide_banner -y -i IN " + h264
                + " -c:a aac -s 1920x1080 -b:v 8000k -maxrate:v 8000k -bufsize:v "
                  "8000k -threads 7 -x264-params lookahead-threads=3 OUT";
        QTest::newRow("compress 4k keeps a high rate")
            << format(1, "mkv", 3840, 2160) << plain << 0.5 << 40000000 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264
                + " -c:a aac -s 3840x2160 -b:v 20000k -maxrate:v 20000k -bufsize:v "
                  "20000k -threads 7 -x264-params lookahead-threads=3 OUT";
        // A rate that is no whole number of kilobits keeps two decimals: 2345.678 is written as
        // 2345.68k.
        QTest::newRow("compress fractional kbit/s")
            << format(1, "mp4") << plain << 1.0 << 2345678 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264
                + " -c:a aac -b:v 2345.68k -maxrate:v 2345.68k -bufsize:v 2345.68k "
                  "-threads 7 -x264-params lookahead-threads=3 OUT";
        // Half of 40000 would be 20k, which is raised to 24k; in the next row half of 100000 is
        // raised from 50k to 64k. The floors differ by format.
        QTest::newRow("compress wma floor")
            << format(0, "wma") << plain << 0.5 << 0 << 40000 << false << false << ""
            << "-hide_banner -y -i IN -vn -ac 2 -c:a wmav2 -b:a 24k OUT";
        QTest::newRow("compress ogg floor")
            << format(0, "ogg") << plain << 0.5 << 0 << 100000 << false << false << ""
            << "-hide_banner -y -i IN -vn -c:a libvorbis -b:a 64k OUT";
        QTest::newRow("compress flac")
            << format(0, "flac") << plain << 1.0 << 0 << 200000 << false << false << ""
            << "-hide_banner -y -i IN -vn -c:a flac -b:a 140k OUT";
        // Neither a floor nor a ceiling takes effect here: 320000 * 0.5 is written as it is.
        QTest::newRow("compress mp3")
            << format(0, "mp3") << plain << 0.5 << 0 << 320000 << false << false << ""
            << "-hide_banner -y -i IN -vn -c:a mp3 -b:a 160k OUT";
        // MPEG-2 video refuses a side of 4096: what would be written so is scaled a little
        // smaller, keeping the picture's shape.
        const QString mpg = "-hide_banner -y -i IN -c:v mpeg2video -c:a mp2 ";
        // 4096 becomes 4094, the next even number below, and the other side follows in proportion:
        // 16 * 4094 / 4096 = 15.99, written as 16. For 4096 by 2160 the height comes to 2158.9 and
        // is written as the even 2158.
        QTest::newRow("mpg, a 4096 wide source at its own size")
            << format(1, "mpg") << source(4096, 16) << 0.0 << 0 << 0 << false << false << ""
            << mpg + "-s 4094x16 OUT";
        QTest::newRow("mpg, a 4096 high source at its own size")
            << format(1, "MPG") << source(16, 4096) << 0.0 << 0 << 0 << false << false << ""
            << mpg + "-s 16x4094 OUT";
        QTest::newRow("mpg, a 4K size kept from an earlier run")
            << format(1, "MPG", 4096, 2160) << plain << 0.0 << 0 << 0 << false << false << ""
            << mpg + "-s 4094x2158 OUT";
        // The limit has to be applied after the rounding to even: 4095 is below it when it comes
        // in and becomes 4096 only by being raised.
        QTest::newRow("mpg, an odd size raised to 4096")
            << format(1, "MPG", 4095, 144) << plain << 0.0 << 0 << 0 << false << false << ""
            << mpg + "-s 4094x144 OUT";
        // The crop's size counts, not the source's: half of an 8192 wide picture is exactly 4096.
        // The crop itself keeps its full size and the result is scaled down. The position was
        // never set, and it comes out as 0:0 instead of -1.
        AVCutInfo halfOf8k = source(8192, 4320);
        halfOf8k.frameWidth = 8192;
        halfOf8k.frameHeight = 4320;
        halfOf8k.width = 4096;
        halfOf8k.height = 4320;
        QTest::newRow("mpg, a crop 4096 wide")
            << format(1, "MPG") << halfOf8k << 0.0 << 0 << 0 << false << false << ""
            << mpg + "-s 4094x4318 -vf crop=4096:4320:0:0 OUT";
        // A chosen size is written after the target, so it overrides the frame size the target
        // would set and has to respect the limit itself.
        QTest::newRow("vob, a custom size 4096 wide")
            << format(1, "VOB", 4096, 480) << plain << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN -target ntsc-dvd -s 4094x480 OUT";
        // The DVD target sets its own frame size.
        QTest::newRow("vob, a 4096 wide source")
            << format(1, "VOB") << source(4096, 2160) << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN -target ntsc-dvd OUT";
        // The limit belongs to the MPEG-2 video encoder; this container's list has H.264 and keeps
        // the full width.
        QTest::newRow("mp4 writes 4096")
            << format(1, "MP4") << source(4096, 2160) << 0.0 << 0 << 0 << false << false << ""
            << "-hide_banner -y -i IN " + h264 + " -c:a aac OUT";
    }
    // Sets the two switches and the remembered encoder answers, builds one list and compares it
    // whole. The settings have to be in place before the builder is called, as it takes no
    // argument for them.
    void convertList()
    {
        QFETCH(AVOutputFormat, fmt);
        QFETCH(AVCutInfo, cut);
        QFETCH(double, ratio);
        QFETCH(int, videoRate);
        QFETCH(int, audioRate);
        QFETCH(bool, hw);
        QFETCH(bool, uf);
        QFETCH(QString, h264Encoder);
        QFETCH(QString, expected);

        Config::instance()->setHardwareAcceleration(hw);
        Config::instance()->setUltrafastConversion(uf);
        // Remembered answers keep the trial encodes out of this test.
        Database::instance()->setConfigValue("hwacc_h264", h264Encoder);
        Database::instance()->setConfigValue("hwacc_vp9", QLatin1String(""));

        CompressSetting compress;
        compress.sizeRatio = ratio;
        compress.sourceVideoBitRate = videoRate;
        compress.sourceAudioBitRate = audioRate;
        // A ratio of 0 passes no compression settings at all, which is not the same as settings
        // with a ratio of 0.
        const QStringList list
            = convertVideoArguments(In, Out, fmt, cut, ratio > 0 ? &compress : nullptr);

        QMap<QString, QString> names;
        // The still picture's full path depends on where the program keeps its data, so it is
        // looked up in the list by its file name. It must exist on disk, and its real path then
        // stands in for PICTURE in the expected text.
        const int picture = list.indexOf(QRegularExpression(".*mp3_to_mp4\\.jpg$"));
        if (picture >= 0) {
            QVERIFY(QFile::exists(list.at(picture)));
            names.insert("PICTURE", list.at(picture));
        }
        QCOMPARE(list, expand(expected, names));
    }

    // What each encoder needs beside the rate to write the asked size. x264's frames in flight
    // each take from the one-second rate buffer: their number follows the frame rate, never
    // the machine's cores. libvpx is held to the rate from below too; ffmpeg's own encoders
    // get a tolerance of an eighth of a second's bits.
    void compressionRateControl_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("frameRate");
        QTest::addColumn<int>("videoRate");
        QTest::addColumn<QString>("expected"); // what follows the buffer size
        const QString x264 = "-threads %1 -x264-params lookahead-threads=%2";
        // The thread count grows with the frame rate, 3 at 10 frames per second and 8 at 29.97,
        // but stays within 1 and 16. The lookahead threads follow with smaller numbers and are
        // never below 1.
        QTest::newRow("10 fps mp4") << "mp4" << 10.0 << 1000000 << x264.arg(3).arg(1);
        QTest::newRow("29.97 fps mkv") << "mkv" << 29.97 << 1000000 << x264.arg(8).arg(3);
        QTest::newRow("60 fps avi, at most 16") << "avi" << 60.0 << 1000000 << x264.arg(16).arg(6);
        QTest::newRow("2 fps mov, at least 1") << "mov" << 2.0 << 1000000 << x264.arg(1).arg(1);
        // A frame rate of 0 is unknown and gets the values for 25, so that the encoder is not left
        // with the bare minimum of one thread.
        QTest::newRow("unknown rate flv as 25 fps")
            << "flv" << 0.0 << 1000000 << x264.arg(7).arg(3);
        QTest::newRow("no rate buffer without a source bit rate") << "mp4" << 25.0 << 0 << "";
        // The floor equals the target: 1000000 * 0.5 = 500k. Like the target, it keeps two
        // decimals when needed, as in the next row: 2345678 * 0.5 gives 1172.84k.
        QTest::newRow("webm") << "webm" << 25.0 << 1000000 << "-minrate:v 500k";
        QTest::newRow("fractional kbit/s webm")
            << "webm" << 25.0 << 2345678 << "-minrate:v 1172.84k";
        // The tolerance is the target divided by eight: 500000 / 8 = 62500. It does not depend on
        // the frame rate, as the 10 frames per second row shows.
        QTest::newRow("wmv") << "wmv" << 25.0 << 1000000 << "-bt 62500";
        QTest::newRow("3gp") << "3gp" << 10.0 << 1000000 << "-bt 62500";
        QTest::newRow("no floor or tolerance without a source bit rate")
            << "webm" << 25.0 << 0 << "";
    }
    void compressionRateControl()
    {
        QFETCH(QString, suffix);
        QFETCH(double, frameRate);
        QFETCH(int, videoRate);
        QFETCH(QString, expected);
        Config::instance()->setHardwareAcceleration(false);
        Config::instance()->setUltrafastConversion(false);
        CompressSetting compress;
        compress.sizeRatio = 0.5;
        compress.sourceVideoBitRate = videoRate;
        compress.sourceFrameRate = frameRate;
        const QStringList list
            = convertVideoArguments(In, Out, format(1, suffix, 640, 360), videoSource(), &compress);
        // The option itself must be present even in rows without a source bit rate; what those
        // rows expect is that nothing follows its value.
        const int buffer = list.lastIndexOf("-bufsize:v");
        QVERIFY(buffer > 0);
        // Takes what lies between the buffer's value and the output path. With 20 elements and the
        // option at 13, that is mid(15, 4): elements 15 to 18, with the path at 19 left out.
        QCOMPARE(list.mid(buffer + 2, list.size() - buffer - 3).join(' '), expected);
        QCOMPARE(list.last(), Out);
    }

    void speedChangeOnAVideoOutputIsRefused_data()
    {
        QTest::addColumn<AVOutputFormat>("fmt");
        QTest::addColumn<int>("sourceWidth");
        QTest::addColumn<double>("speed");
        QTest::addColumn<bool>("refused");
        AVOutputFormat mute = format(1, "mp4");
        mute.noAudio = true;
        // A refusal needs all of these at once: a video output, a source with a picture, sound in
        // the output and a speed other than 1. Only the sound's tempo would change, so the two
        // would drift apart. Each of the last four rows takes away one condition.
        QTest::newRow("video source to mp4") << format(1, "mp4") << 1920 << 2.0 << true;
        QTest::newRow("video source to mp4, half speed") << format(1, "mkv") << 1920 << 0.5 << true;
        QTest::newRow("speed 1") << format(1, "mp4") << 1920 << 1.0 << false;
        QTest::newRow("audio output") << format(0, "mp3") << 1920 << 2.0 << false;
        QTest::newRow("audio source") << format(1, "mp4") << 0 << 2.0 << false;
        QTest::newRow("output without audio") << mute << 1920 << 2.0 << false;
    }
    void speedChangeOnAVideoOutputIsRefused()
    {
        QFETCH(AVOutputFormat, fmt);
        QFETCH(int, sourceWidth);
        QFETCH(double, speed);
        QFETCH(bool, refused);
        AVCutInfo cut = audioTrimRecord(0, 10);
        cut.sourceVideoWidth = sourceWidth;
        // Both sides have to be 0 together for the source to count as sound only.
        cut.sourceVideoHeight = sourceWidth ? 1080 : 0;
        cut.audioEdit.speed = speed;
        QString error;
        const QStringList list = convertVideoArguments(In, Out, fmt, cut, nullptr, &error);
        // An empty list is the refusal and the error text its reason; the two must agree, so an
        // accepted call leaves the text empty.
        QCOMPARE(list.isEmpty(), refused);
        QCOMPARE(error.isEmpty(), !refused);
    }

    void trimList_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("audioJson");
        QTest::addColumn<bool>("noAudio");
        QTest::addColumn<QString>("expected");
        const QString s = "00:00:10.000";
        const QString e = "00:00:20.000";
        // Both ends stand before -i, so they apply to reading the input and count in source time.
        QTest::newRow("both ends before the input")
            << s << e << "" << false
            << "-hide_banner -y -ss 00:00:10.000 -to 00:00:20.000 -i IN -c:v copy -c:a copy OUT";
        QTest::newRow("only an end")
            << "" << e << "" << false
            << "-hide_banner -y -to 00:00:20.000 -i IN -c:v copy -c:a copy OUT";
        QTest::newRow("no range") << ""
                                  << ""
                                  << "" << false << "-hide_banner -y -i IN -c:v copy -c:a copy OUT";
        QTest::newRow("no audio") << ""
                                  << ""
                                  << "" << true << "-hide_banner -y -i IN -c:v copy -an OUT";
        // Sound settings that are given win over the wish for no sound. The codec name is lowered,
        // from MP3 to mp3, to match ffmpeg's names.
        QTest::newRow("audio json wins over no audio")
            << ""
            << ""
            << R"({"codec":"MP3","sampleRate":"48000","channel":"1"})" << true
            << "-hide_banner -y -i IN -c:v copy -c:a mp3 -ar 48000 -ac 1 OUT";
        // Sample rate and channel count are accepted as JSON strings only. Numbers count as
        // missing and give the defaults of 44100 and 2, while the codec, a string, is still used.
        QTest::newRow("numbers are not texts")
            << ""
            << ""
            << R"({"codec":"aac","sampleRate":48000,"channel":1})" << false
            << "-hide_banner -y -i IN -c:v copy -c:a aac -ar 44100 -ac 2 OUT";
        // Text that cannot be read as a JSON object still counts as settings: the sound is encoded
        // with the defaults, not copied.
        QTest::newRow("not json") << ""
                                  << ""
                                  << "codec=mp3" << false
                                  << "-hide_banner -y -i IN -c:v copy -c:a aac -ar 44100 -ac 2 OUT";
        QTest::newRow("json array")
            << ""
            << ""
            << "[1,2]" << false << "-hide_banner -y -i IN -c:v copy -c:a aac -ar 44100 -ac 2 OUT";
    }
    void trimList()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, audioJson);
        QFETCH(bool, noAudio);
        QFETCH(QString, expected);
        AVCutInfo cut;
        cut.startTime = start;
        cut.endTime = end;
        QCOMPARE(trimArguments(In, Out, cut, audioJson, noAudio), expand(expected));
    }

    void extractAudioList_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same as source, no range") << 0 << ""
                                                  << ""
                                                  << "-hide_banner -y -i IN -vn -c:a aac OUT";
        // Here the range follows the input, unlike in trimming, so it applies to the output.
        // Quality 1 stands for 320000 and 3 for 128000; 0 adds no bit rate.
        QTest::newRow("high, range after the input")
            << 1 << "00:00:01.000"
            << "00:00:02.000"
            << "-hide_banner -y -i IN -ss 00:00:01.000 -to 00:00:02.000 -vn -c:a aac -ab "
               "320000 OUT";
        QTest::newRow("low, only an end") << 3 << ""
                                          << "00:00:02.000"
                                          << "-hide_banner -y -i IN -to 00:00:02.000 -vn -c:a aac "
                                             "-ab 128000 OUT";
    }
    void extractAudioList()
    {
        QFETCH(int, quality);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, expected);
        // The builder writes aac for this suffix in each row, so the rows differ by quality and
        // range alone.
        AVOutputFormat f = format(0, "m4r");
        f.audioPreset.quality = quality;
        AVCutInfo cut;
        cut.startTime = start;
        cut.endTime = end;
        QCOMPARE(extractAudioArguments(In, Out, f, cut), expand(expected));
    }

    void concatList_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<AVOutputFormat>("fmt");
        QTest::addColumn<int>("rate"); // of the files' audio
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QSize>("files"); // the files' frame size; empty: 320 by 240
        // LIST is a name for expand(), because the list file's path contains a blank. The -safe 0
        // option lets the list hold absolute paths, which the concat reader refuses by default.
        const QString head = "-hide_banner -y -f concat -safe 0 -i LIST ";
        QTest::newRow("copy") << true << format(1, "mp4") << 44100 << 2 << head + "-c copy OUT"
                              << QSize();
        // Opus has no 44100 Hz mode, so the sound is resampled to 48000. The picture gets no
        // rounding filter, as in a conversion to the same container.
        QTest::newRow("no copy, 44.1 kHz to a rate Opus takes")
            << false << format(1, "webm") << 44100 << 2
            << head + "-c:v libvpx-vp9 -c:a libopus -ar 48000 OUT" << QSize();
        // A copied stream cannot pass a scale filter.
        QTest::newRow("copy with a size encodes")
            << true << format(1, "mp4", 1281, 720) << 44100 << 2
            << head + "-vf scale=1282:720 -c:v h264 -pix_fmt yuv420p -profile:v main -c:a aac OUT"
            << QSize();
        // The rounding filter is written even though these files are an even 320 by 240; for even
        // sides it changes nothing.
        QTest::newRow("no copy keeps the size, raised to even") << false << format(1, "mp4")
                                                                << 44100 << 2
                                                                << head
                + "-vf scale=ceil(iw/2)*2:ceil(ih/2)*2 -c:v h264 -pix_fmt yuv420p -profile:v main "
                  "-c:a aac OUT" << QSize();
        QTest::newRow("size without copy")
            << false << format(1, "mkv", 640, 360) << 44100 << 2
            << head + "-vf scale=640:360 -c:v h264 -pix_fmt yuv420p -profile:v main -c:a aac OUT"
            << QSize();
        // The files' own audio is what the encoder gets: a rate it refuses is fitted.
        QTest::newRow("a 96 kHz source into WMV")
            << false << format(1, "wmv") << 96000 << 6
            << head + "-vf scale=ceil(iw/2)*2:ceil(ih/2)*2 -c:v wmv2 -ac 2 -c:a wmav2 -ar 48000 OUT"
            << QSize();
        AVOutputFormat high = format(0, "mp3");
        high.audioPreset.quality = 1;
        QTest::newRow("the quality's bit rate")
            << false << high << 44100 << 2 << head + "-vn -c:a mp3 -b:a 320000 OUT" << QSize();
        // MPEG-2 video refuses a side of 4096.
        QTest::newRow("mpg, files 4096 wide")
            << false << format(1, "mpg") << 48000 << 2
            << head + "-vf scale=4094:2158 -c:v mpeg2video -c:a mp2 OUT" << QSize(4096, 2160);
        QTest::newRow("mpg, a 4K size")
            << true << format(1, "MPG", 4096, 2160) << 48000 << 2
            << head + "-vf scale=4094:2158 -c:v mpeg2video -c:a mp2 OUT" << QSize();
        // A copy runs no encoder, so the size limit does not apply and the 4096 wide stream passes
        // as it is.
        QTest::newRow("mpg files copied as they are")
            << true << format(1, "mpg") << 48000 << 2 << head + "-c copy OUT" << QSize(4096, 16);
    }
    void concatList()
    {
        QFETCH(bool, copy);
        QFETCH(AVOutputFormat, fmt);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(QString, expected);
        QFETCH(QSize, files);
        const QString list = "/tmp/a list.txt";
        // An empty size in the row means ordinary files; the rate and channels are set afterwards
        // because media() leaves them alone.
        MediaInfo source
            = files.isEmpty() ? media(320, 240, true) : media(files.width(), files.height(), true);
        source.audio.sampleRate = rate;
        source.audio.channels = channels;
        QCOMPARE(concatMergeArguments(list, Out, copy, fmt, source),
            expand(expected, { { "LIST", list } }));
    }

    // The list file is read back byte for byte. An apostrophe has to close the quoted text, follow
    // as an escaped quote and open the text again; the other special characters, blanks and
    // non-Latin letters stay as they are.
    void concatListFile()
    {
        const QStringList paths { "/m/plain.mp4", "/m/it's a \"clip\" #1 %d.mp4",
            "/m/видео 映像.mp4" };
        QString error;
        const QString first = writeConcatList(paths, &error);
        QVERIFY2(!first.isEmpty(), qPrintable(error));
        QVERIFY(first.startsWith(StoragePath::tempDir()));
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
            QString("file '/m/plain.mp4'\n"
                    "file '/m/it'\\''s a \"clip\" #1 %d.mp4'\n"
                    "file '/m/видео 映像.mp4'\n"));
        const QString second = writeConcatList(paths);
        QVERIFY(!second.isEmpty());
        // Two calls must not share a file, or a second merge would overwrite the list that the
        // first one is still reading.
        QVERIFY(second != first);

        // The concat reader takes a relative name from the list's own folder, which is the
        // temporary one, so the name has to be made absolute against the current folder first.
        const QString relative = writeConcatList({ "-x.mp4" });
        QFile relativeFile(relative);
        QVERIFY(relativeFile.open(QIODevice::ReadOnly));
        QCOMPARE(
            relativeFile.readAll(), concatListLine(QDir::current().absoluteFilePath("-x.mp4")));
    }

    void concatListRefusals_data()
    {
        QTest::addColumn<QStringList>("paths");
        // The list format has one entry per line and no way to write a line break inside a name.
        // The rest of such a name would be read as an entry of its own, so the whole list is
        // refused.
        QTest::newRow("line feed") << QStringList { "/m/a.mp4", "/m/b\nfile '/etc/passwd'.mp4" };
        QTest::newRow("carriage return") << QStringList { "/m/b\r.mp4" };
        QTest::newRow("nothing to merge") << QStringList {};
    }
    void concatListRefusals()
    {
        QFETCH(QStringList, paths);
        QString error;
        QCOMPARE(writeConcatList(paths, &error), QString());
        QVERIFY(!error.isEmpty());
        // The message must stay a single line even when the name it complains about does not.
        QVERIFY(!error.contains(QLatin1Char('\n')));
    }

    void filterMergeList_data()
    {
        QTest::addColumn<QList<MergeInput>>("inputs");
        QTest::addColumn<AVOutputFormat>("fmt");
        QTest::addColumn<QString>("silence"); // how long the silent source runs
        QTest::addColumn<QString>("graph");
        QTest::addColumn<QString>("codecs");

        // The expected picture chain of one input: shrink or grow it into the box with its shape
        // kept, centre it with padding, then bring pixel shape, frame rate and pixel format to one
        // form. The concat filter joins only pictures that agree in these.
        auto scale = [](int i, int w, int h) {
            return QString("[%1:v]scale=%2:%3:force_original_aspect_ratio=decrease,pad=%2:%3:-1:-1,"
                           "setsar=1,fps=30,format=yuv420p[v%1];")
                .arg(i)
                .arg(w)
                .arg(h);
        };
        const QString aformat0 = "[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];";
        const QString mp4 = "-c:v h264 -pix_fmt yuv420p -profile:v main -c:a aac";
        // Cuts a piece of silence for input i out of the shared silent source. That source comes
        // after the real inputs, so its number n equals their count: 2 for two files, 3 for three.
        auto silent = [](int i, const QString &seconds, int n) {
            return QString("[%1:a]atrim=duration=%2[s%3];").arg(n).arg(seconds).arg(i);
        };
        // The first file has sound and the second has none, so the pieces are a0 and s1. The
        // silence runs for 8 seconds, the second file's length; without it the concat filter would
        // lack one sound stream.
        QTest::newRow("audio and silent input into 720p")
            << QList<MergeInput> { { "A", media(1920, 1080, true, 3) },
                   { "B", media(640, 480, false, 8) } }
            << format(1, "MP4", 1280, 720) << "8"
            << scale(0, 1280, 720) + scale(1, 1280, 720) + aformat0 + silent(1, "8", 2)
                + "[v0][a0][v1][s1]concat=n=2:v=1:a=1[v][a]"
            << mp4;
        // The silent source has to cover the longest piece taken from it, here 7.25 seconds. The
        // third file's length is unknown, so it gets the minimum of 0.1, as the filter cannot cut
        // a piece of no length.
        QTest::newRow("no audio anywhere")
            << QList<MergeInput> { { "A", media(320, 240, false, 2.5) },
                   { "B", media(320, 240, false, 7.25) }, { "C", media(320, 240, false) } }
            << format(1, "mkv") << "7.25"
            << scale(0, 320, 240) + scale(1, 320, 240) + scale(2, 320, 240) + silent(0, "2.5", 3)
                + silent(1, "7.25", 3) + silent(2, "0.1", 3)
                + "[v0][s0][v1][s1][v2][s2]concat=n=3:v=1:a=1[v][a]"
            << mp4;
        // No size is chosen, but both files agree on one, so that size is used. The silent source
        // stays in the command at its minimum length although nothing takes from it.
        QTest::newRow("one size shared") << QList<MergeInput> { { "A", media(1920, 1080, true) },
            { "B", media(1920, 1080, true) } }
                                         << format(1, "mp4") << "0.1"
                                         << scale(0, 1920, 1080) + scale(1, 1920, 1080) + aformat0
                + "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];"
                  "[v0][a0][v1][a1]concat=n=2:v=1:a=1[v][a]"
                                         << mp4;
        // The widths agree and the heights do not, which is enough to give up on a shared size and
        // use 1280 by 720.
        QTest::newRow("two heights fall back to 720p")
            << QList<MergeInput> { { "A", media(1920, 1080, false, 1) },
                   { "B", media(1920, 800, false, 1) } }
            << format(1, "mp4") << "1"
            << scale(0, 1280, 720) + scale(1, 1280, 720) + silent(0, "1", 2) + silent(1, "1", 2)
                + "[v0][s0][v1][s1]concat=n=2:v=1:a=1[v][a]"
            << mp4;
        // For a merge the rounding to even holds for this container too, because the graph itself
        // converts to yuv420p, which halves both sides for colour.
        QTest::newRow("a shared odd size is raised to even")
            << QList<MergeInput> { { "A", media(1921, 1081, true) } } << format(1, "webm") << "0.1"
            << scale(0, 1922, 1082) + aformat0 + "[v0][a0]concat=n=1:v=1:a=1[v][a]"
            << "-c:v libvpx-vp9 -c:a libopus";
        // MPEG-2 video refuses a side of 4096.
        QTest::newRow("a shared size 4096 high into mpg")
            << QList<MergeInput> { { "A", media(16, 4096, true) }, { "B", media(16, 4096, true) } }
            << format(1, "mpg") << "0.1"
            << scale(0, 16, 4094) + scale(1, 16, 4094) + aformat0
                + "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];"
                  "[v0][a0][v1][a1]concat=n=2:v=1:a=1[v][a]"
            << "-c:v mpeg2video -c:a mp2";
    }
    void filterMergeList()
    {
        QFETCH(QList<MergeInput>, inputs);
        QFETCH(AVOutputFormat, fmt);
        QFETCH(QString, silence);
        QFETCH(QString, graph);
        QFETCH(QString, codecs);
        QStringList expected { "-y" };
        for (const MergeInput &input : inputs)
            expected << "-i" << QDir::current().absoluteFilePath(input.first);
        // The length stands before the silent source because it limits that input; without it the
        // source would never end.
        expected << "-t" << silence << "-f"
                 << "lavfi"
                 << "-i"
                 << "anullsrc=channel_layout=stereo:sample_rate=48000"
                 << "-filter_complex" << graph << "-map"
                 << "[v]"
                 << "-map"
                 << "[a]";
        expected << expand(codecs) << "-movflags"
                 << "+faststart" << Out;
        // The graph is compared as one element, so a change in the order of its parts counts as a
        // difference even where ffmpeg would treat both alike.
        QCOMPARE(filterMergeArguments(inputs, Out, fmt), expected);
    }

    // A sound output joins the audio alone; the silent input still has its place in time.
    void filterMergeIntoSound()
    {
        // The graph loses its picture chains and joins with v=0, and -vn keeps the files' pictures
        // out. The second file has no sound, so 2 seconds are cut from input 2, the silent source
        // behind the two files. Quality 3 is written as 128000.
        AVOutputFormat mp3 = format(0, "mp3");
        mp3.audioPreset.quality = 3;
        const QList<MergeInput> inputs { { "/a.mp4", media(320, 240, true, 1) },
            { "/b.mp4", media(640, 480, false, 2) } };
        QCOMPARE(filterMergeArguments(inputs, Out, mp3),
            QStringList({ "-y", "-i", "/a.mp4", "-i", "/b.mp4", "-t", "2", "-f", "lavfi", "-i",
                "anullsrc=channel_layout=stereo:sample_rate=48000", "-filter_complex",
                "[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];"
                "[2:a]atrim=duration=2[s1];[a0][s1]concat=n=2:v=0:a=1[a]",
                "-map", "[a]", "-vn", "-c:a", "mp3", "-b:a", "128000", "-movflags", "+faststart",
                Out }));
    }

    // A merge always builds the container's own codec list, whatever hardware acceleration
    // chooses for a conversion: its audio is fitted to that list, so the setting changes nothing.
    void mergeListsIgnoreHardwareAcceleration_data()
    {
        QTest::addColumn<QString>("suffix");
        // Rows come from the format table, so a video container added there is tested without a
        // change here.
        for (const OutputContainer &container : FormatTable::containers()) {
            if (container.kind == MediaKind::Video)
                QTest::newRow(qPrintable(container.suffix)) << container.suffix.toLower();
        }
    }
    void mergeListsIgnoreHardwareAcceleration()
    {
        QFETCH(QString, suffix);
        const AVOutputFormat fmt = format(1, suffix);
        // 96 kHz and six channels are more than several encoders take, so the fitting has work to
        // do and a list fitted to the wrong codec would show.
        MediaInfo source = media(320, 240, true);
        source.audio.sampleRate = 96000;
        source.audio.channels = 6;
        const QList<MergeInput> inputs { { "/a.mp4", source },
            { "/b.mp4", media(640, 480, true, 2) } };
        // Kept as a function so that both lists are built anew after each switch of the setting.
        const auto lists = [&] {
            return QList<QStringList> { concatMergeArguments("/list.txt", Out, false, fmt, source),
                filterMergeArguments(inputs, Out, fmt) };
        };
        Config::instance()->setHardwareAcceleration(false);
        const QList<QStringList> software = lists();
        Config::instance()->setHardwareAcceleration(true);
        const QList<QStringList> hardware = lists();
        // Switched back before the comparisons, because a failing QCOMPARE leaves the function at
        // once.
        Config::instance()->setHardwareAcceleration(false);
        QCOMPARE(hardware.at(0).join(' '), software.at(0).join(' '));
        QCOMPARE(hardware.at(1).join(' '), software.at(1).join(' '));
    }

    void audioMergeList()
    {
        // The media descriptions are empty and yet both inputs take part with their sound: a merge
        // of sound files does not look for missing sound and adds no silent source.
        const QList<MergeInput> inputs { { "/a 1.mp3", MediaInfo() }, { "/b.wav", MediaInfo() } };
        QCOMPARE(audioMergeArguments(inputs, Out, format(0, "m4a")),
            QStringList({ "-y", "-i", "/a 1.mp3", "-i", "/b.wav", "-filter_complex",
                "[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];"
                "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];"
                "[a0][a1]concat=n=2:v=0:a=1[aout]",
                "-map", "[aout]", "-vn", "-c:a", "aac", "-movflags", "+faststart", Out }));
    }

    void gifList_data()
    {
        QTest::addColumn<AVCutInfo>("cut");
        QTest::addColumn<QString>("expected");
        // The picture is split in two: one copy yields the palette and the other is drawn with it,
        // so the colours fit this clip. The tail starts with the scaler's flags, which is why the
        // texts before it end in a colon. With -loop 0 the GIF repeats without end.
        const QString tail = "flags=lanczos,split[s0][s1];[s0]palettegen[p];[s1][p]paletteuse "
                             "-loop 0 OUT";
        AVCutInfo example = videoSource();
        example.outputSize = QSize(480, 270);
        example.x = 10;
        example.y = 20;
        example.width = 320;
        example.height = 180;
        example.frameWidth = 640;
        example.frameHeight = 360;
        example.startTime = "00:00:05.000";
        example.endTime = "00:00:12.000";
        // The crop comes before the scale, so it is given in source pixels: with 1920 / 640 = 3,
        // the 320 by 180 area at 10, 20 becomes 960 by 540 at 30, 60.
        QTest::newRow("size, crop and range")
            << example
            << "-hide_banner -y -i IN -ss 00:00:05.000 -to 00:00:12.000 -vf "
               "fps=10,crop=960:540:30:60,scale=480:270:"
                + tail;
        // Without any range the output is held to ten seconds. The size 0:0 makes the scaler keep
        // the source's size.
        QTest::newRow("default record: first ten seconds at source size")
            << AVCutInfo() << "-hide_banner -y -i IN -ss 0 -t 10 -vf fps=10,scale=0:0:" + tail;
        AVCutInfo endOnly;
        endOnly.endTime = "00:00:03.000";
        // An end alone counts as a range, so the limit of ten seconds is not added.
        QTest::newRow("only an end") << endOnly
                                     << "-hide_banner -y -i IN -to 00:00:03.000 -vf "
                                        "fps=10,scale=0:0:"
                + tail;
        AVCutInfo fullWidth = example;
        // The selected area is as large as the preview frame, so it is no crop, even though the
        // position is still 10, 20. The chosen 3840 by 720 is divided by ten to 384 by 72.
        fullWidth.width = 640;
        fullWidth.height = 360;
        fullWidth.outputSize = QSize(3840, 720);
        fullWidth.startTime.clear();
        QTest::newRow("no crop, 4k size divided by ten")
            << fullWidth
            << "-hide_banner -y -i IN -to 00:00:12.000 -vf fps=10,scale=384:72:" + tail;
    }
    void gifList()
    {
        QFETCH(AVCutInfo, cut);
        QFETCH(QString, expected);
        QCOMPARE(videoToGifArguments(In, Out, cut), expand(expected));
    }

    void helperLists()
    {
        // Both lists write one picture and differ in the time alone: the thumbnail is fixed at one
        // second, the frame grab takes the caller's. The -update option tells the image writer
        // that the name is a single file, not a numbered pattern.
        QCOMPARE(thumbnailArguments(In, Out),
            expand("-y -i IN -ss 00:00:01.000 -vframes 1 -update 1 OUT"));
        QCOMPARE(frameGrabArguments(In, Out, "00:00:03.500"),
            expand("-y -i IN -ss 00:00:03.500 -vframes 1 -update 1 OUT"));
    }

    // A relative name that ffmpeg would read as a protocol ("concat:", "pipe:") comes out of
    // every builder as a file of the current folder, for inputs and outputs alike.
    void relativePathsBecomeAbsolute_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::newRow("convert video") << Builder([](const QString &in, const QString &out) {
            // The source size is needed here: without it the still picture would be added as an
            // input, and the check that each -i names the given file would fail.
            return convertVideoArguments(in, out, format(1, "mp4"), videoSource());
        });
        QTest::newRow("convert audio") << Builder([](const QString &in, const QString &out) {
            return convertVideoArguments(in, out, format(0, "mp3"), AVCutInfo());
        });
        QTest::newRow("trim") << Builder([](const QString &in, const QString &out) {
            return trimArguments(in, out, AVCutInfo(), QString(), false);
        });
        QTest::newRow("extract audio") << Builder([](const QString &in, const QString &out) {
            return extractAudioArguments(in, out, format(0, "m4a"), AVCutInfo());
        });
        QTest::newRow("gif") << Builder([](const QString &in, const QString &out) {
            return videoToGifArguments(in, out, videoSource());
        });
        QTest::newRow("filter merge") << Builder([](const QString &in, const QString &out) {
            // The second input has no sound, so the silent source is really used in this list, and
            // the check has to step over it.
            return filterMergeArguments(
                { { in, media(320, 240, true, 1) }, { in, media(320, 240, false, 1) } }, out,
                format(1, "mp4"));
        });
        QTest::newRow("audio merge") << Builder([](const QString &in, const QString &out) {
            return audioMergeArguments(
                { { in, MediaInfo() }, { in, MediaInfo() } }, out, format(0, "m4a"));
        });
        QTest::newRow("concat merge") << Builder([](const QString &in, const QString &out) {
            // For this builder the input is the list file, not a media file; it needs the same
            // treatment.
            return concatMergeArguments(in, out, true, format(1, "mp4"), MediaInfo());
        });
        QTest::newRow("thumbnail") << Builder(
            [](const QString &in, const QString &out) { return thumbnailArguments(in, out); });
        QTest::newRow("frame grab") << Builder([](const QString &in, const QString &out) {
            return frameGrabArguments(in, out, "00:00:02");
        });
        QTest::newRow("enhancer decode") << Builder([](const QString &in, const QString &out) {
            return enhancerDecodeArguments(in, out, QString());
        });
        QTest::newRow("loudness") << Builder(
            [](const QString &in, const QString &out) { return loudnormArguments(in, out); });
    }
    void relativePathsBecomeAbsolute()
    {
        QFETCH(Builder, builder);
        // Both names are legal file names that ffmpeg would otherwise read as a protocol and its
        // argument.
        const QString in = QStringLiteral("concat:a.wav|b.wav");
        const QString out = QStringLiteral("pipe:1");
        const QStringList args = builder(in, out);
        QVERIFY(!args.isEmpty());
        QCOMPARE(args.last(), QDir::current().absoluteFilePath(out));
        int inputs = 0;
        for (int i = 0; i + 1 < args.size(); ++i) {
            // The silent source follows an -i as well, but it is a filter description, not a file,
            // and must not be turned into a path.
            if (args.at(i) != QLatin1String("-i") || args.at(i + 1).startsWith("anullsrc="))
                continue;
            QCOMPARE(args.at(i + 1), QDir::current().absoluteFilePath(in));
            ++inputs;
        }
        // Without this a list with no input at all would pass the loop unchecked.
        QVERIFY(inputs > 0);
        // The raw names must not remain anywhere else in the list either, for example next to the
        // absolute ones.
        QVERIFY(!args.contains(in));
        QVERIFY(!args.contains(out));
    }

    void decodeList_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("expected");
        // The output is raw 16-bit samples without a header, so whoever reads it must assume the
        // same rate and channel count as written here.
        QTest::newRow("voice") << R"({"sampleRate":"48000","channel":"1"})"
                               << "-stats_period 0.1 -i IN -f s16le -ar 48000 -ac 1 -vn OUT";
        QTest::newRow("empty") << ""
                               << "-stats_period 0.1 -i IN -f s16le -ar 16000 -ac 1 -vn OUT";
        QTest::newRow("not json") << "48000"
                                  << "-stats_period 0.1 -i IN -f s16le -ar 16000 -ac 1 -vn OUT";
        // Numbers are not accepted in place of strings, so both values fall back to 16000 and 1.
        // The trim builder treats its settings alike but has other defaults.
        QTest::newRow("numbers") << R"({"sampleRate":48000,"channel":2})"
                                 << "-stats_period 0.1 -i IN -f s16le -ar 16000 -ac 1 -vn OUT";
        // Each value falls back by itself: the missing rate becomes 16000 while the given channel
        // count is kept.
        QTest::newRow("stereo only") << R"({"channel":"2"})"
                                     << "-stats_period 0.1 -i IN -f s16le -ar 16000 -ac 2 -vn OUT";
    }
    void decodeList()
    {
        QFETCH(QString, settings);
        QFETCH(QString, expected);
        QCOMPARE(enhancerDecodeArguments(In, Out, settings), expand(expected));
    }
};

QTEST_GUILESS_MAIN(tst_ArgumentBuilders)
#include "tst_ArgumentBuilders.moc"
