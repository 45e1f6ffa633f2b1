/*
 * Keeps a list row's source facts and output choices and words its output size, through a static
 * helper that works on a format and source passed in.
 */
#include "tools/converter/AVConverterListWidgetItem.h"

#include <QCoreApplication>

AVConverterListWidgetItem::AVConverterListWidgetItem(const QString &filePath,
    const MediaInfo &mediaInfo, Database::ConvertType convertType, QListWidget *view)
    : QListWidgetItem(view)
    , m_filePath(filePath)
    , m_mediaInfo(mediaInfo)
    , m_convertType(convertType)
{
}

QString AVConverterListWidgetItem::resolutionText() const
{
    return resolutionText(m_outputFormat, m_mediaInfo, "AVConverterListWidgetItem");
}

QString AVConverterListWidgetItem::resolutionText(
    const AVOutputFormat &format, const MediaInfo &source, const char *context)
{
    if (format.mediaType == 0)
        return QCoreApplication::translate(context, "None");
    int width = format.videoPreset.width;
    int height = format.videoPreset.height;
    // One zero side is enough to drop the preset's size: 1280 by 0 with a 1920 by 1080 source
    // gives "1920*1080", not a mix of both.
    if (width == 0 || height == 0) {
        width = source.video.width;
        height = source.video.height;
    }
    return QStringLiteral("%1*%2").arg(width).arg(height);
}
