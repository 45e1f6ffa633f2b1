/*
 * Hands URLs, files and folders to the user's desktop programs and, for files and folders, reports
 * whether that worked. Opening a path starts xdg-open and sets its exit against a timer; showing a
 * file asks the file manager over D-Bus and falls back to opening the folder. Several events can
 * give a verdict on one request, so verdicts go through onceQueued(), which passes on the first
 * and drops the rest.
 */
#include "platform/DesktopServices.h"

#include "platform/SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace platform {

namespace {

const int kShowItemsTimeoutMs = 5000;

// Tells done what became of an open, once, from the event loop.
OpenDone onceQueued(QObject *context, const OpenDone &done)
{
    const QPointer<QObject> guard(context);
    // Copying a std::function copies its captures, so the flag is shared on the heap; with a plain
    // bool, each copy could tell once.
    auto told = std::make_shared<bool>(false);
    return [guard, told, done](bool opened) {
        if (*told || !guard)
            return;
        *told = true;
        // Queued even on the same thread: a missing xdg-open is noticed inside openLocalPath(),
        // and its caller must have returned before done runs.
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, done, opened] {
                if (guard && done)
                    done(opened);
            },
            Qt::QueuedConnection);
    };
}

} // namespace

bool openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void openLocalPath(const QString &path, QObject *context, const OpenDone &done)
{
    const OpenDone tell = onceQueued(context, done);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        qWarning() << "no xdg-open to open" << path;
        tell(false);
        return;
    }
    // Not a ChildProcess: what the opener starts is the user's, not ours, and must not die with
    // the program. The object stays until the opener ends, however long after the judging.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({ path });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto *judge = new QTimer(process);
    judge->setSingleShot(true);
    // A coarse timer may fire up to 5% early, judging an opener before its time is up.
    judge->setTimerType(Qt::PreciseTimer);
    // An opener still running at this point counts as a success. The timer is a child of the
    // process object and is deleted with it.
    QObject::connect(judge, &QTimer::timeout, process, [tell] { tell(true); });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
        process, [process, judge, tell, path](int code, QProcess::ExitStatus status) {
            // An active timer means that no verdict has been given. Exit code 3 after 200 ms tells
            // false; the same code after 4000 ms changes nothing, as true was told at 3000.
            if (judge->isActive()) {
                const bool opened = status == QProcess::NormalExit && code == 0;
                if (!opened)
                    qWarning() << "xdg-open found no program for" << path << "- exit code" << code;
                tell(opened);
            }
            judge->stop();
            process->deleteLater();
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
        [process, tell, path](QProcess::ProcessError error) {
            // A crash is also followed by finished(), which judges it and deletes the process.
            // After a failed start no finished() comes, so both are done here.
            if (error != QProcess::FailedToStart)
                return;
            qWarning() << "could not start xdg-open for" << path << process->errorString();
            tell(false);
            process->deleteLater();
        });
    // Started before the process, so that the timer is already active when an early exit is
    // judged.
    judge->start(kOpenerJudgedMs);
    process->start();
}

void showInFileManager(const QString &absoluteFilePath, QObject *context, const OpenDone &done)
{
    const QString folder = QFileInfo(absoluteFilePath).absolutePath();
    // A name outside the Basic Multilingual Plane does not survive the file manager's call.
    const bool plainName = absoluteFilePath.toUcs4().size() == absoluteFilePath.size();
    // QString counts UTF-16 units, so a character beyond that plane counts twice there and once in
    // UCS-4: sizes 11 and 10 reveal one. sessionBus() comes last because its first use opens the
    // connection.
    if (!plainName || !sessionBusAnnounced() || !QDBusConnection::sessionBus().isConnected()) {
        openLocalPath(folder, context, done);
        return;
    }

    QDBusMessage call
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(absoluteFilePath).toString() } << QString();
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call, kShowItemsTimeoutMs));
    const QPointer<QObject> guard(context);
    const OpenDone tell = onceQueued(context, done);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
        [folder, guard, done, tell](QDBusPendingCallWatcher *w) {
            // The watcher has no parent, so it must delete itself.
            w->deleteLater();
            if (!w->isError()) {
                tell(true);
                return;
            }
            qDebug() << "FileManager1.ShowItems failed:" << w->error().message()
                     << "- opening the folder" << folder;
            // Passes done and not tell, because openLocalPath() wraps it anew; tell stays unused
            // on this branch. With the context gone, no folder is opened either.
            if (guard)
                openLocalPath(folder, guard, done);
        });
}

} // namespace platform
