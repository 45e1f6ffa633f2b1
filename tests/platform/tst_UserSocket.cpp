// Where the program's sockets live when the session gives no private runtime folder, and that
// a client of ours says nothing to a server another account runs.
#include "platform/SingleInstance.h"
#include "platform/UserSocket.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An account other than the one running the tests.
const uid_t kOtherUser = 65534;

// Uses lstat(), so a link is judged itself and not what it points to. The mask drops the file type
// and keeps the permission bits. On failure the result is -1, and since -1 & 0777 is 0777, a
// missing folder still fails a comparison with 0700.
int modeOf(const QString &path)
{
    // The word struct is needed, since stat is also the name of a function.
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

// The owner of the path itself, links not followed. Failure gives uid_t(-1), the largest value of
// the type, which lets the comparison with the expected account fail.
uid_t ownerOf(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

} // namespace

// The tests steer the socket's place through three environment variables. These belong to the
// whole process, so each test has to set them before it asks for a server name or starts a client.
class tst_UserSocket : public QObject
{
    Q_OBJECT

private:
    QByteArray m_savedRuntime;
    QByteArray m_savedTmp;
    QByteArray m_savedCache;
    // Qt creates this folder for its owner alone and deletes it with the object. It is made before
    // init() changes TMPDIR.
    QTemporaryDir m_root;

    QString tmp() const { return m_root.filePath("tmp"); }
    // Only a path: init() removes the folder and does not make it again, so in the rows that
    // expect it, it has to come into being during the call under test.
    QString cache() const { return m_root.filePath("cache"); }
    // For user 1000 this is "lumtrel-1000". It has to equal the folder name the program picks, or
    // the squatting rows would block the wrong path.
    QString ownName() const { return QStringLiteral("lumtrel-%1").arg(::geteuid()); }

private slots:
    void initTestCase()
    {
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_savedTmp = qgetenv("TMPDIR");
        m_savedCache = qgetenv("XDG_CACHE_HOME");
        QVERIFY(m_root.isValid());
    }

    // Qt Test calls this before every data row, so a link, file or folder squatting in one row is
    // gone in the next. In Qt's permission flags each hex digit is one class of user, so 0x7777
    // gives mode 0777.
    void init()
    {
        QDir(tmp()).removeRecursively();
        QDir(cache()).removeRecursively();
        QVERIFY(QDir().mkpath(tmp()));
        // A shared temporary folder, as /tmp is.
        QVERIFY(QFile::setPermissions(tmp(), QFileDevice::Permissions(0x7777)));
        qputenv("TMPDIR", tmp().toUtf8());
        qputenv("XDG_CACHE_HOME", cache().toUtf8());
    }

    void cleanupTestCase()
    {
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
        qputenv("TMPDIR", m_savedTmp);
        qputenv("XDG_CACHE_HOME", m_savedCache);
    }

    // Together the rows pin down the order of choice: the runtime folder if it is private, then
    // the user's folder in the temporary one, then the one in the cache if that name is taken.
    void socketsGoIntoAFolderOfTheUsersOwn_data()
    {
        QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR holds: none, own, open
        QTest::addColumn<QString>("taken"); // what another account made in the temporary folder
        QTest::addColumn<QString>("expected"); // runtime, tmp or cache
        QTest::newRow("private runtime folder") << "own"
                                                << ""
                                                << "runtime";
        QTest::newRow("no runtime folder") << "none"
                                           << ""
                                           << "tmp";
        QTest::newRow("runtime folder others may enter") << "open"
                                                         << ""
                                                         << "tmp";
        QTest::newRow("name taken by a link") << "none"
                                              << "link"
                                              << "cache";
        QTest::newRow("name taken by another account") << "none"
                                                       << "other"
                                                       << "cache";
        QTest::newRow("name taken by a file") << "none"
                                              << "file"
                                              << "cache";
    }
    void socketsGoIntoAFolderOfTheUsersOwn()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, taken);
        QFETCH(QString, expected);

        // init() leaves this folder alone, so the mode from an earlier row has to be cleared here.
        const QString runtimeDir = m_root.filePath("runtime");
        QDir(runtimeDir).removeRecursively();
        if (runtime == "none") {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            QVERIFY(QDir().mkpath(runtimeDir));
            // Set explicitly, because the mode mkpath() gives depends on the umask.
            QVERIFY(
                ::chmod(QFile::encodeName(runtimeDir).constData(), runtime == "own" ? 0700 : 0777)
                == 0);
            qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());
        }
        // The very path the program would use in the temporary folder. The link made there points
        // to "elsewhere", which does not exist.
        const QString squatted = QDir(tmp()).filePath(ownName());
        if (taken == "link") {
            QVERIFY(QFile::link(m_root.filePath("elsewhere"), squatted));
        } else if (taken == "file") {
            QFile file(squatted);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (taken == "other") {
            if (::geteuid() != 0)
                QSKIP("making a folder of another account needs root");
            QVERIFY(QDir().mkpath(squatted));
            QVERIFY(::chmod(QFile::encodeName(squatted).constData(), 0777) == 0);
            QVERIFY(::chown(QFile::encodeName(squatted).constData(), kOtherUser, kOtherUser) == 0);
        }

        const QString name = platform::userServerName("Quorvane");
        // absolutePath() works on the text and does not resolve links, so a name leading through
        // the squatted link would show up as the tmp path.
        const QString folder = QFileInfo(name).absolutePath();
        QCOMPARE(QFileInfo(name).fileName(), QString("Quorvane"));
        if (expected == "runtime")
            QCOMPARE(folder, runtimeDir);
        else if (expected == "tmp")
            QCOMPARE(folder, QDir(tmp()).filePath(ownName()));
        else
            QCOMPARE(folder, QDir(cache()).filePath(ownName()));
        QCOMPARE(ownerOf(folder), ::geteuid());
        QCOMPARE(modeOf(folder) & 0777, 0700);
        QVERIFY(!QFileInfo(folder).isSymLink());
        // Whatever another account put there is left as it was.
        if (taken == "other")
            QCOMPARE(ownerOf(squatted), kOtherUser);

        // A server listens there and a client of the same user is heard.
        QLocalServer server;
        server.setSocketOptions(QLocalServer::UserAccessOption);
        // listen() fails if something already stands at that path.
        QLocalServer::removeServer(name);
        QVERIFY2(server.listen(name), qPrintable(server.errorString()));
        QLocalSocket client;
        client.connectToServer(name);
        // Nothing accepts the connection here: the system completes it as soon as the server
        // listens.
        QVERIFY(client.waitForConnected(5000));
        QVERIFY(platform::isOwnUsersPeer(client));
    }

    // Another account's server stands where ours should be (as it could in a shared folder):
    // our clients, the second start's raise request and the companion, find out before they
    // say anything.
    void clientsRefuseAnotherAccountsServer_data()
    {
        QTest::addColumn<QString>("client");
        QTest::newRow("second start") << "second start";
        QTest::newRow("companion") << "companion";
    }
    // A forked child turns into the other account, serves one connection and tells by its exit
    // code whether the client spoke. The parent moves the child's socket to where the client will
    // look, runs the client and then collects that code.
    void clientsRefuseAnotherAccountsServer()
    {
        QFETCH(QString, client);
        if (::geteuid() != 0)
            QSKIP("serving as another account needs root");
        QString companion;
        if (client == "companion") {
            // Climbs from the test's own folder towards the root and takes the nearest executable
            // of that name.
            for (QDir dir(QCoreApplication::applicationDirPath());
                 !dir.isRoot() && companion.isEmpty(); dir.cdUp()) {
                if (QFileInfo(dir.filePath("QVDownload")).isExecutable())
                    companion = dir.filePath("QVDownload");
            }
            QVERIFY(!companion.isEmpty());
        }
        const QString runtimeDir = m_root.filePath("runtime");
        QDir(runtimeDir).removeRecursively();
        QVERIFY(QDir().mkpath(runtimeDir));
        QVERIFY(::chmod(QFile::encodeName(runtimeDir).constData(), 0700) == 0);
        // Has to come before the server names are asked for. The companion inherits it too.
        qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());

        // The second start finds the first one holding the lock and asks it to raise.
        const QString key = QStringLiteral("hostile-test");
        platform::SingleInstance first(key);
        const QString target = client == "companion" ? platform::userServerName("Quorvane")
                                                     : platform::SingleInstance::serverName(key);
        if (client == "second start")
            QVERIFY(!first.isAnotherRunning());

        // Outside this test's own folders, which the other account cannot enter.
        QTemporaryDir shared(QStringLiteral("/tmp/lumtrel-shared-XXXXXX"));
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 0777) == 0);
        // The child binds here and the parent renames the socket to the target, which keeps its
        // owner. rename() works only within one filesystem, so this folder and m_root have to
        // share one.
        const QString path = shared.filePath("served");
        // The child writes one byte once it is listening, so the parent cannot move the socket too
        // early.
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The group changes first, since after setuid() the child may no longer change it. It
        // leaves by _exit(), so no destructor of the parent's objects runs in it and removes the
        // test's folders.
        if (child == 0) {
            // Only plain system calls here: the other account's server.
            if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
                ::_exit(2);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // Zeroed, so the path stays terminated: the copy leaves the last byte alone.
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            const QByteArray native = QFile::encodeName(path);
            ::strncpy(address.sun_path, native.constData(), sizeof(address.sun_path) - 1);
            if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
                || ::listen(fd, 4) != 0)
                ::_exit(3);
            ::chmod(native.constData(), 0777);
            (void)!::write(ready[1], "r", 1);
            const int peer = ::accept(fd, nullptr, nullptr);
            char byte;
            // Exit code 0: nothing was said; 1: the client spoke.
            ::_exit(peer >= 0 && ::read(peer, &byte, 1) == 1 ? 1 : 0);
        }
        ::close(ready[1]);
        char byte = 0;
        // With the parent's writing end closed, a child that dies early makes this read return 0,
        // and the test fails instead of hanging.
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
        ::close(ready[0]);
        // The other account's socket now stands in our server's place.
        QVERIFY(::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData())
            == 0);

        if (client == "second start") {
            platform::SingleInstance second(key);
            // The lock still counts: a stranger's server must not make the second start believe it
            // is the first.
            QVERIFY(second.isAnotherRunning());
        } else {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            process.setProcessEnvironment(environment);
            process.start(companion, { "-m", "-product=Quorvane", "-lan=en" });
            QVERIFY(process.waitForStarted(10000));
            // The companion tries for a while, then gives up.
            QVERIFY(process.waitForFinished(60000));
        }
        int status = 0;
        // waitpid() with WNOHANG returns 0 while the child runs, so this polls, with a limit of 30
        // seconds. A child still blocked in accept() or read() is then killed and reaped.
        const bool ended
            = QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 30000);
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        QVERIFY2(ended, "no client ever connected");
        // False if a signal ended the child, in which case there is no exit code to compare.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

// No window system is needed, only the core application that applicationDirPath() relies on.
QTEST_GUILESS_MAIN(tst_UserSocket)
#include "tst_UserSocket.moc"
