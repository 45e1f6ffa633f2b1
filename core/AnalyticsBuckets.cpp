/*
 * Sorts a file's suffix, byte size or picture size into a fixed event name and passes it to
 * GAnalytics. Formats are looked up in a list and picture sizes in a table, while byte sizes go
 * through a chain of comparisons. A track function takes the name from its bucket function and
 * gives it to send(), which drops an empty one. Input that fits nowhere gets a fallback name,
 * except an export format, which yields no event.
 */
#include "core/AnalyticsBuckets.h"

#include "core/GAnalytics.h"

#include <QStringList>

namespace {

// Formats with a bucket of their own; the bucket name is the suffix in capitals.
bool hasFormatBucket(const QString &lowerSuffix)
{
    // Lower case and without a dot, so callers lower the suffix first: "MP4" is found as "mp4",
    // but ".mp4" is not.
    static const QStringList known
        = { "mp4", "mkv", "mov", "wmv", "avi", "webm", "ts", "mp3", "wav", "aac", "m4a" };
    return known.contains(lowerSuffix);
}

// The resolution part of a bucket name: the first row both sides reach, or empty when the
// picture is smaller than 640 x 480 (files without video included).
QString resolutionPart(int width, int height)
{
    struct Row
    {
        int width;
        int height;
        const char *name;
    };
    // Largest first, because the first match wins. The last row's name differs from its limits:
    // 700 x 500 is reported as 960_640.
    static const Row rows[] = {
        { 4096, 2160, "4096_2160" },
        { 3840, 2160, "3840_2160" },
        { 1920, 1080, "1920_1080" },
        { 1280, 720, "1280_720" },
        { 640, 480, "960_640" },
    };
    // Width and height are not swapped for upright pictures: 1080 x 1920 fails the 1280 width and
    // ends in 960_640.
    for (const Row &row : rows) {
        if (width >= row.width && height >= row.height)
            return QLatin1String(row.name);
    }
    return QString();
}

void send(const QString &eventName)
{
    if (!eventName.isEmpty())
        GAnalytics::instance()->sendEvent(eventName);
}

} // namespace

QString importFormatBucket(const QString &suffix)
{
    const QString lower = suffix.toLower();
    if (!hasFormatBucket(lower))
        return QStringLiteral("import_files_0_0");
    return QStringLiteral("import_files_") + lower.toUpper();
}

QString exportFormatBucket(const QString &suffix)
{
    const QString lower = suffix.toLower();
    if (!hasFormatBucket(lower))
        return QString();
    return QStringLiteral("export_files_") + lower.toUpper();
}

QString importFileSizeBucket(qint64 bytes)
{
    constexpr qint64 MiB = 1048576;
    // Lower bounds are inclusive: exactly 50 MiB (52428800 bytes) counts as 50M_100M and exactly
    // 500 MiB as 500M.
    if (bytes < 50 * MiB)
        return QStringLiteral("import_filesize_0M_50M");
    if (bytes < 100 * MiB)
        return QStringLiteral("import_filesize_50M_100M");
    if (bytes >= 500 * MiB)
        return QStringLiteral("import_filesize_500M");
    return QStringLiteral("import_filesize_100M_500M");
}

QString importResolutionBucket(int width, int height)
{
    const QString part = resolutionPart(width, height);
    return QStringLiteral("import_files_resolution_")
        + (part.isEmpty() ? QStringLiteral("0_0") : part);
}

QString gifImportResolutionBucket(int width, int height)
{
    const QString part = resolutionPart(width, height);
    return QStringLiteral("GIF_import_files_resolution_")
        + (part.isEmpty() ? QStringLiteral("unusual") : part);
}

QString exportResolutionBucket(int width, int height)
{
    const QString part = resolutionPart(width, height);
    // Any picture below 640 x 480 also lands here, so 320 x 240 is reported like 0 x 0.
    return QStringLiteral("export_files_resolution_")
        + (part.isEmpty() ? QStringLiteral("Same_as_source") : part);
}

void trackImportFormat(const QString &suffix)
{
    send(importFormatBucket(suffix));
}

void trackImportFileSize(qint64 bytes)
{
    send(importFileSizeBucket(bytes));
}

void trackImportResolution(int width, int height)
{
    send(importResolutionBucket(width, height));
}

void trackGifImportResolution(int width, int height)
{
    send(gifImportResolutionBucket(width, height));
}

void trackExportFormat(const QString &suffix)
{
    send(exportFormatBucket(suffix));
}

void trackExportResolution(int width, int height)
{
    send(exportResolutionBucket(width, height));
}
