#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

// One running copy per key: a later copy is refused and raises the first, also across
// processes, and a copy killed without a chance to clean up leaves nothing that blocks the next.
class tst_SingleInstance : public QObject
{
    Q_OBJECT

private:
    int m_round = 0;
    QString m_key;

    // A copy in a process of its own, started from this test binary.
    bool startHolder(QProcess &holder)
    {
        holder.setProgram(QCoreApplication::applicationFilePath());
        holder.setArguments({ QStringLiteral("--hold"), m_key });
        holder.start();
        if (!holder.waitForStarted(10000))
            return false;
        return holder.waitForReadyRead(10000) && holder.readLine().trimmed() == "holding";
    }

private slots:
    void init()
    {
        m_key = QStringLiteral("LumtrelTest%1_%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(++m_round);
    }

    void secondCopyIsRefusedAndRaisesTheFirst()
    {
        platform::SingleInstance first(m_key);
        QSignalSpy raised(&first, &platform::SingleInstance::raiseRequested);
        QVERIFY(!first.isAnotherRunning());
        // Asking again changes nothing for the holder.
        QVERIFY(!first.isAnotherRunning());

        platform::SingleInstance second(m_key);
        QVERIFY(second.isAnotherRunning());
        QVERIFY(raised.wait(5000));
        QCOMPARE(raised.count(), 1);

        platform::SingleInstance third(m_key);
        QVERIFY(third.isAnotherRunning());
        QTRY_COMPARE_WITH_TIMEOUT(raised.count(), 2, 5000);
    }

    void keyIsFreeAgainWhenTheHolderEnds()
    {
        {
            platform::SingleInstance first(m_key);
            QVERIFY(!first.isAnotherRunning());
        }
        platform::SingleInstance next(m_key);
        QVERIFY(!next.isAnotherRunning());
    }

    void copyInAnotherProcessIsRaised()
    {
        QProcess holder;
        QVERIFY(startHolder(holder));
        platform::SingleInstance second(m_key);
        QVERIFY(second.isAnotherRunning());
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("raised"));
        holder.kill();
        holder.waitForFinished(10000);
    }

    void killedHolderBlocksNothing()
    {
        QProcess holder;
        QVERIFY(startHolder(holder));
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        // What a killed copy leaves behind: its socket (and its segment, unseen here).
        QVERIFY(QFileInfo::exists(platform::SingleInstance::serverName(m_key)));

        platform::SingleInstance next(m_key);
        QSignalSpy raised(&next, &platform::SingleInstance::raiseRequested);
        QVERIFY(!next.isAnotherRunning());

        platform::SingleInstance later(m_key);
        QVERIFY(later.isAnotherRunning());
        QVERIFY(raised.wait(5000));
    }

    void unknownTextRaisesNothing()
    {
        platform::SingleInstance first(m_key);
        QSignalSpy raised(&first, &platform::SingleInstance::raiseRequested);
        QVERIFY(!first.isAnotherRunning());

        QLocalSocket socket;
        socket.connectToServer(platform::SingleInstance::serverName(m_key));
        QVERIFY(socket.waitForConnected(5000));
        socket.write("show\nraise me\n");
        QVERIFY(socket.waitForBytesWritten(5000));
        QTest::qWait(200);
        QCOMPARE(raised.count(), 0);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0) {
        QCoreApplication app(argc, argv);
        platform::SingleInstance instance(QString::fromLocal8Bit(argv[2]));
        if (instance.isAnotherRunning())
            return 2;
        QObject::connect(&instance, &platform::SingleInstance::raiseRequested, [] {
            std::printf("raised\n");
            std::fflush(stdout);
        });
        std::printf("holding\n");
        std::fflush(stdout);
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    tst_SingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstance.moc"
