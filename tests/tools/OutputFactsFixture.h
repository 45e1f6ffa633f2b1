#pragma once

#include "core/Config.h"
#include "core/GAnalytics.h"
#include "formats/EncoderCapabilities.h"
#include "formats/FormatTable.h"
#include "formats/PresetCatalogues.h"
#include "jobs/ConvertArguments.h"
#include "jobs/SharedArguments.h"
#include "media/FFProbe.h"
#include "platform/Cores.h"
#include "tests/support/MediaFactory.h"
#include "tools/converter/ConverterJobPlan.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/converter/item/OutputFacts.h"

#include "OutputFactsRuns.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

// What a row says the output's audio will be, against a probe of the file that the row's own
// job writes. A test names its cases (one output choice of one catalogue against one source);
// the fixture builds each case's arguments as the row's job does, runs them (OutputFactsRuns:
// every distinct list once, its audio at the sources' small picture, many lists to a process,
// in parallel), and each row of the test's table then compares its own case.
class OutputFactsFixture : public QObject
{
protected:
    // "codec [N kbps] rateHz Nch": what the row promises, taken before the run.
    struct Promise
    {
        QString text;
        QStringList arguments;
    };

    // One output choice against one source. With a compression setting, the compressor's job
    // and row; with a builder, another tool's (it builds the list and the promise from the
    // probed source and the case's index); otherwise the converter's.
    struct Case
    {
        QString source;
        AVOutputFormat format;
        bool hardware = false;
        std::optional<CompressSetting> compress;
        std::function<Promise(const MediaInfo &, int)> build;
    };

    QTemporaryDir m_dir;
    QMap<QString, Case> m_cases;
    QHash<QString, Promise> m_promises;
    std::unique_ptr<OutputFactsRuns> m_runs;

    static QVector<int> sourceRates() { return { 8000, 22050, 44100, 48000, 96000 }; }
    static QStringList sourceLayouts() { return { "mono", "stereo", "5.1" }; }

    static QString caseName(const QString &what, int rate, const QString &layout)
    {
        return QStringLiteral("%1 from %2 Hz %3").arg(what).arg(rate).arg(layout);
    }

    QString sourcePath(int rate, const QString &layout, const QString &suffix = "mkv") const
    {
        return m_dir.filePath(QStringLiteral("source%1_%2.%3").arg(rate).arg(layout, suffix));
    }

    // The video sources' picture: a few frames of it, so small that any encoder writes it fast.
    static QSize sourcePicture() { return { 64, 48 }; }

    // As many ffmpeg processes at once as the processors this test may use: those of its
    // affinity, and no more than ctest counts for it (LUMTREL_TEST_PROCESSORS, its PROCESSORS
    // property), where ctest cannot pin it to them.
    static int processors()
    {
        const int counted = qEnvironmentVariableIntValue("LUMTREL_TEST_PROCESSORS");
        const int usable = platform::usableCores();
        return counted > 0 ? qMin(usable, counted) : usable;
    }

    // H.263, 3GP's video, writes only its own few picture sizes; the other encoders any.
    static bool anyPictureSize(const QString &suffix)
    {
        const OutputContainer *container = FormatTable::container(suffix);
        return !container || container->sizes != SizePresets::Mobile;
    }

    // A fifth of a second of a tone, with a small moving picture in an MKV, else alone in the
    // container the suffix names; at every usual rate and channel layout. One process writes
    // them all: its picture and tones are read once, and each file takes its tone and layout.
    bool makeSources(const QString &suffix = "mkv")
    {
        const bool video = suffix == QLatin1String("mkv");
        QStringList args;
        if (video)
            args << "-f"
                 << "lavfi"
                 << "-i"
                 << QStringLiteral("testsrc2=size=%1x%2:rate=10:duration=0.2")
                        .arg(sourcePicture().width())
                        .arg(sourcePicture().height());
        for (int rate : sourceRates())
            args << "-f"
                 << "lavfi"
                 << "-i"
                 << QStringLiteral("sine=frequency=440:sample_rate=%1:duration=0.2").arg(rate);
        int tone = video ? 1 : 0;
        for (int rate : sourceRates()) {
            for (const QString &layout : sourceLayouts()) {
                if (video)
                    args << "-map"
                         << "0:v";
                args << "-map" << QStringLiteral("%1:a").arg(tone) << "-af"
                     << "aformat=channel_layouts=" + layout;
                if (video)
                    args << "-pix_fmt"
                         << "yuv420p"
                         << "-c:v"
                         << "mpeg4"
                         << "-c:a"
                         << "pcm_s16le"
                         << "-shortest";
                args << sourcePath(rate, layout, suffix);
            }
            ++tone;
        }
        return testsupport::MediaFactory::runFfmpeg(args);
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

    // The video formats written with H.264 (or, with h264 false, the others), each with each of
    // its size rows, from every source; with hardware acceleration on, the row that keeps the
    // source's size (the hardware list names the same audio whatever the size). The two halves
    // are separate tests so that they run side by side.
    void addVideoCases(bool h264)
    {
        QStringList suffixes;
        for (const QString &suffix : PresetCatalogues::videoSuffixes()) {
            if (FormatTable::container(suffix)->hardwareH264 == h264)
                suffixes << suffix;
        }
        const auto presets = PresetCatalogues::videoPresets();
        for (int rate : sourceRates()) {
            for (const QString &layout : sourceLayouts()) {
                for (const QString &suffix : suffixes) {
                    for (const VideoFormat &preset : presets.value(suffix)) {
                        const QString size = preset.width > 0
                            ? QStringLiteral("%1x%2").arg(preset.width).arg(preset.height)
                            : QStringLiteral("source size");
                        addCase(caseName(suffix + " " + size, rate, layout),
                            sourcePath(rate, layout), videoFormat(suffix, preset));
                    }
                    addCase(caseName(suffix + " with hardware acceleration", rate, layout),
                        sourcePath(rate, layout),
                        videoFormat(suffix, presets.value(suffix).first()), true);
                }
            }
        }
        addOwnSettingCases(suffixes, [&presets](const QString &suffix) {
            return videoFormat(suffix, presets.value(suffix).first());
        });
    }

    // The row's own audio settings on each container: each codec it offers, at every rate the
    // dialog offers for the codec, from a 44.1 kHz stereo source. base: the container's row.
    void addOwnSettingCases(
        const QStringList &suffixes, const std::function<AVOutputFormat(const QString &)> &base)
    {
        for (const QString &suffix : suffixes) {
            for (const QString &codec : audioCodecsForContainer(suffix)) {
                for (int rate : audioSampleRatesForCodec(codec)) {
                    addCase(QStringLiteral("%1 with %2 at %3 Hz").arg(suffix, codec).arg(rate),
                        sourcePath(44100, "stereo"), withSettings(base(suffix), codec, rate));
                }
            }
        }
    }

    void addCase(const QString &name, const Case &c) { m_cases.insert(name, c); }
    void addCase(const QString &name, const QString &source, const AVOutputFormat &format,
        bool hardware = false)
    {
        addCase(name, Case { source, format, hardware, std::nullopt, {} });
    }

    static QString promiseText(const FittedAudio &audio, bool bitRate)
    {
        QStringList parts { audio.codec };
        if (bitRate && audio.writtenBitRate > 0)
            parts << QStringLiteral("%1kbps").arg(audio.writtenBitRate / 1000);
        parts << QStringLiteral("%1Hz").arg(audio.writtenSampleRate)
              << QStringLiteral("%1ch").arg(audio.writtenChannels);
        return parts.join(QLatin1Char(' '));
    }

    // The compressor row's own job: the output keeps the source's picture size (3GP its
    // phone size), and the bit rates follow the source's.
    static AVOutputFormat compressorFormat(const AVConverterListWidgetItem &item)
    {
        AVOutputFormat format = item.outputFormat();
        if (format.suffix.compare(QLatin1String("3gp"), Qt::CaseInsensitive) == 0) {
            const QSize frame = get3gpFrameSize();
            format.videoPreset.width = frame.width();
            format.videoPreset.height = frame.height();
        } else {
            format.videoPreset.width = item.videoWidth();
            format.videoPreset.height = item.videoHeight();
        }
        return format;
    }

    Promise promiseOf(const Case &c, const MediaInfo &media, int index)
    {
        Config::instance()->setHardwareAcceleration(c.hardware);
        AVConverterListWidgetItem item(Database::Convert);
        item.setFilePath(c.source);
        item.setMediaInfo(media);
        item.setOutputFormat(c.format);
        if (c.build)
            return c.build(media, index);
        if (!c.compress) {
            const ConverterJobPlan plan = converterJobPlan(item, m_dir.path() + QLatin1Char('/'),
                QStringLiteral("output%1").arg(index), false);
            if (!plan.refusal.isEmpty())
                return {};
            return { item.outputAudioToolTip(), plan.arguments };
        }
        CompressSetting compress = *c.compress;
        compress.sourceVideoBitRate = item.videoBitrate();
        compress.sourceAudioBitRate = item.audioBitrate();
        const AVOutputFormat format = compressorFormat(item);
        const QString suffix = format.suffix.toLower();
        const QString written = suffix == QLatin1String("m4r") ? QStringLiteral("m4a") : suffix;
        const QString output
            = m_dir.filePath(QStringLiteral("output%1.%2").arg(index).arg(written));
        const QStringList arguments
            = convertVideoArguments(c.source, output, format, item.cutInfo(), &compress);
        // An audio row shows the bit rate it compresses to; a film row its picture size, and
        // its audio is that of a plain conversion.
        const bool audio = format.mediaType == MediaKind::Audio;
        const FittedAudio fitted = audio
            ? OutputFacts::compressedAudio(format, media, compress, FitLearning::Known)
            : OutputFacts::audio(format, media, FitLearning::Known);
        return { promiseText(fitted, audio), arguments };
    }

    // Builds every case's list as its row would, learning first what the encoders take, and
    // runs each distinct list once.
    void runCases()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        GAnalytics::instance()->setEnabled(false);
        QHash<QString, MediaInfo> media;
        for (const Case &c : qAsConst(m_cases)) {
            if (media.contains(c.source))
                continue;
            FFProbe prober;
            QVERIFY2(prober.probe(c.source, 30000), qPrintable(c.source));
            media.insert(c.source, prober.getMediaInfo());
        }
        // What the encoders take is learnt in parallel before any list is built: the lists are
        // built with what is learnt, and the row's texts with what is known.
        for (const Case &c : qAsConst(m_cases)) {
            Config::instance()->setHardwareAcceleration(c.hardware);
            const MediaInfo info = media.value(c.source);
            if (c.compress && c.format.mediaType == MediaKind::Audio) {
                CompressSetting compress = *c.compress;
                AVConverterListWidgetItem item(Database::Convert);
                item.setMediaInfo(info);
                compress.sourceAudioBitRate = item.audioBitrate();
                OutputFacts::compressedAudio(c.format, info, compress, FitLearning::Later);
            } else {
                OutputFacts::audio(c.format, info, FitLearning::Later);
            }
        }
        EncoderCapabilities::instance()->waitForLearning();

        // The video sources differ only in their sound.
        QSet<QString> pictures;
        for (int rate : sourceRates()) {
            for (const QString &layout : sourceLayouts())
                pictures << sourcePath(rate, layout);
        }
        m_runs = std::make_unique<OutputFactsRuns>(sourcePicture(), pictures, anyPictureSize);
        int index = 0;
        for (auto it = m_cases.cbegin(); it != m_cases.cend(); ++it, ++index) {
            const Promise promise = promiseOf(it.value(), media.value(it.value().source), index);
            QVERIFY2(!promise.arguments.isEmpty(), qPrintable(it.key() + ": refused"));
            m_promises.insert(it.key(), promise);
            m_runs->add(promise.arguments);
        }
        Config::instance()->setHardwareAcceleration(false);
        m_runs->run(processors());
        qInfo("%d cases, %d distinct argument lists: %d audio runs, %d picture runs, in %d ffmpeg "
              "processes on %d processors",
            int(m_cases.size()), m_runs->lists(), m_runs->audioRuns(), m_runs->pictureRuns(),
            m_runs->processes(), processors());
    }

    void addCaseRows()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : m_cases.keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    static bool sameAudio(const AudioStreamFacts &a, const AudioStreamFacts &b)
    {
        return a.codec == b.codec && a.sampleRate == b.sampleRate && a.channels == b.channels
            && a.bitRate == b.bitRate;
    }

    // The file is written, and holds the codec, rate, channels and bit rate its row promised.
    void checkCase(const QString &name)
    {
        const Promise promise = m_promises.value(name);
        const ListOutcome run = m_runs->outcome(promise.arguments);
        QVERIFY2(run.audio.written, qPrintable(run.audio.log));
        if (run.shrunk) {
            // The encoder takes the picture the row asks for, and where this list is the one
            // written at that size, its audio is the audio written at the sources' size.
            QVERIFY2(run.picture.written, qPrintable(run.picture.log));
            if (run.pictureIsOwn)
                QVERIFY2(sameAudio(run.picture.audio, run.audio.audio),
                    qPrintable(promise.arguments.join(' ')));
        }
        const AudioStreamFacts &outcome = run.audio.audio;
        // "codec [N kbps] rateHz channels": the bit rate only where the row promises one.
        const QStringList parts = promise.text.split(' ');
        QVERIFY2(parts.size() == 3 || parts.size() == 4, qPrintable(promise.text));
        QCOMPARE(parts.first(), outcome.codec);
        QCOMPARE(parts.at(parts.size() - 2), QStringLiteral("%1Hz").arg(outcome.sampleRate));
        QCOMPARE(parts.last(), QStringLiteral("%1ch").arg(outcome.channels));
        if (parts.size() == 4)
            QCOMPARE(parts.at(1), QStringLiteral("%1kbps").arg(outcome.bitRate / 1000));
        const Case c = m_cases.value(name);
        // A row that shows an audio output's bit rate shows the one the file declares: a
        // compressed stream's whole kbit/s. Uncompressed audio holds its samples' bit rate.
        const bool declared = outcome.bitRate > 0 && outcome.bitRate % 1000 == 0
            && !outcome.codec.startsWith(QLatin1String("pcm_"));
        if (c.format.mediaType == MediaKind::Audio && c.compress)
            QCOMPARE(parts.size() == 4, declared);
        else if (c.format.mediaType == MediaKind::Audio && declared
            && outcome.bitRate == qualityBitRate(c.format.audioPreset.quality))
            QCOMPARE(parts.size(), 4);
    }
};
