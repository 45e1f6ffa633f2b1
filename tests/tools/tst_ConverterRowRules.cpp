/*
 * Pins down the small rules behind a converter row: progress text and band geometry, event names
 * by bucket, encoder names, which container takes which audio codec, and what survives a change of
 * output format. The rules are free functions tested by value, so nearly every test is a table of
 * inputs and expected results with a one-line body. The last test differs: it builds two
 * AVOutputFormat values and checks what carryAudioChoice changes in the second.
 */
#include "tools/converter/ConverterRowRules.h"

#include <QtTest>

class tst_ConverterRowRules : public QObject
{
    Q_OBJECT

private slots:
    // Positive values get two decimals, rounded, so 42.499 becomes 42.50%. Zero and anything below
    // it collapse to a bare 0% without decimals.
    void progressText_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("37.5") << 37.5 << "37.50%";
        QTest::newRow("rounded to two places") << 42.499 << "42.50%";
        QTest::newRow("full") << 100.0 << "100.00%";
        QTest::newRow("zero") << 0.0 << "0%";
        QTest::newRow("negative") << -3.0 << "0%";
    }
    void progressText()
    {
        QFETCH(double, percent);
        QTEST(progressPercentText(percent), "text");
    }

    // The band starts 2 px right of the thumbnail edge, 145 + 2 = 147, and keeps 14 px above and
    // below: 116 - 28 = 88. Its full width is the row width less 162, so 1047 gives 885.
    void bandGeometry_data()
    {
        QTest::addColumn<int>("rowWidth");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QRect>("band");
        // The thumbnail of the form: x 16, 130 wide, so its top-right x is 145.
        QTest::newRow("half") << 1047 << 50.0 << QRect(147, 14, 442, 88);
        // 37.5% of 885 is 331.875 and the expected width is 331. Rounding would give 332 and fail
        // this row.
        QTest::newRow("truncated, not rounded") << 1047 << 37.5 << QRect(147, 14, 331, 88);
        QTest::newRow("full") << 1047 << 100.0 << QRect(147, 14, 885, 88);
        // The full width here is 600 - 162 = 438, and 10% of it is 43.8, cut to 43.
        QTest::newRow("narrow row") << 600 << 10.0 << QRect(147, 14, 43, 88);
    }
    void bandGeometry()
    {
        QFETCH(int, rowWidth);
        QFETCH(double, percent);
        QTEST(progressBandGeometry(145, 130, rowWidth, 116, percent), "band");
    }

    // Each bucket includes its lower bound and excludes its upper one, so the rows sit on both
    // sides of every edge: 4 is still in 1_5 while 5 is in 5_10. Zero falls into the first bucket
    // although its name starts at 1.
    void countBuckets_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("event");
        const QList<QPair<qint64, const char *>> rows { { 0, "Converter_count_1_5" },
            { 4, "Converter_count_1_5" }, { 5, "Converter_count_5_10" },
            { 9, "Converter_count_5_10" }, { 10, "Converter_count_10_50" },
            { 49, "Converter_count_10_50" }, { 50, "Converter_count_50_100" },
            { 99, "Converter_count_50_100" }, { 100, "Converter_count_100_more" },
            { 120, "Converter_count_100_more" } };
        // The value is put in the row name, so a failure report shows which side of an edge broke.
        for (const auto &row : rows)
            QTest::addRow("%lld s", row.first) << row.first << QString(row.second);
    }
    void countBuckets()
    {
        QFETCH(qint64, seconds);
        QTEST(converterCountEvent(seconds), "event");
    }

    // The same half-open rule with edges at 60, 600 and 1800. The names are compared exactly, and
    // these begin with a small c where the count events begin with a capital one.
    void sizeBuckets_data()
    {
        QTest::addColumn<qint64>("mib");
        QTest::addColumn<QString>("event");
        const QList<QPair<qint64, const char *>> rows { { 0, "converter_file_duration_1_60" },
            { 59, "converter_file_duration_1_60" }, { 60, "converter_file_duration_60_600" },
            { 599, "converter_file_duration_60_600" }, { 600, "converter_file_duration_600_1800" },
            { 1799, "converter_file_duration_600_1800" },
            { 1800, "converter_file_duration_1800_more" },
            { 2000, "converter_file_duration_1800_more" } };
        for (const auto &row : rows)
            QTest::addRow("%lld MiB", row.first) << row.first << QString(row.second);
    }
    void sizeBuckets()
    {
        QFETCH(qint64, mib);
        QTEST(converterSizeEvent(mib), "event");
    }

    // Maps a codec name to the ffmpeg encoder that writes it. Names without a special encoder,
    // such as aac and flac, come back as given.
    void encoders_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("encoder");
        QTest::newRow("mp3") << "mp3"
                             << "libmp3lame";
        QTest::newRow("opus") << "opus"
                              << "libopus";
        QTest::newRow("vorbis") << "vorbis"
                                << "libvorbis";
        QTest::newRow("wma") << "wma"
                             << "wmav2";
        // pcm and wav are both 16-bit PCM but differ in byte order: big-endian for pcm,
        // little-endian for wav. Swapping the two would turn the sound into noise.
        QTest::newRow("pcm") << "pcm"
                             << "pcm_s16be";
        QTest::newRow("wav") << "wav"
                             << "pcm_s16le";
        QTest::newRow("compared in lower case") << "MP3"
                                                << "libmp3lame";
        QTest::newRow("aac as given") << "aac"
                                      << "aac";
        QTest::newRow("flac as given") << "flac"
                                       << "flac";
    }
    void encoders()
    {
        QFETCH(QString, codec);
        QTEST(audioEncoderName(codec), "encoder");
    }

    // The suffix is matched without regard to case, as the rows mix mkv, WEBM and m4r.
    void applyToAllByContainer_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("takes");
        QTest::newRow("opus in MKV") << "mkv"
                                     << "opus" << true;
        QTest::newRow("opus in WEBM") << "WEBM"
                                      << "opus" << true;
        QTest::newRow("opus not in MP3") << "MP3"
                                         << "opus" << false;
        QTest::newRow("opus not in MP4") << "MP4"
                                         << "opus" << false;
        QTest::newRow("aac in M4R") << "m4r"
                                    << "aac" << true;
        // An unlisted container takes no codec, so the answer for an unknown suffix is a refusal
        // and not a guess.
        QTest::newRow("container not in the table") << "GIF"
                                                    << "aac" << false;
    }
    void applyToAllByContainer()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, codec);
        QTEST(containerTakesAudioCodec(suffix, codec), "takes");
    }

    // Two choices are carried separately. Silence survives only into a video output whose source
    // has a picture, as there would be nothing left to write otherwise; the codec settings survive
    // only where the container takes the codec.
    void audioChoiceAcrossAFormatChange_data()
    {
        QTest::addColumn<bool>("noAudio");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<bool>("sourceHasVideo");
        QTest::addColumn<bool>("noAudioKept");
        QTest::addColumn<bool>("settingsKept");
        QTest::newRow("no audio into MKV") << true << "MKV" << 1 << true << true << true;
        QTest::newRow("no audio into MP3") << true << "MP3" << 0 << true << false << false;
        // The settings are dropped here too, because the container is MP4, which does not take
        // opus in the table.
        QTest::newRow("no audio without a picture")
            << true << "MP4" << 1 << false << false << false;
        QTest::newRow("opus settings into WEBM") << false << "WEBM" << 1 << true << false << true;
        QTest::newRow("opus settings into audio OGG")
            << false << "OGG" << 0 << true << false << true;
        QTest::newRow("opus settings into MP4") << false << "MP4" << 1 << true << false << false;
    }
    void audioChoiceAcrossAFormatChange()
    {
        QFETCH(bool, noAudio);
        QFETCH(QString, suffix);
        QFETCH(int, mediaType);
        QFETCH(bool, sourceHasVideo);
        QFETCH(bool, noAudioKept);
        QFETCH(bool, settingsKept);

        // A row that converted to MKV with opus settings, with or without sound.
        AVOutputFormat previous;
        previous.suffix = "MKV";
        previous.noAudio = noAudio;
        AudioPreset &kept = previous.audioPreset;
        kept.customAudio = true;
        kept.resetCodec = true;
        kept.codec = "libopus";
        kept.sampleRate = "48000";
        kept.channel = "1";

        AVOutputFormat next;
        next.suffix = suffix;
        next.mediaType = MediaKind(mediaType);
        next.videoPreset = VideoFormat(1280, 720, "720P");
        next.audioPreset = AudioPreset(2, "256kbps");
        // Copy taken before the call, since carryAudioChoice changes next in place.
        const AVOutputFormat chosen = next;
        // The codec is passed as opus, the name the container table uses, while the preset holds
        // the encoder name libopus.
        carryAudioChoice(previous, next, sourceHasVideo, "opus");

        // The new format stays as chosen, but for the choice carried into it.
        QCOMPARE(next, chosen);
        QCOMPARE(next.videoPreset.width, 1280);
        QCOMPARE(next.audioPreset.quality, 2);
        QCOMPARE(next.noAudio, noAudioKept);
        // The settings move as a group: all five fields arrive, or the flags stay false and the
        // strings empty. A mix, such as a 48000 rate without its codec, fails here.
        QCOMPARE(next.audioPreset.customAudio, settingsKept);
        QCOMPARE(next.audioPreset.resetCodec, settingsKept);
        QCOMPARE(next.audioPreset.codec, settingsKept ? QString("libopus") : QString());
        QCOMPARE(next.audioPreset.sampleRate, settingsKept ? QString("48000") : QString());
        QCOMPARE(next.audioPreset.channel, settingsKept ? QString("1") : QString());
    }
};

QTEST_MAIN(tst_ConverterRowRules)
#include "tst_ConverterRowRules.moc"
