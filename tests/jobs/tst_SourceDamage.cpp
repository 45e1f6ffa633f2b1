/*
 * Checks the note on a damaged source and the test that picks decoding errors out of ffmpeg's log.
 * The note weighs two signs, missing length and reported errors, and names the lengths only when
 * they differ visibly.
 */
#include "jobs/SourceDamage.h"

#include <QtTest>

// What a finished export says of its source, from the source's probed length, the output's and
// the decoding errors its reading reported.
class tst_SourceDamage : public QObject
{
    Q_OBJECT

private slots:
    void note_data()
    {
        QTest::addColumn<double>("source");
        QTest::addColumn<double>("output");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("said");
        const QString damaged = "The source is damaged: %1 of %2 could be read";
        QTest::newRow("whole") << 1200.0 << 1200.0 << 0 << QString();
        // Exactly one second short is still accepted; 1198.9 below is 1.1 short and gets a note.
        QTest::newRow("ends a second short") << 1200.0 << 1199.0 << 0 << QString();
        // -1 stands for an unknown error count and must not be taken as errors.
        QTest::newRow("decoder not heard") << 1200.0 << 1199.5 << -1 << QString();
        QTest::newRow("longer than probed") << 4.05 << 4.2 << 0 << QString();
        QTest::newRow("cut at 60 %") << 1200.0 << 720.0 << 0 << damaged.arg("12:00", "20:00");
        QTest::newRow("just over a second short")
            << 1200.0 << 1198.9 << 0 << damaged.arg("19:58", "20:00");
        // With errors and a clear shortfall the lengths win: 1134 seconds is 18:54.
        QTest::newRow("noise in the middle")
            << 1200.0 << 1134.0 << 152 << damaged.arg("18:54", "20:00");
        // Never "20:00 of 20:00" nor "00:00 of 00:00": nothing seems missing by the lengths.
        const QString parts = "The source is damaged: parts of it could not be read";
        QTest::newRow("errors, length whole") << 1200.0 << 1200.0 << 3 << parts;
        QTest::newRow("errors, under a second") << 0.8 << 0.5 << 2 << parts;
        QTest::newRow("errors, source length unknown") << 0.0 << 3.5 << 4 << parts;
        // Both lengths would read 00:05, so the general text is used.
        QTest::newRow("errors, short by part of a second") << 5.9 << 5.1 << 1 << parts;
        // From an hour on the text gains an hours field: 3700 = 3600 + 60 + 40.
        QTest::newRow("an hour and more")
            << 4000.0 << 3700.0 << 0 << damaged.arg("01:01:40", "01:06:40");
        // 1.65 seconds are missing, enough for a note without any error count.
        QTest::newRow("short and cut") << 4.05 << 2.4 << -1 << damaged.arg("00:02", "00:04");
    }
    void note()
    {
        QFETCH(double, source);
        QFETCH(double, output);
        QFETCH(int, errors);
        QFETCH(QString, said);
        QCOMPARE(SourceDamage::note(source, output, errors), said);
    }

    void decodeErrorLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("error");
        QTest::newRow("decoding") << "Error while decoding stream #0:0: Invalid data found when "
                                     "processing input\n"
                                  << true;
        // A decoder's own message doesn't count, only ffmpeg's line about the failed decoding.
        QTest::newRow("decoder's own words") << "[mp3float @ 0x55d0] Header missing\n" << false;
        QTest::newRow("progress") << "size=  1024kB time=00:00:32.00 bitrate= 262.1kbits/s\n"
                                  << false;
    }
    void decodeErrorLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, error);
        QCOMPARE(SourceDamage::isDecodeError(line), error);
    }
};

QTEST_GUILESS_MAIN(tst_SourceDamage)
#include "tst_SourceDamage.moc"
