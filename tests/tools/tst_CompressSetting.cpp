/*
 * Checks the compressor's settings record and the rules around it: default values, size estimates,
 * delivery over a queued signal, bit rates in the ffmpeg arguments, analytics event names and the
 * matching of media kinds. In the table-driven tests a function ending in _data fills the rows,
 * and Qt Test runs the function of the same name once per row. Nothing is converted here. The
 * queued delivery needs the application object that QTEST_MAIN creates, since the slot runs only
 * from an event loop.
 */
#include "jobs/ConvertArguments.h"
#include "tools/compressor/AVCompressorItemSettingsDialog.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/compressor/CompressorRowRules.h"

#include <QSignalSpy>
#include <QtTest>

using Setting = AVCompressorItemSettingsDialog::CompressSetting;

// Receives a record on the far side of a queued connection.
class SettingSink : public QObject
{
    Q_OBJECT
public:
    Setting received;
    int calls = 0;
public slots:
    // The parameter type is spelled out in full because SLOT() matches signatures as text. With
    // the alias Setting here, moc would record that name and the connection would not be found.
    void take(AVCompressorItemSettingsDialog::CompressSetting setting)
    {
        received = setting;
        ++calls;
    }
};

class tst_CompressSetting : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndCopies()
    {
        const Setting fresh;
        QCOMPARE(fresh.quality, 20);
        QCOMPARE(fresh.sizeRatio, 0.7);
        QCOMPARE(fresh.sourceVideoBitRate, 0);
        QCOMPARE(fresh.sourceAudioBitRate, 0);
        QVERIFY(fresh.format.isEmpty());

        Setting first;
        first.format = "MP4";
        // Changing the copy must leave the first untouched: the record is a plain value with no
        // shared state.
        Setting second = first;
        second.format = "MKV";
        second.sizeRatio = 0.3;
        QCOMPARE(first.format, QString("MP4"));
        QCOMPARE(first.sizeRatio, 0.7);
    }

    void estimate_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<QString>("text");
        // 10000000 × 0.7 = 7000000 bytes, and 7000000 / 1048576 = 6.676, shown as 6.68MB: units
        // are powers of 1024, rounded to two decimals.
        QTest::newRow("default of ten million")
            << qint64(10000000) << 0.7 << qint64(7000000) << "6.68MB";
        QTest::newRow("default of a thousand") << qint64(1000) << 0.7 << qint64(700) << "700B";
        QTest::newRow("whole") << qint64(123457) << 1.0 << qint64(123457) << "120.56KB";
        // 1009 × 0.1 = 100.9, which is cut to 100 and not rounded to 101.
        QTest::newRow("a tenth, cut") << qint64(1009) << 0.1 << qint64(100) << "100B";
        QTest::newRow("missing file") << qint64(0) << 0.7 << qint64(0) << "0B";
    }
    void estimate()
    {
        QFETCH(qint64, bytes);
        QFETCH(double, ratio);
        QFETCH(qint64, expected);
        QFETCH(QString, text);
        QCOMPARE(estimatedCompressedSize(bytes, ratio), expected);
        QCOMPARE(estimatedCompressedSizeText(bytes, ratio), text);
    }

    void queuedRecordArrivesWhole()
    {
        // A queued connection copies its arguments into an event, so Qt must know the type by
        // name. Unregistered, the connection would be refused.
        AVCompressorItemSettingsDialog::registerMetaTypes();
        QVERIFY(QMetaType::type("AVCompressorItemSettingsDialog::CompressSetting") != 0);
        AVCompressorListItemWidget row;
        SettingSink sink;
        QVERIFY(connect(&row,
            SIGNAL(sListCompressSettingChanged(AVCompressorItemSettingsDialog::CompressSetting)),
            &sink, SLOT(take(AVCompressorItemSettingsDialog::CompressSetting)),
            Qt::QueuedConnection));
        Setting sent;
        sent.quality = 26;
        sent.sizeRatio = 0.43;
        sent.sourceVideoBitRate = 1234567;
        sent.sourceAudioBitRate = 98765;
        sent.format = "webm";
        emit row.sListCompressSettingChanged(sent);
        // Still zero straight after the emit, so the call was queued and not made directly.
        // QTRY_COMPARE then runs the event loop until it arrives.
        QCOMPARE(sink.calls, 0);
        QTRY_COMPARE(sink.calls, 1);
        QCOMPARE(sink.received.quality, 26);
        QCOMPARE(sink.received.sizeRatio, 0.43);
        QCOMPARE(sink.received.sourceVideoBitRate, 1234567);
        QCOMPARE(sink.received.sourceAudioBitRate, 98765);
        QCOMPARE(sink.received.format, QString("webm"));
    }

    void qualityDoesNotChangeTheArguments()
    {
        AVOutputFormat mp3;
        mp3.suffix = "MP3";
        mp3.mediaType = MediaKind::Audio;
        Setting high;
        high.sourceVideoBitRate = 2000000;
        high.sourceAudioBitRate = 128000;
        // The two records differ only in quality, so equal argument lists show that quality plays
        // no part in them.
        Setting low = high;
        low.quality = 28;
        const AVCutInfo cut;
        const QStringList scaled
            = convertVideoArguments("/in/a.wav", "/tmp/o.mp3", mp3, cut, &high);
        QCOMPARE(scaled, convertVideoArguments("/in/a.wav", "/tmp/o.mp3", mp3, cut, &low));
        // 128000 × 0.7 = 89600 bit/s, cut to whole thousands as 89k; rounding would give 90k.
        QCOMPARE(scaled.at(scaled.indexOf("-b:a") + 1), QString("89k"));
        // Without probed rates there is nothing to scale.
        Setting unknown;
        const QStringList zero
            = convertVideoArguments("/in/a.wav", "/tmp/o.mp3", mp3, cut, &unknown);
        QCOMPARE(zero.at(zero.indexOf("-b:a") + 1), QString("0k"));
    }

    void countEvents_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("event");
        // The function takes whole seconds, so 4.9 s is passed as 4. A limit belongs to the bucket
        // above it: 5 counts as 5_10 and 100 as 100_more.
        QTest::newRow("4.9 s") << qint64(4) << "Compressor_count_1_5";
        QTest::newRow("5 s") << qint64(5) << "Compressor_count_5_10";
        QTest::newRow("49 s") << qint64(49) << "Compressor_count_10_50";
        QTest::newRow("99 s") << qint64(99) << "Compressor_count_50_100";
        QTest::newRow("100 s") << qint64(100) << "Compressor_count_100_more";
    }
    void countEvents()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, event);
        QCOMPARE(compressorCountEvent(seconds), event);
    }

    void sizeEvents_data()
    {
        QTest::addColumn<qint64>("mib");
        QTest::addColumn<QString>("event");
        // The event names say duration, but the number passed is a size in MiB. Again the limit
        // opens the next bucket: 59 is in 1_60 and 60 in 60_600.
        QTest::newRow("59.9 MiB") << qint64(59) << "compressor_file_duration_1_60";
        QTest::newRow("60 MiB") << qint64(60) << "compressor_file_duration_60_600";
        QTest::newRow("1799 MiB") << qint64(1799) << "compressor_file_duration_600_1800";
        QTest::newRow("1800 MiB") << qint64(1800) << "compressor_file_duration_1800_more";
    }
    void sizeEvents()
    {
        QFETCH(qint64, mib);
        QFETCH(QString, event);
        QCOMPARE(compressorSizeEvent(mib), event);
    }

    void mediaKinds_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("same");
        // The suffixes come in mixed case because either case must be recognised.
        QTest::newRow("video to video") << "MP4"
                                        << "mov" << true;
        QTest::newRow("audio to audio") << "flac"
                                        << "MP3" << true;
        QTest::newRow("video to audio") << "mkv"
                                        << "MP3" << false;
        QTest::newRow("unknown target") << "mkv"
                                        << "xyz" << false;
    }
    void mediaKinds()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(bool, same);
        QCOMPARE(sameMediaKind(source, target), same);
    }
};

QTEST_MAIN(tst_CompressSetting)
#include "tst_CompressSetting.moc"
