#include "tools/image/ImageFileParseWorker.h"

#include "core/AnalyticsBuckets.h"
#include "core/GAnalytics.h"
#include "core/ImageUtils.h"
#include "core/StoragePath.h"
#include "jobs/ImageConvertJob.h"
#include "media/ImageProbe.h"

#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"
#include <QImageReader>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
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
    m_cancelled.store(true);
}

template <typename Visit> void ImageFileParseWorker::walkFolder(const QString &folder, Visit visit)
{
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (!m_cancelled.load() && it.hasNext())
        visit(it.next());
}

void ImageFileParseWorker::process()
{
    const QStringList counted = m_fileOrFolderList;
    for (const QString &entry : counted) {
        const QFileInfo info(entry);
        if (info.isFile()) {
            ++m_total;
        } else if (info.isDir()) {
            const QString text = tr("Count the number of files for %1").arg(entry);
            walkFolder(entry, [&](const QString &) {
                ++m_total;
                emit sProgressUpdated(text, m_current, m_total);
            });
        }
        if (m_cancelled.load())
            break;
    }

    const QStringList parsed = m_fileOrFolderList;
    for (const QString &entry : parsed) {
        const QFileInfo info(entry);
        if (info.isFile())
            parseImageFile(entry);
        else if (info.isDir())
            walkFolder(entry, [this](const QString &path) { parseImageFile(path); });
        if (m_cancelled.load())
            break;
    }

    QThread *mainThread
        = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    if (mainThread && thread() != mainThread)
        moveToThread(mainThread);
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

    const QString thumbnailPath = StoragePath::tempDir()
        + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral("_thumbnail.png");
    const QStringList arguments
        = ImageConvertJob::thumbnailArguments(absolutePath, thumbnailPath, size);
    if (!arguments.isEmpty()) {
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
