#include "core/Database.h"
#include "core/Settings.h"
#include "core/StoragePath.h"
#include "platform/Cores.h"
#include "tests/support/FreshHome.h"
#include "tests/support/ProcessTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

using testsupport::ProcessTable;

// The program itself as a user starts it: one copy at a time, a copy killed outright blocks no
// later start, takes its tools with it and leaves nothing the next start keeps, and an unknown
// option ends it with Qt's message.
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
    // The companion channel, served once the window is up.
    QString companionSocket() const { return m_scratch.filePath("runtime/Quorvane"); }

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
            Database database(StoragePath::databaseFile(), "program-settings");
            Settings settings(&database);
            settings.setText(Setting::AnalyticsCollectorUrl, "http://127.0.0.1:9");
            settings.setText(Setting::RemoteConfigBaseUrl, "http://127.0.0.1:9");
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

    void killedCopyTakesItsToolsAndLeavesNothing()
    {
        // Files whose reading stalls, as on a share that stopped answering: each is a list in
        // ffmpeg's concat format naming a pipe nobody writes to, so every probe of them waits.
        QTemporaryDir sources;
        QVERIFY(sources.isValid());
        QVERIFY(::mkfifo(QFile::encodeName(sources.filePath("stall.fifo")).constData(), 0600) == 0);
        QStringList stalling;
        for (int i = 0; i < 3; ++i) {
            QFile list(sources.filePath(QStringLiteral("stalling-%1.mp4").arg(i)));
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write("ffconcat version 1.0\nfile 'stall.fifo'\n");
            stalling << list.fileName();
        }

        QFile::remove(companionSocket());
        QProcess *first = startFirst();
        QVERIFY(first);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(companionSocket()), 60000);

        // Work files of the running copy, as its jobs leave them in its temporary folder.
        const QString temp = StoragePath::tempDir();
        const QStringList workFiles { temp + ".pending_0d4c1e7a.mp4", temp + "fileList_5b1e.txt",
            temp + "folder/.pending_9f3a.m4a" };
        for (const QString &path : workFiles) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("half written");
        }
        // A copy refused at start leaves the running copy's files alone.
        QCOMPARE(finish(start()), 255);
        for (const QString &path : workFiles)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));

        // The companion hands the stalling files over; their probes run and wait.
        QLocalSocket companion;
        companion.connectToServer(companionSocket());
        QVERIFY(companion.waitForConnected(30000));
        for (const QString &path : qAsConst(stalling)) {
            companion.write(
                QJsonDocument(QJsonObject { { "type", "video_converter" }, { "filePath", path } })
                    .toJson());
        }
        QVERIFY(companion.waitForBytesWritten(30000));
        const qint64 pid = first->processId();
        const auto tools = [pid] {
            QList<qint64> probes;
            for (qint64 child : ProcessTable::childrenOf(pid)) {
                if (ProcessTable::commandName(child) == "ffprobe")
                    probes << child;
            }
            return probes;
        };
        // The program probes no more files at once than it may use cores; this test's process
        // has the same cores as the copy it started.
        const int probing = qMin(stalling.size(), platform::usableCores());
        QTRY_COMPARE_WITH_TIMEOUT(tools().size(), probing, 20000);
        const QList<qint64> children = ProcessTable::childrenOf(pid);

        first->kill();
        QVERIFY(first->waitForFinished(10000));
        const auto running = [&children] {
            QList<qint64> alive;
            for (qint64 child : children) {
                if (ProcessTable::isRunning(child))
                    alive << child;
            }
            return alive;
        };
        const bool allGone = QTest::qWaitFor([&running] { return running().isEmpty(); }, 1000);
        const QList<qint64> survivors = allGone ? QList<qint64>() : running();
        for (qint64 child : survivors)
            ::kill(pid_t(child), SIGKILL);
        QCOMPARE(survivors, QList<qint64>());

        // The next copy starts with an empty temporary folder.
        QFile::remove(companionSocket());
        QProcess *next = startFirst();
        QVERIFY(next);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(companionSocket()), 60000);
        for (const QString &path : workFiles)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        QVERIFY(!QFileInfo::exists(temp + "folder"));
    }

    // Asked to end by a signal it can catch, the program ends by itself, as when its window is
    // closed, and takes its temporary folder with it.
    void endSignalLeavesNoTemporaryFiles_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void endSignalLeavesNoTemporaryFiles()
    {
        QFETCH(int, signal);
        QFile::remove(companionSocket());
        QProcess *copy = startFirst();
        QVERIFY(copy);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(companionSocket()), 60000);
        // A preview's work file, as the enhancement dialog leaves it while it writes.
        const QString work = StoragePath::tempDir() + ".voice_5e0c9a41.listen.out.mp3";
        {
            QFile file(work);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("half written");
        }

        QCOMPARE(::kill(pid_t(copy->processId()), signal), 0);
        QVERIFY(copy->waitForFinished(30000));
        QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy->exitCode(), 128 + signal);
        QVERIFY(!QFileInfo::exists(work));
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
