/*
 * Pins the exact texts that the size, time, elision and style functions return, and the numbers
 * that the time parsers read from text. Most cases are data tables whose expected strings are
 * compared character by character. The German default locale, set once for the whole run, writes a
 * comma as decimal sign and a dot between thousands, so a function that followed the locale would
 * fail in rows such as "1.00KB".
 */
#include "core/TextUtils.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QtTest>

class tst_TextUtils : public QObject
{
    Q_OBJECT

private slots:
    // The texts must not follow the interface language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German)); }

    // Units change at powers of 1024 and end at GB; from KB on there are two decimals, for example
    // 5000000 / 1048576 = 4.768, shown as 4.77MB. The dash replaces only zero and negative sizes,
    // and only when asked for.
    void fileSize_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("dash");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << false << "0B";
        QTest::newRow("negative") << qint64(-5) << false << "-5B";
        QTest::newRow("0 with dash") << qint64(0) << true << "--";
        QTest::newRow("negative with dash") << qint64(-1) << true << "--";
        QTest::newRow("1 with dash") << qint64(1) << true << "1B";
        QTest::newRow("1023") << qint64(1023) << false << "1023B";
        QTest::newRow("1024") << qint64(1024) << false << "1.00KB";
        // 1152 / 1024 is exactly 1.125, a true tie: rounding half to even would give 1.12.
        QTest::newRow("1152 rounds half up") << qint64(1152) << false << "1.13KB";
        QTest::newRow("1536") << qint64(1536) << false << "1.50KB";
        // The unit is chosen before rounding. One byte short of 1MB is still counted in KB, where
        // 1023.999 rounds to 1024.00.
        QTest::newRow("1048575") << qint64(1048575) << false << "1024.00KB";
        QTest::newRow("1048576") << qint64(1048576) << false << "1.00MB";
        QTest::newRow("5000000") << qint64(5000000) << false << "4.77MB";
        QTest::newRow("1073741823") << qint64(1073741823) << false << "1024.00MB";
        QTest::newRow("1073741824") << qint64(1073741824) << false << "1.00GB";
        QTest::newRow("2500000000") << qint64(2500000000LL) << false << "2.33GB";
        QTest::newRow("many GB, no grouping")
            << qint64(1099511627776LL * 3) << false << "3072.00GB";
    }
    void fileSize()
    {
        QFETCH(qint64, size);
        QFETCH(bool, dash);
        QFETCH(QString, text);
        QCOMPARE(formatFileSize(size, dash), text);
    }

    // The hours field appears only from 3600 seconds on, as 3725 = 1 * 3600 + 2 * 60 + 5 shows,
    // and it may grow past two digits. Negative input counts as zero.
    void duration_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("-1") << -1 << "00:00";
        QTest::newRow("0") << 0 << "00:00";
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("61") << 61 << "01:01";
        QTest::newRow("3599") << 3599 << "59:59";
        QTest::newRow("3600") << 3600 << "01:00:00";
        QTest::newRow("3725") << 3725 << "01:02:05";
        QTest::newRow("360000") << 360000 << "100:00:00";
    }
    void duration()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatDuration(seconds), text);
    }

    // Both formats show the hours even when they are zero, unlike formatDuration(), and negative
    // input gives zero in each.
    void timeStamps_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("hms");
        QTest::addColumn<QString>("hmsMs");
        QTest::newRow("0") << qint64(0) << "00:00:00"
                           << "00:00:00.000";
        QTest::newRow("999") << qint64(999) << "00:00:00"
                             << "00:00:00.999";
        QTest::newRow("1000") << qint64(1000) << "00:00:01"
                              << "00:00:01.000";
        QTest::newRow("65005") << qint64(65005) << "00:01:05"
                               << "00:01:05.005";
        QTest::newRow("3723456") << qint64(3723456) << "01:02:03"
                                 << "01:02:03.456";
        QTest::newRow("100 hours") << qint64(360000000) << "100:00:00"
                                   << "100:00:00.000";
        QTest::newRow("negative") << qint64(-1500) << "00:00:00"
                                  << "00:00:00.000";
    }
    void timeStamps()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, hms);
        QFETCH(QString, hmsMs);
        // formatHms() takes whole seconds. The division drops the rest, so 999 ms becomes 0
        // seconds and is not rounded up.
        QCOMPARE(formatHms(milliseconds / 1000), hms);
        QCOMPARE(formatHmsMs(milliseconds), hmsMs);
    }

    // Each colon multiplies what came before by 60, so four fields are accepted: "1:00:00:00" is
    // 60 * 60 * 60 = 216000 seconds. An empty field counts as zero, which makes "1:" one minute.
    void parseTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("h:m:s") << "1:2:3" << qint64(3723000);
        QTest::newRow("seconds only") << "90" << qint64(90000);
        QTest::newRow("fraction") << "1.5" << qint64(1500);
        QTest::newRow("00:01:05") << "00:01:05" << qint64(65000);
        // Values such as 65.005 have no exact binary form, so multiplying by 1000 may land just
        // below the whole number. Cutting instead of rounding could then lose a millisecond.
        QTest::newRow("rounds .005 up") << "00:01:05.005" << qint64(65005);
        QTest::newRow("rounds .001") << "00:00:01.001" << qint64(1001);
        QTest::newRow("2.007") << "00:00:02.007" << qint64(2007);
        QTest::newRow("ms") << "01:02:03.456" << qint64(3723456);
        QTest::newRow("ffmpeg centiseconds") << "00:00:12.34" << qint64(12340);
        QTest::newRow("trailing empty part") << "1:" << qint64(60000);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        QTest::newRow("blanks around") << "  00:00:10  " << qint64(10000);
        QTest::newRow("four fields") << "1:00:00:00" << qint64(216000000);
        QTest::newRow("comma is no decimal point") << "00:00:01,5" << qint64(0);
        QTest::newRow("infinity is no number") << "inf" << qint64(0);
    }
    void parseTime()
    {
        QFETCH(QString, text);
        QFETCH(qint64, ms);
        QCOMPARE(parseTimeToMs(text), ms);
    }

    // Formatter and parser must agree to the millisecond, up to 86399999, the last millisecond of
    // a day.
    void formattedTimesParseBack()
    {
        for (qint64 ms : { 0LL, 1LL, 5LL, 999LL, 65005LL, 3723456LL, 86399999LL }) {
            QCOMPARE(parseTimeToMs(formatHmsMs(ms)), ms);
        }
    }

    // The fraction is cut here, so 65.999 gives 65, whereas parseTimeToMs() rounds to
    // milliseconds. A field that is no number counts as zero and the others still count, so "x:1"
    // is 1.
    void hmsToSeconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("h:m:s") << "01:02:03" << qint64(3723);
        QTest::newRow("fraction cut") << "00:01:05.999" << qint64(65);
        QTest::newRow("letters") << "x:1" << qint64(1);
    }
    void hmsToSeconds()
    {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        QCOMPARE(parseHmsToSeconds(text), seconds);
    }

    void elision()
    {
        const QFont font;
        const QString text = "a rather long file name that will not fit.mp4";
        QCOMPARE(elideTextRight(text, font, 10000), text);
        // Half of the text's own width in this font forces the elision whichever default font the
        // system has.
        const int width = QFontMetrics(font).horizontalAdvance(text) / 2;
        const QString right = elideTextRight(text, font, width);
        const QString middle = elideTextMiddle(text, font, width);
        QVERIFY(right.endsWith(QChar(0x2026)));
        // Eliding on the right keeps the start of the name, eliding in the middle keeps the file
        // extension.
        QVERIFY(right.startsWith("a rather"));
        QVERIFY(middle.contains(QChar(0x2026)));
        QVERIFY(middle.endsWith(".mp4"));
    }

    void styleTexts()
    {
        QCOMPARE(toolTipRichText(QString()),
            QString("<html><head/><body><p><span style=\"font-size:8pt; color:#333333; "
                    "background-color:white\"></span></p></body></html>"));
        // The text goes in without HTML escaping, so markup in it takes effect. A caller with
        // plain text has to escape it first.
        QVERIFY(toolTipRichText("<b>x</b>").contains("\"><b>x</b></span>"));
        QCOMPARE(toolTipStyleSheet(),
            QString("QToolTip {background: white;color: #5C5C5C;font-size: 8pt;border: "
                    "0.5px solid #5C5C55;border-radius: 0px;}"));
        QCOMPARE(
            borderlessButtonStyleSheet(), "QPushButton { border: none; }\n" + toolTipStyleSheet());
        // Each single quote is doubled, the way SQL writes a quote inside a string literal.
        QCOMPARE(escapeSingleQuotes("it's 'x'"), QString("it''s ''x''"));
    }
};

// elision() measures fonts, which needs a GUI application object, so the guiless variant would not
// do.
QTEST_MAIN(tst_TextUtils)
#include "tst_TextUtils.moc"
