#include "platform/DesktopServices.h"

#include "platform/SessionBus.h"
#include "platform/ToolRun.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

const int kShowItemsTimeoutMs = 5000;
// The handler question runs on the calling thread, usually the GUI thread.
const int kHandlerQueryLimitMs = 1500;

// The type whose default program xdg-open starts for url: the scheme's handler type, or the
// local file's content type.
QString handlerType(const QUrl &url)
{
    if (url.isLocalFile())
        return QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
    return QStringLiteral("x-scheme-handler/") + url.scheme().toLower();
}

// Where the desktop hands addresses to xdg-open, Qt counts the start of xdg-open as success,
// even when xdg-open then finds no program for the address and only says so on an error output
// nobody reads. xdg-mime answers from the same associations. Without xdg-open, or without an
// answer in time, the desktop is trusted.
bool desktopHasProgramFor(const QUrl &url)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return true;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    const QString type = handlerType(url);
    const ToolResult answer = ToolRun::run(xdgMime,
        { QStringLiteral("query"), QStringLiteral("default"), type }, kHandlerQueryLimitMs);
    if (!answer.started || answer.timedOut || answer.exitStatus != QProcess::NormalExit)
        return true;
    if (!answer.output.trimmed().isEmpty())
        return true;
    qDebug() << "the desktop has no program for" << type;
    return false;
}

// The launch itself stays with Qt, which starts the opener detached: the program it starts is
// not ours, outlives us and is not ended with us.
bool openWithDesktop(const QUrl &url)
{
    return desktopHasProgramFor(url) && QDesktopServices::openUrl(url);
}

} // namespace

bool openUrl(const QUrl &url)
{
    return openWithDesktop(url);
}

bool openLocalPath(const QString &path)
{
    return openWithDesktop(QUrl::fromLocalFile(path));
}

void showInFileManager(const QString &absoluteFilePath)
{
    const QString folder = QFileInfo(absoluteFilePath).absolutePath();
    if (!sessionBusAnnounced()) {
        openLocalPath(folder);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openLocalPath(folder);
        return;
    }

    QDBusMessage call
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(absoluteFilePath).toString() } << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kShowItemsTimeoutMs));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, [folder](QDBusPendingCallWatcher *w) {
            if (w->isError()) {
                qDebug() << "FileManager1.ShowItems failed:" << w->error().message()
                         << "- opening the folder" << folder;
                openLocalPath(folder);
            }
            w->deleteLater();
        });
}

} // namespace platform
