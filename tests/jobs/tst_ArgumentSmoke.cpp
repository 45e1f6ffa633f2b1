/*
 * Builds ffmpeg argument lists with the program's own functions, runs them through the real tool
 * and judges the files that come out. Clips are generated once in initTestCase and kept as
 * members, so the other tests read them and write their results beside them. A test fills a cut
 * record and an output format, passes the list to run(), then measures the result with probe() for
 * streams, size and length, and with meanVolume() for where the sound is loud, faded or silent.
 * Expected lengths follow from range and speed, with tolerances for frame and key frame
 * boundaries.
 */
#include "jobs/ConvertArguments.h"
#include "jobs/GifArguments.h"
#include "jobs/HelperArguments.h"
#include "jobs/MergeArguments.h"
#include "jobs/SharedArguments.h"
#include "jobs/TrimArguments.h"

#include "core/Config.h"
#include "platform/ToolLocator.h"
#include "tests/support/MediaFactory.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using platform::ToolLocator;
using testsupport::MediaFactory;

namespace {

// What ffprobe says about a file. The defaults stand for "not reported": a length of -1 misses the
// positive lengths the tests expect, and false stream flags make a failed probe show up as a
// failed check.
struct Probe
{
    double duration = -1;
    double videoDuration = -1;
    double audioDuration = -1;
    QSize videoSize;
    bool video = false;
    bool audio = false;
    int sampleRate = 0;
    QString audioCodec;
};

// Asks ffprobe for container and streams as JSON and picks out the fields the tests compare. If a
// file has several streams of one kind, the last one wins, since later streams overwrite the same
// fields.
Probe probe(const QString &path)
{
    QProcess p;
    p.start(ToolLocator::ffprobe(),
        { "-v", "error", "-show_format", "-show_streams", "-of", "json", path });
    Probe result;
    // A tool that cannot start, runs past 30 s or rejects the file leaves the defaults in place,
    // so the caller's stream checks fail instead of this helper.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return result;
    const QJsonObject report = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    result.duration = report.value("format").toObject().value("duration").toString("-1").toDouble();
    for (const QJsonValue &s : report.value("streams").toArray()) {
        const QJsonObject stream = s.toObject();
        if (stream.value("codec_type") == "video") {
            result.video = true;
            result.videoDuration = stream.value("duration").toString("-1").toDouble();
            // Width and height are JSON numbers, unlike the durations and the sample rate, which
            // come as strings.
            result.videoSize = QSize(stream.value("width").toInt(), stream.value("height").toInt());
        } else if (stream.value("codec_type") == "audio") {
            result.audio = true;
            result.audioDuration = stream.value("duration").toString("-1").toDouble();
            result.sampleRate = stream.value("sample_rate").toString().toInt();
            result.audioCodec = stream.value("codec_name").toString();
        }
    }
    return result;
}

// Mean loudness in dB of a stretch of a file's audio.
double meanVolume(const QString &path, double from, double length)
{
    QProcess p;
    // volumedetect reports through ffmpeg's log on stderr, so the channels are merged for
    // readAll() to see it.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Placed before -i, the seek and the length limit apply to reading the input, so the filter
    // measures that stretch alone. The null muxer discards the decoded sound.
    p.start(ToolLocator::ffmpeg(),
        { "-hide_banner", "-nostdin", "-ss", QString::number(from), "-t", QString::number(length),
            "-i", path, "-vn", "-af", "volumedetect", "-f", "null", "-" });
    if (!p.waitForFinished(30000))
        return 0;
    const QRegularExpressionMatch m
        = QRegularExpression("mean_volume: (-?[0-9.]+) dB").match(QString::fromUtf8(p.readAll()));
    // Without a mean_volume line, as when the stretch holds no samples, the answer is -200, well
    // under the quietest threshold used here (-80).
    return m.hasMatch() ? m.captured(1).toDouble() : -200;
}

// An output format with just the fields these tests need. The tests pass 1 for results with a
// picture and 0 for sound alone; sides left at 0 request no particular size, so a conversion keeps
// that of the source.
AVOutputFormat format(int mediaType, const QString &suffix, int width = 0, int height = 0)
{
    AVOutputFormat f;
    f.mediaType = MediaKind(mediaType);
    f.suffix = suffix;
    f.videoPreset.width = width;
    f.videoPreset.height = height;
    return f;
}

// A cut record that states the source's size and leaves range, crop and audio edits at their
// defaults.
AVCutInfo sourceOf(int width, int height)
{
    AVCutInfo cut;
    cut.sourceVideoWidth = width;
    cut.sourceVideoHeight = height;
    return cut;
}

} // namespace

// Every kind of list runs through the real ffmpeg on short generated clips whose names hold
// blanks, quotes, "#", "%" and non-Latin letters; the results are checked with ffprobe.
class tst_ArgumentSmoke : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_dir;
    QString m_video; // 2 s, 320x240, with a tone
    QString m_longVideo; // 4 s, a key frame every 5 frames
    QString m_silentVideo; // 2 s, 160x120, no audio
    QString m_audio; // 2 s mp3
    QString m_wav; // 2 s, 44100 Hz
    QString m_long; // 36.7 s, 320x240 at 10 fps; a tone for the first 15 s, then silence
    QString m_longAudio; // the same sound alone

    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    // Runs one finished argument list. It reports failure by its return value because QVERIFY can
    // only leave a void function; callers wrap the call in QVERIFY, or restore some state first.
    static bool run(const QStringList &args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(ToolLocator::ffmpeg(), args);
        // ffmpeg sees the end of its input at once, so a question such as whether to overwrite a
        // file cannot hold the test up until the timeout.
        p.closeWriteChannel();
        if (!p.waitForFinished(120000)) {
            // The process is killed and then waited for, so that it has ended before the QProcess
            // object goes out of scope.
            p.kill();
            p.waitForFinished();
            qWarning() << "ffmpeg timed out:" << args;
            return false;
        }
        // The exit code means something only after a normal exit, so a crash is tested for
        // separately.
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            // The log is cut to its last 2000 characters, where ffmpeg's closing error messages
            // stand.
            qWarning().noquote() << "ffmpeg failed:" << args.join(" | ") << "\n"
                                 << QString::fromUtf8(p.readAll()).right(2000);
            return false;
        }
        return true;
    }

private slots:
    // Qt Test calls this once before the other tests; if a check fails here, they are not run.
    // m_dir has to be set before the first call of path(), which prefixes it.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_dir = m_root.filePath("clips it's #1 100% ü 日本");
        QVERIFY(QDir().mkpath(m_dir));
        m_video = path("video it's #1 %d.mp4");
        m_longVideo = path("long 'clip'.mp4");
        m_silentVideo = path("silent видео.mp4");
        m_audio = path("tone #2.mp3");
        m_wav = path("tone 44k.wav");
        QVERIFY(MediaFactory::makeVideo(m_video, 2.0, 320, 240, true));
        QVERIFY(MediaFactory::makeVideo(m_silentVideo, 2.0, 160, 120, false));
        QVERIFY(MediaFactory::makeAudio(m_audio, 2.0, 44100, 2));
        QVERIFY(MediaFactory::makeAudio(m_wav, 2.0, 44100, 1));
        // At 25 fps, -g 5 puts key frames at most 0.2 s apart. A stream copy can start cleanly
        // only at a key frame, so this spacing bounds how far the trimmed length may stray.
        QVERIFY(MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=4", "-c:v", "libx264", "-g", "5", "-pix_fmt",
                "yuv420p", "-c:a", "aac", "-shortest", m_longVideo }));
        m_long = path("long #1.mkv");
        m_longAudio = path("long tone.m4a");
        // The sine ends at 15 s and apad fills up to 36.7 s with silence. A range of 5 to 15 s is
        // therefore tone throughout, while one read from too late a point turns silent.
        const QString tone = "sine=frequency=440:sample_rate=44100:duration=15,apad=whole_dur=36.7";
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
            "testsrc2=size=320x240:rate=10:duration=36.7", "-f", "lavfi", "-i", tone, "-c:v",
            "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", m_long }));
        QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i", tone, "-c:a", "aac", m_longAudio }));
        // Set once for the whole run, so the results do not hang on the graphics hardware of the
        // machine.
        Config::instance()->setHardwareAcceleration(false);
        Config::instance()->setUltrafastConversion(false);
    }

    // Sources whose sides are odd, converted at their own size.
    void oddSourceSizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("expected");
        // Encoders working with 4:2:0 colour want even sides, so an odd side is expected to grow
        // by one pixel: 853 becomes 854 while 480 stays.
        QTest::newRow("480p to mp4") << QSize(853, 480) << "mp4" << QSize(854, 480);
        QTest::newRow("to mkv") << QSize(1279, 719) << "mkv" << QSize(1280, 720);
        QTest::newRow("tiny to mov") << QSize(7, 5) << "mov" << QSize(8, 6);
        QTest::newRow("odd height to wmv") << QSize(320, 239) << "wmv" << QSize(320, 240);
        // The same source as the first row, but here 853 must survive: the rounding depends on the
        // output format and is not applied across the board.
        QTest::newRow("webm keeps odd sides") << QSize(853, 480) << "webm" << QSize(853, 480);
    }
    void oddSourceSizes()
    {
        QFETCH(QSize, source);
        QFETCH(QString, suffix);
        QFETCH(QSize, expected);
        const QString in = path(QString("odd %1x%2.mkv").arg(source.width()).arg(source.height()));
        // The source is named after its size and made once, so the two 853x480 rows share it.
        if (!QFile::exists(in)) {
            // FFV1 keeps any frame size, as many real sources do.
            QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
                QString("testsrc2=size=%1x%2:rate=25:duration=1,format=yuv444p")
                    .arg(source.width())
                    .arg(source.height()),
                "-f", "lavfi", "-i", "sine=duration=1", "-c:v", "ffv1", "-c:a", "flac", in }));
        }
        const QString out = path("odd out." + suffix);
        QVERIFY(run(convertVideoArguments(
            in, out, format(1, suffix), sourceOf(source.width(), source.height()))));
        const Probe p = probe(out);
        QVERIFY(p.video && p.audio);
        QCOMPARE(p.videoSize, expected);
        QVERIFY2(qAbs(p.duration - 1.0) < 0.1, qPrintable(QString::number(p.duration)));
    }

    // MPEG-2 video refuses a side of 4096: a source that wide or high, joined or converted at
    // its own size, is written two pixels smaller, at the size the rows promise.
    void mpegTwoSideOf4096_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QString>("how"); // "convert", "concat" or "graph"
        QTest::addColumn<QSize>("expected");
        // The other side is just 16 pixels, which keeps the encoding cheap while one side still
        // reaches 4096.
        QTest::newRow("4096 wide, converted") << QSize(4096, 16) << "convert" << QSize(4094, 16);
        QTest::newRow("4096 high, converted") << QSize(16, 4096) << "convert" << QSize(16, 4094);
        QTest::newRow("4096 wide, joined by the list")
            << QSize(4096, 16) << "concat" << QSize(4094, 16);
        QTest::newRow("4096 high, joined by the graph")
            << QSize(16, 4096) << "graph" << QSize(16, 4094);
    }
    void mpegTwoSideOf4096()
    {
        QFETCH(QSize, source);
        QFETCH(QString, how);
        QFETCH(QSize, expected);
        const QString in = path(QString("side %1x%2.mp4").arg(source.width()).arg(source.height()));
        if (!QFile::exists(in))
            QVERIFY(MediaFactory::makeVideo(in, 0.4, source.width(), source.height(), true));
        // The joining functions are handed these facts about the clip, so they must agree with
        // what makeVideo() was asked for: the row's size, 0.4 s and a sound track.
        MediaInfo info;
        info.video.hasVideo = true;
        info.video.width = source.width();
        info.video.height = source.height();
        info.audio.hasAudio = true;
        info.audio.sampleRate = 44100;
        info.audio.channels = 1;
        info.format.duration = 0.4;
        // The suffix is in capitals while the file name ends in ".mpg", so the size rule has to
        // hold for this spelling too.
        const AVOutputFormat mpg = format(1, "MPG");
        const AVCutInfo cut = sourceOf(source.width(), source.height());
        const QString out = path("side out.mpg");
        QStringList args;
        if (how == "convert") {
            args = convertVideoArguments(in, out, mpg, cut);
        } else if (how == "concat") {
            QString error;
            // An empty path means the list file could not be written, and error then holds the
            // reason.
            const QString list = writeConcatList({ in, in }, &error);
            QVERIFY2(!list.isEmpty(), qPrintable(error));
            args = concatMergeArguments(list, out, false, mpg, info);
        } else {
            args = filterMergeArguments({ { in, info }, { in, info } }, out, mpg);
        }
        QVERIFY(run(args));
        const Probe p = probe(out);
        QVERIFY(p.video && p.audio);
        QCOMPARE(p.videoSize, expected);
        // What a row of this source promises (its output size text is made from the same two).
        QCOMPARE(writtenFrameSize("MPG", requestedFrameSize(mpg, cut)), expected);
    }

    // The range picks source time whatever the speed; the fades sit at the output's edges.
    void rangeAndSpeed_data()
    {
        QTest::addColumn<bool>("audioSource");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<AVCutInfo>("cut");
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("faded");

        AVCutInfo times = sourceOf(320, 240);
        // From 5 s to 15 s makes 10 s of source; the records copied from this one keep the range
        // and add a single kind of edit.
        times.startTime = "00:00:05.000";
        times.endTime = "00:00:15.000";
        QTest::newRow("video range to mp4") << false << "mp4" << times << 10.0 << false;
        AVCutInfo fast = times;
        fast.audioEdit.speedEnabled = true;
        // Ten seconds of source played at double speed last 5 s. Applying the range after the
        // speed change would give another stretch or length.
        fast.audioEdit.speed = 2;
        QTest::newRow("range at double speed to mp3") << false << "mp3" << fast << 5.0 << false;
        AVCutInfo fadeIn = times;
        fadeIn.audioEdit.fadeIn = true;
        fadeIn.audioEdit.fadeInSeconds = 1;
        fadeIn.audioEdit.fadeOut = true;
        fadeIn.audioEdit.fadeOutSeconds = 1;
        QTest::newRow("fades after a range start to mp3")
            << false << "mp3" << fadeIn << 10.0 << true;

        AVCutInfo dialog; // the audio trim dialog's record for an audio file
        // Here the range sits in the audio edit, as seconds, and not in the start and end texts.
        // Again 5 to 15 s at speed 2 gives 5 s.
        dialog.videoCut = false;
        AudioEditInfo &a = dialog.audioEdit;
        a.audioCut = a.trim = true;
        a.start = 5;
        a.end = 15;
        a.fadeIn = a.fadeOut = true;
        a.fadeInSeconds = a.fadeOutSeconds = 2;
        a.speedEnabled = true;
        a.speed = 2;
        a.volumeEnabled = true;
        QTest::newRow("audio trim record at double speed to mp4")
            << true << "mp4" << dialog << 5.0 << true;
        QTest::newRow("audio trim record at double speed to m4a")
            << true << "m4a" << dialog << 5.0 << true;
    }
    void rangeAndSpeed()
    {
        QFETCH(bool, audioSource);
        QFETCH(QString, suffix);
        QFETCH(AVCutInfo, cut);
        QFETCH(double, duration);
        QFETCH(bool, faded);
        const bool video = suffix == "mp4";
        // Rows with the same suffix share this name, so a later row passes only if its list tells
        // ffmpeg to overwrite.
        const QString out = path("range out." + suffix);
        QVERIFY(run(convertVideoArguments(
            audioSource ? m_longAudio : m_long, out, format(video ? 1 : 0, suffix), cut)));
        const Probe p = probe(out);
        QVERIFY(p.audio);
        QCOMPARE(p.video, video);
        // Within a frame of the source (10 fps). The still picture that stands in for the video
        // of an audio source ends a few frames after the audio.
        QVERIFY2(
            qAbs(p.audioDuration - duration) < 0.1, qPrintable(QString::number(p.audioDuration)));
        if (video) {
            QVERIFY2(qAbs(p.videoDuration - duration) < (audioSource ? 0.2 : 0.1),
                qPrintable(QString::number(p.videoDuration)));
        }

        // The tone lasts until 15 s into the source: all of the range holds it.
        const double middle = meanVolume(out, duration / 2, 0.5);
        // For a 10 s output this window is 9.2 to 9.7 s, inside a one-second fade-out, so 6 dB of
        // loss is allowed. A fade that ended too early, or a range reaching into the source's
        // silence, would fall far below that.
        const double late = meanVolume(out, duration - 0.8, 0.5);
        QVERIFY2(middle > -30, qPrintable(QString::number(middle)));
        QVERIFY2(late > middle - 6, qPrintable(QString("%1 %2").arg(middle).arg(late)));
        const double first = meanVolume(out, 0, 0.05);
        // Measured back from the real end of the audio, not the expected one, so a few
        // milliseconds of difference do not leave the window empty.
        const double last = meanVolume(out, p.audioDuration - 0.05, 0.05);
        // In a straight one-second fade the outermost 50 ms stay below a twentieth of full level,
        // which is at least 26 dB down, so the 20 dB limit leaves some room.
        if (faded) {
            QVERIFY2(first < middle - 20, qPrintable(QString("%1 %2").arg(middle).arg(first)));
            QVERIFY2(last < middle - 20, qPrintable(QString("%1 %2").arg(middle).arg(last)));
        } else {
            // Without fades the sound has to start at about full level.
            QVERIFY2(first > middle - 6, qPrintable(QString("%1 %2").arg(middle).arg(first)));
        }
    }

    // The audio of a range lasts the range divided by the speed, to within one audio frame of
    // 1024 samples, whether the chain or the input side cuts the range.
    void lengthFollowsTheSpeed_data()
    {
        QTest::addColumn<QString>("range"); // "audio trim" or "time texts"
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("suffix");
        // The 10 s range becomes 50 s at 0.2 and 2 s at 5.0, so the rows cover strong stretching
        // as well as strong shortening.
        for (const double speed : { 0.2, 0.5, 0.75, 1.5, 3.0, 5.0 }) {
            for (const char *suffix : { "wav", "m4a" })
                QTest::addRow("audio trim at %g to %s", speed, suffix)
                    << "audio trim" << speed << suffix;
        }
        QTest::newRow("audio trim at 0.2 to mp4") << "audio trim" << 0.2 << "mp4";
        QTest::newRow("time texts at 0.2 to m4a") << "time texts" << 0.2 << "m4a";
        QTest::newRow("time texts at 3 to wav") << "time texts" << 3.0 << "wav";
    }
    void lengthFollowsTheSpeed()
    {
        QFETCH(QString, range);
        QFETCH(double, speed);
        QFETCH(QString, suffix);
        AVCutInfo cut;
        AudioEditInfo &a = cut.audioEdit;
        if (range == "audio trim") {
            // The two ways of giving the same 5 to 15 s: seconds in the audio edit here, time
            // texts in the other branch.
            cut.videoCut = false;
            a.audioCut = a.trim = true;
            a.start = 5;
            a.end = 15;
        } else {
            cut.startTime = "00:00:05.000";
            cut.endTime = "00:00:15.000";
        }
        a.speedEnabled = true;
        a.speed = speed;
        const QString out = path(QString("tempo %1 %2.%3").arg(range).arg(speed).arg(suffix));
        QVERIFY(run(
            convertVideoArguments(m_longAudio, out, format(suffix == "mp4" ? 1 : 0, suffix), cut)));
        const Probe p = probe(out);
        QVERIFY(p.audio);
        // Checked first because the tolerance below is computed from this rate.
        QCOMPARE(p.sampleRate, 44100);
        const double expected = 10.0 / speed;
        // At 44100 Hz, 1024 samples are about 23 ms. Speed 3, for instance, must give 3.333 s give
        // or take that much.
        QVERIFY2(qAbs(p.audioDuration - expected) <= 1024.0 / p.sampleRate,
            qPrintable(QString("%1 s instead of %2 s").arg(p.audioDuration).arg(expected)));
        // The tone fills the range, so it reaches the end of the slowed or hurried result.
        const double last = meanVolume(out, expected - 0.3, 0.2);
        QVERIFY2(last > -30, qPrintable(QString::number(last)));
    }

    void conversionWithCropAndSize()
    {
        AVCutInfo cut = sourceOf(320, 240);
        // The rectangle belongs to a 160x120 frame, half the source's size each way, so in
        // proportion it covers 160x120 source pixels. The requested 120x90 equals neither size,
        // which shows that the preset decides the final one.
        cut.x = 20;
        cut.y = 10;
        cut.width = 80;
        cut.height = 60;
        cut.frameWidth = 160;
        cut.frameHeight = 120;
        const QString out = path("crop out #1.mkv");
        QVERIFY(run(convertVideoArguments(m_video, out, format(1, "MKV", 120, 90), cut)));
        const Probe p = probe(out);
        QVERIFY(p.video && p.audio);
        QCOMPARE(p.videoSize, QSize(120, 90));
        QVERIFY2(qAbs(p.duration - 2.0) < 0.15, qPrintable(QString::number(p.duration)));
    }

    void audioSourceToVideo()
    {
        const QString out = path("from audio.mp4");
        // The default record names no source size and the mp3 has no picture, so the list itself
        // has to supply a video stream.
        QVERIFY(run(convertVideoArguments(m_audio, out, format(1, "mp4"), AVCutInfo())));
        const Probe p = probe(out);
        QVERIFY(p.video && p.audio);
        // The picture's exact size is left open; an even width is what 4:2:0 video needs.
        QCOMPARE(p.videoSize.width() % 2, 0);
        QVERIFY2(qAbs(p.duration - 2.0) < 0.2, qPrintable(QString::number(p.duration)));
    }

    void audioOutputWithEdits()
    {
        AVCutInfo cut = sourceOf(320, 240);
        AudioEditInfo &a = cut.audioEdit;
        // Trim is set without audioCut, unlike in the audio trim records above. The range of 0.5
        // to 1.5 s is 1 s of source, and speed 2 makes it 0.5 s.
        a.trim = true;
        a.start = 0.5;
        a.end = 1.5;
        a.fadeIn = true;
        a.fadeInSeconds = 0.2;
        a.speedEnabled = true;
        a.speed = 2.0;
        a.volumeEnabled = true;
        a.volume = 0.8;
        a.normalize = true;
        AVOutputFormat mp3 = format(0, "mp3");
        mp3.audioPreset.quality = 2;
        const QString out = path("edited.mp3");
        QVERIFY(run(convertVideoArguments(m_video, out, mp3, cut)));
        const Probe p = probe(out);
        QVERIFY(p.audio && !p.video);
        QVERIFY2(qAbs(p.duration - 0.5) < 0.1, qPrintable(QString::number(p.duration)));
    }

    // The audio trim dialog's range on a video output is cut after the filters: the fade-out
    // must still end with the output.
    void videoOutputFromAudioTrimFadesAtItsEnd()
    {
        AVCutInfo cut = sourceOf(320, 240);
        AudioEditInfo &a = cut.audioEdit;
        a.audioCut = a.trim = true;
        // Seconds 1 to 3 of a 4 s clip give a 2 s output, whose fade-out must run from 1 s to 2 s.
        a.start = 1;
        a.end = 3;
        a.fadeOut = true;
        a.fadeOutSeconds = 1;
        const QString out = path("faded.mp4");
        QVERIFY(run(convertVideoArguments(m_longVideo, out, format(1, "mp4"), cut)));
        const Probe p = probe(out);
        QVERIFY(p.video && p.audio);
        QVERIFY2(qAbs(p.duration - 2.0) < 0.15, qPrintable(QString::number(p.duration)));
        const double start = meanVolume(out, 0.1, 0.7);
        // The last 0.15 s are compared with a stretch before the fade. The source's tone goes on
        // past 3 s, so a fade timed to the end of the source would leave this part as loud as the
        // start.
        const double end = meanVolume(out, 1.85, 0.15);
        QVERIFY2(start > -30, qPrintable(QString::number(start)));
        QVERIFY2(end < start - 10, qPrintable(QString("%1 %2").arg(start).arg(end)));
    }

    void compression()
    {
        CompressSetting compress;
        compress.sizeRatio = 0.5;
        compress.sourceVideoBitRate = 400000;
        const QString out = path("small.mp4");
        // The compression settings go in by pointer as an optional last argument; the other
        // conversions here leave it out.
        QVERIFY(run(convertVideoArguments(
            m_video, out, format(1, "mp4", 320, 240), sourceOf(320, 240), &compress)));
        const Probe p = probe(out);
        QVERIFY(p.video && p.audio);
        QCOMPARE(p.videoSize, QSize(320, 240));
        QVERIFY(qAbs(p.duration - 2.0) < 0.15);
    }

    void streamCopyTrimHasTheAskedLength()
    {
        AVCutInfo cut;
        cut.startTime = "00:00:01.000";
        cut.endTime = "00:00:02.000";
        const QString out = path("cut.mp4");
        QVERIFY(run(trimArguments(m_longVideo, out, cut, QString(), false)));
        Probe p = probe(out);
        QVERIFY(p.video && p.audio);
        // Copied packets cannot be cut between key frames, so the length may be off by one key
        // frame interval of 0.2 s and a little more.
        QVERIFY2(qAbs(p.duration - 1.0) < 0.25, qPrintable(QString::number(p.duration)));

        const QString reencoded = path("cut audio.mkv");
        // The audio settings arrive as JSON text with the numbers written as strings. The codec
        // name shows that the sound was encoded anew, since the clip itself holds AAC.
        QVERIFY(run(trimArguments(m_longVideo, reencoded, cut,
            R"({"codec":"libopus","sampleRate":"48000","channel":"1"})", false)));
        p = probe(reencoded);
        QCOMPARE(p.audioCodec, QString("opus"));
        QCOMPARE(p.sampleRate, 48000);

        const QString mute = path("cut mute.mp4");
        // The last argument drops the sound; the picture must still be there.
        QVERIFY(run(trimArguments(m_longVideo, mute, cut, QString(), true)));
        p = probe(mute);
        QVERIFY(p.video && !p.audio);
    }

    void ringtoneAudio()
    {
        AVCutInfo cut;
        cut.startTime = "00:00:00.500";
        cut.endTime = "00:00:01.500";
        // The format says m4r while the file is called .m4a, an ending from which ffmpeg can
        // choose a container by itself.
        AVOutputFormat m4r = format(0, "m4r");
        m4r.audioPreset.quality = 3;
        const QString out = path("ring.m4a");
        QVERIFY(run(extractAudioArguments(m_video, out, m4r, cut)));
        const Probe p = probe(out);
        QVERIFY(p.audio && !p.video);
        QCOMPARE(p.audioCodec, QString("aac"));
        QVERIFY2(qAbs(p.duration - 1.0) < 0.1, qPrintable(QString::number(p.duration)));
    }

    void concatMerge_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("expected");
        // QSize() has sides of -1, not 0, and they reach the preset as they are, so negative sides
        // too must count as no size requested.
        QTest::newRow("copy") << true << QSize() << QSize(320, 240);
        // Copied video cannot be scaled, so a requested size has to win over the wish to copy.
        QTest::newRow("copy with a size") << true << QSize(160, 120) << QSize(160, 120);
        QTest::newRow("re-encode") << false << QSize() << QSize(320, 240);
    }
    void concatMerge()
    {
        QFETCH(bool, copy);
        QFETCH(QSize, size);
        QFETCH(QSize, expected);
        QString error;
        // The same clip twice gives matching codec parameters, which joining by copy depends on.
        // Two clips of 2 s make the 4 s expected below.
        const QString list = writeConcatList({ m_video, m_video }, &error);
        QVERIFY2(!list.isEmpty(), qPrintable(error));
        const QString out = path("joined.mp4");
        QVERIFY(run(concatMergeArguments(
            list, out, copy, format(1, "mp4", size.width(), size.height()), MediaInfo())));
        const Probe p = probe(out);
        QVERIFY(p.video && p.audio);
        QCOMPARE(p.videoSize, expected);
        QVERIFY2(qAbs(p.duration - 4.0) < 0.2, qPrintable(QString::number(p.duration)));
    }

    void filterMerge()
    {
        MediaInfo withAudio;
        withAudio.video.width = 320;
        withAudio.video.height = 240;
        withAudio.audio.hasAudio = true;
        withAudio.format.duration = 2;
        // hasAudio is left unset for this clip, so silence has to be generated for its 2 s.
        MediaInfo silent;
        silent.video.width = 160;
        silent.video.height = 120;
        silent.format.duration = 2;
        // The clip without audio comes last: the sound must still last to the end.
        const QString out = path("mixed.mp4");
        QVERIFY(run(filterMergeArguments(
            { { m_video, withAudio }, { m_silentVideo, silent } }, out, format(1, "mp4"))));
        const Probe p = probe(out);
        QVERIFY(p.video && p.audio);
        // No size was requested and the clips differ in size, so the joined picture takes neither
        // of theirs but 1280x720.
        QCOMPARE(p.videoSize, QSize(1280, 720));
        // The limit of 0.04 s is one frame at 25 fps. Picture and sound are checked apart, because
        // the container's length would hide a sound track that stops early.
        QVERIFY2(qAbs(p.videoDuration - 4.0) < 0.04, qPrintable(QString::number(p.videoDuration)));
        QVERIFY2(qAbs(p.audioDuration - 4.0) < 0.04, qPrintable(QString::number(p.audioDuration)));
        const double tone = meanVolume(out, 1.0, 0.5);
        // The second clip begins at 2 s, so 3.0 s lies in its middle and must be silent, while 1.0
        // s lies in the tone of the first.
        const double silence = meanVolume(out, 3.0, 0.5);
        QVERIFY2(tone > -30 && silence < -80, qPrintable(QString("%1 %2").arg(tone).arg(silence)));
    }

    void audioMerge()
    {
        const QString out = path("tones.m4a");
        // A stereo mp3 and a mono WAVE file are joined, so the inputs differ in codec and channel
        // count. The empty MediaInfo records tell the builder nothing about them.
        QVERIFY(run(audioMergeArguments(
            { { m_audio, MediaInfo() }, { m_wav, MediaInfo() } }, out, format(0, "m4a"))));
        const Probe p = probe(out);
        QVERIFY(p.audio && !p.video);
        QVERIFY2(qAbs(p.duration - 4.0) < 0.2, qPrintable(QString::number(p.duration)));
    }

    void gif()
    {
        AVCutInfo cut = sourceOf(320, 240);
        // The GIF's size comes from the cut record and not from an output format. The crop is
        // square and the result 4:3, so the size check shows that the requested sides are met
        // exactly.
        cut.outputSize = QSize(160, 120);
        cut.x = 0;
        cut.y = 0;
        cut.width = 100;
        cut.height = 100;
        cut.frameWidth = 200;
        cut.frameHeight = 200;
        // With an end and no start, the range runs from the beginning: 1.5 s.
        cut.endTime = "00:00:01.500";
        const QString out = path("anim #1.gif");
        QVERIFY(run(videoToGifArguments(m_video, out, cut)));
        const Probe p = probe(out);
        QVERIFY(p.video);
        QCOMPARE(p.videoSize, QSize(160, 120));
        QVERIFY2(qAbs(p.duration - 1.5) < 0.15, qPrintable(QString::number(p.duration)));
    }

    void thumbnail()
    {
        const QString out = path("{thumb}thumbnail.png");
        QVERIFY(run(thumbnailArguments(m_video, out)));
        QCOMPARE(QImage(out).size(), QSize(320, 240));

        // A folder whose name reads like a sequence pattern (and holds no other "%", which
        // would make the whole name unreadable as one).
        const QString patterned = m_root.filePath("frames %d");
        QVERIFY(QDir().mkpath(patterned));
        // ffmpeg's image writer would turn "%d" into a number and save "grab 1.png". QImage then
        // finds no file under the literal name and its size is 0x0, which fails the check below.
        const QString grab = patterned + "/grab %d.png";
        QVERIFY(run(frameGrabArguments(m_video, grab, "00:00:00.500")));
        QCOMPARE(QImage(grab).size(), QSize(320, 240));
    }

    void pcmDecode()
    {
        const QString out = path("voice.pcm");
        // Raw PCM has no header, so the file's size gives its length directly: 48000 samples times
        // 2 bytes times 2 s is 192000 bytes, and the 4800 allowed are 50 ms.
        QVERIFY(
            run(enhancerDecodeArguments(m_video, out, R"({"sampleRate":"48000","channel":"1"})")));
        // 2 s of 16-bit mono samples at 48 kHz.
        QVERIFY2(qAbs(QFileInfo(out).size() - 192000) < 4800,
            qPrintable(QString::number(QFileInfo(out).size())));
    }

    void loudnessKeepsTheSampleRate()
    {
        const QString out = path("loud.wav");
        // ffmpeg's loudnorm filter can raise the sound to 192 kHz while it works, so the source's
        // 44100 Hz return only if the list asks for them.
        QVERIFY(run(loudnormArguments(m_wav, out)));
        const Probe p = probe(out);
        QCOMPARE(p.sampleRate, 44100);
        QVERIFY(qAbs(p.duration - 2.0) < 0.1);
    }

    void relativeOutputStartingWithADash()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir));
        // The child process inherits the current directory, so the bare name reaches ffmpeg, which
        // would read a leading dash as an option. The result is kept and checked after the
        // directory is restored, because a failing QVERIFY returns at once and would leave later
        // tests in the wrong place.
        const bool ok = run(trimArguments(m_video, "-dash.mp4", AVCutInfo(), QString(), false));
        QDir::setCurrent(previous);
        QVERIFY(ok);
        QVERIFY(QFile::exists(path("-dash.mp4")));
    }

    // A file whose relative name reads as ffmpeg's concat protocol is decoded as itself: the
    // 3 s file, not the 1 s "a.wav" the protocol would start with.
    void relativeNameThatLooksLikeAProtocol()
    {
        QVERIFY(QDir(m_dir).mkdir("protocol"));
        const QString dir = path("protocol");
        QVERIFY(MediaFactory::makeAudio(dir + "/a.wav", 1.0, 16000, 1));
        QVERIFY(MediaFactory::makeAudio(dir + "/b.wav", 1.0, 16000, 1));
        QVERIFY(MediaFactory::makeAudio(dir + "/concat:a.wav|b.wav", 3.0, 16000, 1));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir));
        // Input and output are both relative to the directory set above. The result is again held
        // back until that directory has been restored.
        const bool ok = run(enhancerDecodeArguments("concat:a.wav|b.wav", "voice.pcm", QString()));
        QDir::setCurrent(previous);
        QVERIFY(ok);
        // 3 s of 16-bit mono samples at 16 kHz.
        const qint64 size = QFileInfo(dir + "/voice.pcm").size();
        // The right file gives 3 x 16000 x 2 = 96000 bytes, whereas "a.wav" alone would give about
        // 32000, far outside the 3200 bytes (0.1 s) allowed.
        QVERIFY2(qAbs(size - 96000) < 3200, qPrintable(QString::number(size)));
    }
};

// Starts a QCoreApplication without a GUI, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_ArgumentSmoke)
#include "tst_ArgumentSmoke.moc"
