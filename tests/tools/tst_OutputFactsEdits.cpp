// What the other tools write of an output's audio against what their rows promise: the trimmer,
// which keeps the source's container, and the enhancer's export into each of its formats.
#include "OutputFactsFixture.h"

#include "tools/converter/item/KeptOutputFormat.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/EnhancerExportPlan.h"

// Trims go to the fixture as a source and a format alone, while each export brings a function of
// its own that builds the promised text together with the arguments that write the file.
class tst_OutputFactsEdits : public OutputFactsFixture
{
    Q_OBJECT

private:
    // Lives as long as the test object, so sources that lead to the same rate and channel count
    // share one file.
    QHash<QString, QString> m_waves; // an enhanced wave's stand-in by its rate and channels

    static QString channelsText(int channels) { return QStringLiteral("%1ch").arg(channels); }

    // The wave an enhancement of the source leaves for the export: a tone at the rate and
    // channels the enhancement writes.
    QString enhancedWave(const MediaInfo &media)
    {
        // The key names the wave by what the enhancement writes, not by what the source holds:
        // 44100 Hz in 2 channels gives "44100_2" and the file enhanced44100_2.wav.
        const SourceAudio wave = EnhancerExportPlan::enhancedWave(media);
        const QString key = QStringLiteral("%1_%2").arg(wave.sampleRate).arg(wave.channels);
        if (!m_waves.contains(key)) {
            const QString path = m_dir.filePath("enhanced" + key + ".wav");
            // The sine source is mono, so -ac spreads it over the wanted channels. A failed run
            // returns an empty path and stores nothing, so the next case with this key tries
            // again.
            if (!testsupport::MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
                    QStringLiteral("sine=frequency=440:sample_rate=%1:duration=0.2")
                        .arg(wave.sampleRate),
                    "-ac", QString::number(wave.channels), "-c:a", "pcm_s16le", path }))
                return {};
            m_waves.insert(key, path);
        }
        return m_waves.value(key);
    }

    // The index goes into the output's name, which keeps the exports of different cases apart in
    // the one directory.
    Promise enhancerExport(
        const QString &source, const AVOutputFormat &format, const MediaInfo &media, int index)
    {
        AVEnhancerListWidgetItem item(Database::Enhancer);
        item.setFilePath(source);
        item.setMediaInfo(media);
        item.setOutputFormat(format);
        item.setEnhancedFilePath(enhancedWave(media));
        const EnhancerExportPlan plan = EnhancerExportPlan::make(
            item, m_dir.path() + QLatin1Char('/'), QStringLiteral("export%1").arg(index), false);
        // The row's text, from what the plan learnt.
        const EnhancedAudio audio
            = EnhancerExportPlan::outputAudio(media, format, FitLearning::Known);
        QStringList parts { audio.codec };
        // A bit rate of zero leaves its part out. Otherwise it is cut to whole thousands: codec
        // aac at 192000, 48000 Hz and 2 channels reads "aac 192kbps 48000Hz 2ch".
        if (audio.bitRate > 0)
            parts << QStringLiteral("%1kbps").arg(audio.bitRate / 1000);
        parts << QStringLiteral("%1Hz").arg(audio.sampleRate) << channelsText(audio.channels);
        return { parts.join(' '), plan.arguments };
    }

private slots:
    // Qt Test calls this before it asks for any data rows, so the cases have to be added and run
    // here.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(makeSources());
        QVERIFY(makeSources("wav"));
        QVERIFY(makeSources("flac"));
        for (int rate : sourceRates()) {
            for (const QString &layout : sourceLayouts()) {
                for (const char *kind : { "mkv", "wav", "flac" }) {
                    const QString source = sourcePath(rate, layout, kind);
                    // The QString makes this a comparison of text; two plain char pointers would
                    // be compared by address.
                    const bool video = QString(kind) == "mkv";
                    addCase(caseName(QStringLiteral("trimmed %1").arg(kind), rate, layout), source,
                        keptOutputFormat(source, video));
                    for (const QString &suffix : FormatTable::enhancerSuffixes()) {
                        const AVOutputFormat format
                            = audioFormat(suffix.toUpper(), AudioPreset(0, "Same as source"));
                        // The function is kept in the case beyond this turn of the loop, so it
                        // holds copies of source and format; this gives it the shared waves and
                        // the directory.
                        addCase(caseName(QStringLiteral("%1 enhanced to %2").arg(kind, suffix),
                                    rate, layout),
                            Case { source, format, false, std::nullopt,
                                [this, source, format](const MediaInfo &media, int index) {
                                    return enhancerExport(source, format, media, index);
                                } });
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

QTEST_MAIN(tst_OutputFactsEdits)
#include "tst_OutputFactsEdits.moc"
