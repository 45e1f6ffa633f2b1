/*
 * Chooses the output container for rows that keep the source's own, replacing a playlist by a real
 * media container. The suffix alone decides; the file is not opened.
 */
#include "tools/converter/item/KeptOutputFormat.h"

#include <QFileInfo>

bool isPlaylistSource(const QString &sourcePath)
{
    return QFileInfo(sourcePath).suffix().compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
}

QString keptContainerSuffix(const QString &sourcePath, bool hasVideo)
{
    if (!isPlaylistSource(sourcePath))
        return QFileInfo(sourcePath).suffix();
    return hasVideo ? QStringLiteral("mp4") : QStringLiteral("m4a");
}

AVOutputFormat keptOutputFormat(const QString &sourcePath, bool hasVideo)
{
    AVOutputFormat format;
    format.mediaType = hasVideo ? MediaKind::Video : MediaKind::Audio;
    // Capitals are for the format's suffix only, so code that compares it has to ignore case or
    // lower it first, as converterJobPlan does.
    format.suffix = keptContainerSuffix(sourcePath, hasVideo).toUpper();
    return format;
}
