/*
 * Checks how a working hardware encoder is found by trial runs of ffmpeg and how the answer is
 * kept in the configuration database under a key for each codec. installFake() writes a script
 * that logs the encoder of each trial, and trials() reads that log back, so the tests can tell
 * both the order of trials and whether one took place. The stored answers outlive a test, so
 * forget() has to come before a lookup that is meant to run trials. The last test uses the real
 * ffmpeg and a sample file.
 */
#include "jobs/HardwareEncoder.h"

#include "core/Database.h"
#include "core/StoragePath.h"
#include "platform/ToolLocator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::ToolLocator;

// Trials run against a stand-in ffmpeg that logs the encoder it is asked for and behaves as the
// test tells it for one chosen encoder; every other encoder fails with exit code 1.
class tst_HardwareEncoder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tools;

    QString trialLog() const { return m_tools.filePath("trials.log"); }

    // The script walks through its arguments and keeps the one after -c:v. It logs that name
    // before acting, so a trial that crashes or hangs is recorded as well. A behaviour that
    // doesn't end the script itself falls through to exit 1.
    void installFake(const QString &encoder, const QString &behaviour)
    {
        const QString path = m_tools.filePath("ffmpeg");
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QString("#!/bin/sh\n"
                             "enc=\n"
                             "while [ $# -gt 0 ]; do\n"
                             "  if [ \"$1\" = -c:v ]; then enc=$2; fi\n"
                             "  shift\n"
                             "done\n"
                             "echo \"$enc\" >> '%1'\n"
                             "if [ \"$enc\" = '%2' ]; then %3; fi\n"
                             "exit 1\n")
                         .arg(trialLog(), encoder, behaviour)
                         .toUtf8());
        // Closed before use so that the whole script is on disk; Linux also refuses to execute a
        // file that is still open for writing.
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QFile::remove(trialLog());
        ToolLocator::setSearchDirectory(m_tools.path());
    }

    // A missing log counts as no trials, which is how the tests see that an answer came from the
    // database: nothing was started that could have created the file.
    QStringList trials() const
    {
        QFile log(trialLog());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Deletes the row itself instead of storing an empty value, because an empty value is a valid
    // answer meaning that no encoder works. For "h264" the key is "hwacc_h264".
    static void forget(const QString &codec)
    {
        QVERIFY(Database::instance()->execSql(
            QString("DELETE FROM config WHERE param = 'hwacc_%1'").arg(codec)));
    }

private slots:
    void initTestCase() { QVERIFY(m_tools.isValid()); }
    // Runs after each test, so the real ffmpeg can be found again by the test that needs it.
    void cleanup() { ToolLocator::setSearchDirectory(QString()); }

    void detectionRemembersTheFirstWorkingEncoder_data()
    {
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<QString>("answer");
        QTest::newRow("second candidate works")
            << "h264_dxva2" << QStringList { "h264_cuda", "h264_dxva2" } << "h264_dxva2";
        QTest::newRow("first candidate works")
            << "h264_cuda" << QStringList { "h264_cuda" } << "h264_cuda";
        // The accepted name is not among the candidates, so the five of them fail in turn. The
        // expected list therefore fixes the complete order of trials for this codec.
        QTest::newRow("none works")
            << "h264_other"
            << QStringList { "h264_cuda", "h264_dxva2", "h264_qsv", "h264_d3d11va", "h264_nvenc" }
            << "";
    }
    void detectionRemembersTheFirstWorkingEncoder()
    {
        QFETCH(QString, accepted);
        QFETCH(QStringList, tried);
        QFETCH(QString, answer);
        installFake(accepted, "exit 0");
        forget("h264");
        QCOMPARE(get_hardware_encoder("h264"), answer);
        QCOMPARE(trials(), tried);
        // configValue() alone wouldn't tell a stored empty answer from a missing one, and only a
        // stored one prevents new trials next time.
        QVERIFY(Database::instance()->hasConfigKey("hwacc_h264"));
        QCOMPARE(Database::instance()->configValue("hwacc_h264"), answer);

        // The answer is remembered: no further trial.
        QFile::remove(trialLog());
        QCOMPARE(get_hardware_encoder("h264"), answer);
        QVERIFY(trials().isEmpty());
    }

    void rememberedEmptyAnswerRunsNoTrial()
    {
        installFake("vp9_qsv", "exit 0");
        forget("vp9");
        Database::instance()->setConfigValue("hwacc_vp9", QLatin1String(""));
        QCOMPARE(get_hardware_encoder("vp9"), QString());
        QVERIFY(trials().isEmpty());
    }

    void trialNeedsANormalExitWithCodeZero_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<bool>("supported");
        QTest::newRow("exit 0") << "exit 0" << true;
        QTest::newRow("exit 3") << "exit 3" << false;
        // The shell kills itself with a signal, so the process has no normal exit whatever its
        // code may be.
        QTest::newRow("crash") << "kill -SEGV $$" << false;
        // exec makes the sleep the very process that is started, so ending it at the limit leaves
        // no child behind.
        QTest::newRow("hangs past the limit") << "exec sleep 30" << false;
    }
    void trialNeedsANormalExitWithCodeZero()
    {
        QFETCH(QString, behaviour);
        QFETCH(bool, supported);
        installFake("h264_qsv", behaviour);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(is_hardware_encoder_supported("h264_qsv", 2000), supported);
        // Lies between the limit of 2 seconds and the 30 seconds of the sleep: a slow machine
        // still passes, while waiting for the tool to end by itself does not.
        QVERIFY(timer.elapsed() < 20000);
        QCOMPARE(trials(), QStringList { "h264_qsv" });
        QVERIFY(!QFile::exists(StoragePath::tempDir() + "hardware_acc_detect_out.mp4"));
    }

    // This machine has no hardware encoder: every trial with the real ffmpeg fails, the empty
    // answer is remembered and the conversion falls back to software.
    void realFfmpegFindsNoHardwareEncoder()
    {
        // The variable has to be set by whoever starts the test. Without it the path begins at
        // /data and the next check fails, printing that path.
        const QString sample = QString::fromLocal8Bit(qgetenv("LUMTREL_TEST_BINARY_DIR"))
            + "/data/hardware_acc_detect.dat";
        QVERIFY2(QFile::exists(sample), qPrintable(sample));
        // The trials read the sample beside the running program.
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/data");
        // QFile::copy() doesn't overwrite an existing file, so a sample left by an earlier run
        // would make the copy fail.
        QFile::remove(hardwareDetectSamplePath());
        QVERIFY(QFile::copy(sample, hardwareDetectSamplePath()));
        // The sample itself is fine: a software encoder takes it.
        QVERIFY(is_hardware_encoder_supported("libx264"));

        // Earlier tests have stored answers for this codec, and with one of them in place no trial
        // would run here.
        forget("h264");
        QCOMPARE(get_hardware_encoder("h264"), QString());
        QVERIFY(Database::instance()->hasConfigKey("hwacc_h264"));
        QCOMPARE(Database::instance()->configValue("hwacc_h264"), QString());
    }
};

QTEST_GUILESS_MAIN(tst_HardwareEncoder)
#include "tst_HardwareEncoder.moc"
