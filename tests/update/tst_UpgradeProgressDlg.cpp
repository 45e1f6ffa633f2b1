/*
 * Runs the update windows against a local HTTP server, from the manifest through download, hash
 * check and installer start to the end of the program. init() points the shared singletons at that
 * server, a temporary directory and a fake launcher. The server's handler reads m_forced,
 * m_manifestSha and m_files at request time, so a test sets them before it starts a check.
 * Announcement, launcher calls and quit write to one list, m_log, so comparing it checks their
 * order too. Answers to dialogs are queued before the action that opens them, since an unanswered
 * dialog would wait for a user.
 */
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "platform/InstallerLauncher.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TimeMark.h"
#include "update/StdUpgradeManager.h"
#include "update/Upgrade.h"
#include "update/UpgradeBaseDialog.h"
#include "update/UpgradeInstall.h"
#include "update/UpgradeProgressDlg.h"
#include "update/UpgradeProgressForceDlg.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

using testsupport::LocalHttpServer;

namespace {

// Notes each start it is asked for, with the order of the announcement before it. A start
// with raised rights is either impossible (no means), or its prompt stays up until the test
// answers it through pending.
struct FakeLauncher : platform::InstallerLauncher
{
    // Not owned. init() points it at the test's m_log, where "announce" and "quit" also land; both
    // start methods dereference it without a check, so it must be set before the launcher is used.
    QStringList *log = nullptr;
    // Decides the result of the plain start only. When it is false the program goes on to
    // startElevated(), which is how tests reach the "elevated" log entry.
    bool succeed = true;
    bool canElevate = false;
    std::function<void(bool)> pending;
    bool startDetached(const QString &path) override
    {
        log->append("start " + path);
        return succeed;
    }
    bool startElevated(const QString &path, std::function<void(bool)> done) override
    {
        log->append("elevated " + path);
        // With no means to elevate, done is dropped uncalled and false is the whole answer. With
        // true, the outcome is still open until answer() runs.
        if (!canElevate)
            return false;
        pending = std::move(done);
        return true;
    }
    // The prompt's end, as pkexec would report it.
    void answer(bool started)
    {
        // The callback is taken out and pending is cleared before the call, so a new elevated
        // start made from inside done can store its own callback without being wiped afterwards.
        // The explicit nullptr matters because a moved-from std::function has an unspecified
        // state, and cleanup() tests pending. An empty pending must not be answered: calling it
        // would throw.
        const auto done = std::move(pending);
        pending = nullptr;
        done(started);
    }
};

// Compared word for word with the text the message dialog recorded, so a change of wording in the
// program has to be made here too.
const QString kNotStarted = QStringLiteral("The installer did not start. You can try again.");
const QString kQuitQuestion
    = QStringLiteral("Converting processing will be canceled after quit. Sure to quit?");

// A job that runs until it is stopped: ffmpeg waits on a pipe nobody writes.
QPointer<FfmpegJob> startEndlessJob(const QString &fifo)
{
    // The fifo must already exist, made with mkfifo, or ffmpeg would fail at once instead of
    // waiting for a writer. The result is a QPointer, so a test can see that the job object has
    // been destroyed: the pointer turns null.
    auto *job = new FfmpegJob;
    job->setArguments({ "-i", fifo, "-f", "null", "-" });
    job->setWaiting();
    JobManager::instance()->addJob(job);
    return job;
}

// Counts the close events that reach the main window. It counts requests to close, whether or not
// the window accepts them.
class CloseSpy : public QObject
{
public:
    int closes = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        // False passes the event on, so the window still handles its own close as usual.
        return false;
    }
};

// Receives what the program hands to the browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name, so "open" must match the slot below and the slot must be
    // known to moc. The registration holds for the whole process; the destructor ends it, which
    // limits it to the scope of the local object in a test.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// The clicked slots run before this returns, which is why callers compare the log directly
// afterwards without waiting. A name that matches no button is skipped silently, so the check
// after the call has to show that something happened.
void click(QWidget *window, const char *button)
{
    if (auto *b = window->findChild<QPushButton *>(QLatin1String(button)))
        b->click();
}

// The numbers 0 to 3999, each followed by a space, give 20 + 270 + 3600 + 15000 = 18890 bytes.
// That is well above the largest cut used in the tests, 7000, so a stalled or dropped transfer
// really leaves a partial file. The running numbers also make a piece written at the wrong offset
// show up in a comparison.
QByteArray installerBytes()
{
    QByteArray data;
    for (int i = 0; i < 4000; ++i)
        data += QByteArray::number(i) + ' ';
    return data;
}

} // namespace

// Each test gets a fresh server, directory and main window from init(), while the program's
// singletons live on between tests. That is why init() sets their values again and cleanup()
// detaches whatever belongs to the test.
class tst_UpgradeProgressDlg : public QObject
{
    Q_OBJECT

private:
    // Server, directory and main window are held by pointer so that cleanup() can destroy them in
    // a chosen order instead of leaving them to the end of the run.
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<testsupport::RecordingMainWindow> m_mainWindow;
    CloseSpy m_mainClose;
    FakeLauncher m_launcher;
    QStringList m_log;
    // Kept so that cleanup() can cut it. The sender is a singleton and the receiver is the test
    // object, so the connection would otherwise survive and log "announce" twice in the next test.
    QMetaObject::Connection m_announce;
    const QByteArray m_installer = installerBytes();
    // The hash the manifest announces, in hex. Empty leaves the sha256 field out altogether, which
    // is a different case from a wrong hash.
    QString m_manifestSha;
    bool m_forced = false;
    // How the server treats installer requests; the manifest is always answered.
    std::function<LocalHttpServer::Reply(const LocalHttpServer::Request &)> m_files;

    // The expected name starts with the product id set in init(), "quorvane", and not with the
    // "lumtrel" of the download URL. It serves optional and forced updates alike because init()
    // gives both the same directory.
    QString installerPath() const { return m_dir->path() + QStringLiteral("/quorvane-win.exe"); }

    // A silent check finds 3.1.0 and the offer is answered with "Update". A check that should
    // not start gets an answer too, so that it is seen instead of blocking.
    void offerAndAccept()
    {
        // Answers are looked up by dialog name, so m_forced must have its final value before this
        // call; it picks the name here and the manifest's forceUpdate later.
        UpgradeBaseDialog::setNextAnswer(
            m_forced ? "UpgradeForceDlg" : "UpgradeDlg", UpgradeBaseDialog::Confirm);
        UpgradeBaseDialog::setNextAnswer("UpgradeChecking", UpgradeBaseDialog::Dismiss);
        // Returns before the manifest has arrived, so callers wait for the window or for the log
        // afterwards.
        StdUpgradeManager::instance()->silentUpgradeCheck();
    }

    // Reads the manifest (the required update is left open with a refused Escape), so that a
    // download window built by hand knows the installer's hash.
    void readManifest()
    {
        UpgradeBaseDialog::setNextAnswer(
            m_forced ? "UpgradeForceDlg" : "UpgradeDlg", UpgradeBaseDialog::Dismiss);
        StdUpgradeManager::instance()->silentUpgradeCheck();
        QTRY_VERIFY(!Upgrade::instance()->isChecking());
        // Leaves no answer or record behind, so the test that follows sees only the dialogs it
        // causes itself.
        UpgradeBaseDialog::clearAnswers();
    }

    // Gives null for an unknown name, and callers use the result straight away, so the names
    // passed must match the object names in the windows.
    template <typename T> T *child(QWidget *window, const char *name)
    {
        return window->findChild<T *>(QLatin1String(name));
    }

private slots:
    // The style sheet applies to the whole application, so once is enough. If it cannot be
    // applied, Qt Test skips the test functions, and no screenshot is taken without the style.
    void initTestCase() { QVERIFY(testsupport::applyGlobalStyleSheet()); }

    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_server.reset(new LocalHttpServer);
        // The server has to listen before baseUrl() is used for the settings further down.
        QVERIFY(m_server->listen());
        m_manifestSha = QString::fromLatin1(
            QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256).toHex());
        m_forced = false;
        // By default the complete installer is served. A test replaces m_files to slow, stall,
        // break or refuse the transfer, and the handler below picks up the replacement because it
        // calls the member and not a copy.
        m_files = [this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_installer);
        };
        m_server->setHandler([this](const LocalHttpServer::Request &r) {
            if (r.path == "/updates.json") {
                QByteArray manifest
                    = "{\"version\":\"3.1.0\",\"remark\":\"<p>New</p>\",\"forceUpdate\":";
                manifest += m_forced ? "true" : "false";
                if (!m_manifestSha.isEmpty())
                    manifest += ",\"sha256\":\"" + m_manifestSha.toLatin1() + '"';
                return LocalHttpServer::answer(200, manifest + '}');
            }
            return m_files(r);
        });
        StdUpgradeManager *settings = StdUpgradeManager::instance();
        settings->setProductId(QStringLiteral("quorvane"));
        settings->setAppName(QStringLiteral("Lumtrel"));
        // Lower than the manifest's 3.1.0, so the check finds an update to offer.
        settings->setAppVersion(QStringLiteral("3.0.0"));
        settings->setUpgradeJsonUrl(m_server->baseUrl() + "/updates.json");
        settings->setDownloadFileUrl(m_server->baseUrl() + "/files/lumtrel-win.exe");
        settings->setDownloadPageUrl(QStringLiteral("https://downloads.example.com/lumtrel/"));
        // The setting is a prefix that the file name is appended to, so it ends in a slash;
        // installerPath() adds the same slash itself.
        settings->setDownloadDir(m_dir->path() + '/');
        settings->setForceDownloadDir(m_dir->path() + '/');
        m_mainWindow.reset(new testsupport::RecordingMainWindow);
        m_mainWindow->widget()->installEventFilter(&m_mainClose);
        m_mainWindow->widget()->resize(1000, 700);
        m_mainWindow->widget()->show();
        settings->setParentWidget(m_mainWindow->widget());
        m_mainClose.closes = 0;
        m_log.clear();
        // The launcher is one object for the whole run, so its switches and any stored callback
        // are put back to the defaults here: a plain start succeeds and raised rights are not to
        // be had.
        m_launcher.log = &m_log;
        m_launcher.succeed = true;
        m_launcher.canElevate = false;
        m_launcher.pending = nullptr;
        MessageDialog::clearAnswers();
        QuestionDialog::clearAnswers();
        platform::InstallerLauncher::setInstance(&m_launcher);
        UpgradeBaseDialog::clearAnswers();
        // A real quit ends every modal loop; this one notes it and ends the update's own.
        UpgradeInstall::setQuitHandler([this] {
            m_log.append(QStringLiteral("quit"));
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<UpgradeBaseDialog *>(window))
                    dialog->done(0);
            }
        });
        m_announce = connect(StdUpgradeManager::instance(), &StdUpgradeManager::sFirstShowUpgrade,
            this, [this] { m_log.append(QStringLiteral("announce")); });
    }
    // Qt Test runs this after a failed test too, so it assumes nothing about how far the test got.
    // Prompts and jobs are ended first, then windows, and only then the objects those may still
    // use.
    void cleanup()
    {
        disconnect(m_announce);
        // A prompt left up is ended as refused, so that no later test inherits it.
        if (m_launcher.pending) {
            // A refused prompt makes the program show its "did not start" message, which would
            // wait for a user unless an answer is queued first.
            MessageDialog::setNextAnswer();
            m_launcher.answer(false);
        }
        // Jobs may still be reading a pipe inside m_dir, so they are stopped before the directory
        // goes.
        JobManager::instance()->stopAll();
        MessageDialog::clearAnswers();
        QuestionDialog::clearAnswers();
        UpgradeInstall::setQuitHandler({});
        UpgradeBaseDialog::clearAnswers();
        // Without a window this deletes null, which does nothing. It comes before the main window
        // and the server are destroyed, while a download may still be running.
        delete UpgradeProgressDlg::activeInstance();
        platform::InstallerLauncher::setInstance(nullptr);
        // The manager outlives the main window, so it must let go of the pointer before the window
        // is destroyed on the next line.
        StdUpgradeManager::instance()->setParentWidget(nullptr);
        m_mainWindow.reset();
        m_server.reset();
        m_dir.reset();
    }

    // The rows fix a range of 5 to 100. Fractions are cut, not rounded: 999 of 1000 is 99.9 and
    // gives 99, so 100 does not show early. 2 of 100 is lifted to 5, and 150 of 100 is held at
    // 100.
    void percentage_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("2 of 100") << qint64(2) << qint64(100) << 5;
        QTest::newRow("none yet") << qint64(0) << qint64(100) << 5;
        QTest::newRow("37.9 %") << qint64(379) << qint64(1000) << 37;
        QTest::newRow("99.9 %") << qint64(999) << qint64(1000) << 99;
        QTest::newRow("above the total") << qint64(150) << qint64(100) << 100;
        // A total of zero with bytes received counts as complete, whereas a negative total or
        // nothing received falls back to the lowest value, 5.
        QTest::newRow("no total, some bytes") << qint64(10) << qint64(0) << 100;
        QTest::newRow("negative total") << qint64(10) << qint64(-1) << 5;
        QTest::newRow("0 of 0") << qint64(0) << qint64(0) << 5;
        QTest::newRow("0 of negative") << qint64(0) << qint64(-1) << 5;
    }
    void percentage()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        QCOMPARE(UpgradeInstall::progressPercent(received, total), percent);
    }

    void acceptedUpdateDownloadsVerifiesAndStarts()
    {
        m_files = [this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_installer).inChunks(2000, 40);
        };
        offerAndAccept();
        QTRY_VERIFY(UpgradeProgressDlg::activeInstance());
        UpgradeProgressDlg *window = UpgradeProgressDlg::activeInstance();
        QVERIFY(Upgrade::isDownloading());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window->windowTitle(), QStringLiteral("Update"));
        auto *percent = child<QLabel>(window, "progressLabel");
        // The lowest value in percentage_data() is 5, so any text other than "0%" means that a
        // progress report has arrived and the transfer is under way.
        QTRY_VERIFY(percent->text() != QLatin1String("0%"));
        QCOMPARE(
            child<QPushButton>(window, "retryBtn")->text(), QStringLiteral("Run in Background"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        testsupport::saveScreenshot(window, QStringLiteral("update-downloading"));

        // A check on request only brings the window forward: no checking dialog, no request.
        const int requests = m_server->requestCount();
        StdUpgradeManager::instance()->showUpgradeCheck();
        QVERIFY(window->isVisible());
        // The check on request would have added "UpgradeChecking" here if it had opened its
        // dialog.
        QCOMPARE(UpgradeBaseDialog::answeredDialogs(), QStringList { "UpgradeDlg" });

        // The slowed transfer and the delay before the start need more than Qt's default wait of
        // five seconds. The condition is tested between runs of the event loop, and the exact
        // comparison that follows relies on announcement, start and quit being logged within one
        // such run.
        QTRY_VERIFY_WITH_TIMEOUT(!m_log.isEmpty(), 20000);
        QCOMPARE(m_log, (QStringList { "announce", "start " + installerPath(), "quit" }));
        QCOMPARE(m_mainClose.closes, 1);
        // The count was taken with the transfer already running, so an equal count rules out a
        // second download as well as a second manifest request.
        QCOMPARE(m_server->requestCount(), requests);
        // In stackedWidget, page 0 is the download and page 1 the finished state. Within the
        // finished state, stackedWidget_2 shows page 1 with "Install Now" or page 2 with the link
        // to the download page.
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget_2")->currentIndex(), 1);
        testsupport::saveScreenshot(window, QStringLiteral("update-completed"));
        QFile file(installerPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_installer);

        // "Install Now" checks the file again and starts it once more.
        m_log.clear();
        click(window, "installBtn");
        QCOMPARE(m_log, (QStringList { "announce", "start " + installerPath(), "quit" }));
    }

    void runInBackgroundThenRestore()
    {
        // The stall keeps the download open for the whole test, so it cannot finish while the
        // window is minimized.
        m_files = [this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_installer).stallAfter(1000);
        };
        offerAndAccept();
        QTRY_VERIFY(UpgradeProgressDlg::activeInstance());
        UpgradeProgressDlg *window = UpgradeProgressDlg::activeInstance();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // One button serves two purposes: it is "Run in Background" while the download runs and
        // "Retry" after a failure.
        click(window, "retryBtn");
        QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(window->windowState() & Qt::WindowMinimized);
        QVERIFY(Upgrade::isDownloading());
        StdUpgradeManager::instance()->showUpgradeCheck();
        // Changing window flags hides a widget in Qt, so getting the frameless look back is not
        // enough; the window must also have been shown again.
        QTRY_VERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(!(window->windowState() & Qt::WindowMinimized));
        QCOMPARE(UpgradeBaseDialog::answeredDialogs(), QStringList { "UpgradeDlg" });
    }

    void cancelKeepsThePartialFile()
    {
        m_files = [this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_installer).stallAfter(5000);
        };
        offerAndAccept();
        QTRY_VERIFY(UpgradeProgressDlg::activeInstance());
        // The window deletes itself when closed, so it is held by a QPointer, whose turning null
        // is the sign that the cancel went through.
        QPointer<UpgradeProgressDlg> window = UpgradeProgressDlg::activeInstance();
        // A new QFileInfo is built on each try, so the size is read afresh and not from a cached
        // value. Waiting for all 5000 bytes makes the comparison after the cancel exact.
        QTRY_COMPARE(QFileInfo(installerPath()).size(), qint64(5000));
        click(window, "cancelBtn");
        QTRY_VERIFY(window.isNull());
        QVERIFY(!Upgrade::isDownloading());
        QVERIFY(!UpgradeProgressDlg::activeInstance());
        QCOMPARE(QFileInfo(installerPath()).size(), qint64(5000));
        QCOMPARE(m_log, QStringList());
    }

    void retryAfterADropResumes()
    {
        // The probe is request 2, the transfer request 3; the first transfer breaks off.
        m_files = [this](const LocalHttpServer::Request &r) {
            LocalHttpServer::Reply reply = LocalHttpServer::payload(r, m_installer);
            // The count includes the request being answered, with the manifest as request 1.
            // Requests made by the retry have higher numbers and are served in full.
            if (m_server->requestCount() == 3)
                reply.closeAfter(7000);
            return reply;
        };
        // With the start refused the window stays open after the download, so its final page can
        // still be checked.
        m_launcher.succeed = false;
        MessageDialog::setNextAnswer();
        offerAndAccept();
        QTRY_VERIFY(UpgradeProgressDlg::activeInstance());
        UpgradeProgressDlg *window = UpgradeProgressDlg::activeInstance();
        auto *failed = child<QLabel>(window, "failedLabel");
        // isVisibleTo() asks whether the label would show if the window did, so the result does
        // not depend on the window being on screen.
        QTRY_VERIFY(failed->isVisibleTo(window));
        QVERIFY(!child<QLabel>(window, "progressLabel")->isVisibleTo(window));
        QCOMPARE(child<QPushButton>(window, "retryBtn")->text(), QStringLiteral("Retry"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        testsupport::saveScreenshot(window, QStringLiteral("update-download-failed"));
        QCOMPARE(QFileInfo(installerPath()).size(), qint64(7000));

        click(window, "retryBtn");
        QTRY_VERIFY(!m_log.isEmpty());
        // 7000 bytes are on disk, so the retry asks from offset 7000 and fetches the remaining
        // 11890 of 18890. The comparison of the whole file then shows that the two parts join
        // without a gap or overlap.
        QCOMPARE(m_server->requests().last().header("range"), QByteArray("bytes=7000-"));
        QFile file(installerPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_installer);
        // Both starts refused: the user is told, the window stays, nothing ends.
        QCOMPARE(m_log,
            (QStringList {
                "announce", "start " + installerPath(), "elevated " + installerPath() }));
        QCOMPARE(MessageDialog::answeredTexts(), QStringList { kNotStarted });
        QCOMPARE(m_mainClose.closes, 0);
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget_2")->currentIndex(), 1);
    }

    void wrongHashStartsNothing()
    {
        // 64 hex digits are the length of a SHA-256, so it is the comparison with the file that
        // fails and not the form of the value.
        m_manifestSha = QString(64, QLatin1Char('0'));
        offerAndAccept();
        QTRY_VERIFY(UpgradeProgressDlg::activeInstance());
        UpgradeProgressDlg *window = UpgradeProgressDlg::activeInstance();
        QTRY_VERIFY(child<QLabel>(window, "failedLabel")->isVisibleTo(window));
        QCOMPARE(m_log, QStringList());
        // A file with the wrong hash is removed, unlike the partial file of a cancelled download,
        // so a retry has no bad bytes to continue from.
        QVERIFY(!QFile::exists(installerPath()));
    }

    void fileChangedBeforeInstallNowStartsNothing()
    {
        m_launcher.succeed = false;
        MessageDialog::setNextAnswer();
        offerAndAccept();
        QTRY_VERIFY(UpgradeProgressDlg::activeInstance());
        UpgradeProgressDlg *window = UpgradeProgressDlg::activeInstance();
        QTRY_COMPARE(m_log.size(), 3); // announce, start, elevated: both refused
        QFile file(installerPath());
        QVERIFY(file.open(QIODevice::Append));
        file.write("tampered");
        // Closing flushes the added bytes to disk, so the check behind "Install Now" reads the
        // changed file.
        file.close();
        click(window, "installBtn");
        // Still three entries: the hash is checked before the announcement, so a changed file does
        // not even produce an "announce".
        QCOMPARE(m_log.size(), 3);
        QVERIFY(!QFile::exists(installerPath()));
        QVERIFY(child<QLabel>(window, "failedLabel")->isVisibleTo(window));
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentIndex(), 0);
    }

    void manifestWithoutHashOffersTheFileInstead()
    {
        m_manifestSha.clear();
        offerAndAccept();
        QTRY_VERIFY(UpgradeProgressDlg::activeInstance());
        UpgradeProgressDlg *window = UpgradeProgressDlg::activeInstance();
        // Without a hash there is nothing to check the file against, so page 2 offers the download
        // page in place of "Install Now" and no start is attempted.
        QTRY_COMPARE(child<QStackedWidget>(window, "stackedWidget_2")->currentIndex(), 2);
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentIndex(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        testsupport::saveScreenshot(window, QStringLiteral("update-completed-unverified"));
        UrlRecorder browser;
        click(window, "downloadPageBtn");
        QCOMPARE(browser.opened, QList<QUrl> { QUrl("https://downloads.example.com/lumtrel/") });
        QCOMPARE(m_log, QStringList());
        // The file is kept here, in contrast to a file whose hash is wrong.
        QVERIFY(QFile::exists(installerPath()));
    }

    void forcedUpdateDownloadsAndInstalls()
    {
        m_forced = true;
        m_files = [this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_installer).inChunks(4000, 50);
        };
        offerAndAccept();
        // The forced dialog is run by the program itself, so the test has no window to hold and
        // follows the log instead. The quit handler from init() ends the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(!m_log.isEmpty(), 20000);
        QCOMPARE(m_log, (QStringList { "announce", "start " + installerPath(), "quit" }));
        QCOMPARE(m_mainClose.closes, 1);
        QCOMPARE(UpgradeBaseDialog::answeredDialogs(), QStringList { "UpgradeForceDlg" });
        QVERIFY(!Upgrade::isDownloading());
    }

    void forcedDownloadRefusesToGo()
    {
        m_forced = true;
        m_files = [this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_installer).stallAfter(3000);
        };
        // m_forced is already set, which makes the manifest a forced one and queues the answer for
        // the right dialog.
        readManifest();
        // Built by hand and shown with show(), the dialog does not block, so the test can click in
        // it while the download is stalled.
        UpgradeProgressForceDlg dialog(nullptr);
        QVERIFY(!Upgrade::isDownloading());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *percent = child<QLabel>(&dialog, "progressLabel");
        QTRY_VERIFY(percent->text() != QLatin1String("0%"));
        QVERIFY(!child<QPushButton>(&dialog, "retryBtn")->isVisible());
        testsupport::saveScreenshot(&dialog, QStringLiteral("update-forced-downloading"));
        // close() returns false when the dialog refuses the close event; a forced update cannot be
        // dismissed from outside without a question.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        // The close cross and Esc ask first; "No" leaves the download running.
        const QString question = QStringLiteral(
            "Exit will close Lumtrel and stop update. \nAre you sure you want to exit?");
        // An answer serves one dialog, so it is queued again before each click or key press. The
        // "Lumtrel" in the question is the app name set in init().
        UpgradeBaseDialog::setNextAnswer(
            "UpgradeProgressForceCloseDlg", UpgradeBaseDialog::CloseButton);
        click(&dialog, "closeBtn");
        UpgradeBaseDialog::setNextAnswer(
            "UpgradeProgressForceCloseDlg", UpgradeBaseDialog::CloseButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(UpgradeBaseDialog::answeredTexts("UpgradeProgressForceCloseDlg"),
            (QStringList { question, question }));
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_log, QStringList());
        // "Yes" ends the program.
        UpgradeBaseDialog::setNextAnswer(
            "UpgradeProgressForceCloseDlg", UpgradeBaseDialog::Confirm);
        click(&dialog, "closeBtn");
        // Only "quit" is logged: leaving the update neither announces nor starts anything.
        QCOMPARE(m_log, QStringList { "quit" });
        QCOMPARE(m_mainClose.closes, 1);
    }

    void forcedInstallAfterTheDownload()
    {
        m_forced = true;
        readManifest();
        // A refused automatic start is needed to keep the dialog open and leave "Install" to be
        // clicked. The message about the refusal is answered in advance.
        m_launcher.succeed = false;
        MessageDialog::setNextAnswer();
        UpgradeProgressForceDlg dialog(nullptr);
        dialog.show();
        auto *install = child<QPushButton>(&dialog, "retryBtn");
        QTRY_VERIFY(install->isVisible());
        QCOMPARE(install->text(), QStringLiteral("Install"));
        QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(m_log,
            (QStringList {
                "announce", "start " + installerPath(), "elevated " + installerPath() }));
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        testsupport::saveScreenshot(&dialog, QStringLiteral("update-forced-install"));
        m_launcher.succeed = true;
        m_log.clear();
        // After the download the same retryBtn means "Install", so this click starts the file
        // already on disk.
        click(&dialog, "retryBtn");
        QCOMPARE(m_log, (QStringList { "announce", "start " + installerPath(), "quit" }));
    }

    // pkexec runs as soon as it is started, but the installer only once the prompt is
    // granted: a prompt still up or cancelled ends nothing, and a cancelled one is told.
    void refusedElevationKeepsTheProgramRunning()
    {
        m_launcher.succeed = false;
        m_launcher.canElevate = true;
        offerAndAccept();
        QTRY_VERIFY(UpgradeProgressDlg::activeInstance());
        UpgradeProgressDlg *window = UpgradeProgressDlg::activeInstance();
        QTRY_VERIFY(m_launcher.pending);
        // One complete attempt: the plain start is tried first, and raised rights are asked for
        // only after it was refused.
        const QStringList attempt { "announce", "start " + installerPath(),
            "elevated " + installerPath() };
        QCOMPARE(m_log, attempt);
        // While the prompt is up, "Install Now" asks for nothing more.
        click(window, "installBtn");
        // The unchanged log shows that neither a second announcement nor a second prompt came from
        // the click.
        QCOMPARE(m_log, attempt);

        MessageDialog::setNextAnswer();
        m_launcher.answer(false);
        QCOMPARE(MessageDialog::answeredTexts(), QStringList { kNotStarted });
        QCOMPARE(m_log, attempt);
        QCOMPARE(m_mainClose.closes, 0);
        QVERIFY(UpgradeProgressDlg::activeInstance());
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget_2")->currentIndex(), 1);

        // Tried again and granted: the installer runs, and only then the program ends.
        click(window, "installBtn");
        // Nothing from the refused attempt is reused: announcement, plain start and prompt all
        // happen again, and "quit" is absent until the prompt is granted.
        QCOMPARE(m_log, attempt + attempt);
        m_launcher.answer(true);
        QCOMPARE(m_log, attempt + attempt + QStringList { "quit" });
        QCOMPARE(m_mainClose.closes, 1);
        QCOMPARE(MessageDialog::answeredTexts(), QStringList { kNotStarted });
    }

    // Work under way holds the start back; "Install Now" asks before anything starts, and the
    // program never ends with the work still going.
    void workUnderWayIsAskedAboutBeforeTheStart()
    {
        const QString fifo = m_dir->filePath("never.wav");
        // mkfifo returns 0 on success. The pipe lies in the temporary directory, so it disappears
        // with it.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QPointer<FfmpegJob> job = startEndlessJob(fifo);
        offerAndAccept();
        QTRY_VERIFY(UpgradeProgressDlg::activeInstance());
        UpgradeProgressDlg *window = UpgradeProgressDlg::activeInstance();
        // Page 1 shows that the download is complete and its hash accepted, so only the running
        // job can hold the start back from here on.
        QTRY_COMPARE(child<QStackedWidget>(window, "stackedWidget_2")->currentIndex(), 1);
        // Started after the automatic start's timer, so it falls due after that has fired.
        const testsupport::TimeMark pastAutomaticStart(UpgradeProgressDlg::kInstallerStartDelayMs);
        QTRY_VERIFY(pastAutomaticStart.passed());
        QCOMPARE(m_log, QStringList());

        QuestionDialog::setNextAnswer(QDialog::Rejected);
        click(window, "installBtn");
        QCOMPARE(QuestionDialog::answeredTexts(), QStringList { kQuitQuestion });
        QCOMPARE(m_log, QStringList());
        // The job pointer is tested as well as the manager, so a job that was destroyed and one
        // that merely stopped are both caught.
        QVERIFY(job && JobManager::instance()->hasActiveJobs());
        QCOMPARE(m_mainClose.closes, 0);

        QuestionDialog::setNextAnswer(QDialog::Accepted);
        click(window, "installBtn");
        // Checked without waiting: the job object is already gone when the click returns.
        QVERIFY(job.isNull());
        QCOMPARE(m_log, (QStringList { "announce", "start " + installerPath(), "quit" }));
        QCOMPARE(m_mainClose.closes, 1);
        QCOMPARE(QuestionDialog::answeredTexts().size(), 2);
    }

    // Leaving a forced update with work under way asks about the work too; "No" there keeps
    // the program and its work.
    void forcedExitRespectsTheWorkQuestion()
    {
        m_forced = true;
        m_files = [this](const LocalHttpServer::Request &r) {
            return LocalHttpServer::payload(r, m_installer).stallAfter(3000);
        };
        readManifest();
        const QString fifo = m_dir->filePath("never.wav");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QPointer<FfmpegJob> job = startEndlessJob(fifo);
        UpgradeProgressForceDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Two questions come one after the other, first about leaving the update and then about
        // the running work, so both answers are queued before the click. "Yes" to the first alone
        // does not end the program.
        UpgradeBaseDialog::setNextAnswer(
            "UpgradeProgressForceCloseDlg", UpgradeBaseDialog::Confirm);
        QuestionDialog::setNextAnswer(QDialog::Rejected);
        click(&dialog, "closeBtn");
        QCOMPARE(QuestionDialog::answeredTexts(), QStringList { kQuitQuestion });
        QCOMPARE(m_log, QStringList());
        QCOMPARE(m_mainClose.closes, 0);
        QVERIFY(dialog.isVisible());
        QVERIFY(job && JobManager::instance()->hasActiveJobs());

        // Both answers were used up by the first attempt, so the pair is queued again.
        UpgradeBaseDialog::setNextAnswer(
            "UpgradeProgressForceCloseDlg", UpgradeBaseDialog::Confirm);
        QuestionDialog::setNextAnswer(QDialog::Accepted);
        click(&dialog, "closeBtn");
        QVERIFY(job.isNull());
        QCOMPARE(m_log, QStringList { "quit" });
        QCOMPARE(m_mainClose.closes, 1);
    }

    void forcedFailureShowsRetry()
    {
        m_forced = true;
        // Only installer requests get the 404. The manifest is still answered, so the dialog knows
        // the hash and fails in the download itself.
        m_files
            = [](const LocalHttpServer::Request &) { return LocalHttpServer::answer(404, "gone"); };
        readManifest();
        UpgradeProgressForceDlg dialog(nullptr);
        dialog.show();
        auto *retry = child<QPushButton>(&dialog, "retryBtn");
        QVERIFY(!retry->isVisible());
        QTRY_VERIFY(retry->isVisible());
        QCOMPARE(retry->text(), QStringLiteral("Retry"));
        QVERIFY(child<QLabel>(&dialog, "failedLabel")->isVisible());
        QVERIFY(!child<QLabel>(&dialog, "progressLabel")->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        testsupport::saveScreenshot(&dialog, QStringLiteral("update-forced-failed"));
        const int requests = m_server->requestCount();
        click(&dialog, "retryBtn");
        // The button is hidden as soon as the retry begins, so its coming back on the next line
        // belongs to the second failure and is not left over from the first.
        QVERIFY(!retry->isVisible());
        QTRY_VERIFY(retry->isVisible());
        // A higher count shows that the retry really asked the server again and did not just
        // repeat the failed state.
        QVERIFY(m_server->requestCount() > requests);
        QCOMPARE(m_log, QStringList());
    }
};

QTEST_MAIN(tst_UpgradeProgressDlg)
#include "tst_UpgradeProgressDlg.moc"
