/*
 * Brings an installer from download to launch. downloadInstaller() fetches the file,
 * startInstaller() checks its hash, asks about running work and launches it, first plainly and
 * then with raised rights, and endProgram() closes the main window and quits so that the installer
 * can take over. With raised rights the answer comes later through a callback, and
 * g_elevatedPending blocks a second start until then.
 */
#include "update/UpgradeInstall.h"

#include "core/ServiceSettings.h"
#include "core/UrlConfig.h"
#include "core/ui/IMainWindow.h"
#include "jobs/ActiveWork.h"
#include "jobs/ui/QuitQuestion.h"
#include "platform/DesktopServices.h"
#include "platform/InstallerLauncher.h"
#include "update/StdUpgradeManager.h"
#include "update/http/HttpClient.h"
#include "update/http/HttpRequest.h"
#include "widgets/MessageDialog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace UpgradeInstall {

namespace {

std::function<void()> &quitHandler()
{
    // Empty until setQuitHandler() is called; endProgram() then quits the application itself.
    static std::function<void()> handler;
    return handler;
}

// A start with raised rights whose prompt is still up: a second one would only ask again.
bool g_elevatedPending = false;

void tellNotStarted(QWidget *window)
{
    MessageDialog::showMessage(QCoreApplication::translate("UpgradeInstall",
                                   "The installer did not start. You can try again."),
        window);
}

bool isWebPage(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The host is tested too, since an address can have the right scheme and still name no server.
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

int progressPercent(qint64 received, qint64 total)
{
    // Nothing of nothing is a start, not a number.
    if (total <= 0 && received <= 0)
        return 5;
    // 30 of 200 gives 15, while 4 of 200 gives 2 and is lifted to 5, so the bar shows something
    // from the start. A total of -1 makes the value negative, which also ends at 5.
    double p = 100.0 * double(received) / double(total);
    if (p < 0)
        p = 0;
    if (p < 5)
        p = 5;
    if (p > 100)
        p = 100;
    return int(p);
}

QString installerPath(const QString &folder)
{
    // The folder has to end with a separator: "C:/dl/" and the id "abc" give "C:/dl/abc-win.exe".
    // arg() works on the literal alone, so a "%1" in the folder name stays untouched.
    return folder + QStringLiteral("%1-win.exe").arg(StdUpgradeManager::instance()->productId());
}

QString fileSha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A file that cannot be opened or read gives an empty string instead of a hash.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool verifyInstaller(const QString &path, const QString &expectedSha256)
{
    // An update without a hash is turned down like a mismatch. The same test keeps the empty
    // result for an unreadable file from ever counting as equal.
    if (!expectedSha256.isEmpty() && fileSha256(path) == expectedSha256.toLower())
        return true;
    qWarning() << "Installer" << path << "does not match the update's hash; removed";
    QFile::remove(path);
    return false;
}

StartResult startInstaller(const QString &path, const QString &expectedSha256, QWidget *window)
{
    if (g_elevatedPending)
        return StartResult::Pending;
    if (!verifyInstaller(path, expectedSha256))
        return StartResult::Rejected;
    // Asked before anything starts: an installer already running cannot be taken back.
    if (!confirmQuitStoppingWork(window))
        return StartResult::Declined;
    emit StdUpgradeManager::instance()->sFirstShowUpgrade();
    platform::InstallerLauncher *launcher = platform::InstallerLauncher::instance();
    if (launcher->startDetached(path)) {
        endProgram();
        return StartResult::Started;
    }
    // The window may be gone by the time the callback runs; the pointer is then null instead of
    // dangling.
    const QPointer<QWidget> parent(window);
    const bool asked = launcher->startElevated(path, [parent](bool started) {
        g_elevatedPending = false;
        if (started)
            endProgram();
        else
            tellNotStarted(parent);
    });
    if (!asked) {
        tellNotStarted(window);
        return StartResult::Failed;
    }
    g_elevatedPending = true;
    // The program keeps running here; it ends from the callback once the installer has started.
    return StartResult::Pending;
}

void openDownloadPage()
{
    // An address that is empty or not a web page gives way to the one from UrlConfig.
    const QUrl configured(StdUpgradeManager::instance()->downloadPageUrl());
    platform::openUrl(
        isWebPage(configured) ? configured : QUrl(UrlConfig::instance()->getDownloadPageWin()));
}

bool jobsRunning()
{
    return ActiveWork::any();
}

bool endProgram()
{
    QWidget *main = IMainWindow::instance() ? IMainWindow::instance()->widget() : nullptr;
    if (!confirmQuitStoppingWork(main))
        return false;
    // The main window can refuse to close, and the program then goes on running.
    if (main && !main->close())
        return false;
    if (quitHandler())
        quitHandler()();
    else
        QCoreApplication::quit();
    return true;
}

void setQuitHandler(std::function<void()> quit)
{
    quitHandler() = std::move(quit);
}

void downloadInstaller(ZelQt::HttpClient &client, const QString &url, const QString &path,
    QObject *context, const std::function<void(qint64, qint64)> &progress,
    const std::function<void()> &finished, const std::function<void()> &failed)
{
    if (!ServiceSettings::isAcceptableWebAddress(url)) {
        qWarning() << "Installer address refused:" << url;
        // Reported from the event loop, so failed() does not run inside this call, and not at all
        // if context is destroyed first.
        QTimer::singleShot(0, context, failed);
        return;
    }
    // The transfer can outlast context, so each callback tests this pointer before it calls on.
    const QPointer<QObject> alive(context);
    client.get(url)
        .download(path)
        .setDownloadFlag(true)
        .onDownloadFileProgress([alive, progress](qint64 received, qint64 total) {
            if (alive)
                progress(received, total);
        })
        .onDownloadFileFinished([alive, finished](QString) {
            if (alive)
                finished();
        })
        .onDownloadFileError([alive, failed](QString) {
            if (alive)
                failed();
        })
        .exec();
}

} // namespace UpgradeInstall
