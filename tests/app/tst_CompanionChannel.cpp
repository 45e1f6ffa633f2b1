/*
 * Runs the real main window against local-socket clients living in the same process, and checks
 * the bytes that come back and how the window reacts: its page, wait overlay, dialogs and file
 * hand-overs. A test sends through say(), the IPCServer instance passes the message on, and the
 * outcome appears in m_received or HandOverWindow::handOvers. init() makes a new window for each
 * test while that instance stays, so cleanup() has to rid it of clients in between. Both ends
 * share one event loop, so the effect of a write is waited for with the QTRY macros. The tests at
 * the end start child processes as well.
 */
#include "app/IPCServer.h"
#include "app/MainWindow.h"
#include "core/StoragePath.h"
#include "platform/UserSocket.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/ProcessTable.h"
#include "tests/support/RemoteConfigService.h"
#include "widgets/MenuButton.h"
#include "widgets/MessageDialog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The window with its hand-over entries recorded, as the tool pages would receive them.
class HandOverWindow : public MainWindow
{
public:
    // One entry per call in the order of arrival, such as "merger /tmp/x/merged.mp4". The
    // overrides leave out the base class, so no tool page gets the file and a test can compare the
    // whole list.
    QStringList handOvers;
    void addFileToConverter(const QString &f) override { handOvers << "converter " + f; }
    void addFileToCompressor(const QString &f) override { handOvers << "compressor " + f; }
    void addFileToTrimmer(const QString &f) override { handOvers << "trimmer " + f; }
    void addFileToMerger(const QString &f) override { handOvers << "merger " + f; }
};

// The program writes every message in Qt's indented layout, keys sorted.
QByteArray wire(const QList<QPair<QByteArray, QByteArray>> &members)
{
    // Members are written in the order given and nothing is escaped, so callers list the keys
    // alphabetically and pass plain values. { type: lan }, { value: de } gives an opening brace,
    // two lines indented by four spaces with a comma after the first, a closing brace and a final
    // newline.
    QByteArray text = "{\n";
    for (int i = 0; i < members.size(); ++i) {
        text += "    \"" + members.at(i).first + "\": \"" + members.at(i).second + "\"";
        text += i + 1 < members.size() ? ",\n" : "\n";
    }
    return text + "}\n";
}

// Spelled out byte by byte rather than built with QJsonDocument, so the layout itself is part of
// what is tested. announcementSplitOverChunksGetsInfo also depends on it when it cuts the text at
// a fixed offset.
const QByteArray kConnected = "{\n    \"type\": \"connect_suc\"\n}\n";
const QByteArray kShow = "{\n    \"type\": \"show\"\n}\n";

QByteArray handOverMessage(const QString &type, const QString &path)
{
    // Goes through QJsonDocument, unlike wire(), because paths may hold characters that need
    // escaping or UTF-8. The document ends with a newline, so results can be joined into one
    // write.
    return QJsonDocument(QJsonObject { { "type", type }, { "filePath", path } })
        .toJson(QJsonDocument::Indented);
}

} // namespace

// The channel to the companion downloader, driven from its side: a fake peer that checks the
// bytes the window writes, and our stand-in program started by the window itself.
class tst_CompanionChannel : public QObject
{
    Q_OBJECT

private:
    // Declared before the window, so the folders outlive it when the test object is destroyed.
    // This one holds the socket, m_noCompanion stays empty so that no companion can be started
    // from it, and m_files holds the files handed over.
    QTemporaryDir m_runtime;
    QTemporaryDir m_noCompanion;
    QTemporaryDir m_files;
    testsupport::LocalHttpServer m_configService;
    std::unique_ptr<HandOverWindow> m_window;
    // Peers that cleanup() deletes. A test that deletes one itself takes it out of this list
    // first, or it would be deleted twice.
    QList<QLocalSocket *> m_peers;
    // Everything a peer has received since its entry was last cleared. Reads are appended, because
    // one message may come in several pieces and several messages in one.
    QHash<QLocalSocket *, QByteArray> m_received;

    // Returns null on failure instead of using QVERIFY, which expands to a plain return and so
    // works only in void functions. Callers verify the pointer.
    QLocalSocket *connectPeer()
    {
        auto *peer = new QLocalSocket(this);
        connect(peer, &QLocalSocket::readyRead, this,
            [this, peer] { m_received[peer] += peer->readAll(); });
        peer->connectToServer(platform::userServerName("Quorvane"));
        // Success here does not mean that the program has taken the connection: that needs the
        // event loop to run. Tests that depend on it wait for hasClient() or for an answer first.
        if (!peer->waitForConnected(30000))
            return nullptr;
        m_peers << peer;
        return peer;
    }
    void say(QLocalSocket *peer, const QByteArray &bytes)
    {
        peer->write(bytes);
        // Pushes the bytes out now instead of at the next turn of the event loop, so two calls can
        // reach the program as separate chunks.
        peer->flush();
    }
    // Creates an empty file, which is enough because the hand-over depends on the file being there
    // and the recording window does not open it. The returned path is absolute, in the form the
    // message carries.
    QString existingFile(const QString &name)
    {
        QFile file(m_files.filePath(name));
        file.open(QIODevice::WriteOnly);
        return file.fileName();
    }
    QString currentPage() const
    {
        return m_window->findChild<QStackedWidget *>("rightWd")->currentWidget()->objectName();
    }
    bool homeChecked() const { return m_window->findChild<MenuButton *>("btnHome")->isChecked(); }

private slots:
    void initTestCase()
    {
        // A runtime folder of this test's own, so no other test's window takes the server name.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        // The service is a member because it has to go on answering for the windows of all the
        // tests, not just during this call.
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));
    }

    void init()
    {
        // Set before the window is made, since the window starts the companion itself. With an
        // empty folder there is nothing to start, and the peers of the test are the only clients.
        IPCServer::setProgramDirectory(m_noCompanion.path());
        // The flag belongs to the shared instance, not to the window, so a value left by the
        // previous test would otherwise still hold.
        IPCServer::instance()->setConnected(false);
        m_window.reset(new HandOverWindow);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Tests compare answeredTexts() with exact lists, so no dialog of an earlier test may
        // remain in it.
        MessageDialog::clearAnswers();
    }

    void cleanup()
    {
        qDeleteAll(m_peers);
        m_peers.clear();
        m_received.clear();
        // The server hears of the closed peers only through the event loop. Waiting here keeps a
        // late disconnect from reaching the next test and its window.
        QTRY_VERIFY_WITH_TIMEOUT(!IPCServer::instance()->hasClient(), 30000);
        m_window.reset();
        QFile::remove(StoragePath::defaultOutputDir() + ".lan");
    }

    void serverIsTheUsersOwn()
    {
        auto *server = IPCServer::instance()->findChild<QLocalServer *>();
        QVERIFY(server->isListening());
        QCOMPARE(server->socketOptions(), QLocalServer::UserAccessOption);
        // The full name lies in the folder set by initTestCase(), which shows that the server took
        // the runtime folder from the environment and that connectPeer() cannot meet another
        // window's server.
        QCOMPARE(server->fullServerName(), m_runtime.path() + "/Quorvane");
    }

    void sendingWithoutPeerWritesNothing()
    {
        // Both ways of sending report failure through their result when there is no client, rather
        // than keeping the message for a later one.
        QVERIFY(!IPCServer::instance()->sendJson({ { "type", "close" } }));
        QVERIFY(!IPCServer::instance()->sendMessage("{}"));
    }

    void announcementSplitOverChunksGetsInfo()
    {
        auto *server = IPCServer::instance()->findChild<QLocalServer *>();
        // The server's sockets are its children. Noting those already there lets the new one be
        // told apart below, even if an earlier socket has not been deleted yet.
        const QList<QLocalSocket *> before = server->findChildren<QLocalSocket *>();
        QLocalSocket *peer = connectPeer();
        QVERIFY(peer);
        // The program's end of this connection, once it has taken it.
        QLocalSocket *taken = nullptr;
        // The macro evaluates its expression again at each poll, so the lambda is called anew and
        // looks through the children until the new socket turns up.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QLocalSocket *socket : server->findChildren<QLocalSocket *>())
                    if (!before.contains(socket))
                        taken = socket;
                return taken != nullptr;
            }(),
            30000);
        QSignalSpy arrived(taken, &QLocalSocket::readyRead);
        // Seven bytes are the brace, the newline, four spaces and the opening quote of the key, so
        // the first chunk ends inside a JSON string and cannot be parsed alone.
        say(peer, kConnected.left(7));
        // The program reads before this spy hears, being connected first.
        QVERIFY(arrived.wait(30000));
        // Lets anything the program queued while reading run first. Without it the next check
        // could pass merely because the handling was still to come.
        QVERIFY(testsupport::postedEventsDelivered());
        QVERIFY(!IPCServer::instance()->isConnected());
        say(peer, kConnected.mid(7));
        QTRY_VERIFY_WITH_TIMEOUT(IPCServer::instance()->isConnected(), 30000);
        const QByteArray info
            = wire({ { "product", "Quorvane" }, { "type", "info" }, { "version", "3.0.0" } });
        QTRY_COMPARE_WITH_TIMEOUT(m_received.value(peer), info, 30000);
    }

    void mergedMessagesAreEachHandled()
    {
        QLocalSocket *peer = connectPeer();
        QVERIFY(peer);
        const QString file = existingFile("merged.mp4");
        // Three documents in a single write, with only newlines between them. The list compared
        // below also fixes their order: merger before trimmer, as sent.
        say(peer,
            kConnected + handOverMessage("video_merger", file)
                + handOverMessage("video_trimmer", file));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_window->handOvers, QStringList({ "merger " + file, "trimmer " + file }), 30000);
        QVERIFY(IPCServer::instance()->isConnected());
    }

    // An empty entry means that the message must be ignored. The last two rows separate the
    // reasons: a known type with a missing file, and an existing file with an unknown type.
    void handOver_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("entry");
        QTest::newRow("converter") << "video_converter" << true << "converter";
        QTest::newRow("compressor") << "video_compressor" << true << "compressor";
        QTest::newRow("trimmer") << "video_trimmer" << true << "trimmer";
        QTest::newRow("merger") << "video_merger" << true << "merger";
        QTest::newRow("missing file ignored") << "video_converter" << false << QString();
        QTest::newRow("unknown type ignored") << "video_cutter" << true << QString();
    }
    void handOver()
    {
        QFETCH(QString, type);
        QFETCH(bool, exists);
        QFETCH(QString, entry);
        // Leaves the home page first, so that arriving there later can only come from the show
        // message.
        m_window->onBtnConverterClicked();
        QLocalSocket *peer = connectPeer();
        QVERIFY(peer);
        // The accent, the spaces and the ampersand check that the path survives the JSON and UTF-8
        // round trip unchanged. No announcement is sent in this test, so hand-overs are accepted
        // without one.
        const QString file = exists ? existingFile(QStringLiteral("clip é & x.mp4"))
                                    : m_files.filePath("gone.mp4");
        say(peer, handOverMessage(type, file));
        // The show message after it proves the hand-over was handled before.
        say(peer, kShow);
        QTRY_VERIFY_WITH_TIMEOUT(currentPage() == "homePage", 30000);
        QCOMPARE(m_window->handOvers,
            entry.isEmpty() ? QStringList() : QStringList { entry + " " + file });
        QVERIFY(homeChecked());
        QVERIFY(!m_window->waitOverlay()->isVisible());
    }

    void newestConnectionTakesTheSends()
    {
        QLocalSocket *older = connectPeer();
        QVERIFY(older);
        // The older peer has to be taken before the newer one connects, because the order in which
        // the server takes them decides which is current.
        QTRY_VERIFY_WITH_TIMEOUT(IPCServer::instance()->hasClient(), 30000);
        QLocalSocket *newer = connectPeer();
        QVERIFY(newer);
        // The older one is still heard; the answer goes to the newer one.
        say(older, kConnected);
        QTRY_VERIFY_WITH_TIMEOUT(m_received.value(newer).contains("\"info\""), 30000);
        QVERIFY(m_received.value(older).isEmpty());
        const QString file = existingFile("older.mp4");
        say(older, handOverMessage("video_compressor", file));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->handOvers, QStringList { "compressor " + file }, 30000);

        // The older one going leaves the channel as it is; the current one going ends it.
        m_peers.removeOne(older);
        // Deleting the socket closes it. The message sent next by the newer peer gives the program
        // time to notice.
        delete older;
        // Heard after the older one's going.
        const QString later = existingFile("newer.mp4");
        say(newer, handOverMessage("video_compressor", later));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->handOvers.size(), 2, 30000);
        QCOMPARE(m_window->handOvers.last(), "compressor " + later);
        QVERIFY(IPCServer::instance()->hasClient());
        // Only the older peer announced itself, yet the flag outlives it: the connected state
        // belongs to the channel, not to one connection, and ends when the current connection
        // goes.
        QVERIFY(IPCServer::instance()->isConnected());
        newer->disconnectFromServer();
        QTRY_VERIFY_WITH_TIMEOUT(!IPCServer::instance()->hasClient(), 30000);
        QVERIFY(!IPCServer::instance()->isConnected());
    }

    // Another client of the user coming and going leaves the companion, connected before it,
    // as the one the window talks to.
    void companionIsCurrentAgainWhenANewerClientLeaves()
    {
        QLocalSocket *companion = connectPeer();
        QVERIFY(companion);
        say(companion, kConnected);
        QTRY_VERIFY_WITH_TIMEOUT(m_received.value(companion).contains("\"info\""), 30000);
        QLocalSocket *other = connectPeer();
        QVERIFY(other);
        // Sends go to the newest connection once the server has taken it.
        QTRY_VERIFY_WITH_TIMEOUT(
            (m_window->changeLanguage("en"), m_received.value(other).contains("\"lan\"")), 30000);
        // Language messages sent before the server had taken the other client went to the
        // companion. They are cleared so that the same check further down cannot pass on old
        // bytes.
        m_received[companion].clear();

        m_peers.removeOne(other);
        m_received.remove(other);
        other->disconnectFromServer();
        delete other;
        // The language is sent again at each poll, since messages still go to the departed client
        // until the server hears that it has left.
        QTRY_VERIFY_WITH_TIMEOUT(
            (m_window->changeLanguage("en"), m_received.value(companion).contains("\"lan\"")),
            30000);
        QVERIFY(IPCServer::instance()->isConnected());
        m_received[companion].clear();

        // Prepares an answer in case a dialog opens, so that a failure shows up in answeredTexts()
        // below instead of a dialog waiting for a user.
        MessageDialog::setNextAnswer();
        m_window->onBtnDownloaderClicked();
        // Language messages still on their way may come first.
        QTRY_VERIFY_WITH_TIMEOUT(m_received.value(companion).endsWith(kShow), 30000);
        QVERIFY(MessageDialog::answeredTexts().isEmpty());
        QVERIFY(m_window->waitOverlay()->isVisible());
    }

    // A peer that starts a message and never ends it is cut off once the message passes a
    // megabyte, and nothing of it stays; the companion connected before it is still answered.
    // The log names each message by its type and size only.
    void endlessMessageDropsItsConnection()
    {
        testsupport::MessageCapture capture;
        QLocalSocket *companion = connectPeer();
        QVERIFY(companion);
        QLocalSocket *hostile = connectPeer();
        QVERIFY(hostile);
        say(hostile, "{\"type\":\"video_converter\",\"filePath\":\"");
        // Sixteen blocks of 128 KiB make 2 MiB, twice the limit, so the limit is passed well
        // before the data ends. The writes are queued here and go out while the next line waits.
        for (int i = 0; i < 16; ++i)
            hostile->write(QByteArray(128 * 1024, 'a'));
        QTRY_COMPARE_WITH_TIMEOUT(hostile->state(), QLocalSocket::UnconnectedState, 30000);
        QVERIFY(m_window->handOvers.isEmpty());

        say(companion, kConnected);
        QTRY_VERIFY_WITH_TIMEOUT(m_received.value(companion).contains("\"info\""), 30000);
        QVERIFY(IPCServer::instance()->isConnected());

        // The size counts the message without its final newline: kConnected has 30 bytes, so the
        // log should say 29.
        const QString described
            = QStringLiteral("type \"connect_suc\", %1 bytes").arg(kConnected.trimmed().size());
        QStringList lines;
        for (const auto &message : capture.messages()) {
            // With a bound of 200 characters, a log line that quoted the long path would fail
            // here.
            QVERIFY2(message.second.size() < 200, qPrintable(message.second.left(200)));
            lines << message.second;
        }
        QVERIFY2(lines.contains("[qv][quorvan ipc received data]: " + described),
            qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains("[quorvane]: " + described), qPrintable(lines.join('\n')));
    }

    void downloaderWhileConnectedShowsTheCompanion()
    {
        QLocalSocket *peer = connectPeer();
        QVERIFY(peer);
        say(peer, kConnected);
        QTRY_VERIFY_WITH_TIMEOUT(m_received.value(peer).contains("\"info\""), 30000);
        // Drops the info reply, so the comparison below can demand that the show message is all
        // the peer got.
        m_received[peer].clear();
        m_window->onBtnConverterClicked();

        m_window->onBtnDownloaderClicked();
        QCOMPARE(currentPage(), QString("homePage"));
        QVERIFY(m_window->waitOverlay()->isVisible());
        // The overlay leaves a margin of 10 pixels on each side: a window of 1000 by 700 has an
        // overlay of 980 by 680 placed at 10, 10.
        QCOMPARE(m_window->waitOverlay()->geometry(),
            QRect(10, 10, m_window->width() - 20, m_window->height() - 20));
        QVERIFY(!m_window->isWindowInFront());
        QTRY_COMPARE_WITH_TIMEOUT(m_received.value(peer), kShow, 30000);

        // Leaves the home page again, so the last checks prove that the peer's message brings it
        // back and not the earlier click.
        m_window->onBtnConverterClicked();
        say(peer, kShow);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->waitOverlay()->isVisible(), 30000);
        QVERIFY(m_window->isWindowInFront());
        QCOMPARE(currentPage(), QString("homePage"));
        QVERIFY(homeChecked());
    }

    void downloaderBeforeTheCompanionIsThereWaitsForIt()
    {
        m_window->onBtnDownloaderClicked();
        QVERIFY(m_window->waitOverlay()->isVisible());
        QLocalSocket *peer = connectPeer();
        QVERIFY(peer);
        say(peer, kConnected);
        // startsWith also fixes the order: the waiting show has to be the first message, and
        // others may follow it.
        QTRY_VERIFY_WITH_TIMEOUT(m_received.value(peer).startsWith(kShow), 30000);
        QVERIFY(m_window->waitOverlay()->isVisible());
        QVERIFY(MessageDialog::answeredTexts().isEmpty());
    }

    void pollGivesUpAndUncoversTheWindow()
    {
        MessageDialog::setNextAnswer();
        m_window->onBtnDownloaderClicked();
        QVERIFY(m_window->waitOverlay()->isVisible());
        // No peer connects, so the overlay goes only when the window stops waiting. The timeout
        // here must stay longer than that wait.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->waitOverlay()->isVisible(), 30000);
        QCOMPARE(
            MessageDialog::answeredTexts(), QStringList { "The downloader could not be reached." });
        QVERIFY(m_window->isWindowInFront());
    }

    // The companion went away and the window has not heard of it yet: "show" cannot be written.
    void showThatCannotBeWrittenUncoversTheWindow()
    {
        QLocalSocket *peer = connectPeer();
        QVERIFY(peer);
        say(peer, kConnected);
        QTRY_VERIFY_WITH_TIMEOUT(m_received.value(peer).contains("\"info\""), 30000);
        QVERIFY(IPCServer::instance()->isConnected());
        m_peers.removeOne(peer);
        m_received.remove(peer);
        // From here to the click nothing may run the event loop, or the window would learn of the
        // disconnect and take the path for an absent companion instead.
        peer->abort();
        delete peer;

        MessageDialog::setNextAnswer();
        m_window->onBtnDownloaderClicked();
        // Checked without waiting, because the failed write is dealt with inside the click itself.
        QVERIFY(!m_window->waitOverlay()->isVisible());
        QVERIFY(m_window->isWindowInFront());
        QCOMPARE(
            MessageDialog::answeredTexts(), QStringList { "The downloader could not be reached." });
    }

    void languageAndCloseReachTheCompanion()
    {
        QLocalSocket *peer = connectPeer();
        QVERIFY(peer);
        // Messages sent before the server has taken the peer would be lost, and the exact
        // comparison at the end would fail.
        QTRY_VERIFY_WITH_TIMEOUT(IPCServer::instance()->hasClient(), 30000);
        m_window->changeLanguage("de");
        m_window->changeLanguage("en");
        m_window->close();
        const QByteArray expected = wire({ { "type", "lan" }, { "value", "de" } })
            + wire({ { "type", "lan" }, { "value", "" } }) + wire({ { "type", "close" } });
        // Compares the whole stream, so a repeated, missing or reordered message fails the test.
        // The peer gets these without having announced itself.
        QTRY_COMPARE_WITH_TIMEOUT(m_received.value(peer), expected, 30000);
    }

    void startingAgainEndsTheEarlierCopy()
    {
        // Children that already exist are left out of the count, so only processes started by this
        // test are compared.
        const QList<qint64> before = testsupport::ProcessTable::ownChildren();
        auto started = [before] {
            QList<qint64> children = testsupport::ProcessTable::ownChildren();
            for (qint64 pid : before)
                children.removeAll(pid);
            return children;
        };
        IPCServer::setProgramDirectory(qEnvironmentVariable("LUMTREL_TEST_BINARY_DIR"));
        IPCServer::instance()->startSubprocess();
        const QList<qint64> first = started();
        // Also guards the call to first() below, which needs a list that is not empty.
        QCOMPARE(first.size(), 1);

        // Gone from the table as soon as the start returns: killed and reaped, no zombie left.
        IPCServer::instance()->startSubprocess();
        const QList<qint64> second = started();
        QCOMPARE(second.size(), 1);
        QVERIFY(second.first() != first.first());

        // With no program to start, the earlier copy is still ended, which leaves no new child at
        // all.
        IPCServer::setProgramDirectory(m_noCompanion.path());
        IPCServer::instance()->startSubprocess();
        QCOMPARE(started(), QList<qint64>());
    }

    void standInSpeaksTheChannel()
    {
        // The window from init() was made without a companion. It goes first, and the environment
        // and folder are set before its successor starts the child, which inherits the variables
        // as they are at that moment.
        m_window.reset();
        const QString log = m_files.filePath("standin.log");
        qputenv("QVDOWNLOAD_LOG", log.toUtf8());
        qputenv("QVDOWNLOAD_RETURN_MS", "0");
        IPCServer::setProgramDirectory(qEnvironmentVariable("LUMTREL_TEST_BINARY_DIR"));
        m_window.reset(new HandOverWindow);
        m_window->show();
        // Reads the file afresh at each call, because another process is writing it. Until the
        // file exists the result is an empty string, and the polls simply go on.
        auto logText = [log] {
            QFile file(log);
            file.open(QIODevice::ReadOnly);
            return QString::fromUtf8(file.readAll());
        };
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("received { \"product\": \"Quorvane\", "
                                                    "\"type\": \"info\", \"version\": \"3.0.0\" }"),
            30000);
        // Can be checked at once: the arguments come first in the log, and the line awaited above
        // was written after them.
        QVERIFY(logText().startsWith("args -m -product=Quorvane -version=3.0.0 -lan=en\n"));

        // Sent to the companion, which hands the front straight back.
        m_window->onBtnDownloaderClicked();
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("received { \"type\": \"show\" }"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->waitOverlay()->isVisible(), 30000);

        // A second copy that hands two files over once it is told who the program is.
        const QString file = existingFile("download.mp4");
        QProcess second;
        // Passes the second copy's output on to the test's own, where it helps to explain a
        // failure.
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(IPCServer::companionPath(),
            IPCServer::companionArguments("de")
                << "-handover=video_converter:" + file << "-handover=video_trimmer:" + file);
        QVERIFY(second.waitForStarted(30000));
        // The second copy is now the newest connection, which decides who hears the close below.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_window->handOvers, QStringList({ "converter " + file, "trimmer " + file }), 30000);

        m_window->close();
        QVERIFY(second.waitForFinished(30000));
        // A normal exit shows that the copy ended by itself on the close message and was not
        // killed.
        QCOMPARE(second.exitCode(), 0);
        // The close went to the newest connection; once that one has gone, the first copy is
        // current again and hears the next one.
        QTRY_VERIFY_WITH_TIMEOUT((IPCServer::instance()->sendJson({ { "type", "close" } }),
                                     !IPCServer::instance()->hasClient()),
            30000);
        // Keeps the settings from being inherited by any process started later from this one.
        qunsetenv("QVDOWNLOAD_LOG");
        qunsetenv("QVDOWNLOAD_RETURN_MS");
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots in the
// order they are declared. The moc include below is needed because the Q_OBJECT class is defined
// in a source file.
QTEST_MAIN(tst_CompanionChannel)
#include "tst_CompanionChannel.moc"
