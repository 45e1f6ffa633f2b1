/*
 * Checks the rules that guard the companion's channel: a peer must have the same user id, and a
 * leftover companion is ended only if it still matches its record. The id comparison is tested
 * with plain numbers first, then with the id read from a real local socket. For the record, a
 * sleeping process plays the companion, and its record is altered on disk before a new
 * CompanionRecord judges it.
 */
#include "platform/CompanionRecord.h"
#include "platform/PeerCredentials.h"
#include "platform/UserSocket.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Who may talk on the companion's channel, and the ending of a companion an earlier run left.
class tst_PeerCredentials : public QObject
{
    Q_OBJECT

private slots:
    void sameUserOnly_data()
    {
        QTest::addColumn<uint>("peer");
        QTest::addColumn<uint>("own");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("same user") << 1000u << 1000u << true;
        QTest::newRow("another user") << 1001u << 1000u << false;
        // Only equality counts, not privilege: 0 against 1000 is refused just like 1001 against
        // 1000.
        QTest::newRow("root towards a user") << 0u << 1000u << false;
        QTest::newRow("a user towards root") << 1000u << 0u << false;
    }
    void sameUserOnly()
    {
        QFETCH(uint, peer);
        QFETCH(uint, own);
        QFETCH(bool, allowed);
        QCOMPARE(platform::isSameUser(peer, own), allowed);
    }

    void peerOfARealConnectionIsThisUser()
    {
        QTemporaryDir runtime;
        // Must be set before the name is asked for, since userServerName builds the socket's path
        // from this folder.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const QString name = platform::userServerName("peer-test");
        QCOMPARE(name, runtime.path() + "/peer-test");

        QLocalServer server;
        QVERIFY(server.listen(name));
        QLocalSocket client;
        client.connectToServer(name);
        QVERIFY(client.waitForConnected(30000));
        QVERIFY(server.waitForNewConnection(30000));
        QLocalSocket *accepted = server.nextPendingConnection();
        // Starts with an arbitrary id, so a call that reports success without filling it in shows
        // up in the comparison.
        uint peer = 12345;
        QVERIFY(platform::peerUserId(accepted->socketDescriptor(), &peer));
        QCOMPARE(peer, uint(getuid()));
        QCOMPARE(platform::currentUserId(), uint(getuid()));
        QVERIFY(!platform::peerUserId(-1, &peer));
    }

    void staleCompanionIsEndedOnlyWhenItIsTheRecordedOne_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("ended");
        // An empty change matches no branch, so the record goes back with the same fields.
        QTest::newRow("as recorded") << QString() << true;
        QTest::newRow("start time differs (id reused)") << "time" << false;
        QTest::newRow("executable differs") << "exe" << false;
        QTest::newRow("record unreadable") << "junk" << false;
    }
    void staleCompanionIsEndedOnlyWhenItIsTheRecordedOne()
    {
        QFETCH(QString, change);
        QFETCH(bool, ended);
        QTemporaryDir dir;
        const QString record = dir.filePath("companion.pid");
        QProcess sleeper;
        sleeper.start("/bin/sleep", { "300" });
        QVERIFY(sleeper.waitForStarted(30000));
        const qint64 pid = sleeper.processId();
        const QString executable = platform::CompanionRecord::executable(pid);
        QVERIFY(!executable.isEmpty());
        QVERIFY(platform::CompanionRecord(record).remember(pid, executable));

        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray line = file.readAll().trimmed();
        file.close();
        QList<QByteArray> parts = line.split(' ');
        // Raises the recorded start time by one, say from 5000 to 5001, while the process id stays
        // right. This is how a record looks when its id has since gone to another process.
        if (change == "time")
            parts[1] = QByteArray::number(parts[1].toULongLong() + 1);
        else if (change == "exe")
            parts[2] = "/bin/true";
        else if (change == "junk")
            parts = { "not", "a record" };
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(parts.join(' ') + '\n');
        file.close();

        // A new object on the same path has only the file to go by, as a later run of the program
        // would.
        QCOMPARE(platform::CompanionRecord(record).endStale(30000), ended);
        // The record goes in every row, also when the process it names was spared.
        QVERIFY(!QFile::exists(record));
        if (ended) {
            QVERIFY(sleeper.waitForFinished(30000));
            // CrashExit means a signal ended the process; a sleep that ran out by itself would
            // report a normal exit.
            QCOMPARE(sleeper.exitStatus(), QProcess::CrashExit);
        } else {
            QCOMPARE(sleeper.state(), QProcess::Running);
            sleeper.kill();
            sleeper.waitForFinished(30000);
        }
    }

    void noRecordEndsNothing()
    {
        QTemporaryDir dir;
        QVERIFY(!platform::CompanionRecord(dir.filePath("none")).endStale(1000));
    }
};

QTEST_GUILESS_MAIN(tst_PeerCredentials)
#include "tst_PeerCredentials.moc"
