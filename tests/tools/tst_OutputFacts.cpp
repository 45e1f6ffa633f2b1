#include "core/Config.h"
#include "core/GAnalytics.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"
#include "tests/support/FfprobeReport.h"
#include "tests/support/MediaFactory.h"
#include "tools/converter/ConverterJobPlan.h"
#include "tools/converter/ConverterRowRules.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::FfprobeReport;
using testsupport::MediaFactory;

// What a row's output column says the audio will be, against a probe of the file that the row's
// own conversion list writes.
class tst_OutputFacts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A short stereo clip with a picture and a tone at the given rate.
    QString source(int sampleRate)
    {
        const QString path = m_dir.filePath(QStringLiteral("source%1.mkv").arg(sampleRate));
        if (QFileInfo::exists(path))
            return path;
        const bool made = MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
            "testsrc2=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
            QStringLiteral("sine=frequency=440:sample_rate=%1:duration=1").arg(sampleRate),
            "-pix_fmt", "yuv420p", "-c:v", "mpeg4", "-c:a", "aac", "-ac", "2", "-shortest", path });
        return made ? path : QString();
    }

    // Converts the source of the current row's rate with the row's own list and compares the
    // row's text with a probe of the written file.
    void checkPromise()
    {
        QFETCH(int, sourceRate);
        QFETCH(QString, suffix);
        QFETCH(int, mediaType);
        QFETCH(int, quality);
        QFETCH(QString, custom);
        QFETCH(bool, fixedBitRate);

        const QString path = source(sourceRate);
        QVERIFY(!path.isEmpty());
        FFProbe prober;
        QVERIFY(prober.probe(path, 10000));

        AVOutputFormat format;
        format.suffix = suffix;
        format.mediaType = mediaType;
        format.audioPreset = AudioPreset(quality, QStringLiteral("preset"));
        if (!custom.isEmpty()) {
            format.audioPreset.customAudio = true;
            format.audioPreset.resetCodec = true;
            format.audioPreset.codec = audioEncoderName(custom.section(' ', 0, 0));
            format.audioPreset.sampleRate = custom.section(' ', 1, 1);
            format.audioPreset.channel = QStringLiteral("2");
        }
        AVConverterListWidgetItem item(Database::Convert);
        item.setFilePath(path);
        item.setMediaInfo(prober.getMediaInfo());
        item.setOutputFormat(format);

        const ConverterJobPlan plan
            = converterJobPlan(item, m_dir.path() + QLatin1Char('/'), "output", false);
        QVERIFY(plan.refusal.isEmpty());
        const platform::ToolResult run
            = platform::ToolRun::run(platform::ToolLocator::ffmpeg(), plan.arguments, 120000);
        const QString log = QString::fromUtf8(run.errorOutput);
        const QRegularExpressionMatch missing
            = QRegularExpression("Unknown encoder '([^']+)'").match(log);
        if (!run.succeeded() && missing.hasMatch())
            QSKIP(qPrintable("this ffmpeg has no encoder " + missing.captured(1)));
        QVERIFY2(run.succeeded(), qPrintable(log.right(2000)));

        const FfprobeReport written = FfprobeReport::of(plan.temporaryPath);
        QVERIFY(written.hasAudio);
        const QString promise = item.outputAudioText();
        const QStringList parts = promise.split(' ');
        QVERIFY2(parts.size() == 2 || parts.size() == 3, qPrintable(promise));
        QCOMPARE(parts.first(), written.audioCodec);
        QCOMPARE(parts.last(), QStringLiteral("%1Hz").arg(written.sampleRate));
        if (parts.size() == 3 && fixedBitRate)
            QCOMPARE(parts.at(1), QStringLiteral("%1kbps").arg(written.audioBitRate / 1000));
        QFile::remove(plan.temporaryPath);
    }

private slots:
    void init() { Config::instance()->setHardwareAcceleration(false); }

    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The prober reports every run at debug level; the failures say enough.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        GAnalytics::instance()->setEnabled(false);
        Config::instance()->setHardwareAcceleration(false);
    }

    void promiseIsWhatTheFileHolds_data()
    {
        QTest::addColumn<int>("sourceRate");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("quality");
        // The audio settings chosen on the row ("codec rate"), or empty.
        QTest::addColumn<QString>("custom");
        // The encoder keeps to a bit rate, so a promised one must be the probed one.
        QTest::addColumn<bool>("fixedBitRate");

        for (const char *suffix : { "MP4", "MKV", "MOV", "M4V", "F4V", "FLV", "AVI", "WMV", "MPG",
                 "VOB", "WEBM", "OGV", "3GP" }) {
            QTest::addRow("%s from 44.1 kHz", suffix)
                << 44100 << suffix << 1 << 0 << QString() << false;
        }
        const QStringList fixed { "MP3", "WAV", "WMA", "FLAC", "AC3", "OGG" };
        for (const char *suffix :
            { "MP3", "WAV", "M4A", "M4R", "WMA", "AAC", "FLAC", "AC3", "OGG" }) {
            QTest::addRow("%s at 320 kbit/s from 44.1 kHz", suffix)
                << 44100 << suffix << 0 << 1 << QString() << fixed.contains(suffix);
        }
        QTest::newRow("MP3 at 128 kbit/s from 44.1 kHz")
            << 44100 << "MP3" << 0 << 3 << QString() << true;

        // Encoders that do not take the source's rate write the nearest one they do.
        QTest::newRow("WEBM from 22.05 kHz") << 22050 << "WEBM" << 1 << 0 << QString() << false;
        QTest::newRow("MPG from 22.05 kHz") << 22050 << "MPG" << 1 << 0 << QString() << false;
        QTest::newRow("AC3 from 22.05 kHz") << 22050 << "AC3" << 0 << 0 << QString() << false;
        QTest::newRow("MP3 from 96 kHz") << 96000 << "MP3" << 0 << 0 << QString() << false;
        QTest::newRow("AC3 from 96 kHz") << 96000 << "AC3" << 0 << 0 << QString() << false;
        QTest::newRow("M4A from 96 kHz") << 96000 << "M4A" << 0 << 0 << QString() << false;
        QTest::newRow("MPG from 96 kHz") << 96000 << "MPG" << 1 << 0 << QString() << false;

        // The row's own audio settings, where the output's arguments take them.
        QTest::newRow("WEBM with opus at 16 kHz")
            << 44100 << "WEBM" << 1 << 0 << "opus 16000" << false;
        QTest::newRow("MKV with mp3 at 22.05 kHz")
            << 44100 << "MKV" << 1 << 0 << "mp3 22050" << false;
        QTest::newRow("VOB with ac3 at 44.1 kHz")
            << 44100 << "VOB" << 1 << 0 << "ac3 44100" << false;
        QTest::newRow("VOB with pcm at 48 kHz") << 44100 << "VOB" << 1 << 0 << "pcm 48000" << false;
        QTest::newRow("OGG with opus at 24 kHz")
            << 44100 << "OGG" << 0 << 0 << "opus 24000" << false;
        QTest::newRow("M4R keeps the source's rate whatever the settings")
            << 44100 << "M4R" << 0 << 0 << "aac 22050" << false;
    }

    void promiseIsWhatTheFileHolds() { checkPromise(); }

    // With hardware acceleration on, a video output's list names only the video encoder, and
    // the container's default audio encoder writes the sound.
    void promiseWithHardwareAcceleration_data()
    {
        QTest::addColumn<int>("sourceRate");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<bool>("fixedBitRate");
        for (const char *suffix : { "MP4", "MKV", "MOV", "M4V", "F4V", "FLV", "AVI", "WMV", "MPG",
                 "VOB", "WEBM", "OGV" }) {
            QTest::addRow("%s from 44.1 kHz", suffix)
                << 44100 << suffix << 1 << 0 << QString() << false;
        }
        QTest::newRow("MKV with mp3 at 22.05 kHz")
            << 44100 << "MKV" << 1 << 0 << "mp3 22050" << false;
    }
    void promiseWithHardwareAcceleration()
    {
        Config::instance()->setHardwareAcceleration(true);
        checkPromise();
        Config::instance()->setHardwareAcceleration(false);
    }
};

QTEST_MAIN(tst_OutputFacts)
#include "tst_OutputFacts.moc"
