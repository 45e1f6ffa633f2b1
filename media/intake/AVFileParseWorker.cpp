#include "media/intake/AVFileParseWorker.h"

#include "core/AnalyticsBuckets.h"
#include "core/ImageUtils.h"
#include "core/StoragePath.h"
#include "jobs/HelperArguments.h"
#include "media/FFProbe.h"
#include "platform/FileEntry.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <QUuid>

namespace {
// A worker's thread waits for nothing else, and a tool slow to start or to answer on a busy
// machine is no fault of the file: a file is refused for what ffprobe says of it, for a start
// the system refuses, or for a probe that has not answered in half a minute (a file that never
// ends, such as a pipe).
constexpr int kProbeLimitMs = 30000;
constexpr int kStartLimitMs = 60000;
constexpr int kThumbnailLimitMs = 30000;
constexpr int kThumbnailWidth = 130;
constexpr int kThumbnailHeight = 84;

// Removes the thumbnail file however the handling of a file ends, a cancellation included, so
// nothing piles up in the cache folder.
class ThumbnailFile
{
public:
    explicit ThumbnailFile(const QString &path)
        : m_path(path)
    {
    }
    ~ThumbnailFile() { QFile::remove(m_path); }
    const QString &path() const { return m_path; }

private:
    QString m_path;
};
} // namespace

AVFileParseWorker::AVFileParseWorker(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileInfo");
}

void AVFileParseWorker::setFileOrFolderList(const QStringList &list)
{
    m_fileOrFolderList = list;
}

void AVFileParseWorker::setSupportedFormats(const QStringList &formats)
{
    m_supportedFormats = formats;
}

void AVFileParseWorker::setVideoRequired()
{
    m_videoRequired = true;
}

void AVFileParseWorker::cancel()
{
    m_cancelled.store(true);
}

template <typename Visit> void AVFileParseWorker::walkFolder(const QString &folder, Visit visit)
{
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (!m_cancelled.load() && it.hasNext())
        visit(it.next());
}

void AVFileParseWorker::process()
{
    for (const QString &entry : qAsConst(m_fileOrFolderList)) {
        const QFileInfo info(entry);
        if (info.isFile()) {
            ++m_total;
        } else if (info.isDir()) {
            const QString text = tr("Count the number of files for %1").arg(entry);
            walkFolder(entry, [&](const QString &) {
                ++m_total;
                emit sProgressUpdated(text, m_current, m_total);
            });
            const QStringList unnamable = platform::unnamableFiles(entry);
            m_total += unnamable.size();
            m_unnamable.insert(entry, unnamable);
        }
        if (m_cancelled.load())
            break;
    }

    for (const QString &entry : qAsConst(m_fileOrFolderList)) {
        const QFileInfo info(entry);
        if (info.isFile())
            parseMediaFile(entry);
        else if (info.isDir())
            walkFolder(entry, [this](const QString &path) { parseMediaFile(path); });
        // The walk passes over names that are not in the system's encoding; no tool could open
        // them by their text either, so they are refused by name.
        for (const QString &path : m_unnamable.value(entry)) {
            if (m_cancelled.load())
                break;
            ++m_current;
            emit sProgressUpdated(path, m_current, m_total);
            qWarning() << "a file name that is not in the system's encoding:" << path;
            m_cantParseFiles.append(path);
        }
        if (m_cancelled.load())
            break;
    }

    QThread *mainThread
        = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    if (mainThread && thread() != mainThread)
        moveToThread(mainThread);
    if (QThread::currentThread() == thread()) {
        emit sFinished(m_unsupportedFiles, m_cantParseFiles);
        return;
    }
    // The end is told from the worker's own thread: the page may delete the worker as soon as
    // it hears it, and this thread has let go of it by then.
    const QStringList unsupported = m_unsupportedFiles;
    const QStringList cantParse = m_cantParseFiles;
    QMetaObject::invokeMethod(
        this, [this, unsupported, cantParse] { emit sFinished(unsupported, cantParse); },
        Qt::QueuedConnection);
}

void AVFileParseWorker::parseMediaFile(const QString &path)
{
    ++m_current;
    emit sProgressUpdated(path, m_current, m_total);

    const QFileInfo info(path);
    // Tools never see a relative path: their working folder is not the user's.
    const QString absolutePath = info.absoluteFilePath();
    const QString suffix = info.suffix().toLower();
    trackImportFormat(suffix);
    trackImportFileSize(info.size());

    if (!m_supportedFormats.contains(suffix)) {
        m_unsupportedFiles.append(absolutePath);
        return;
    }

    FFProbe probe;
    if (!probe.probe(absolutePath, kProbeLimitMs, kStartLimitMs)) {
        qDebug() << "Probe Media Info failed" << path;
        m_cantParseFiles.append(absolutePath);
        return;
    }
    if (m_videoRequired && probe.getVideoWidth() == 0) {
        qDebug() << "Video but has not frame" << path;
        m_cantParseFiles.append(absolutePath);
        return;
    }
    if (!(probe.getDuration() > 0)) {
        qDebug() << "Video has no duration" << path;
        m_cantParseFiles.append(absolutePath);
        return;
    }
    if (m_cancelled.load())
        return;

    if (m_videoRequired)
        trackGifImportResolution(probe.getVideoWidth(), probe.getVideoHeight());
    else
        trackImportResolution(probe.getVideoWidth(), probe.getVideoHeight());

    const ThumbnailFile thumbnail(
        StoragePath::cacheDir() + QUuid::createUuid().toString() + QStringLiteral("thumbnail.png"));
    const platform::ToolResult grab = platform::ToolRun::run(platform::ToolLocator::ffmpeg(),
        thumbnailArguments(absolutePath, thumbnail.path()), kThumbnailLimitMs,
        platform::ProcessPriority::AboveNormal, kStartLimitMs);

    // A video whose frame could not be grabbed gets a plain white canvas.
    fitImageFileToCanvas(thumbnail.path(), kThumbnailWidth, kThumbnailHeight);

    const bool noPicture = !probe.hasVideo() || probe.getVideoWidth() == 0;
    const QString pictureSource
        = (grab.started && noPicture) ? QStringLiteral(":/image/music.png") : thumbnail.path();

    if (m_cancelled.load())
        return;

    AVFileInfo record;
    record.filePath = path;
    record.thumbnail = QPixmap::fromImage(QImage(pictureSource));
    record.mediaInfo = probe.getMediaInfo();
    if (!m_cancelled.load())
        emit sFileAdded(record);
}
