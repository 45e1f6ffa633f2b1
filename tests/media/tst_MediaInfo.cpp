/*
 * Checks MediaInfo's == and != by altering one field of a sample record at a time. A data row
 * carries a function that makes the change and the verdict expected of ==; equality() applies that
 * function to a fresh record and compares the result with an untouched one. A field added to the
 * comparison needs a value in film() and a row that changes it.
 */
#include "media/MediaInfo.h"

#include <QtTest>

#include <cmath>
#include <functional>

// Test data columns and QFETCH keep their values by Qt meta-type, so the function type must be
// registered before a column of it is added.
Q_DECLARE_METATYPE(std::function<void(MediaInfo &)>)

// Two probe records are equal when the facts that decide whether files can be joined without
// re-encoding agree; duration, start and size do not count.
class tst_MediaInfo : public QObject
{
    Q_OBJECT

private:
    // Builds a new record on every call, so a change made for one row cannot reach the next. A
    // row's new value must differ from the one set here, or it would test nothing.
    static MediaInfo film()
    {
        MediaInfo info;
        info.format.duration = 2.0;
        info.format.start = 0;
        info.format.size = 1000;
        info.audio.hasAudio = true;
        info.audio.sampleRate = 44100;
        info.audio.bitRate = 128000;
        info.audio.channels = 2;
        info.audio.codecName = "aac";
        info.video.hasVideo = true;
        info.video.streamIndex = 0;
        info.video.width = 320;
        info.video.height = 240;
        info.video.bitRate = 400000;
        info.video.codecName = "h264";
        return info;
    }

private slots:
    void equality_data()
    {
        using Change = std::function<void(MediaInfo &)>;
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << Change([](MediaInfo &) {}) << true;
        QTest::newRow("duration") << Change([](MediaInfo &m) { m.format.duration = 9.5; }) << true;
        QTest::newRow("start") << Change([](MediaInfo &m) { m.format.start = 1.2; }) << true;
        QTest::newRow("size") << Change([](MediaInfo &m) { m.format.size = 5; }) << true;
        QTest::newRow("audio bit rate")
            << Change([](MediaInfo &m) { m.audio.bitRate = 96000; }) << false;
        QTest::newRow("channels") << Change([](MediaInfo &m) { m.audio.channels = 1; }) << false;
        QTest::newRow("audio codec")
            << Change([](MediaInfo &m) { m.audio.codecName = "mp3"; }) << false;
        // The flag alone flips while codec, rates and channels stay filled in, so the flag itself
        // has to take part in the comparison.
        QTest::newRow("no audio") << Change([](MediaInfo &m) { m.audio.hasAudio = false; })
                                  << false;
        QTest::newRow("sample rate")
            << Change([](MediaInfo &m) { m.audio.sampleRate = 48000; }) << false;
        QTest::newRow("video bit rate")
            << Change([](MediaInfo &m) { m.video.bitRate = 1; }) << false;
        QTest::newRow("video codec")
            << Change([](MediaInfo &m) { m.video.codecName = "hevc"; }) << false;
        QTest::newRow("no video") << Change([](MediaInfo &m) { m.video.hasVideo = false; })
                                  << false;
        QTest::newRow("height") << Change([](MediaInfo &m) { m.video.height = 480; }) << false;
        QTest::newRow("stream index")
            << Change([](MediaInfo &m) { m.video.streamIndex = 1; }) << false;
        QTest::newRow("width") << Change([](MediaInfo &m) { m.video.width = 640; }) << false;
    }
    void equality()
    {
        QFETCH(std::function<void(MediaInfo &)>, change);
        QFETCH(bool, equal);
        MediaInfo changed = film();
        change(changed);
        // Both operand orders are tried, since a lopsided == could pass in one of them, and !=
        // must give the exact opposite.
        QCOMPARE(film() == changed, equal);
        QCOMPARE(changed == film(), equal);
        QCOMPARE(film() != changed, !equal);
    }
};

QTEST_GUILESS_MAIN(tst_MediaInfo)
#include "tst_MediaInfo.moc"
