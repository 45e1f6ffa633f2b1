/*
 * Checks which audio codecs are offered for a container and which sample rates for a codec. Two
 * table-driven tests ask the lookup functions, also with mixed case and unknown names. The last
 * test reads the maps directly and follows each suffix of the preset catalogues to its codecs and
 * on to their rates.
 */
#include <QTest>

#include "formats/AudioCapabilities.h"
#include "formats/PresetCatalogues.h"

class tst_AudioCapabilities : public QObject
{
    Q_OBJECT

private slots:
    void codecsForContainer_data();
    void codecsForContainer();
    void sampleRatesForCodec_data();
    void sampleRatesForCodec();
    void everyChooserSuffixHasCodecsWithRates();
};

void tst_AudioCapabilities::codecsForContainer_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("codecs");

    QTest::newRow("ogg lower case") << "ogg" << QStringList({ "VORBIS", "OPUS" });
    QTest::newRow("Ogg mixed case") << "Ogg" << QStringList({ "VORBIS", "OPUS" });
    // Order counts, since lists compare position by position: OGV and WEBM have the same two
    // codecs in opposite order.
    QTest::newRow("OGV vorbis first") << "OGV" << QStringList({ "VORBIS", "OPUS" });
    QTest::newRow("WEBM opus first") << "webm" << QStringList({ "OPUS", "VORBIS" });
    QTest::newRow("VOB has no AAC") << "VOB" << QStringList({ "PCM", "AC3", "MP2" });
    QTest::newRow("MKV") << "MKV" << QStringList({ "AAC", "MP3", "OPUS", "ALAC", "VORBIS" });
    QTest::newRow("ASF") << "asf" << QStringList({ "WMA", "MP3" });
    // No match gives the single entry "Original" and not an empty list. That name has a rate of
    // its own below, 48000.
    QTest::newRow("empty suffix") << "" << QStringList({ "Original" });
    QTest::newRow("unknown suffix") << "GIF" << QStringList({ "Original" });
}

void tst_AudioCapabilities::codecsForContainer()
{
    QFETCH(QString, suffix);
    QTEST(audioCodecsForContainer(suffix), "codecs");
}

void tst_AudioCapabilities::sampleRatesForCodec_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QList<int>>("rates");

    QTest::newRow("WAV seven rates")
        << "wav" << QList<int>({ 8000, 16000, 22050, 32000, 44100, 48000, 96000 });
    QTest::newRow("OPUS without 44100")
        << "Opus" << QList<int>({ 8000, 12000, 16000, 24000, 48000 });
    QTest::newRow("AC3") << "AC3" << QList<int>({ 32000, 44100, 48000 });
    QTest::newRow("PCM") << "pcm" << QList<int>({ 32000, 44100, 48000, 96000 });
    QTest::newRow("Original") << "Original" << QList<int>({ 48000 });
    QTest::newRow("unknown") << "" << QList<int>({ 48000 });
}

void tst_AudioCapabilities::sampleRatesForCodec()
{
    QFETCH(QString, codec);
    QTEST(audioSampleRatesForCodec(codec), "rates");
}

void tst_AudioCapabilities::everyChooserSuffixHasCodecsWithRates()
{
    const QStringList suffixes
        = PresetCatalogues::videoSuffixes() + PresetCatalogues::audioSuffixes();
    for (const QString &suffix : suffixes) {
        // The maps are asked directly because the lookup functions answer unknown names with
        // "Original" or 48000, which would hide a missing key.
        QVERIFY2(audioCodecMap.contains(suffix), qPrintable(suffix));
        for (const QString &codec : audioCodecMap.value(suffix)) {
            QVERIFY2(sampleRateMap.contains(codec), qPrintable(codec));
            const QList<int> rates = sampleRateMap.value(codec);
            QVERIFY(std::is_sorted(rates.cbegin(), rates.cend()));
        }
    }
    // Exact counts, so adding or removing a container or a codec means changing these numbers too.
    QCOMPARE(audioCodecMap.size(), 23);
    QCOMPARE(sampleRateMap.size(), 14);
}

QTEST_GUILESS_MAIN(tst_AudioCapabilities)
#include "tst_AudioCapabilities.moc"
