// What a converter row promises of an audio output against the file its conversion writes: each
// audio format with each of its quality rows, and each codec its own audio settings offer.
#include "OutputFactsFixture.h"

#include "formats/FormatTable.h"

class tst_OutputFactsAudio : public OutputFactsFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(makeSources());
        const auto presets = PresetCatalogues::audioPresets();
        for (int rate : sourceRates()) {
            for (const QString &layout : sourceLayouts()) {
                for (const QString &suffix : PresetCatalogues::audioSuffixes()) {
                    for (const AudioPreset &preset : presets.value(suffix)) {
                        addCase(caseName(
                                    QStringLiteral("%1 quality %2").arg(suffix).arg(preset.quality),
                                    rate, layout),
                            sourcePath(rate, layout), audioFormat(suffix, preset));
                    }
                }
            }
        }
        addOwnSettingCases(PresetCatalogues::audioSuffixes(), [](const QString &suffix) {
            return audioFormat(suffix, PresetCatalogues::standardAudioPresets().at(1));
        });
        runCases();
    }

    void promiseIsWhatTheFileHolds_data() { addCaseRows(); }
    void promiseIsWhatTheFileHolds()
    {
        QFETCH(QString, name);
        checkCase(name);
    }
};

QTEST_MAIN(tst_OutputFactsAudio)
#include "tst_OutputFactsAudio.moc"
