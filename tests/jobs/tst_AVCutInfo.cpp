/*
 * Checks what a cut record reports about itself: the length of its range, the texts shown for
 * length and crop size, its one-line dump, its defaults and its passage through Qt's meta-type
 * system. The range in time texts and the range in the audio part are separate fields with
 * separate length methods, and the last-but-one test holds them apart. Table rows feed a fresh
 * record per run, so the tests share no state and can run in any order.
 */
#include "jobs/AVCutInfo.h"

#include <QtTest>

class tst_AVCutInfo : public QObject
{
    Q_OBJECT

private slots:
    void durationOfTheRange_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("no range") << ""
                                  << "" << qint64(0);
        QTest::newRow("only an end") << ""
                                     << "00:00:10.000" << qint64(10);
        QTest::newRow("whole seconds") << "00:00:05.000"
                                       << "00:01:05.000" << qint64(60);
        // The difference is truncated towards zero: 2.999 seconds give 2 and, further down, 3.5 -
        // 5.0 = -1.5 gives -1, not -2.
        QTest::newRow("fraction cut off") << "00:00:00.000"
                                          << "00:00:02.999" << qint64(2);
        // A forward range shorter than a second is raised to 1: 1.4 - 1.0 = 0.4 would otherwise
        // truncate to 0 and look like no range at all.
        QTest::newRow("under a second counts 1") << "00:00:01.000"
                                                 << "00:00:01.400" << qint64(1);
        QTest::newRow("end before start") << "00:00:05.000"
                                          << "00:00:03.500" << qint64(-1);
        // The raise to 1 is for forward ranges; going back by less than a second simply truncates
        // to 0.
        QTest::newRow("less than a second back") << "00:00:00.999"
                                                 << "" << qint64(0);
        QTest::newRow("hours") << "01:00:00.000"
                               << "02:30:00.000" << qint64(5400);
    }
    void durationOfTheRange()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(qint64, seconds);
        AVCutInfo cut;
        cut.startTime = start;
        cut.endTime = end;
        QCOMPARE(cut.durationSeconds(), seconds);
    }

    void durationText_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a second") << "00:00:01.000"
                                        << "00:00:01.400"
                                        << "00:00:01";
        QTest::newRow("no range") << ""
                                  << ""
                                  << "00:00:00";
        QTest::newRow("hour and change") << "00:00:00.000"
                                         << "01:02:03.999"
                                         << "01:02:03";
        // The text has no sign, so the -3 seconds of this range are shown as zero.
        QTest::newRow("end before start") << "00:00:05.000"
                                          << "00:00:02.000"
                                          << "00:00:00";
    }
    void durationText()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        AVCutInfo cut;
        cut.startTime = start;
        cut.endTime = end;
        // QTEST fetches the expected value from the named column itself, which is why there is no
        // QFETCH for it.
        QTEST(cut.durationText(), "text");
    }

    void cropSizeText_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("text");
        // A side of 0 is filled from the source on its own: width 0 with height 120 gives
        // 1920*120, not the whole source size.
        QTest::newRow("no width") << 0 << 120 << "1920*120";
        QTest::newRow("no height") << 200 << 0 << "200*1080";
        QTest::newRow("both") << 364 << 214 << "364*214";
        QTest::newRow("neither") << 0 << 0 << "1920*1080";
    }
    void cropSizeText()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        AVCutInfo cut;
        cut.width = width;
        cut.height = height;
        cut.sourceVideoWidth = 1920;
        cut.sourceVideoHeight = 1080;
        QTEST(cut.cropSizeText(), "text");
    }

    void toStringLine()
    {
        AVCutInfo cut;
        cut.x = 10;
        cut.y = 20;
        cut.width = 182;
        cut.height = 214;
        cut.sourceVideoWidth = 640;
        cut.sourceVideoHeight = 360;
        cut.startTime = "00:00:01.000";
        // An end time that was not set keeps its label, so the line ends in the blank after the
        // colon.
        QCOMPARE(cut.toString(),
            QString("x: 10, y: 20, width: 182, height: 214, source video width: 640, source video "
                    "height: 360, start time: 00:00:01.000, end time: "));
    }

    void audioDurationText_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0.0 << 0.0 << "00:00:00";
        QTest::newRow("seconds") << 1.5 << 76.9 << "00:01:15";
        QTest::newRow("hours") << 0.0 << 3725.0 << "01:02:05";
        // The ends are subtracted first and the result truncated: 4.2 - 1.5 = 2.7 gives 2, while
        // truncating each end first would give 4 - 1 = 3.
        QTest::newRow("fraction dropped") << 1.5 << 4.2 << "00:00:02";
    }
    void audioDurationText()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        AVCutInfo cut;
        cut.audioEdit.start = start;
        cut.audioEdit.end = end;
        QTEST(cut.audioDurationText(), "text");
    }

    void defaultsAndAudioRecord()
    {
        const AVCutInfo cut;
        // The unset position is -1 because 0 is a real left or top edge.
        QCOMPARE(cut.x, -1);
        QCOMPARE(cut.y, -1);
        QCOMPARE(cut.outputSize, QSize(0, 0));
        QVERIFY(cut.videoCut);
        QCOMPARE(cut.audioEdit.speed, 1.0);
        QCOMPARE(cut.audioEdit.volume, 1.0);

        // The audio trim dialog keeps its range in the audio part only.
        AVCutInfo audio;
        audio.videoCut = false;
        audio.audioEdit.trim = true;
        audio.audioEdit.start = 5;
        audio.audioEdit.end = 65;
        // The 60 seconds live in audioEdit; durationSeconds() reads the time texts, which stay
        // unset here, hence 0.
        QCOMPARE(audio.durationSeconds(), qint64(0));
    }

    void registeredAsAMetaType()
    {
        // Lookup by name works only for a registered type, and both ways must lead to the same id.
        QCOMPARE(QMetaType::type("AVCutInfo"), qMetaTypeId<AVCutInfo>());
        AVCutInfo sent;
        sent.startTime = "00:00:01.000";
        sent.audioEdit.fadeOutSeconds = 2.5;
        sent.outputSize = QSize(480, 270);
        // The changed fields are spread over the record and its audio part, so a copy that loses
        // either shows.
        const QVariant v = QVariant::fromValue(sent);
        QCOMPARE(v.value<AVCutInfo>().startTime, sent.startTime);
        QCOMPARE(v.value<AVCutInfo>().audioEdit.fadeOutSeconds, 2.5);
        QCOMPARE(v.value<AVCutInfo>().outputSize, QSize(480, 270));
    }
};

QTEST_GUILESS_MAIN(tst_AVCutInfo)
#include "tst_AVCutInfo.moc"
