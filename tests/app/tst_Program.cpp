#include "core/Database.h"
#include "core/ServiceSettings.h"
#include "core/StoragePath.h"
#include "tests/support/FreshHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The program itself as a user starts it: one copy at a time, a copy killed outright blocks no
// later start, and an unknown option ends it with Qt's message.
class tst_Program : public QObject
{
    Q_OBJECT

private:
    testsupport::FreshHome m_home;
    QTemporaryDir m_scratch;
    QProcessEnvironment m_env;
    QList<QProcess *> m_running;

    QString program() const { return qEnvironmentVariable("LUMTREL_TEST_BINARY_DIR") + "/lumtrel"; }
    QString raiseSocket() const { return m_scratch.filePath("runtime/LumtrelMainProcess.sock"); }

    // Starts the copy that is to hold the key and waits until it does: its raise socket is
    // there (a copy that ended earlier may have left a socket, which is removed first).
    QProcess *startFirst()
    {
        QFile::remove(raiseSocket());
        QProcess *process = start();
        if (!QTest::qWaitFor([this] { return QFileInfo::exists(raiseSocket()); }, 30000))
            return nullptr;
        return process;
    }

    QProcess *start(const QStringList &arguments = {})
    {
        auto *process = new QProcess(this);
        process->setProcessEnvironment(m_env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(program(), arguments);
        m_running << process;
        return process;
    }

    // Exit status of a copy that is expected to end by itself.
    static int finish(QProcess *process)
    {
        if (!process->waitForFinished(60000))
            return -1000;
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -2000;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_scratch.isValid());
        // Nothing the program sends may leave the machine: point its services at a closed port.
        QCoreApplication::setApplicationName("Lumtrel");
        {
            Database settings(StoragePath::databaseFile(), "program-settings");
            settings.setConfigValue(
                ServiceSettings::AnalyticsCollectorUrlKey, "http://127.0.0.1:9");
            settings.setConfigValue(ServiceSettings::RemoteConfigBaseUrlKey, "http://127.0.0.1:9");
        }
        // Its own temporary and runtime folders keep its single-instance key and socket apart
        // from any other copy on this machine.
        QVERIFY(QDir().mkpath(m_scratch.filePath("tmp")));
        QVERIFY(QDir().mkpath(m_scratch.filePath("runtime")));
        QFile::setPermissions(
            m_scratch.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("TMPDIR", m_scratch.filePath("tmp"));
        m_env.insert("XDG_RUNTIME_DIR", m_scratch.filePath("runtime"));
    }

    void cleanup()
    {
        for (QProcess *process : m_running) {
            process->kill();
            process->waitForFinished(10000);
        }
        qDeleteAll(m_running);
        m_running.clear();
    }

    void unknownOptionEndsWithQtsMessage()
    {
        QProcess *process = start({ "--bogus" });
        QCOMPARE(finish(process), 1);
        QVERIFY(process->readAll().contains("Unknown option 'bogus'."));
    }

    void secondCopyEndsAndFirstRuns()
    {
        QProcess *first = startFirst();
        QVERIFY(first);
        QProcess *second = start();
        QCOMPARE(finish(second), 255);
        QCOMPARE(first->state(), QProcess::Running);
    }

    void copyKilledOutrightBlocksNoLaterStart()
    {
        QProcess *first = startFirst();
        QVERIFY(first);
        first->kill();
        QVERIFY(first->waitForFinished(10000));
        QVERIFY(QFileInfo::exists(raiseSocket()));

        QProcess *next = start();
        // Running next to a stale socket and segment, it must take both over.
        QVERIFY(!next->waitForFinished(3000));
        QCOMPARE(next->state(), QProcess::Running);
        QProcess *third = start();
        QCOMPARE(finish(third), 255);
    }
};

QTEST_GUILESS_MAIN(tst_Program)
#include "tst_Program.moc"
