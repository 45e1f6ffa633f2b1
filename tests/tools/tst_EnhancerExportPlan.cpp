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
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("ultrafast");
        QTest::addColumn<QString>("tempSuffix");
        QTest::addColumn<QString>("override");
        // primary and fallback: c convert, e extract audio, t trim (stream copy), - none
        QTest::addColumn<QString>("lists");
        QTest::newRow("mp3") << "/in/a.wav" << 0 << "MP3" << true << "mp3"
                             << ""
                             << "c-";
        QTest::newRow("flac") << "/in/a.wav" << 0 << "FLAC" << false << "flac"
                              << ""
                              << "c-";
        QTest::newRow("m4r") << "/in/a.wav" << 0 << "M4R" << true << "m4a"
                             << "m4r"
                             << "e-";
        QTest::newRow("video, copy allowed") << "/in/a.mp4" << 1 << "MP4" << true << "mp4"
                                             << ""
                                             << "tc";
        QTest::newRow("video, ultra-fast off") << "/in/a.mp4" << 1 << "MP4" << false << "mp4"
                                               << ""
                                               << "c-";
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
        format.mediaType = mediaType;
        format.suffix = suffix;
        item.setOutputFormat(format);
        item.setEnhancedFilePath("/tmp/w.pcm.out.wav");

        const EnhancerExportPlan plan
            = EnhancerExportPlan::make(item, "/tmp/temp/", ".pending_abc", ultrafast);
        QCOMPARE(plan.temporaryOutput, "/tmp/temp/.pending_abc." + tempSuffix);
        QTEST(plan.suffixOverride, "override");

        const QString in = item.enhancedFilePath();
        const QString out = plan.temporaryOutput;
        const AVCutInfo cut = item.cutInfo();
        auto expected = [&](QChar kind) {
            switch (kind.toLatin1()) {
            case 'c':
                return convertVideoArguments(in, out, format, cut, nullptr);
            case 'e':
                return extractAudioArguments(in, out, format, cut);
            case 't':
                return trimArguments(in, out, cut, QString(), false);
            default:
                return QStringList();
            }
        };
        QCOMPARE(plan.arguments, expected(lists.at(0)));
        QCOMPARE(plan.fallbackArguments, expected(lists.at(1)));
        // The enhanced WAV is what gets converted.
        QVERIFY(plan.arguments.contains(in));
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
        format.audioPreset.customAudio = true;
        QCOMPARE(EnhancerExportPlan::audioCodecText(format),
            QString(R"({"channel":"1","codec":"libmp3lame","sampleRate":"22050"})"));
    }
};

QTEST_MAIN(tst_EnhancerExportPlan)
#include "tst_EnhancerExportPlan.moc"
