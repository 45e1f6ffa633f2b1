#include "platform/DesktopServices.h"

#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {

const int kShowItemsTimeoutMs = 5000;

} // namespace

bool openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool openLocalPath(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
