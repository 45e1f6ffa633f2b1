/*
 * Checks FFProbe at three levels: parsing a report given as text, probing media files made on the
 * spot, and coping with a tool that fails, hangs or is missing. Parsing is static and starts no
 * process, so odd reports are tried there. The process tests put a script named ffprobe in a
 * directory and point ToolLocator at it, then call probe(), which blocks until the run ends or its
 * time is up, or start(), which returns at once. Search directory, PATH and current directory
 * belong to the whole process, so a test's change to them has to be undone for the next.
 */
#include "media/FFProbe.h"

#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::FakeTools;
using testsupport::MediaFactory;
using testsupport::ProcessTable;

class tst_FFProbe : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and each data row. The tests that set a search
    // directory do not put it back themselves, so without this a fake ffprobe would serve the
    // tests after them.
    void init() { platform::ToolLocator::setSearchDirectory(QString()); }

    void parseReport_data();
    void parseReport();
    void defaultsOfAnEmptyRecord();
    void frameRate_data();
    void frameRate();

    void probesRealFiles_data();
    void probesRealFiles();
    void refusesFilesThatAreNotMedia_data();
    void refusesFilesThatAreNotMedia();

    void namesAreNeverReadAsProtocols();
    void nonZeroExitLeavesDefaults();
    void missingToolFails();
    void slowRunFailsAndIsKilled();
    void secondStartWhileRunningIsRefused();

private:
    // Shared by all tests, so a fake ffprobe written by one stays there until another overwrites
    // it.
    QTemporaryDir m_dir;
};

// A report with one stream of the given JSON and a format object.
static QByteArray report(const QByteArray &streams, const QByteArray &format)
{
    // The streams come as whole objects separated by commas, the format as bare members without
    // braces. An empty format gives an empty object, which is still valid JSON.
    return "{\"streams\": [" + streams + "], \"format\": {" + format + "}}";
}

void tst_FFProbe::parseReport_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("videoBitRate");
    QTest::addColumn<bool>("hasAudio");
    QTest::addColumn<int>("audioBitRate");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("audioCodec");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("start");

    // The attached_pic flag is what tells a cover from a real video stream; codec, width and
    // height alone would pass for one.
    const QByteArray cover = R"({"index": 1, "codec_type": "video", "codec_name": "mjpeg",
        "width": 500, "height": 500, "disposition": {"attached_pic": 1}})";
    const QByteArray mp3 = R"({"index": 0, "codec_type": "audio", "codec_name": "mp3",
        "bit_rate": "128000", "channels": 1, "sample_rate": "44100"})";

    // The stream's own 128000 wins over the container's 130000. Sample rate and bit rate are
    // strings in the report while the channel count is a number, and both kinds must be read.
    QTest::newRow("mp3 with cover: the cover is no video")
        << report(mp3 + "," + cover, R"("size": "1000", "start": "0.025", "bit_rate": "130000")")
        << false << 0 << 0 << true << 128000 << 44100 << 1 << "mp3" << 1000 << 0.025;
    QTest::newRow("flac takes the container's bit rate, never a video bit rate")
        << report(R"({"codec_type": "audio", "codec_name": "flac", "sample_rate": "48000",
                      "channels": 2},)"
                   + cover,
               R"("format_name": "flac", "bit_rate": "1411000")")
        << false << 0 << 0 << true << 1411000 << 48000 << 2 << "flac" << 0 << 0.0;
    // The container's rate is given to the stream that lacks one, with its fraction cut off:
    // 2500000.5 becomes 2500000. The 2 channels are the default kept when there is no audio
    // stream.
    QTest::newRow("video without bit rate takes the container's, truncated")
        << report(R"({"index": 0, "codec_type": "video", "codec_name": "h264", "width": 320,
                      "height": 240})",
               R"("bit_rate": "2500000.5")")
        << true << 320 << 2500000 << false << 0 << 0 << 2 << "" << 0 << 0.0;
    // An audio stream that does not state its channels gives 0, not the default of 2, and with no
    // rate in either stream or container the bit rate is 0.
    QTest::newRow("the last of two audio streams wins")
        << report(R"({"codec_type": "audio", "codec_name": "aac", "sample_rate": "44100"},
                     {"codec_type": "audio", "codec_name": "opus", "sample_rate": "48000"})",
               "")
        << false << 0 << 0 << true << 0 << 48000 << 0 << "opus" << 0 << 0.0;
    // 3000000000 is above 2147483647, the largest int, and gives 0 instead of a wrapped value. A
    // width in quotes is not taken, while a bit rate in quotes is.
    QTest::newRow("size beyond 32 bits gives 0; numbers as strings are not numbers")
        << report(R"({"codec_type": "video", "width": "320", "bit_rate": "900"})",
               R"("size": "3000000000")")
        << true << 0 << 900 << false << 0 << 0 << 2 << "" << 0 << 0.0;
    // Unreadable input gives the same defaults as a report without streams, and no error is
    // returned to tell the two apart.
    QTest::newRow("not JSON at all")
        << QByteArray("garbage") << false << 0 << 0 << false << 0 << 0 << 2 << "" << 0 << 0.0;
}

void tst_FFProbe::parseReport()
{
    QFETCH(QByteArray, json);
    const MediaInfo info = FFProbe::parseReport(json);
    QTEST(info.video.hasVideo, "hasVideo");
    QTEST(info.video.width, "width");
    QTEST(info.video.bitRate, "videoBitRate");
    QTEST(info.audio.hasAudio, "hasAudio");
    QTEST(info.audio.bitRate, "audioBitRate");
    QTEST(info.audio.sampleRate, "sampleRate");
    QTEST(info.audio.channels, "channels");
    QTEST(info.audio.codecName, "audioCodec");
    QTEST(info.format.size, "size");
    QTEST(info.format.start, "start");
}

void tst_FFProbe::defaultsOfAnEmptyRecord()
{
    const MediaInfo info = FFProbe::parseReport(report(
        R"({"index": 0, "codec_type": "video", "codec_name": "h264", "width": 8, "height": 6})",
        ""));
    QCOMPARE(info.video.streamIndex, 0);
    QCOMPARE(info.video.height, 6);
    QCOMPARE(info.video.codecName, QString("h264"));
    QCOMPARE(info.audio.channels, 2); // no audio stream keeps the default
    QCOMPARE(info.format.duration, 0.0);
}

void tst_FFProbe::frameRate_data()
{
    QTest::addColumn<QByteArray>("rates");
    QTest::addColumn<double>("frameRate");
    // 30000/1001 is about 29.97, so the fraction has to be divided as floating point; whole-number
    // division would give 29.
    QTest::newRow("average as a fraction")
        << QByteArray(R"("avg_frame_rate": "30000/1001", "r_frame_rate": "60/1")")
        << 30000 / 1001.0;
    // A 0/0 stands for an unknown rate and must not be divided, which would give no number at all.
    QTest::newRow("unknown average takes the base rate")
        << QByteArray(R"("avg_frame_rate": "0/0", "r_frame_rate": "25/1")") << 25.0;
    QTest::newRow("neither known")
        << QByteArray(R"("avg_frame_rate": "0/0", "r_frame_rate": "0/0")") << 0.0;
    // The row needs some member here, because frameRate() puts its text after a comma; with
    // nothing there the JSON would be invalid and the 0 would come from that instead.
    QTest::newRow("not reported") << QByteArray(R"("index": 0)") << 0.0;
    QTest::newRow("not a fraction") << QByteArray(R"("avg_frame_rate": "25/x/2")") << 0.0;
}

void tst_FFProbe::frameRate()
{
    QFETCH(QByteArray, rates);
    const MediaInfo info = FFProbe::parseReport(
        report(R"({"codec_type": "video", "width": 320, "height": 240, )" + rates + "}", ""));
    QTEST(info.video.frameRate, "frameRate");
}

void tst_FFProbe::probesRealFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("audio");
    QTest::newRow("mp4 with audio") << "av.mp4" << true << true;
    QTest::newRow("mp4 without audio") << "v.mp4" << true << false;
    QTest::newRow("mp3") << "a.mp3" << false << true;
    QTest::newRow("flac") << "a.flac" << false << true;
    QTest::newRow("wav") << "a.wav" << false << true;
}

void tst_FFProbe::probesRealFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, video);
    QFETCH(bool, audio);
    // The rows use different names, so none of them probes a file left by another.
    const QString path = m_dir.filePath(name);
    if (video)
        QVERIFY(MediaFactory::makeVideo(path, 2.0, 160, 120, audio));
    else
        QVERIFY(MediaFactory::makeAudio(path, 2.0, 48000, 1));

    FFProbe probe;
    QSignalSpy finished(&probe, &FFProbe::process_finished);
    QVERIFY(probe.probe(path, 30000));
    // probe() returns only after the run has ended, so the signal is already counted here without
    // a wait.
    QCOMPARE(finished.count(), 1);
    // The slack of 0.2 s allows for encoders that work in whole frames and may lengthen the file a
    // little.
    QVERIFY(qAbs(probe.getDuration() - 2.0) < 0.2);
    QCOMPARE(probe.hasVideo(), video);
    QCOMPARE(probe.hasAudio(), audio);
    QVERIFY(probe.isValid());
    QCOMPARE(probe.getMediaInfo().format.size, int(QFileInfo(path).size()));
    if (video) {
        QCOMPARE(probe.getVideoWidth(), 160);
        QCOMPARE(probe.getVideoHeight(), 120);
        // Only the sign is checked, as the rate depends on the encoder.
        QVERIFY(probe.getVideoBitRate() > 0);
    } else {
        QCOMPARE(probe.getSampleRate(), 48000);
        QCOMPARE(probe.getChannels(), 1);
        QVERIFY(probe.getAudioBitRate() > 0);
    }
}

// The first and last rows differ only in that one array is empty and the other null: empty content
// makes a file of no bytes, null asks for random ones.
void tst_FFProbe::refusesFilesThatAreNotMedia_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: random bytes
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("text renamed .mp4") << QByteArray("just some words\n");
    QTest::newRow("corrupt bytes") << QByteArray();
}

void tst_FFProbe::refusesFilesThatAreNotMedia()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QTest::currentDataTag() + QString(".mp4"));
    // isEmpty() would be true for both rows and turn the empty file into random bytes.
    if (content.isNull()) {
        QVERIFY(MediaFactory::makeGarbage(path));
    } else {
        // Leaving this block destroys the file object, which writes out its buffer and closes it
        // before the probe starts.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    FFProbe probe;
    QVERIFY(!probe.probe(path, 30000));
    QVERIFY(!probe.hasVideo());
    QCOMPARE(probe.getDuration(), 0.0);
}

void tst_FFProbe::namesAreNeverReadAsProtocols()
{
    // "concat:gone.mp4" names a real file here, while "gone.mp4" does not exist: read as a
    // protocol, the probe would fail.
    QVERIFY(MediaFactory::makeVideo(m_dir.filePath("concat:gone.mp4"), 1.0, 96, 64, false));
    const QString previous = QDir::currentPath();
    // The name has to be relative to begin with "concat:"; a full path would begin with the
    // directory and test nothing.
    QDir::setCurrent(m_dir.path());
    FFProbe probe;
    const bool ok = probe.probe("concat:gone.mp4", 30000);
    // Restored before the checks, since a failed QVERIFY returns and would leave the later tests
    // in the wrong directory.
    QDir::setCurrent(previous);
    QVERIFY(ok);
    QCOMPARE(probe.getVideoWidth(), 96);
}

void tst_FFProbe::nonZeroExitLeavesDefaults()
{
    // Prints a good report but fails: nothing of it may be taken.
    QVERIFY(FakeTools::write(
        m_dir.path(), "ffprobe", R"(echo '{"format": {"duration": "12.5"}}'; exit 1)"));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    FFProbe probe;
    QSignalSpy finished(&probe, &FFProbe::process_finished);
    QVERIFY(!probe.probe(m_dir.filePath("any.mp4"), 3000));
    // A run that ends by itself emits process_finished even with a bad exit code, unlike the
    // killed run in slowRunFailsAndIsKilled().
    QCOMPARE(finished.count(), 1);
    QCOMPARE(probe.getDuration(), 0.0);
}

void tst_FFProbe::missingToolFails()
{
    // A fresh directory is needed, as m_dir may by now hold the fake ffprobe of another test.
    QTemporaryDir empty;
    platform::ToolLocator::setSearchDirectory(empty.path());
    qputenv("PATH_SAVED", qgetenv("PATH"));
    qputenv("PATH", empty.path().toUtf8());
    FFProbe probe;
    const bool ok = probe.probe(m_dir.filePath("x.mp4"), 3000);
    const bool available = FFProbe::isAvailable();
    // PATH is put back before anything is checked, so a failure cannot leave the process without
    // its tools.
    qputenv("PATH", qgetenv("PATH_SAVED"));
    QVERIFY(!ok);
    QVERIFY(!available);
    // The search directory is still the empty one here, so the tool has to be found through the
    // restored PATH.
    QVERIFY(FFProbe::isAvailable());
}

void tst_FFProbe::slowRunFailsAndIsKilled()
{
    // With exec, sleep takes the place of the shell, so killing the one child process ends it.
    // Without exec, sleep could live on after its shell.
    QVERIFY(FakeTools::write(m_dir.path(), "ffprobe", "exec sleep 60"));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    FFProbe probe;
    QSignalSpy finished(&probe, &FFProbe::process_finished);
    QVERIFY(!probe.probe(m_dir.filePath("x.mp4"), 300));
    // A run cut off after 300 ms fails through the return value only and emits no
    // process_finished.
    QCOMPARE(finished.count(), 0);
    // Killed and reaped before probe() returned, while the object still lives.
    QCOMPARE(ProcessTable::ownChildren(), QList<qint64>());
}

void tst_FFProbe::secondStartWhileRunningIsRefused()
{
    QVERIFY(FakeTools::write(m_dir.path(), "ffprobe", "exec sleep 60"));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    FFProbe probe;
    // start() does not wait, and the script sleeps for 60 s, so this run is still going when the
    // next two calls are made.
    QVERIFY(probe.start(m_dir.filePath("x.mp4")));
    QVERIFY(!probe.start(m_dir.filePath("y.mp4")));
    // probe() is refused for the same reason as start(): one object runs one process at a time.
    QVERIFY(!probe.probe(m_dir.filePath("y.mp4"), 100));
}

QTEST_GUILESS_MAIN(tst_FFProbe)
#include "tst_FFProbe.moc"
