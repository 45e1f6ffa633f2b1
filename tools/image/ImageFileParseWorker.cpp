/*
 * Examines added image files away from the page's thread and sorts them into accepted, unsupported
 * and unreadable. process() walks the input twice, first to count and then to parse, so progress
 * has a total before the first file is opened. An accepted image leaves at once through
 * sFileAdded; refused paths gather in two lists sent with sFinished, while reasons wait in a hash
 * keyed by absolute path. Cancelling is a flag checked between the slow steps.
 */
#include "tools/image/ImageFileParseWorker.h"

#include "core/AnalyticsBuckets.h"
#include "core/GAnalytics.h"
#include "core/ImageUtils.h"
#include "core/StoragePath.h"
#include "jobs/ImageConvertJob.h"
#include "media/ImageProbe.h"
#include "media/intake/AddedEntries.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"
#include <QImageReader>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

namespace {
constexpr int kProbeLimitMs = 3000;
constexpr int kThumbnailLimitMs = 30000;
constexpr int kThumbnailWidth = 130;
constexpr int kThumbnailHeight = 84;
} // namespace

ImageFileParseWorker::ImageFileParseWorker(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<ImageFileParseWorker::ImageFileInfo>();
    // The signal spells the type without its class, so the short name is registered too, for
    // lookups that go by the written name.
    qRegisterMetaType<ImageFileParseWorker::ImageFileInfo>("ImageFileInfo");
}

void ImageFileParseWorker::setFileOrFolderList(const QStringList &list)
{
    m_fileOrFolderList = list;
}

void ImageFileParseWorker::setSupportedFormats(const QStringList &formats)
{
    m_supportedFormats = formats;
}

void ImageFileParseWorker::cancel()
{
    // Nothing sets the flag back, so a cancelled worker stays cancelled.
    m_cancelled.store(true);
}

void ImageFileParseWorker::process()
{
    const QString counting = tr("Count the number of files for %1");
    AddedEntries::forEachFile(m_fileOrFolderList, m_cancelled, [&](const AddedEntries::File &file) {
        ++m_total;
        if (!file.folder.isEmpty())
            emit sProgressUpdated(counting.arg(file.folder), m_current, m_total);
    });

    AddedEntries::forEachFile(
        m_fileOrFolderList, m_cancelled, [this](const AddedEntries::File &file) {
            if (file.namable) {
                parseImageFile(file.path);
                return;
            }
            // No tool could open a name that is not in the system's encoding by its text: the
            // file is refused by name.
            ++m_current;
            emit sProgressUpdated(file.path, m_current, m_total);
            qWarning() << "a file name that is not in the system's encoding:" << file.path;
            m_cantParseFiles.append(file.path);
        });

    // An object can be moved only from the thread it lives in, so the worker does this itself, as
    // its last step before the signal. Without an application object it stays where it is.
    QThread *mainThread
        = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    if (mainThread && thread() != mainThread)
        moveToThread(mainThread);
    // Sent after a cancelled run as well, with whatever was refused so far; the page's thread
    // quits on this signal.
    emit sFinished(m_unsupportedFiles, m_cantParseFiles);
}

QString ImageFileParseWorker::refusalReason(const QString &path, bool timedOut) const
{
    if (timedOut)
        return tr("Reading the picture's size took too long.");
    // The image tool refuses pictures past its size limits without a word; the file's header,
    // read without decoding the picture, tells such a picture from a broken file.
    const QSize size = QImageReader(path).size();
    const QSize limit = ImageProbe::sizeLimit();
    // Both sizes must be valid: an invalid limit of -1 by -1 would make every picture look too
    // large. One side over its limit is enough, so 20000*10 exceeds a limit of 16000*16000.
    if (size.isValid() && limit.isValid()
        && (size.width() > limit.width() || size.height() > limit.height())) {
        return tr("The picture is too large (%1*%2); the image tool takes at most %3*%4.")
            .arg(size.width())
            .arg(size.height())
            .arg(limit.width())
            .arg(limit.height());
    }
    return QString();
}

void ImageFileParseWorker::parseImageFile(const QString &path)
{
    ++m_current;
    emit sProgressUpdated(path, m_current, m_total);

    const QFileInfo info(path);
    const QString absolutePath = info.absoluteFilePath();
    const QString suffix = info.suffix().toLower();
    // Counted before the suffix check, so refused files are included; the G_import_files event
    // below is sent only for images whose size was read.
    trackImportFormat(suffix);
    trackImportFileSize(info.size());

    if (!m_supportedFormats.contains(suffix)) {
        m_unsupportedFiles.append(absolutePath);
        return;
    }

    QSize size;
    {
        ImageProbe probe;
        const bool answered = probe.probe(absolutePath, kProbeLimitMs);
        size = probe.getImageSize();
        // An answer with a side below 1, such as 0 by 600, counts as a failure too. The file is
        // listed even when refusalReason finds nothing to say; only the reason is optional.
        if (!answered || size.width() < 1 || size.height() < 1) {
            qDebug() << "Probe Image Info failed" << path;
            m_cantParseFiles.append(absolutePath);
            const QString reason = refusalReason(absolutePath, probe.timedOut());
            if (!reason.isEmpty())
                m_refusalReasons.insert(absolutePath, reason);
            return;
        }
    }
    if (m_cancelled.load())
        return;

    GAnalytics::instance()->sendEvent(QStringLiteral("G_import_files"));

    // A fresh UUID in the name keeps pictures with the same file name from sharing one thumbnail
    // file.
    const QString thumbnailPath = StoragePath::tempDir()
        + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral("_thumbnail.png");
    const QStringList arguments
        = ImageConvertJob::thumbnailArguments(absolutePath, thumbnailPath, size);
    if (!arguments.isEmpty()) {
        // The result is not looked at: the size is already known, so a failed or overlong
        // thumbnail run does not refuse the image.
        platform::ToolRun::run(platform::ToolLocator::convert(), arguments, kThumbnailLimitMs,
            platform::ProcessPriority::AboveNormal);
    }
    if (m_cancelled.load())
        return;

    ImageFileInfo record;
    record.filePath = path;
    // A thumbnail the tool could not write leaves a plain white canvas.
    record.thumbnail = QPixmap::fromImage(
        fitImageFileToCanvas(thumbnailPath, kThumbnailWidth, kThumbnailHeight));
    record.imageSize = size;
    if (!m_cancelled.load())
        emit sFileAdded(record);
}
