#include "formats/AudioFit.h"
#include "formats/EncoderCapabilities.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/OneCore.h"

#include <QFile>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <QtTest>

#include <atomic>

// Reading what ffmpeg's help says of an encoder, and fitting requests to what the ffmpeg in use
// takes.
class tst_EncoderCapabilities : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the learning threads are counted when the instance is made. A process kept to
    // fewer cores than the machine has (taskset, a container) learns on as few threads as one
    // that may use a single core, not on half the machine's.
    void learnsOnTheCoresThisProcessMayUse()
    {
        EncoderCapabilities *capabilities = nullptr;
        QVERIFY(testsupport::onOneCore(
            [&capabilities] { capabilities = EncoderCapabilities::instance(); }));

        std::atomic<int> started { 0 };
        std::atomic<int> running { 0 };
        std::atomic<int> most { 0 };
        QSemaphore release;
        // Lets the held work go, whether the checks below pass or not, before what it reads dies.
        struct Release
        {
            QSemaphore &release;
            EncoderCapabilities *capabilities;
            ~Release()
            {
                release.release(6);
                capabilities->waitForLearning();
            }
        } letGo { release, capabilities };
        for (int i = 0; i < 6; ++i) {
            capabilities->learnLater(QStringLiteral("held %1").arg(i), [&] {
                ++started;
                const int now = ++running;
                int seen = most.load();
                while (now > seen && !most.compare_exchange_weak(seen, now)) { }
                release.acquire();
                --running;
            });
        }
        QTRY_COMPARE(running.load(), 2);
        // A third worker, had there been one, started with the first two: by the time one of
        // them has ended and the next work has begun in its place, it has run too.
        release.release(1);
        QTRY_COMPARE(started.load(), 3);
        QCOMPARE(most.load(), 2);
    }

    void readsTheHelp_data()
    {
        QTest::addColumn<QString>("help");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QVector<int>>("rates");
        QTest::addColumn<QVector<int>>("channels");
        QTest::newRow("rates and layouts")
            << "Encoder mp2 [MP2 (MPEG audio layer 2)]:\n"
               "    General capabilities: \n"
               "    Supported sample rates: 44100 48000 32000 22050 24000 16000\n"
               "    Supported sample formats: s16\n"
               "    Supported channel layouts: mono stereo\n"
            << true << QVector<int> { 44100, 48000, 32000, 22050, 24000, 16000 }
            << QVector<int> { 1, 2 };
        QTest::newRow("layouts without a name count their channels")
            << "Encoder ac3 [ATSC A/52A (AC-3)]:\n"
               "    Supported channel layouts: mono stereo 3.0(back) 2 channels (FC+LFE) 2.1 "
               "4 channels (FL+FR+LFE+BC) 5.1(side) 5.1\n"
            << true << QVector<int>() << QVector<int> { 1, 2, 3, 4, 6 };
        QTest::newRow("no limits listed")
            << "Encoder flac [FLAC]:\n    Supported sample formats: s16 s32\n"
            << true << QVector<int>() << QVector<int>();
        QTest::newRow("lacking encoder")
            << "Codec 'amr_nb' is known to FFmpeg, but no encoders for it are available." << false
            << QVector<int>() << QVector<int>();
    }
    void readsTheHelp()
    {
        QFETCH(QString, help);
        const QHash<QString, int> layouts { { "mono", 1 }, { "stereo", 2 }, { "3.0(back)", 3 },
            { "2.1", 3 }, { "5.1(side)", 6 }, { "5.1", 6 } };
        const AudioEncoderHelp read = AudioEncoderHelp::parse(help, layouts);
        QTEST(read.present, "present");
        QTEST(read.sampleRates, "rates");
        QTEST(read.channelCounts, "channels");
    }

    void readsTheLayouts()
    {
        const QHash<QString, int> layouts = AudioEncoderHelp::parseLayouts(
            "Individual channels:\nNAME           DESCRIPTION\nFL             front left\n\n"
            "Standard channel layouts:\nNAME           DECOMPOSITION\nmono           FC\n"
            "stereo         FL+FR\n5.1(side)      FL+FR+FC+LFE+SL+SR\n");
        QCOMPARE(layouts.value("mono"), 1);
        QCOMPARE(layouts.value("stereo"), 2);
        QCOMPARE(layouts.value("5.1(side)"), 6);
        QVERIFY(!layouts.contains("FL"));
    }

    // Against the ffmpeg in use: what its encoders refuse is fitted, not passed on.
    void fitsToTheFfmpegInUse_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<int>("sourceRate");
        QTest::addColumn<int>("sourceChannels");
        QTest::addColumn<int>("bitRate");
        QTest::addColumn<QString>("fittedEncoder");
        QTest::addColumn<int>("fittedRate");
        QTest::addColumn<int>("fittedChannels");
        QTest::addColumn<int>("fittedBitRate");
        QTest::addColumn<bool>("ownBitRate");
        QTest::newRow("wma from 96 kHz")
            << "wma"
            << "wmav2" << 96000 << 2 << 0 << "wmav2" << 48000 << 2 << 0 << false;
        QTest::newRow("mp2 at 448 kbit/s")
            << "vob"
            << "mp2" << 48000 << 2 << 448000 << "mp2" << 48000 << 2 << 384000 << false;
        QTest::newRow("mp3 at 320 kbit/s from 22.05 kHz")
            << "mp3"
            << "libmp3lame" << 22050 << 1 << 320000 << "libmp3lame" << 22050 << 1 << 160000
            << false;
        QTest::newRow("mp3 from 5.1")
            << "mp3"
            << "libmp3lame" << 44100 << 6 << 0 << "libmp3lame" << 44100 << 2 << 0 << false;
        QTest::newRow("ac3 from 8 kHz")
            << "ac3"
            << "ac3" << 8000 << 2 << 0 << "ac3" << 32000 << 2 << 0 << false;
        // As many bits a second as 8-bit samples would take, yet compressed: the rate holds.
        QTest::newRow("ac3 at 256 kbit/s, 32 kHz mono")
            << "ac3"
            << "ac3" << 32000 << 1 << 256000 << "ac3" << 32000 << 1 << 256000 << false;
        // Vorbis takes no bit rate at all at 96 kHz: its own stands.
        QTest::newRow("vorbis at 320 kbit/s from 96 kHz")
            << "ogg"
            << "libvorbis" << 96000 << 1 << 320000 << "libvorbis" << 96000 << 1 << 0 << true;
    }
    void fitsToTheFfmpegInUse()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, encoder);
        QFETCH(int, sourceRate);
        QFETCH(int, sourceChannels);
        QFETCH(int, bitRate);
        const FittedAudio fitted = fitAudio(AudioRequest { suffix, encoder, 0, 0, bitRate },
            SourceAudio { sourceRate, sourceChannels }, FitLearning::Now);
        QVERIFY(fitted.available);
        QVERIFY(fitted.learnt);
        QTEST(fitted.encoder, "fittedEncoder");
        QTEST(fitted.sampleRate, "fittedRate");
        QTEST(fitted.channels, "fittedChannels");
        QFETCH(int, fittedBitRate);
        if (fittedBitRate > 0)
            QCOMPARE(fitted.writtenBitRate, fittedBitRate);
        QTEST(fitted.ownBitRate, "ownBitRate");
    }

    void lackingEncoderFallsBackOrIsUnavailable()
    {
        // No build of ffmpeg has an encoder by this name.
        const FittedAudio other = fitAudio(AudioRequest { "3gp", "no_such_encoder", 8000, 1, 0 },
            SourceAudio { 44100, 2 }, FitLearning::Now);
        QVERIFY(other.available);
        QCOMPARE(other.encoder, QStringLiteral("aac"));
        QCOMPARE(other.codec, QStringLiteral("aac"));
        const FittedAudio none = fitAudio(AudioRequest { "mp3", "no_such_encoder", 0, 0, 0 },
            SourceAudio { 44100, 2 }, FitLearning::Now);
        QVERIFY(!none.available);
        QVERIFY(none.reason.contains("no_such_encoder"));
    }

    // An ffmpeg too slow to list its layouts once (a busy machine) is asked again, not taken for
    // one that answers nothing for the rest of the program's life.
    void aSlowAnswerIsAskedAgain()
    {
        QTemporaryDir tools;
        const QString real = QStandardPaths::findExecutable("ffmpeg");
        QVERIFY(!real.isEmpty());
        QVERIFY(testsupport::FakeTools::write(tools.path(), "ffmpeg",
            QString("if [ ! -e '%1/asked' ]; then : > '%1/asked'; exec sleep 30; fi\n"
                    "exec '%2' \"$@\"\n")
                .arg(tools.path(), real)));
        platform::ToolLocator::setSearchDirectory(tools.path());
        EncoderCapabilities::instance()->forget();
        EncoderCapabilities::instance()->setQueryLimit(2000);
        const bool first = EncoderCapabilities::instance()->answers();
        const bool silent = EncoderCapabilities::instance()->knownSilent();
        EncoderCapabilities::instance()->setQueryLimit(EncoderCapabilities::kDefaultQueryLimitMs);
        const bool second = EncoderCapabilities::instance()->answers();
        platform::ToolLocator::setSearchDirectory(QString());
        EncoderCapabilities::instance()->forget();
        QVERIFY(!first);
        QVERIFY(!silent);
        QVERIFY(second);
    }

    // Learners that ask the same question at once share one run of ffmpeg: on a busy machine a
    // row of new files would otherwise start one process per learner for the same answer.
    void oneQuestionRunsOneProcess()
    {
        QTemporaryDir tools;
        const QString real = QStandardPaths::findExecutable("ffmpeg");
        QVERIFY(!real.isEmpty());
        // Each question is noted, then held until the test lets the answers go.
        QVERIFY(testsupport::FakeTools::write(tools.path(), "ffmpeg",
            QString("echo \"$*\" >> '%1/asked'\n"
                    "while [ ! -e '%1/answer' ]; do sleep 0.05; done\n"
                    "exec '%2' \"$@\"\n")
                .arg(tools.path(), real)));
        platform::ToolLocator::setSearchDirectory(tools.path());
        EncoderCapabilities::instance()->forget();
        QThreadPool learners;
        learners.setMaxThreadCount(4);
        QVector<AudioEncoderHelp> helps(4);
        std::atomic<int> asking { 0 };
        for (int i = 0; i < helps.size(); ++i) {
            learners.start(QRunnable::create([&helps, &asking, i] {
                ++asking;
                helps[i] = EncoderCapabilities::instance()->encoderHelp("mp2");
            }));
        }
        // The learners are let go whether the checks below pass or not, before they die.
        struct Answer
        {
            QString path;
            ~Answer() { QFile(path).open(QIODevice::WriteOnly); }
        } answer { tools.filePath("answer") };
        // Every learner is asking before the first answer comes.
        QFile asked(tools.filePath("asked"));
        const auto questionsAsked = [&asked] {
            if (!asked.open(QIODevice::ReadOnly))
                return QStringList();
            const QStringList lines
                = QString::fromUtf8(asked.readAll()).split('\n', Qt::SkipEmptyParts);
            asked.close();
            return lines;
        };
        QTRY_COMPARE(asking.load(), helps.size());
        QTRY_COMPARE(questionsAsked(), QStringList { "-hide_banner -layouts" });
        QVERIFY(QFile(answer.path).open(QIODevice::WriteOnly));
        learners.waitForDone();
        const QStringList questions = questionsAsked();
        platform::ToolLocator::setSearchDirectory(QString());
        EncoderCapabilities::instance()->forget();
        QCOMPARE(
            questions, QStringList({ "-hide_banner -layouts", "-hide_banner -h encoder=mp2" }));
        for (const AudioEncoderHelp &help : helps) {
            QVERIFY(help.present);
            QVERIFY(help.sampleRates.contains(44100));
        }
    }

    void learnsLaterOffTheCallingThread()
    {
        EncoderCapabilities::instance()->forget();
        QSignalSpy learned(EncoderCapabilities::instance(), &EncoderCapabilities::sLearned);
        const AudioRequest request { "ogg", "libvorbis", 0, 0, 320000 };
        const FittedAudio first = fitAudio(request, SourceAudio { 22050, 2 }, FitLearning::Later);
        QVERIFY(!first.learnt);
        QCOMPARE(first.bitRate, 320000);
        QTRY_VERIFY_WITH_TIMEOUT(learned.count() > 0, 120000);
        EncoderCapabilities::instance()->waitForLearning();
        const FittedAudio known = fitAudio(request, SourceAudio { 22050, 2 }, FitLearning::Later);
        QVERIFY(known.learnt);
        QVERIFY(known.bitRate < 320000);
        QCOMPARE(known.writtenBitRate, known.bitRate);
    }
};

QTEST_MAIN(tst_EncoderCapabilities)
#include "tst_EncoderCapabilities.moc"
