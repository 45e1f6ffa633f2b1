/*
 * Sends a single Inhibit call over an already announced session bus and looks at the reply only to
 * log an error.
 */
#include "platform/KeepAwake.h"

#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace platform {

namespace {

const int kInhibitTimeoutMs = 5000;

} // namespace

void keepSystemAwake(const QString &application, const QString &reason)
{
    // Has to come before sessionBus(), which connects on first use.
    if (!sessionBusAnnounced())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;

    QDBusMessage call
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"));
    call << application << reason;
    // The watcher has no parent: it deletes itself once a reply, an error or the 5000 ms timeout
    // finishes the call.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kInhibitTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [](QDBusPendingCallWatcher *finished) {
            // A reply that does not carry a uint reads as an error too. The number itself is not
            // kept, so nothing here withdraws the request.
            const QDBusPendingReply<uint> reply = *finished;
            // A desktop without the service is normal; the program simply runs without it.
            if (reply.isError())
                qDebug() << "keep awake: not available:" << reply.error().name();
            finished->deleteLater();
        });
}

} // namespace platform
