/*
 * Turns a source the page cannot play into an mp3 in the cache folder, with a separate ffmpeg
 * process and a callback for the result. make() first looks for a finished copy under the name
 * built from the source; otherwise ffmpeg writes to that name plus the part suffix, and a rename
 * makes it the finished copy. Leftovers that still carry the suffix are what removeUnfinished
 * clears.
 */
#include "player/PreviewCopy.h"

#include "core/FileUtils.h"
#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace PreviewCopy {

namespace {

const char *const kPartSuffix = ".part";

QString cacheFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

} // namespace

bool isNeeded(const QString &sourcePath)
{
    const QString suffix = QFileInfo(sourcePath).suffix().toLower();
    return suffix == QLatin1String("wma") || suffix == QLatin1String("ac3");
}

QString copyPath(const QString &sourcePath)
{
    return cachedName(sourcePath, QStringLiteral(".mp3"));
}

QString folder()
{
    return cacheFolder();
}

QString partSuffix()
{
    return QLatin1String(kPartSuffix);
}

QString cachedName(const QString &sourcePath, const QString &tail)
{
    const QFileInfo source(sourcePath);
    // The line breaks keep the parts apart: size 12 with time 34 and size 123 with time 4 would
    // otherwise give the same text.
    const QString key = source.absoluteFilePath() + QLatin1Char('\n')
        + QString::number(source.size()) + QLatin1Char('\n')
        + QString::number(source.lastModified().toMSecsSinceEpoch());
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    return cacheFolder() + QLatin1Char('/') + source.completeBaseName() + QLatin1Char('_') + hash
        + tail;
}

void make(const QString &sourcePath, QObject *context, std::function<void(QString)> done)
{
    const QString target = copyPath(sourcePath);
    // A missing file has size 0 too, so an absent and an empty copy are both made anew. The timer
    // keeps done from running inside this call and drops it if context dies first.
    if (QFileInfo(target).size() > 0) {
        QTimer::singleShot(0, context, [done, target] { done(target); });
        return;
    }
    const QString partial = target + QLatin1String(kPartSuffix);
    // Owned by the context: should it go first, the copy stops with it and its part goes too.
    auto *ffmpeg = new platform::ChildProcess(context);
    // Runs after QProcess has ended its child, so ffmpeg no longer writes to the part. After a
    // successful rename no part is left and the removal does nothing.
    QObject::connect(ffmpeg, &QObject::destroyed, [partial] { QFile::remove(partial); });
    // finish is copied into both handlers below; the shared flag lets the first one report and
    // silences the other.
    auto reported = std::make_shared<bool>(false);
    // Cleared as soon as the context starts to go, before it deletes the process (whose end is
    // then reported while the context is half gone).
    const QPointer<QObject> alive(context);
    auto finish = [ffmpeg, done, reported, alive](const QString &path) {
        if (*reported || !alive)
            return;
        *reported = true;
        // finish runs inside a signal of this process, so deleting it at once would destroy the
        // sender in mid-call.
        ffmpeg->deleteLater();
        done(path);
    };
    QObject::connect(ffmpeg, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), ffmpeg,
        [ffmpeg, partial, target, sourcePath, finish, alive](
            int code, QProcess::ExitStatus status) {
            if (!alive)
                return;
            if (status != QProcess::NormalExit || code != 0) {
                qWarning().noquote() << "preview copy of" << sourcePath << "failed with" << code
                                     << platform::errorTail(ffmpeg->readAllStandardError());
                finish(QString());
                return;
            }
            // Another request for the same source may have finished first; its copy is as good.
            if (!QFile::rename(partial, target) && !QFileInfo::exists(target)) {
                qWarning() << "preview copy could not be renamed to" << target;
                finish(QString());
                return;
            }
            finish(target);
        });
    // A process that fails to start emits no finished signal, so it has to be reported here. A
    // crash does emit finished and is handled there.
    QObject::connect(ffmpeg, &QProcess::errorOccurred, ffmpeg,
        [ffmpeg, finish, sourcePath](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                qWarning() << "preview copy of" << sourcePath
                           << "could not start ffmpeg:" << ffmpeg->errorString();
                finish(QString());
            }
        });
    // -y lets ffmpeg overwrite an old part, and -f mp3 names the format, which it could not tell
    // from the .part ending.
    ffmpeg->start(platform::ToolLocator::ffmpeg(),
        { QStringLiteral("-y"), QStringLiteral("-nostdin"), QStringLiteral("-i"),
            absoluteMediaPath(sourcePath), QStringLiteral("-acodec"), QStringLiteral("libmp3lame"),
            QStringLiteral("-f"), QStringLiteral("mp3"), partial });
    ffmpeg->closeWriteChannel();
}

// Call this before any make() is running: the pattern also matches a part still being written.
// Hidden files are included because a source name that starts with a dot gives a copy name that
// does too.
void removeUnfinished()
{
    QDir folder(cacheFolder());
    const QStringList parts = folder.entryList(
        { QLatin1Char('*') + QLatin1String(kPartSuffix) }, QDir::Files | QDir::Hidden);
    for (const QString &part : parts) {
        if (!folder.remove(part))
            qWarning() << "could not remove the unfinished preview copy" << folder.filePath(part);
    }
}

} // namespace PreviewCopy
