/*
 * Pins down, with tables of durations, channel counts and sample rates, when a recording counts as
 * long and which rate its reduced copy gets.
 */
#include "player/PageAudio.h"

#include <QtTest>

// Which recordings the waveform page gets as a light copy, and at what rate: the decoded copy
// stays near two hours at 8 kHz, never above the source's own rate.
class tst_PageAudio : public QObject
{
    Q_OBJECT

private slots:
    void isLong_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("isLong");
        QTest::newRow("a song") << 240.0 << 2 << false;
        // Channels weigh in as well as time: 420 s in stereo is 840 channel-seconds and long,
        // while 420 s in mono and 600 s with unknown channels are not.
        QTest::newRow("seven minutes stereo") << 420.0 << 2 << true;
        QTest::newRow("seven minutes mono") << 420.0 << 1 << false;
        QTest::newRow("a mono hour") << 3600.0 << 1 << true;
        QTest::newRow("unknown channels count as one") << 600.0 << 0 << false;
    }
    void isLong()
    {
        QFETCH(double, seconds);
        QFETCH(int, channels);
        QTEST(PageAudio::isLong(seconds, channels), "isLong");
    }

    void lightRate_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("sourceRate");
        QTest::addColumn<int>("rate");
        QTest::newRow("ten minutes") << 600.0 << 48000 << 48000;
        QTest::newRow("ten minutes at 22.05 kHz") << 600.0 << 22050 << 22050;
        // The rows fit a budget of 7200 s * 8000 Hz = 57.6 million samples: over 3600 s that gives
        // 16000 Hz.
        QTest::newRow("an hour") << 3600.0 << 48000 << 16000;
        QTest::newRow("two hours") << 7200.0 << 48000 << 8000;
        // 57.6 million / 7200.052 is just under 8000, so cutting down to whole hundreds would give
        // 7900; the expected 8000 needs rounding to the nearest.
        QTest::newRow("two hours as probed") << 7200.052 << 48000 << 8000;
        QTest::newRow("three hours") << 10800.0 << 44100 << 5300;
        // The budget alone would give about 667 Hz here; 3000 is the floor.
        QTest::newRow("a day") << 86400.0 << 48000 << 3000;
        QTest::newRow("unknown rate") << 7200.0 << 0 << 8000;
    }
    void lightRate()
    {
        QFETCH(double, seconds);
        QFETCH(int, sourceRate);
        QTEST(PageAudio::lightRate(seconds, sourceRate), "rate");
    }
};

QTEST_MAIN(tst_PageAudio)
#include "tst_PageAudio.moc"
