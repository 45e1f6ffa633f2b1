// What a converter row promises of the audio of a device or site preset against the file its
// conversion writes: every model of every brand and every size of every site.
#include "OutputFactsFixture.h"

class tst_OutputFactsPresets : public OutputFactsFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(makeSources());
        // The format dialog hands every device and site pick over as MP4.
        const auto devices = PresetCatalogues::devicePresets();
        const auto sites = PresetCatalogues::webVideoPresets();
        for (int rate : sourceRates()) {
            for (const QString &layout : sourceLayouts()) {
                for (const QString &brand : PresetCatalogues::deviceBrands()) {
                    for (const VideoFormat &model : devices.value(brand)) {
                        addCase(caseName(brand + " " + model.name, rate, layout),
                            sourcePath(rate, layout), videoFormat("MP4", model));
                    }
                }
                for (const QString &site : PresetCatalogues::webVideoSites()) {
                    for (const VideoFormat &size : sites.value(site)) {
                        addCase(caseName(site + " " + size.name, rate, layout),
                            sourcePath(rate, layout), videoFormat("MP4", size));
                    }
                }
            }
        }
        runCases();
    }

    void promiseIsWhatTheFileHolds_data() { addCaseRows(); }
    void promiseIsWhatTheFileHolds()
    {
        QFETCH(QString, name);
        checkCase(name);
    }
};

QTEST_MAIN(tst_OutputFactsPresets)
#include "tst_OutputFactsPresets.moc"
