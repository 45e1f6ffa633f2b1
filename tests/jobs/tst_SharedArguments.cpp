/*
 * Checks the functions that turn an export's settings into ffmpeg arguments: codecs by container,
 * custom audio, bitrates, crop, the audio filter chain, the still picture for audio sources, and
 * number and time texts. Most tests are table-driven: a `_data` slot fills rows, and Qt Test runs
 * the slot of the same name once for each row. Expected arguments are written as one line of text
 * and split at spaces, so a test compares whole lists, order included. The bitrate test also reads
 * the process-wide analytics queue, which keeps growing from row to row, so it compares against
 * the size noted just before the call.
 */
#include "jobs/SharedArguments.h"

#include "core/GAnalyticsWorker.h"
#include "core/StoragePath.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QtTest>

// Needed for `addColumn<AudioEditInfo>` and QFETCH, which look the type up in Qt's meta-type
// system.
Q_DECLARE_METATYPE(AudioEditInfo)

namespace {

// Skipping empty parts makes "" an empty list rather than a list with one empty string, so rows
// can write "no arguments" as "". An expected argument that itself holds a space can't be written
// this way.
QStringList words(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Only the media kind and suffix are set; the other fields keep the defaults of `AVOutputFormat`.
AVOutputFormat videoFormat(const QString &suffix)
{
    AVOutputFormat f;
    f.mediaType = MediaKind::Video;
    f.suffix = suffix;
    return f;
}

} // namespace

class tst_SharedArguments : public QObject
{
    Q_OBJECT

private slots:
    void codecArgumentsByContainer_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        // The pair shared by the MP4-like containers and MKV; FLV takes it too, with a sample rate
        // added.
        const QString h264Aac = "-c:v h264 -pix_fmt yuv420p -profile:v main -c:a aac";
        // The last two suffixes repeat earlier ones in other letter case, so the lookup has to
        // ignore case.
        for (const char *s : { "mp4", "mkv", "mov", "m4v", "f4v", "MP4", "Mkv" })
            QTest::newRow(s) << s << h264Aac;
        QTest::newRow("flv") << "flv" << h264Aac + " -ar 11025";
        QTest::newRow("webm") << "webm"
                              << "-c:v libvpx-vp9 -c:a libopus";
        QTest::newRow("wmv") << "wmv"
                             << "-c:v wmv2 -ac 2 -c:a wmav2";
        QTest::newRow("avi") << "avi"
                             << "-c:v h264 -pix_fmt yuv420p -profile:v main -c:a mp3";
        QTest::newRow("mpg") << "mpg"
                             << "-c:v mpeg2video -c:a mp2";
        QTest::newRow("vob") << "vob"
                             << "-target ntsc-dvd";
        QTest::newRow("ogv") << "ogv"
                             << "-c:v theora -c:a libopus";
        // The row name is lower case but the suffix passed is "3GP", another check of letter case;
        // the FLAC row does the same.
        QTest::newRow("3gp") << "3GP"
                             << "-c:v h263 -c:a amr_nb -ar 8000 -ac 1 -b:v 200k -b:a 12.2k";
        // From here on the targets are audio-only: `-vn` comes first and keeps video streams, such
        // as cover art, out of the output.
        QTest::newRow("mp3") << "mp3"
                             << "-vn -c:a mp3";
        QTest::newRow("wav") << "wav"
                             << "-vn -c:a pcm_s16le";
        QTest::newRow("m4a") << "m4a"
                             << "-vn -c:a aac";
        QTest::newRow("m4r") << "m4r"
                             << "-vn -c:a aac";
        QTest::newRow("wma") << "wma"
                             << "-vn -ac 2 -c:a wmav2";
        QTest::newRow("aac") << "aac"
                             << "-vn -c:a aac";
        QTest::newRow("flac") << "FLAC"
                              << "-vn -c:a flac";
        QTest::newRow("ac3") << "ac3"
                             << "-vn -c:a ac3";
        QTest::newRow("ogg") << "ogg"
                             << "-vn -c:a libvorbis";
        // A suffix without an entry gives an empty list, not a fallback codec, which leaves the
        // choice to ffmpeg.
        QTest::newRow("swf unknown") << "swf"
                                     << "";
        QTest::newRow("m4b unknown") << "m4b"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void codecArgumentsByContainer()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        QCOMPARE(formatCodecArguments(suffix), words(expected));
    }

    // `before` is the argument list passed in, `after` the same list once the call has edited it,
    // and `result` what the call returns.
    void customAudioReplacesFirstCodecPair_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("result");
        const QString own = "-c:a libmp3lame -ar 22050 -ac 1";
        // `-c:a aac` goes out of the list while `-b:a 128k` stays, so the old codec can't compete
        // with the custom one that is returned separately.
        QTest::newRow("codec pair removed") << true << "-vn -c:a aac -b:a 128k"
                                            << "-vn -b:a 128k" << own;
        QTest::newRow("only the first pair") << true << "-c:a aac -c:a mp3"
                                             << "-c:a mp3" << own;
        // With no value behind it, `-c:a` is removed alone; the removal must not reach past the
        // end of the list.
        QTest::newRow("trailing -c:a alone") << true << "-vn -c:a"
                                             << "-vn" << own;
        // Having nothing to remove doesn't stop the custom arguments from being returned.
        QTest::newRow("no codec in list") << true << "-vn"
                                          << "-vn" << own;
        // With the custom flag off the list stays as it was and nothing is returned, even though
        // the preset's codec, rate and channel are filled in.
        QTest::newRow("not applied") << false << "-vn -c:a aac"
                                     << "-vn -c:a aac"
                                     << "";
    }
    void customAudioReplacesFirstCodecPair()
    {
        QFETCH(bool, applied);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, result);
        AVOutputFormat f;
        f.audioPreset.customAudio = applied;
        f.audioPreset.codec = "libmp3lame";
        f.audioPreset.sampleRate = "22050";
        f.audioPreset.channel = "1";
        QStringList list = words(before);
        // This call edits `list` in place, so it has to come before the comparison with `after`.
        QCOMPARE(customAudioArguments(f, list), words(result));
        QCOMPARE(list, words(after));
    }

    void qualityBitrate_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("event");
        QTest::newRow("same as source") << 0 << ""
                                        << "";
        QTest::newRow("high") << 1 << "-ab 320000"
                              << "export_files_resolution_High_Quality";
        QTest::newRow("medium") << 2 << "-ab 256000"
                                << "export_files_resolution_Medium_Quality";
        // Low quality sets a bitrate but queues no event, so arguments and events can't be derived
        // from each other.
        QTest::newRow("low") << 3 << "-ab 128000"
                             << "";
        QTest::newRow("unknown") << 4 << ""
                                 << "";
    }
    void qualityBitrate()
    {
        QFETCH(int, quality);
        QFETCH(QString, expected);
        QFETCH(QString, event);
        GAnalyticsWorker *analytics = GAnalytics::instance()->worker();
        // Taken before the call because the queue belongs to a singleton and still holds the
        // events of earlier rows.
        const int queued = analytics->queueSize();
        QCOMPARE(qualityBitrateArguments(AudioPreset(quality, "x")), words(expected));
        if (event.isEmpty()) {
            QCOMPARE(analytics->queueSize(), queued);
        } else {
            // QCOMPARE leaves the function on failure, so `constLast()` below is reached only with
            // at least one message queued.
            QCOMPARE(analytics->queueSize(), queued + 1);
            const QJsonObject sent = analytics->queuedMessages().constLast().message;
            QCOMPARE(
                sent.value("events").toArray().at(0).toObject().value("name").toString(), event);
        }
    }

    // `crop` is in preview coordinates, `frame` is the preview's size and `source` the video's.
    // The filter is in source pixels, written as width:height:x:y.
    void cropTestAndFilter_data()
    {
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<QString>("filter");
        const QSize frame(640, 360);
        const QSize hd(1920, 1080);
        // The scale is 1920 / 640 = 3, so x 10, y 20, width 320 and height 180 become 30, 60, 960
        // and 540.
        QTest::newRow("scaled to source")
            << QRect(10, 20, 320, 180) << frame << hd << true << "crop=960:540:30:60";
        // One side smaller than the frame is enough to count as a crop.
        QTest::newRow("full width, less height counts")
            << QRect(0, 30, 640, 300) << frame << hd << true << "crop=1920:900:0:90";
        QTest::newRow("smaller both ways")
            << QRect(0, 0, 600, 300) << frame << hd << true << "crop=1800:900:0:0";
        // `cropFilter` still builds a filter for the full frame; only `hasCrop` tells that it
        // would change nothing, so a caller has to ask both.
        QTest::newRow("the whole frame")
            << QRect(0, 0, 640, 360) << frame << hd << false << "crop=1920:1080:0:0";
        QTest::newRow("no size") << QRect(-1, -1, 0, 0) << frame << hd << false << "";
        // A frame width of 0 gives no scale to compute with. `hasCrop` is true all the same, so a
        // true answer doesn't promise a non-empty filter.
        QTest::newRow("no preview frame")
            << QRect(10, 20, 320, 180) << QSize(0, 360) << hd << true << "";
        // x scales to 1800, which leaves 1920 - 1800 = 120 of the 300 pixels; the height of 180
        // just fits below y 900.
        QTest::newRow("past the right edge is cut off")
            << QRect(600, 300, 100, 100) << frame << hd << true << "crop=120:180:1800:900";
        // The origin moves to 0 but the size stays 100 * 3 = 300; the part that lay outside is not
        // taken off.
        QTest::newRow("negative origin starts at 0")
            << QRect(-5, -5, 100, 100) << frame << hd << true << "crop=300:300:0:0";
        // At scale 1, 107x61 is rounded down to 106x60, while the odd origin 1:1 is kept.
        QTest::newRow("odd sizes made even")
            << QRect(1, 1, 107, 61) << frame << QSize(640, 360) << true << "crop=106:60:1:1";
        // x scales to 2100, beyond the width of 1920, so nothing is left to crop.
        QTest::newRow("outside the source") << QRect(700, 0, 100, 100) << frame << hd << true << "";
    }
    void cropTestAndFilter()
    {
        QFETCH(QRect, crop);
        QFETCH(QSize, frame);
        QFETCH(QSize, source);
        QFETCH(bool, counts);
        QFETCH(QString, filter);
        AVCutInfo cut;
        cut.x = crop.x();
        cut.y = crop.y();
        cut.width = crop.width();
        cut.height = crop.height();
        cut.frameWidth = frame.width();
        cut.frameHeight = frame.height();
        cut.sourceVideoWidth = source.width();
        cut.sourceVideoHeight = source.height();
        QCOMPARE(hasCrop(cut), counts);
        QCOMPARE(cropFilter(cut), filter);
    }

    // The range can come from the edit's own start and end or from the time texts. `applyRange`
    // says whether the chain has to cut it, or whether that happens before the chain.
    void audioEditChain_data()
    {
        QTest::addColumn<AudioEditInfo>("edit");
        QTest::addColumn<QString>("startTime");
        QTest::addColumn<QString>("endTime");
        QTest::addColumn<bool>("applyRange");
        QTest::addColumn<QString>("expected");

        QTest::newRow("nothing") << AudioEditInfo() << ""
                                 << "" << true << "";
        AudioEditInfo e;
        e.normalize = true;
        QTest::newRow("normalize only") << e << ""
                                        << "" << true << "-af dynaudnorm=f=220:g=18";

        AudioEditInfo dialog; // as the audio trim dialog writes it
        dialog.audioCut = dialog.trim = true;
        dialog.start = 5;
        dialog.end = 65;
        dialog.speedEnabled = dialog.volumeEnabled = true;
        // `atrim` keeps the original timestamps, so `asetpts` must follow to restart them at 0 for
        // the filters behind it. Speed and volume are enabled at their default of 1 and are still
        // written out.
        QTest::newRow("dialog record, range in the chain")
            << dialog << ""
            << "" << true << "-af atrim=start=5:end=65,asetpts=PTS-STARTPTS,atempo=1,volume=1";

        AudioEditInfo fades = dialog;
        fades.speedEnabled = fades.volumeEnabled = false;
        fades.fadeIn = fades.fadeOut = true;
        fades.fadeInSeconds = 2;
        fades.fadeOutSeconds = 3;
        // The range lasts 65 - 5 = 60 seconds, so a 3 second fade-out starts at 57, counted from
        // the cut's start and not from the source's.
        QTest::newRow("fades in the cut range")
            << fades << ""
            << "" << true
            << "-af atrim=start=5:end=65,asetpts=PTS-STARTPTS,afade=t=in:ss=0:d=2,"
               "afade=t=out:st=57:d=3";
        // Without the range in the chain it is cut as the source is read (in whole seconds),
        // so the chain's time line starts at the range's start as well.
        AudioEditInfo wholeSeconds = fades;
        // The start counts as 5, giving 60 - 3 = 57 again; with the fraction kept the fade would
        // start at 56.5.
        wholeSeconds.start = 5.5;
        QTest::newRow("fades with the range cut before the chain")
            << wholeSeconds << ""
            << "" << false << "-af afade=t=in:ss=0:d=2,afade=t=out:st=57:d=3";

        AudioEditInfo fadeOnly;
        fadeOnly.fadeOut = true;
        fadeOnly.fadeOutSeconds = 3;
        // With no known end there is no start time to compute for the fade. Reversing turns the
        // last 3 seconds into the first 3, a fade-in covers them, and the second `areverse`
        // restores the order.
        QTest::newRow("fade-out without a range ends at the end")
            << fadeOnly << ""
            << "" << true << "-af areverse,afade=t=in:ss=0:d=3,areverse";
        // Without a start the range begins at 0, so the fade starts at 10.5 - 3 = 7.5; the
        // milliseconds of the text count.
        QTest::newRow("fade-out before a set end time")
            << fadeOnly << ""
            << "00:00:10.500" << true << "-af afade=t=out:st=7.5:d=3";
        // The length is 15.5 - 5 = 10.5, hence 7.5 again. Using the end time alone would give
        // 12.5, beyond the end of the audible fade's proper place.
        QTest::newRow("fade-out counts from a set start time")
            << fadeOnly << "00:00:05.000"
            << "00:00:15.500" << true << "-af afade=t=out:st=7.5:d=3";
        // A start alone doesn't give a length, so the double reverse is used here as well.
        QTest::newRow("fade-out after only a start time ends at the end")
            << fadeOnly << "00:00:05.000"
            << "" << true << "-af areverse,afade=t=in:ss=0:d=3,areverse";
        AudioEditInfo fadeIn;
        fadeIn.fadeIn = true;
        fadeIn.fadeInSeconds = 1.5;
        // The fade starts at 0 and not at 5, because the chain's time already begins at the
        // range's start.
        QTest::newRow("fade-in starts at the range's start")
            << fadeIn << "00:00:05.000"
            << "00:00:15.000" << false << "-af afade=t=in:ss=0:d=1.5";
        AudioEditInfo longFade = fades;
        longFade.fadeIn = false;
        longFade.fadeOutSeconds = 100;
        // 60 - 100 would be negative, so the start is held at 0; the fade's duration is not
        // shortened.
        QTest::newRow("fade longer than the range starts at 0")
            << longFade << ""
            << "" << true << "-af atrim=start=5:end=65,asetpts=PTS-STARTPTS,afade=t=out:st=0:d=100";
        AudioEditInfo zeroFade;
        zeroFade.fadeIn = zeroFade.fadeOut = true;
        QTest::newRow("zero-length fades are left out") << zeroFade << ""
                                                        << "" << true << "";

        // Builds an edit with nothing but the speed switched on, so the rows below show the tempo
        // filters alone.
        auto speed = [](double s) {
            AudioEditInfo a;
            a.speedEnabled = true;
            a.speed = s;
            return a;
        };
        // Each `atempo` step stays within 0.5 to 2, the range that all ffmpeg releases accept, and
        // the steps multiply to the speed: 2 * 2 * 1.25 = 5.
        QTest::newRow("speed 5") << speed(5.0) << ""
                                 << "" << true << "-af atempo=2.0,atempo=2.0,atempo=1.25";
        // The same below 0.5: 0.5 * 0.5 * 0.8 = 0.2.
        QTest::newRow("speed 0.2") << speed(0.2) << ""
                                   << "" << true << "-af atempo=0.5,atempo=0.5,atempo=0.8";
        QTest::newRow("speed 1.5") << speed(1.5) << ""
                                   << "" << true << "-af atempo=1.5";
        // No finite product of steps gives 0 or infinity, so both fall back to 1.
        QTest::newRow("speed 0 means 1") << speed(0) << ""
                                         << "" << true << "-af atempo=1";
        QTest::newRow("infinite speed means 1")
            << speed(std::numeric_limits<double>::infinity()) << ""
            << "" << true << "-af atempo=1";

        // With a known length the tempo chain gets silence to push its last window out, and
        // the result is cut to the range over the speed.
        AudioEditInfo slowRange = speed(0.2);
        slowRange.trim = true;
        slowRange.start = 5;
        slowRange.end = 15;
        // The 10 second range at speed 0.2 lasts 10 / 0.2 = 50 seconds, the final `atrim`. The
        // padding must come before the tempo steps to push their last samples out, and the trim
        // after them to remove what is left of the silence.
        QTest::newRow("speed 0.2 over a range in the chain")
            << slowRange << ""
            << "" << true
            << "-af atrim=start=5:end=15,asetpts=PTS-STARTPTS,apad=pad_dur=0.25,atempo=0.5,"
               "atempo=0.5,atempo=0.8,atrim=duration=50";
        // The range is cut before the chain, so there is no leading `atrim`, but its length still
        // counts: 10 / 3 = 3.333333. The padding is 0.75 here against 0.25 in the row above.
        QTest::newRow("speed 3 over a range of time texts")
            << speed(3.0) << "00:00:05.000"
            << "00:00:15.000" << false
            << "-af apad=pad_dur=0.75,atempo=2.0,atempo=1.5,atrim=duration=3.333333";
        // At speed 1 the length doesn't change, so neither padding nor a final trim is added
        // although the length is known.
        QTest::newRow("speed 1 over a range is left alone")
            << speed(1.0) << ""
            << "00:00:15.000" << false << "-af atempo=1";

        AudioEditInfo all = speed(0.75);
        all.volumeEnabled = true;
        all.volume = 1.0 / 3;
        all.reverse = true;
        all.normalize = true;
        // The order is part of the result: normalizing comes last, so it works on the level that
        // the volume filter leaves.
        QTest::newRow("order speed, volume, reverse, normalize")
            << all << ""
            << "" << true << "-af atempo=0.75,volume=0.333333,areverse,dynaudnorm=f=220:g=18";
    }
    void audioEditChain()
    {
        QFETCH(AudioEditInfo, edit);
        QFETCH(QString, startTime);
        QFETCH(QString, endTime);
        QFETCH(bool, applyRange);
        QFETCH(QString, expected);
        AVCutInfo cut;
        cut.audioEdit = edit;
        cut.startTime = startTime;
        cut.endTime = endTime;
        QCOMPARE(audioEditFilters(cut, applyRange), words(expected));
    }

    // An audio source exported as video needs a picture. The first two cases, audio output and a
    // source with video, must add nothing.
    void stillPictureForAudioSources()
    {
        AVCutInfo audioSource; // sourceVideoWidth 0: no video
        AVOutputFormat audioOut = videoFormat("mp3");
        audioOut.mediaType = MediaKind::Audio;
        QVERIFY(audioToVideoArguments(audioOut, audioSource).isEmpty());
        QVERIFY(shortestArguments(audioOut, audioSource).isEmpty());

        AVCutInfo videoSource;
        videoSource.sourceVideoWidth = 320;
        videoSource.sourceVideoHeight = 240;
        QVERIFY(audioToVideoArguments(videoFormat("mp4"), videoSource).isEmpty());
        QVERIFY(shortestArguments(videoFormat("mp4"), videoSource).isEmpty());

        // Called twice with the same input to show that each call makes a picture file of its own.
        const QStringList first = audioToVideoArguments(videoFormat("mp4"), audioSource);
        const QStringList second = audioToVideoArguments(videoFormat("mp4"), audioSource);
        QCOMPARE(first.mid(0, 3), QStringList({ "-loop", "1", "-i" }));
        // Checked before `at(3)` is used, which needs four entries.
        QCOMPARE(first.size(), 4);
        QVERIFY(first.at(3).startsWith(StoragePath::tempDir()));
        QVERIFY(first.at(3).endsWith("mp3_to_mp4.jpg"));
        // Distinct paths keep exports that run at the same time from overwriting each other's
        // picture.
        QVERIFY(first.at(3) != second.at(3));
        // Loading the file shows that building the arguments has already written it, so ffmpeg can
        // open it at once.
        const QImage picture(first.at(3), "JPG");
        QVERIFY(!picture.isNull());
        // The MP4 arguments use yuv420p, which halves the colour planes both ways, so H.264
        // encoding needs even sides.
        QCOMPARE(picture.width() % 2, 0);
        QCOMPARE(picture.height() % 2, 0);
        // `-loop 1` repeats the picture without end; `-shortest` is what ends the output with the
        // audio.
        QCOMPARE(shortestArguments(videoFormat("mp4"), audioSource),
            QStringList({ "-shortest", "-fflags", "+shortest", "-max_interleave_delta", "100M" }));
    }

    void clockText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "00:00:00";
        // Fractions are cut off, not rounded: 75.9 gives 1:15, not 1:16.
        QTest::newRow("fraction dropped") << 75.9 << "00:01:15";
        QTest::newRow("5.9") << 5.9 << "00:00:05";
        QTest::newRow("one hour") << 3600.0 << "01:00:00";
        QTest::newRow("ten hours") << 36000.0 << "10:00:00";
        // Hours neither wrap at 24 nor stop at two digits: 360000 / 3600 = 100.
        QTest::newRow("100 hours") << 360000.0 << "100:00:00";
        QTest::newRow("negative") << -3.0 << "00:00:00";
    }
    void clockText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(secondsToClockText(seconds), text);
    }

    // Fractions keep six significant digits, so 2345.678 becomes 2345.68. Large whole numbers are
    // written in full; an exponent such as 1.2e+07 would fail here.
    void numbers()
    {
        QCOMPARE(ffmpegNumber(1.5), QString("1.5"));
        QCOMPARE(ffmpegNumber(2.0), QString("2"));
        QCOMPARE(ffmpegNumber(1.0 / 3), QString("0.333333"));
        QCOMPARE(ffmpegNumber(2345.678), QString("2345.68"));
        QCOMPARE(ffmpegNumber(12000000), QString("12000000"));
    }
};

// No GUI application is needed: QImage reads and writes files without one.
QTEST_GUILESS_MAIN(tst_SharedArguments)
#include "tst_SharedArguments.moc"
