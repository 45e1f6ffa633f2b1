/*
 * Checks how an export of enhanced audio is planned: the ffmpeg argument lists, the temporary file
 * name, and the audio settings with the text a row shows for them. The plan cases build their
 * expected lists with the argument builders from the jobs code, so they pin which builder is
 * chosen and what is added to its list, not each builder's own output. The audio cases compare
 * only the displayed text, which covers codec, bit rate, sample rate and channels at once. What
 * has been learnt about the encoders is shared through one EncoderCapabilities instance, so a case
 * that needs it unlearnt has to clear it first.
 */
#include "formats/EncoderCapabilities.h"
#include "jobs/ConvertArguments.h"
#include "jobs/TrimArguments.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/EnhancerExportPlan.h"

#include <QtTest>

class tst_EnhancerExportPlan : public QObject
{
    Q_OBJECT

private slots:
    void plan_data()
    {
        QTest::addColumn<QString>("source");
        // Held as an int and cast to MediaKind in the test: 1 in the rows named video, 0 in the
        // others.
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("ultrafast");
        QTest::addColumn<QString>("tempSuffix");
        QTest::addColumn<QString>("override");
        // primary and fallback: c convert, e extract audio, t trim (stream copy), - none
        QTest::addColumn<QString>("lists");
        // Ultra-fast is on here, yet the audio file is still converted and has no fallback: the
        // switch brings in a stream copy only in the video rows.
        QTest::newRow("mp3") << "/in/a.wav" << 0 << "MP3" << true << "mp3"
                             << ""
                             << "c-";
        QTest::newRow("flac") << "/in/a.wav" << 0 << "FLAC" << false << "flac"
                              << ""
                              << "c-";
        // An M4R export is written under the m4a extension, and the override carries m4r. Its
        // audio goes through the extract builder instead of the convert one.
        QTest::newRow("m4r") << "/in/a.wav" << 0 << "M4R" << true << "m4a"
                             << "m4r"
                             << "e-";
        // The letters are read by position: "tc" wants the stream copy as the main list and a
        // conversion as the fallback.
        QTest::newRow("video, copy allowed") << "/in/a.mp4" << 1 << "MP4" << true << "mp4"
                                             << ""
                                             << "tc";
        QTest::newRow("video, ultra-fast off") << "/in/a.mp4" << 1 << "MP4" << false << "mp4"
                                               << ""
                                               << "c-";
        // Both rules meet: the copy comes first as for video, while the fallback is the extraction
        // that M4R takes, not a conversion.
        QTest::newRow("m4r as video, copy allowed") << "/in/a.mp4" << 1 << "M4R" << true << "m4a"
                                                    << "m4r"
                                                    << "te";
    }
    void plan()
    {
        QFETCH(QString, source);
        QFETCH(int, mediaType);
        QFETCH(QString, suffix);
        QFETCH(bool, ultrafast);
        QFETCH(QString, tempSuffix);
        QFETCH(QString, lists);
        AVEnhancerListWidgetItem item(Database::Enhancer);
        item.setFilePath(source);
        MediaInfo info;
        info.video.width = 640;
        info.video.height = 360;
        item.setMediaInfo(info);
        AVOutputFormat format;
        format.mediaType = MediaKind(mediaType);
        format.suffix = suffix;
        item.setOutputFormat(format);
        item.setEnhancedFilePath("/tmp/w.pcm.out.wav");

        // The item must be complete by now, the enhanced path included, since the plan takes its
        // input and format from it.
        const EnhancerExportPlan plan
            = EnhancerExportPlan::make(item, "/tmp/temp/", ".pending_abc", ultrafast);
        QCOMPARE(plan.temporaryOutput, "/tmp/temp/.pending_abc." + tempSuffix);
        QTEST(plan.suffixOverride, "override");

        const QString in = item.enhancedFilePath();
        const QString out = plan.temporaryOutput;
        // The builders fit the audio to the enhanced wave.
        AVCutInfo cut = item.cutInfo();
        const SourceAudio wave = EnhancerExportPlan::enhancedWave(item.mediaInfo());
        // Changes a local copy of the cut, after the plan was made, so the item itself keeps its
        // values.
        cut.sourceAudioSampleRate = wave.sampleRate;
        cut.sourceAudioChannels = wave.channels;
        // The audio the row shows is asked for explicitly, just ahead of the output.
        const QStringList audio = EnhancerExportPlan::outputAudioArguments(
            EnhancerExportPlan::outputAudio(item.mediaInfo(), format, FitLearning::Now));
        // Relies on the builders putting the output path last: it is taken off, the audio
        // arguments are appended and the path goes back on. The list is taken by value and must
        // not be empty.
        const auto withAudio = [&](QStringList list) {
            const QString output = list.takeLast();
            return list + audio + QStringList { output };
        };
        // Turns one letter of the "lists" column into the full argument list expected for it.
        auto expected = [&](QChar kind) {
            switch (kind.toLatin1()) {
            case 'c':
                return withAudio(convertVideoArguments(in, out, format, cut, nullptr));
            case 'e':
                return withAudio(extractAudioArguments(in, out, format, cut));
            // No audio arguments are added to a copy, as its streams are not encoded again.
            case 't':
                return trimArguments(in, out, cut, QString(), false);
            // The "-" lands here, so a plan without a fallback must leave its fallback list empty.
            default:
                return QStringList();
            }
        };
        QCOMPARE(plan.arguments, expected(lists.at(0)));
        QCOMPARE(plan.fallbackArguments, expected(lists.at(1)));
        // The enhanced WAV is what gets converted.
        QVERIFY(plan.arguments.contains(in));
    }

    void outputAudio_data()
    {
        QTest::addColumn<int>("sourceRate");
        QTest::addColumn<int>("sourceChannels");
        QTest::addColumn<int>("sourceBitRate");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("quality");
        // Custom settings: "codec rate channels", or empty.
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("text");
        // The source rate is that of 16-bit PCM, 48000 x 16 x 1 = 768000 bit/s, far above what MP3
        // can hold, so the text ends at 320 kbit/s.
        QTest::newRow("mono WAV to MP3") << 48000 << 1 << 768000 << "MP3" << 0 << ""
                                         << "mp3 320kbps 48000Hz Mono";
        QTest::newRow("stereo MP3 kept at its bit rate") << 44100 << 2 << 128000 << "MP3" << 0 << ""
                                                         << "mp3 128kbps 44100Hz Stereo";
        // Same source as the row before, but quality 2 asks for a bit rate of its own, so 256
        // replaces the source's 128.
        QTest::newRow("preset bit rate") << 44100 << 2 << 128000 << "MP3" << 2 << ""
                                         << "mp3 256kbps 44100Hz Stereo";
        QTest::newRow("MP3 under 32 kHz caps at 160 kbit/s")
            << 22050 << 1 << 352800 << "MP3" << 1 << ""
            << "mp3 160kbps 22050Hz Mono";
        // Rate and channels both come down, from 96000 to 48000 and from six to two. As in the WAV
        // row, the text names no bit rate.
        QTest::newRow("96 kHz, six channels, to FLAC") << 96000 << 6 << 0 << "FLAC" << 0 << ""
                                                       << "flac 48000Hz Stereo";
        QTest::newRow("WAV") << 44100 << 1 << 705600 << "WAV" << 0 << ""
                             << "pcm_s16le 44100Hz Mono";
        // The custom rate of 22050 falls under the same 160 kbit/s limit, although the source
        // itself is at 48000 Hz.
        QTest::newRow("own settings") << 48000 << 2 << 1536000 << "MP3" << 0 << "libmp3lame 22050 1"
                                      << "mp3 160kbps 22050Hz Mono";
        // A measured rate is seldom a round one: 132456 bit/s ends up as 128 kbit/s.
        QTest::newRow("FLAC's measured bit rate to MP3") << 44100 << 2 << 132456 << "MP3" << 0 << ""
                                                         << "mp3 128kbps 44100Hz Stereo";
        QTest::newRow("WMA is always stereo") << 48000 << 1 << 768000 << "WMA" << 3 << ""
                                              << "wmav2 128kbps 48000Hz Stereo";
    }
    void outputAudio()
    {
        QFETCH(int, sourceRate);
        QFETCH(int, sourceChannels);
        QFETCH(int, sourceBitRate);
        QFETCH(QString, suffix);
        QFETCH(int, quality);
        QFETCH(QString, custom);
        MediaInfo source;
        source.audio.hasAudio = true;
        source.audio.sampleRate = sourceRate;
        source.audio.channels = sourceChannels;
        source.audio.bitRate = sourceBitRate;
        // The same codec name goes into every row, so the rows differ in the source only by rate,
        // channels and bit rate.
        source.audio.codecName = "pcm_s16le";
        AVOutputFormat format;
        format.mediaType = MediaKind::Audio;
        format.suffix = suffix;
        format.audioPreset.quality = quality;
        // Needs exactly the three space-separated parts; "libmp3lame 22050 1" gives codec, rate
        // and channel, all kept as strings.
        if (!custom.isEmpty()) {
            const QStringList parts = custom.split(' ');
            format.audioPreset.customAudio = true;
            format.audioPreset.codec = parts.at(0);
            format.audioPreset.sampleRate = parts.at(1);
            format.audioPreset.channel = parts.at(2);
        }
        // With Now the settled values are there when the call returns, so the text can be compared
        // without waiting.
        const EnhancedAudio audio
            = EnhancerExportPlan::outputAudio(source, format, FitLearning::Now);
        QTEST(EnhancerExportPlan::audioText(audio), "text");
    }

    // Until the fit is learnt the row names only the codec: the bit rate asked of the encoder
    // (a FLAC's measured one here) is not the one LAME writes.
    void rowTextWaitsForTheFit()
    {
        // The cases before this one have already asked for MP3 fits; without clearing them the
        // first text could come out complete.
        EncoderCapabilities::instance()->forget();
        MediaInfo source;
        source.audio.hasAudio = true;
        source.audio.sampleRate = 44100;
        source.audio.channels = 2;
        source.audio.bitRate = 132456;
        source.audio.codecName = "flac";
        AVOutputFormat format;
        format.mediaType = MediaKind::Audio;
        format.suffix = "MP3";
        // Has to come before the wait below: Later returns at once with a guess, which shows as
        // the codec and an ellipsis.
        const EnhancedAudio guessed
            = EnhancerExportPlan::outputAudio(source, format, FitLearning::Later);
        QCOMPARE(EnhancerExportPlan::audioText(guessed), QString("mp3 \u2026"));
        EncoderCapabilities::instance()->waitForLearning();
        // The same call as before, still with Later, now finds the fit and gives the full text.
        QCOMPARE(EnhancerExportPlan::audioText(
                     EnhancerExportPlan::outputAudio(source, format, FitLearning::Later)),
            QString("mp3 128kbps 44100Hz Stereo"));
    }

    void audioCodecText()
    {
        AVOutputFormat format;
        format.audioPreset.codec = "libmp3lame";
        format.audioPreset.sampleRate = "22050";
        format.audioPreset.channel = "1";
        format.audioPreset.resetCodec = true;
        // Settings that were kept as the source had them are not passed on.
        QCOMPARE(EnhancerExportPlan::audioCodecText(format), QString());
        // Only this flag changes between the two checks. The comparison is of exact text, so key
        // order and the lack of spaces count, and the values stay strings.
        format.audioPreset.customAudio = true;
        QCOMPARE(EnhancerExportPlan::audioCodecText(format),
            QString(R"({"channel":"1","codec":"libmp3lame","sampleRate":"22050"})"));
    }
};

QTEST_MAIN(tst_EnhancerExportPlan)
#include "tst_EnhancerExportPlan.moc"
