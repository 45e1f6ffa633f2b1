/*
 * Checks the tables that tie output containers to audio codecs, sample rates, the suffix lists
 * offered to users and the frame size written for a request. Slots ending in _data fill rows,
 * QtTest runs the slot of the same base name once per row, and QTEST compares a result with the
 * named column. One slot has no rows and instead follows the chooser suffixes through container,
 * codec and rates. The tests share no state, so their order is free.
 */
#include <QTest>

#include "formats/FormatTable.h"
#include "formats/PresetCatalogues.h"

class tst_FormatTable : public QObject
{
    Q_OBJECT

private slots:
    void codecsForContainer_data();
    void codecsForContainer();
    void sampleRatesForCodec_data();
    void sampleRatesForCodec();
    void everyChooserSuffixHasCodecsWithRates();
    void offers_data();
    void offers();
    void writtenFrameSize_data();
    void writtenFrameSize();
};

void tst_FormatTable::codecsForContainer_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("codecs");

    // Suffixes match in either case, and codec order is part of the result: the audio dialog falls
    // back to VOB's first entry, PCM, when VOB lacks the source's codec.
    QTest::newRow("ogg lower case") << "ogg" << QStringList({ "VORBIS", "OPUS" });
    QTest::newRow("Ogg mixed case") << "Ogg" << QStringList({ "VORBIS", "OPUS" });
    QTest::newRow("OGV vorbis first") << "OGV" << QStringList({ "VORBIS", "OPUS" });
    QTest::newRow("WEBM opus first") << "webm" << QStringList({ "OPUS", "VORBIS" });
    QTest::newRow("VOB has no AAC") << "VOB" << QStringList({ "PCM", "AC3", "MP2" });
    QTest::newRow("MKV") << "MKV" << QStringList({ "AAC", "MP3", "OPUS", "ALAC", "VORBIS" });
    QTest::newRow("ASF") << "asf" << QStringList({ "WMA", "MP3" });
    QTest::newRow("empty suffix") << "" << QStringList({ "Original" });
    QTest::newRow("unknown suffix") << "GIF" << QStringList({ "Original" });
}

void tst_FormatTable::codecsForContainer()
{
    QFETCH(QString, suffix);
    QTEST(audioCodecsForContainer(suffix), "codecs");
}

void tst_FormatTable::sampleRatesForCodec_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QList<int>>("rates");

    QTest::newRow("WAV seven rates")
        << "wav" << QList<int>({ 8000, 16000, 22050, 32000, 44100, 48000, 96000 });
    QTest::newRow("OPUS without 44100")
        << "Opus" << QList<int>({ 8000, 12000, 16000, 24000, 48000 });
    QTest::newRow("AC3") << "AC3" << QList<int>({ 32000, 44100, 48000 });
    QTest::newRow("PCM") << "pcm" << QList<int>({ 32000, 44100, 48000, 96000 });
    // An unknown codec gets the same single rate as Original, so the fallback codec of an unknown
    // container still leads to a filled rate list.
    QTest::newRow("Original") << "Original" << QList<int>({ 48000 });
    QTest::newRow("unknown") << "" << QList<int>({ 48000 });
}

void tst_FormatTable::sampleRatesForCodec()
{
    QFETCH(QString, codec);
    QTEST(audioSampleRatesForCodec(codec), "rates");
}

void tst_FormatTable::everyChooserSuffixHasCodecsWithRates()
{
    const QStringList suffixes
        = PresetCatalogues::videoSuffixes() + PresetCatalogues::audioSuffixes();
    for (const QString &suffix : suffixes) {
        const OutputContainer *container = FormatTable::container(suffix);
        // The pointer is checked before use: a failing QVERIFY2 returns from the slot, so a
        // missing container is reported by its suffix instead of being dereferenced.
        QVERIFY2(container, qPrintable(suffix));
        QVERIFY2(!container->audioCodecs.isEmpty(), qPrintable(suffix));
        QVERIFY2(!container->codecArguments.isEmpty(), qPrintable(suffix));
        for (const QString &codec : container->audioCodecs) {
            const AudioCodecChoice *choice = FormatTable::audioCodec(codec);
            QVERIFY2(choice, qPrintable(codec));
            QVERIFY(std::is_sorted(choice->sampleRates.cbegin(), choice->sampleRates.cend()));
        }
    }
    // The chooser lists 13 video and 9 audio suffixes, 22 together, so the table holds one more
    // than the loop visits. ASF has codecs in the rows above but is in neither list.
    QCOMPARE(FormatTable::containers().size(), 23);
}

void tst_FormatTable::offers_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("joined");

    QTest::newRow("chooser video") << PresetCatalogues::videoSuffixes()
                                   << "MP4 MKV MOV WMV M4V AVI MPG VOB WEBM OGV 3GP FLV F4V";
    QTest::newRow("chooser audio")
        << PresetCatalogues::audioSuffixes() << "MP3 WAV M4A WMA AAC FLAC AC3 M4R OGG";
    QTest::newRow("compressor video") << FormatTable::suffixes(MediaKind::Video, InCompressor)
                                      << "MP4 MKV MOV WMV AVI WEBM 3GP FLV";
    QTest::newRow("compressor audio")
        << FormatTable::suffixes(MediaKind::Audio, InCompressor) << "MP3 WMA";
    QTest::newRow("enhancer output") << FormatTable::enhancerSuffixes() << "flac wav mp3";
}

void tst_FormatTable::offers()
{
    QFETCH(QStringList, list);
    QTEST(list.join(QLatin1Char(' ')), "joined");
}

// MPEG-2 video (MPG, and VOB behind the DVD target) refuses a side that is a multiple of 4096;
// such a side is written two pixels smaller, the other side following the picture's shape.
void tst_FormatTable::writtenFrameSize_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("written");

    // 4096 becomes 4094, and 2160 * 4094 / 4096 is about 2158.9, whose nearest even number is
    // 2158. By the same rule 16 stays 16 and 480 stays 480 in the rows below.
    QTest::newRow("MPG 4K") << "MPG" << QSize(4096, 2160) << QSize(4094, 2158);
    QTest::newRow("mpg a strip keeps its height") << "mpg" << QSize(4096, 16) << QSize(4094, 16);
    QTest::newRow("MPG tall") << "MPG" << QSize(16, 4096) << QSize(16, 4094);
    QTest::newRow("MPG 8K wide") << "MPG" << QSize(8192, 4320) << QSize(8190, 4318);
    QTest::newRow("MPG both sides") << "MPG" << QSize(8192, 4096) << QSize(8190, 4094);
    QTest::newRow("MPG square") << "MPG" << QSize(4096, 4096) << QSize(4094, 4094);
    QTest::newRow("MPG one below") << "MPG" << QSize(4094, 2160) << QSize(4094, 2160);
    // Neither side is a multiple of 4096, so nothing is adjusted, not even to make the sides even.
    QTest::newRow("MPG odd sides are taken") << "MPG" << QSize(4097, 4095) << QSize(4097, 4095);
    QTest::newRow("VOB custom size") << "VOB" << QSize(4096, 480) << QSize(4094, 480);
    QTest::newRow("MP4 takes 4K") << "MP4" << QSize(4096, 2160) << QSize(4096, 2160);
    QTest::newRow("unknown container") << "GIF" << QSize(4096, 2160) << QSize(4096, 2160);
    // A default QSize is -1 by -1, which must pass through without being scaled.
    QTest::newRow("no size") << "MPG" << QSize() << QSize();
}

void tst_FormatTable::writtenFrameSize()
{
    QFETCH(QString, suffix);
    QFETCH(QSize, asked);
    // The leading :: is needed because inside the class the plain name finds this slot, not the
    // free function under test.
    QTEST(::writtenFrameSize(suffix, asked), "written");
}

QTEST_GUILESS_MAIN(tst_FormatTable)
#include "tst_FormatTable.moc"
