// What a merge writes of its audio against what its output format promises for the files it
// joins: each audio format with each of its quality rows and each video format, from files that
// agree (joined by the concat list, copied where the container stays) and from files that differ
// (joined through the filter graph, whose audio is one rate and layout for every part).
#include "OutputFactsFixture.h"

#include "jobs/MergeArguments.h"

class tst_OutputFactsMerger : public OutputFactsFixture
{
    Q_OBJECT

private:
    QHash<QString, QString> m_lists; // a concat list by the file it joins twice
    MediaInfo m_other; // the other clip's facts

    // A clip of the sources' picture size but another length, so that its facts differ from
    // theirs while the graph keeps their small frame.
    QString otherClip() const { return m_dir.filePath("other.mkv"); }

    QString concatList(const QString &source)
    {
        if (!m_lists.contains(source))
            m_lists.insert(source, writeConcatList({ source, source }));
        return m_lists.value(source);
    }

    // The list the merger page starts for these files, and what the format promises of the
    // audio it joins.
    Promise merge(const QList<MergeInput> &inputs, const AVOutputFormat &format, int index)
    {
        const QString suffix = format.suffix.toLower();
        const QString written = suffix == QLatin1String("m4r") ? QStringLiteral("m4a") : suffix;
        const QString output
            = m_dir.filePath(QStringLiteral("merged%1.%2").arg(index).arg(written));
        const MergePlan plan = mergePlan(inputs, format);
        const QStringList arguments = plan.concat
            ? concatMergeArguments(
                concatList(inputs.first().first), output, plan.copy, format, inputs.first().second)
            : filterMergeArguments(inputs, output, format);
        if (plan.copy) {
            const MediaInfo::Audio &kept = inputs.first().second.audio;
            FittedAudio copied;
            copied.codec = kept.codecName;
            copied.writtenSampleRate = kept.sampleRate;
            copied.writtenChannels = kept.channels;
            return { promiseText(copied, false), arguments };
        }
        const FittedAudio fitted
            = OutputFacts::audio(format, mergedAudioSource(inputs, plan), FitLearning::Known);
        return { promiseText(fitted, OutputFacts::promisedBitRate(format, fitted) > 0), arguments };
    }

    void addMergeCases(const QString &what, const AVOutputFormat &format)
    {
        for (int rate : sourceRates()) {
            for (const QString &layout : sourceLayouts()) {
                const QString source = sourcePath(rate, layout);
                addCase(caseName(what + " joined as they are", rate, layout),
                    Case { source, format, false, std::nullopt,
                        [this, source, format](const MediaInfo &media, int index) {
                            return merge({ { source, media }, { source, media } }, format, index);
                        } });
                addCase(caseName(what + " joined with another clip", rate, layout),
                    Case { source, format, false, std::nullopt,
                        [this, source, format](const MediaInfo &media, int index) {
                            return merge(
                                { { source, media }, { otherClip(), m_other } }, format, index);
                        } });
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(makeSources());
        QVERIFY(testsupport::MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=0.3", "-f", "lavfi", "-i",
                "sine=frequency=660:sample_rate=44100:duration=0.3", "-pix_fmt", "yuv420p", "-c:v",
                "mpeg4", "-c:a", "pcm_s16le", "-shortest", otherClip() }));
        FFProbe prober;
        QVERIFY(prober.probe(otherClip(), 30000));
        m_other = prober.getMediaInfo();
        const auto audio = PresetCatalogues::audioPresets();
        for (const QString &suffix : PresetCatalogues::audioSuffixes()) {
            for (const AudioPreset &preset : audio.value(suffix)) {
                addMergeCases(QStringLiteral("%1 quality %2").arg(suffix).arg(preset.quality),
                    audioFormat(suffix, preset));
            }
        }
        const auto video = PresetCatalogues::videoPresets();
        for (const QString &suffix : PresetCatalogues::videoSuffixes())
            addMergeCases(suffix, videoFormat(suffix, video.value(suffix).first()));
        runCases();
    }

    void promiseIsWhatTheFileHolds_data() { addCaseRows(); }
    void promiseIsWhatTheFileHolds()
    {
        QFETCH(QString, name);
        checkCase(name);
    }
};

QTEST_MAIN(tst_OutputFactsMerger)
#include "tst_OutputFactsMerger.moc"
