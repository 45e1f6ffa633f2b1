#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Copies of the program in processes of their own are this test binary started with one of
// these as its first argument, the key second.
const char *const kHold = "--hold";
// The same, after it has started a child that outlives it.
const char *const kHoldWithChild = "--hold-with-child";

const char *const kOtherAccount = "nobody";

// Makes this process one of another account, as a login of that account would run it.
bool becomeUser(const char *name)
{
    const passwd *account = getpwnam(name);
    return account && setgroups(0, nullptr) == 0 && setgid(account->pw_gid) == 0
        && setuid(account->pw_uid) == 0;
}

int holdKey(int argc, char *argv[])
{
    // A third argument names the account to run as; only root can take another's.
    if (argc == 4 && !becomeUser(argv[3]))
        return 3;
    QCoreApplication app(argc, argv);
    platform::SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    if (instance.isAnotherRunning()) {
        std::printf("refused\n");
        std::fflush(stdout);
        return 2;
    }
    QObject::connect(&instance, &platform::SingleInstance::raiseRequested, [] {
        std::printf("raised\n");
        std::fflush(stdout);
    });
    if (qstrcmp(argv[1], kHoldWithChild) == 0) {
        qint64 child = 0;
        if (!QProcess::startDetached(
                QStringLiteral("sleep"), { QStringLiteral("120") }, QString(), &child))
            return 4;
        std::printf("child %lld\n", child);
    }
    std::printf("holding\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

// One running copy per key and per account: a later copy of the same user is refused and raises
// the first, also across processes; another account's copy blocks nothing; and a copy killed
// without a chance to clean up, even one whose child lives on, leaves nothing that blocks the
// next.
class tst_SingleInstance : public QObject
{
    Q_OBJECT

private:
    int m_round = 0;
    QString m_key;

    // A copy in a process of its own; its first line says whether it holds the key.
    QByteArray startCopy(QProcess &copy, const QStringList &arguments)
    {
        copy.setProgram(QCoreApplication::applicationFilePath());
        copy.setArguments(arguments);
        copy.start();
        if (!copy.waitForStarted(10000))
            return "not started";
        if (!copy.canReadLine() && !copy.waitForReadyRead(10000))
            return "silent: " + QByteArray::number(copy.exitCode());
        return copy.readLine().trimmed();
    }
    bool startHolder(QProcess &holder)
    {
        return startCopy(holder, { QLatin1String(kHold), m_key }) == "holding";
    }
    static void stop(QProcess &copy)
    {
        copy.kill();
        copy.waitForFinished(10000);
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
        stop(holder);
    }

    void killedHolderBlocksNothing_data()
    {
        QTest::addColumn<bool>("withChild");
        QTest::newRow("alone") << false;
        QTest::newRow("its child still running") << true;
    }
    void killedHolderBlocksNothing()
    {
        QFETCH(bool, withChild);
        QProcess holder;
        qint64 child = 0;
        if (withChild) {
            const QByteArray first = startCopy(holder, { QLatin1String(kHoldWithChild), m_key });
            QVERIFY2(first.startsWith("child "), first.constData());
            child = first.mid(6).toLongLong();
            QVERIFY(holder.canReadLine() || holder.waitForReadyRead(10000));
            QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));
        } else {
            QVERIFY(startHolder(holder));
        }
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        // What a killed copy leaves behind: its socket.
        QVERIFY(QFileInfo::exists(platform::SingleInstance::serverName(m_key)));

        platform::SingleInstance next(m_key);
        QSignalSpy raised(&next, &platform::SingleInstance::raiseRequested);
        const bool refused = next.isAnotherRunning();
        if (child > 0)
            ::kill(pid_t(child), SIGKILL);
        QVERIFY(!refused);

        platform::SingleInstance later(m_key);
        QVERIFY(later.isAnotherRunning());
        QVERIFY(raised.wait(5000));
    }

    // Two accounts sharing one temporary folder each run their own copy, in either order, and
    // a second copy of one account raises only that account's copy.
    void otherAccountRunsItsOwnCopy_data()
    {
        QTest::addColumn<bool>("otherFirst");
        QTest::newRow("other account starts second") << false;
        QTest::newRow("other account starts first") << true;
    }
    void otherAccountRunsItsOwnCopy()
    {
        QFETCH(bool, otherFirst);
        if (geteuid() != 0)
            QSKIP("starting a copy as another account needs root");
        const passwd *account = getpwnam(kOtherAccount);
        QVERIFY(account);

        // The other account's own home and runtime folder, and one temporary folder for both,
        // under a folder every account can pass through.
        QTemporaryDir base(QStringLiteral("/tmp/lumtrel-accounts-XXXXXX"));
        QVERIFY(base.isValid());
        QVERIFY(QFile::setPermissions(base.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                | QFile::ExeOther));
        const QString shared = base.filePath("tmp");
        const QString home = base.filePath("home");
        const QString runtime = base.filePath("runtime");
        for (const QString &dir : { shared, home, runtime })
            QVERIFY(QDir().mkpath(dir));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        for (const QString &dir : { home, runtime }) {
            const QByteArray path = QFile::encodeName(dir);
            QVERIFY(::chown(path.constData(), account->pw_uid, account->pw_gid) == 0);
            QVERIFY(::chmod(path.constData(), 0700) == 0);
        }
        const QByteArray ownTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(shared));
        auto restoreTemp = qScopeGuard([ownTemp] {
            if (ownTemp.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", ownTemp);
        });

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("TMPDIR"), shared);
        const QStringList arguments { QLatin1String(kHold), m_key, QLatin1String(kOtherAccount) };
        QProcess other;
        other.setProcessEnvironment(environment);
        QProcess otherAgain;
        otherAgain.setProcessEnvironment(environment);
        auto stopBoth = qScopeGuard([&] {
            stop(other);
            stop(otherAgain);
        });

        std::unique_ptr<platform::SingleInstance> own;
        if (otherFirst) {
            QCOMPARE(startCopy(other, arguments), QByteArray("holding"));
            own = std::make_unique<platform::SingleInstance>(m_key);
            QVERIFY(!own->isAnotherRunning());
        } else {
            own = std::make_unique<platform::SingleInstance>(m_key);
            QVERIFY(!own->isAnotherRunning());
            QCOMPARE(startCopy(other, arguments), QByteArray("holding"));
        }
        QSignalSpy raised(own.get(), &platform::SingleInstance::raiseRequested);

        // A second copy of the other account is refused and raises the other account's copy.
        QCOMPARE(startCopy(otherAgain, arguments), QByteArray("refused"));
        QVERIFY(other.canReadLine() || other.waitForReadyRead(10000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("raised"));
        QCOMPARE(raised.count(), 0);

        // A second copy of this account raises this account's copy only.
        platform::SingleInstance ownAgain(m_key);
        QVERIFY(ownAgain.isAnotherRunning());
        QVERIFY(raised.wait(5000));
        QVERIFY(!other.waitForReadyRead(200));
    }

    void unknownTextRaisesNothing()
    {
        platform::SingleInstance first(m_key);
        QSignalSpy raised(&first, &platform::SingleInstance::raiseRequested);
        QVERIFY(!first.isAnotherRunning());

        QLocalSocket socket;
        socket.connectToServer(platform::SingleInstance::serverName(m_key));
        QVERIFY(socket.waitForConnected(5000));
        // The raise the copy sends comes last: once it has been heard, so have the lines before.
        socket.write("show\nraise me\nraise\n");
        QVERIFY(socket.waitForBytesWritten(5000));
        QVERIFY(raised.wait(5000));
        QCOMPARE(raised.count(), 1);
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 3 && (qstrcmp(argv[1], kHold) == 0 || qstrcmp(argv[1], kHoldWithChild) == 0))
        return holdKey(argc, argv);
    QCoreApplication app(argc, argv);
    tst_SingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstance.moc"
