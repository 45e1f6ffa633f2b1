#include "core/Config.h"
#include "core/GAnalytics.h"
#include "formats/EncoderCapabilities.h"
#include "formats/FormatTable.h"
#include "formats/PresetCatalogues.h"
#include "jobs/SharedArguments.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"
#include "tests/support/MediaFactory.h"
#include "tools/converter/ConverterJobPlan.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/converter/item/OutputFacts.h"

#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>

using testsupport::MediaFactory;

namespace {

// One output choice against one source.
struct Case
{
    QString source;
    AVOutputFormat format;
    bool hardware = false;
};

// What a conversion came to: ffmpeg's complaint when it failed, else a probe of the file.
struct Outcome
{
    bool written = false;
    QString log;
    QString promise; // the row's tooltip text, taken before the run
    QString codec;
    int sampleRate = 0;
    int channels = 0;
    qint64 bitRate = 0;
};

const QVector<int> kSourceRates { 8000, 22050, 44100, 48000, 96000 };
const QStringList kSourceLayouts { "mono", "stereo", "5.1" };

QString caseName(const QString &what, int rate, const QString &layout)
{
    return QStringLiteral("%1 from %2 Hz %3").arg(what).arg(rate).arg(layout);
}

} // namespace

// What a row's output column says the audio will be, against a probe of the file that the row's
// own conversion list writes: every output format of every catalogue, with every bit rate it
// offers, from sources at the usual rates and channel layouts. The conversions run up front, in
// parallel; each row of the table then compares its own.
class tst_OutputFacts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QHash<QString, Case> m_cases;
    QHash<QString, Outcome> m_outcomes;

    QString sourcePath(int rate, const QString &layout)
    {
        return m_dir.filePath(QStringLiteral("source%1_%2.mkv").arg(rate).arg(layout));
    }

    static AVOutputFormat audioFormat(const QString &suffix, const AudioPreset &preset)
    {
        AVOutputFormat format;
        format.mediaType = MediaKind::Audio;
        format.suffix = suffix;
        format.audioPreset = preset;
        return format;
    }

    static AVOutputFormat videoFormat(const QString &suffix, const VideoFormat &preset)
    {
        AVOutputFormat format;
        format.mediaType = MediaKind::Video;
        format.suffix = suffix;
        format.videoPreset = preset;
        return format;
    }

    // The row's own audio settings as the audio settings dialog hands them over.
    static AVOutputFormat withSettings(AVOutputFormat format, const QString &codec, int rate)
    {
        AudioPreset &audio = format.audioPreset;
        audio.customAudio = true;
        audio.resetCodec = true;
        // The dialog hands its codec over in lower case.
        audio.codec = audioEncoderName(codec.toLower());
        audio.sampleRate = QString::number(rate);
        audio.channel = QStringLiteral("2");
        return format;
    }

    void addCase(const QString &name, const QString &source, const AVOutputFormat &format,
        bool hardware = false)
    {
        m_cases.insert(name, Case { source, format, hardware });
    }

    // Every catalogue's choices: the video containers with their first size row (the audio of a
    // video output does not depend on the size), the device and site catalogues' MP4, each audio
    // format with each of its quality rows; every one from every source.
    void collectCases()
    {
        const auto video = PresetCatalogues::videoPresets();
        const auto audio = PresetCatalogues::audioPresets();
        for (int rate : kSourceRates) {
            for (const QString &layout : kSourceLayouts) {
                const QString source = sourcePath(rate, layout);
                for (const QString &suffix : PresetCatalogues::videoSuffixes()) {
                    const VideoFormat preset = video.value(suffix).first();
                    addCase(caseName(suffix, rate, layout), source, videoFormat(suffix, preset));
                }
                for (const QString &suffix : PresetCatalogues::audioSuffixes()) {
                    for (const AudioPreset &preset : audio.value(suffix)) {
                        addCase(caseName(
                                    QStringLiteral("%1 quality %2").arg(suffix).arg(preset.quality),
                                    rate, layout),
                            source, audioFormat(suffix, preset));
                    }
                }
            }
        }
        // The hardware list, the device and the site catalogues write their containers' audio
        // as above; one source shows they take the same road.
        const QString stereo = sourcePath(44100, "stereo");
        for (const QString &suffix : PresetCatalogues::videoSuffixes()) {
            if (suffix != QLatin1String("3GP")) {
                addCase(suffix + " with hardware acceleration", stereo,
                    videoFormat(suffix, video.value(suffix).first()), true);
            }
        }
        addCase("device preset", stereo,
            videoFormat("MP4", PresetCatalogues::devicePresets().value("Apple").first()));
        addCase("site preset", stereo,
            videoFormat("MP4", PresetCatalogues::webVideoPresets().value("YouTube").first()));
        // The row's own audio settings: each codec each container offers, at the highest rate
        // the dialog offers for it and at its lowest.
        for (const QString &suffix :
            PresetCatalogues::videoSuffixes() + PresetCatalogues::audioSuffixes()) {
            const bool isVideo = PresetCatalogues::videoSuffixes().contains(suffix);
            for (const QString &codec : audioCodecsForContainer(suffix)) {
                const QList<int> rates = audioSampleRatesForCodec(codec);
                for (int rate : { rates.first(), rates.last() }) {
                    const AVOutputFormat base = isVideo
                        ? videoFormat(
                            suffix, PresetCatalogues::videoPresets().value(suffix).first())
                        : audioFormat(suffix, PresetCatalogues::standardAudioPresets().at(1));
                    addCase(QStringLiteral("%1 with %2 at %3 Hz").arg(suffix, codec).arg(rate),
                        stereo, withSettings(base, codec, rate));
                }
            }
        }
    }

    static Outcome convert(const QStringList &arguments, const QString &output)
    {
        Outcome outcome;
        const platform::ToolResult run
            = platform::ToolRun::run(platform::ToolLocator::ffmpeg(), arguments, 120000);
        if (!run.succeeded()) {
            outcome.log
                = arguments.join(' ') + "\n" + QString::fromUtf8(run.errorOutput).right(700);
            return outcome;
        }
        const platform::ToolResult probe = platform::ToolRun::run(platform::ToolLocator::ffprobe(),
            { "-v", "error", "-select_streams", "a:0", "-show_entries",
                "stream=codec_name,sample_rate,channels,bit_rate", "-of",
                "default=noprint_wrappers=1", output },
            30000);
        for (const QString &line : QString::fromUtf8(probe.output).split('\n')) {
            const QString key = line.section('=', 0, 0);
            const QString value = line.section('=', 1).trimmed();
            if (key == QLatin1String("codec_name"))
                outcome.codec = value;
            else if (key == QLatin1String("sample_rate"))
                outcome.sampleRate = value.toInt();
            else if (key == QLatin1String("channels"))
                outcome.channels = value.toInt();
            else if (key == QLatin1String("bit_rate"))
                outcome.bitRate = value.toLongLong();
        }
        outcome.written = !outcome.codec.isEmpty();
        if (!outcome.written)
            outcome.log = QStringLiteral("the file holds no audio");
        QFile::remove(output);
        return outcome;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        GAnalytics::instance()->setEnabled(false);

        for (int rate : kSourceRates) {
            for (const QString &layout : kSourceLayouts) {
                QVERIFY(MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
                    "testsrc2=size=64x48:rate=10:duration=1", "-f", "lavfi", "-i",
                    QStringLiteral("sine=frequency=440:sample_rate=%1:duration=1").arg(rate), "-af",
                    "aformat=channel_layouts=" + layout, "-pix_fmt", "yuv420p", "-c:v", "mpeg4",
                    "-c:a", "pcm_s16le", "-shortest", sourcePath(rate, layout) }));
            }
        }
        collectCases();

        QHash<QString, MediaInfo> media;
        for (const Case &c : qAsConst(m_cases)) {
            if (media.contains(c.source))
                continue;
            FFProbe prober;
            QVERIFY(prober.probe(c.source, 10000));
            media.insert(c.source, prober.getMediaInfo());
        }
        // What the encoders take is learnt in parallel before any list is built.
        for (const Case &c : qAsConst(m_cases)) {
            Config::instance()->setHardwareAcceleration(c.hardware);
            OutputFacts::audio(c.format, media.value(c.source), FitLearning::Later);
        }
        EncoderCapabilities::instance()->waitForLearning();

        QThreadPool pool;
        pool.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
        QMutex mutex;
        int index = 0;
        for (auto it = m_cases.cbegin(); it != m_cases.cend(); ++it, ++index) {
            const Case &c = it.value();
            Config::instance()->setHardwareAcceleration(c.hardware);
            AVConverterListWidgetItem item(Database::Convert);
            item.setFilePath(c.source);
            item.setMediaInfo(media.value(c.source));
            item.setOutputFormat(c.format);
            const ConverterJobPlan plan = converterJobPlan(item, m_dir.path() + QLatin1Char('/'),
                QStringLiteral("output%1").arg(index), false);
            QVERIFY2(plan.refusal.isEmpty(), qPrintable(it.key()));
            const QString promise = item.outputAudioToolTip();
            const QString name = it.key();
            pool.start(QRunnable::create([this, &mutex, plan, promise, name] {
                // Background work, as in the other matrices: the lowest priority.
                ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), 19);
                Outcome outcome = convert(plan.arguments, plan.temporaryPath);
                outcome.promise = promise;
                QMutexLocker lock(&mutex);
                m_outcomes.insert(name, outcome);
            }));
        }
        pool.waitForDone();
        Config::instance()->setHardwareAcceleration(false);
    }

    void promiseIsWhatTheFileHolds_data()
    {
        QTest::addColumn<QString>("name");
        QStringList names = m_cases.keys();
        names.sort();
        for (const QString &name : qAsConst(names))
            QTest::newRow(qPrintable(name)) << name;
    }

    void promiseIsWhatTheFileHolds()
    {
        QFETCH(QString, name);
        const Outcome outcome = m_outcomes.value(name);
        QVERIFY2(outcome.written, qPrintable(outcome.log));
        // "codec [N kbps] rateHz channels": the bit rate only where the row promises one.
        const QStringList parts = outcome.promise.split(' ');
        QVERIFY2(parts.size() == 3 || parts.size() == 4, qPrintable(outcome.promise));
        QCOMPARE(parts.first(), outcome.codec);
        QCOMPARE(parts.at(parts.size() - 2), QStringLiteral("%1Hz").arg(outcome.sampleRate));
        QCOMPARE(parts.last(), QStringLiteral("%1ch").arg(outcome.channels));
        if (parts.size() == 4)
            QCOMPARE(parts.at(1), QStringLiteral("%1kbps").arg(outcome.bitRate / 1000));
        // A preset whose bit rate the file holds says so; uncompressed audio holds its samples'
        // bit rate, which only happens to match a preset's.
        const Case c = m_cases.value(name);
        if (c.format.mediaType == MediaKind::Audio && outcome.bitRate > 0
            && !outcome.codec.startsWith(QLatin1String("pcm_"))
            && outcome.bitRate == qualityBitRate(c.format.audioPreset.quality))
            QCOMPARE(parts.size(), 4);
    }
};

QTEST_MAIN(tst_OutputFacts)
#include "tst_OutputFacts.moc"
