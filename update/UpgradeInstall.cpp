#include "update/UpgradeInstall.h"

#include "core/ServiceSettings.h"
#include "core/UrlConfig.h"
#include "core/ui/IMainWindow.h"
#include "jobs/JobManager.h"
#include "platform/DesktopServices.h"
#include "platform/InstallerLauncher.h"
#include "update/StdUpgradeManager.h"
#include "update/http/HttpClient.h"
#include "update/http/HttpRequest.h"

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
    static std::function<void()> handler;
    return handler;
}

bool isWebPage(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

int progressPercent(qint64 received, qint64 total)
{
    // Nothing of nothing is a start, not a number.
    if (total <= 0 && received <= 0)
        return 5;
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
    return folder + QStringLiteral("%1-win.exe").arg(StdUpgradeManager::instance()->productId());
}

QString fileSha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool verifyInstaller(const QString &path, const QString &expectedSha256)
{
    if (!expectedSha256.isEmpty() && fileSha256(path) == expectedSha256.toLower())
        return true;
    qWarning() << "Installer" << path << "does not match the update's hash; removed";
    QFile::remove(path);
    return false;
}

StartResult startInstaller(const QString &path, const QString &expectedSha256)
{
    if (!verifyInstaller(path, expectedSha256))
        return StartResult::Rejected;
    emit StdUpgradeManager::instance()->sFirstShowUpgrade();
    platform::InstallerLauncher *launcher = platform::InstallerLauncher::instance();
    if (!launcher->startDetached(path) && !launcher->startElevated(path))
        return StartResult::Failed;
    endProgram();
    return StartResult::Started;
}

void openDownloadPage()
{
    const QUrl configured(StdUpgradeManager::instance()->downloadPageUrl());
    platform::openUrl(
        isWebPage(configured) ? configured : QUrl(UrlConfig::instance()->getDownloadPageWin()));
}

bool jobsRunning()
{
    return JobManager::instance()->hasActiveJobs();
}

void endProgram()
{
    if (IMainWindow *window = IMainWindow::instance()) {
        if (QWidget *widget = window->widget())
            widget->close();
    }
    if (quitHandler())
        quitHandler()();
    else
        QCoreApplication::quit();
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
        QTimer::singleShot(0, context, failed);
        return;
    }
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
