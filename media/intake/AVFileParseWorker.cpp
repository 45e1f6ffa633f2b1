#include "media/intake/AVFileParseWorker.h"

#include "core/AnalyticsBuckets.h"
#include "core/ImageUtils.h"
#include "core/StoragePath.h"
#include "jobs/HelperArguments.h"
#include "media/SourceFacts.h"
#include "media/intake/AddedEntries.h"
#include "platform/Cores.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QUuid>
#include <QWaitCondition>

#include <deque>

namespace {
// A worker's thread waits for nothing else, and a tool slow to start or to answer on a busy
// machine is no fault of the file: a file is refused for what ffprobe says of it, for a start
// the system refuses, or for a probe that has not answered in half a minute (a file that never
// ends, such as a pipe).
constexpr int kProbeLimitMs = 30000;
constexpr int kThumbnailLimitMs = 30000;
constexpr int kThumbnailWidth = 130;
constexpr int kThumbnailHeight = 84;

// Every probe of every add runs here, so no more tools run at once than the machine has cores
// however many adds arrive together and however many files one add holds.
QThreadPool *probePool()
{
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(platform::usableCores());
        return made;
    }();
    return pool;
}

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

// One file on its way through: handed to the probe pool, or settled at once (a suffix the page
// does not take, a name no tool could open); the worker reports files in the order it took them.
struct AVFileParseWorker::Pending
{
    QString path;
    QString absolutePath;
    Outcome outcome = Outcome::Dropped;
    AVFileInfo record;
    QSize size;

    QMutex mutex;
    QWaitCondition settled;
    std::atomic_bool done { false };

    void settle(Outcome result)
    {
        QMutexLocker lock(&mutex);
        outcome = result;
        done = true;
        settled.wakeAll();
    }
    void waitSettled()
    {
        QMutexLocker lock(&mutex);
        while (!done)
            settled.wait(&mutex);
    }
};

AVFileParseWorker::AVFileParseWorker(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileInfo");
}

int AVFileParseWorker::probeLimit()
{
    return probePool()->maxThreadCount();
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

void AVFileParseWorker::process()
{
    const QString counting = tr("Count the number of files for %1");
    AddedEntries::forEachFile(m_fileOrFolderList, m_cancelled, [&](const AddedEntries::File &file) {
        ++m_total;
        if (!file.folder.isEmpty())
            emit sProgressUpdated(counting.arg(file.folder), m_current, m_total);
    });

    // Probes run side by side in the pool; a few more than it runs at once are kept under way,
    // so it never waits for the walk, and the oldest is reported as soon as it is settled.
    const int ahead = 2 * probeLimit();
    std::deque<std::shared_ptr<Pending>> underWay;
    AddedEntries::forEachFile(m_fileOrFolderList, m_cancelled, [&](const AddedEntries::File &file) {
        ++m_current;
        emit sProgressUpdated(file.path, m_current, m_total);
        underWay.push_back(takeUp(file.path, file.namable));
        while (int(underWay.size()) > ahead || (!underWay.empty() && underWay.front()->done)) {
            report(*underWay.front());
            underWay.pop_front();
        }
    });
    // Every probe ends before the worker does: they read its cancel flag.
    for (; !underWay.empty(); underWay.pop_front())
        report(*underWay.front());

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

std::shared_ptr<AVFileParseWorker::Pending> AVFileParseWorker::takeUp(
    const QString &path, bool namable)
{
    auto pending = std::make_shared<Pending>();
    pending->path = path;
    if (!namable) {
        // The walk found a name that is not in the system's encoding; no tool could open it by
        // its text either, so it is refused by name.
        qWarning() << "a file name that is not in the system's encoding:" << path;
        pending->absolutePath = path;
        pending->settle(Outcome::CantParse);
        return pending;
    }
    const QFileInfo info(path);
    // Tools never see a relative path: their working folder is not the user's.
    pending->absolutePath = info.absoluteFilePath();
    const QString suffix = info.suffix().toLower();
    trackImportFormat(suffix);
    trackImportFileSize(info.size());
    if (!m_supportedFormats.contains(suffix)) {
        pending->settle(Outcome::Unsupported);
        return pending;
    }
    const bool videoRequired = m_videoRequired;
    const std::atomic_bool *cancelled = &m_cancelled;
    probePool()->start([pending, videoRequired, cancelled] {
        pending->settle(
            cancelled->load() ? Outcome::Dropped : probe(pending.get(), videoRequired, *cancelled));
    });
    return pending;
}

void AVFileParseWorker::report(Pending &pending)
{
    pending.waitSettled();
    switch (pending.outcome) {
    case Outcome::Unsupported:
        m_unsupportedFiles.append(pending.absolutePath);
        break;
    case Outcome::CantParse:
        m_cantParseFiles.append(pending.absolutePath);
        break;
    case Outcome::Added:
        if (m_cancelled.load())
            break;
        if (m_videoRequired)
            trackGifImportResolution(pending.size.width(), pending.size.height());
        else
            trackImportResolution(pending.size.width(), pending.size.height());
        emit sFileAdded(pending.record);
        break;
    case Outcome::Dropped:
        break;
    }
}

AVFileParseWorker::Outcome AVFileParseWorker::probe(
    Pending *pending, bool videoRequired, const std::atomic_bool &cancelled)
{
    const QString &path = pending->path;
    const QString &absolutePath = pending->absolutePath;
    const SourceFacts read = readSourceFacts(absolutePath, kProbeLimitMs);
    const std::optional<MediaInfo> &facts = read.info;
    if (!facts) {
        qDebug() << "Probe Media Info failed" << path;
        return Outcome::CantParse;
    }
    const MediaInfo::Video &video = facts->video;
    if (videoRequired && video.width == 0) {
        qDebug() << "Video but has not frame" << path;
        return Outcome::CantParse;
    }
    if (!(facts->format.duration > 0)) {
        qDebug() << "Video has no duration" << path;
        return Outcome::CantParse;
    }
    if (cancelled.load())
        return Outcome::Dropped;
    pending->size = QSize(video.width, video.height);

    QPixmap picture;
    if (!video.hasVideo || video.width == 0) {
        // Sound alone has no frame to grab: its rows show the music picture, all the same one.
        // It is kept for the program's life, so no copy outlives it at exit.
        static const QPixmap *const music
            = new QPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/image/music.png"))));
        picture = *music;
    } else {
        const ThumbnailFile thumbnail(StoragePath::cacheDir() + QUuid::createUuid().toString()
            + QStringLiteral("thumbnail.png"));
        const platform::ToolResult grab = platform::ToolRun::run(platform::ToolLocator::ffmpeg(),
            thumbnailArguments(absolutePath, thumbnail.path()), kThumbnailLimitMs,
            platform::ProcessPriority::AboveNormal);
        // A clip that ends before the grab's second has no frame there: ffmpeg succeeds and
        // writes nothing. Its first frame stands for it instead of a blank canvas.
        if (grab.succeeded() && QFileInfo(thumbnail.path()).size() == 0 && !cancelled.load())
            platform::ToolRun::run(platform::ToolLocator::ffmpeg(),
                frameGrabArguments(absolutePath, thumbnail.path(), QStringLiteral("00:00:00.000")),
                kThumbnailLimitMs, platform::ProcessPriority::AboveNormal);
        // A video whose frame could not be grabbed gets a plain white canvas.
        picture = QPixmap::fromImage(
            fitImageFileToCanvas(thumbnail.path(), kThumbnailWidth, kThumbnailHeight));
    }
    if (cancelled.load())
        return Outcome::Dropped;

    pending->record.filePath = path;
    pending->record.thumbnail = picture;
    pending->record.mediaInfo = *facts;
    pending->record.identity = read.identity;
    return Outcome::Added;
}
