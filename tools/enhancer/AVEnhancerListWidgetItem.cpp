#include "tools/enhancer/AVEnhancerListWidgetItem.h"

#include "tools/converter/item/AVConverterListWidgetItem.h"

AVEnhancerListWidgetItem::AVEnhancerListWidgetItem(const QString &filePath,
    const MediaInfo &mediaInfo, Database::ConvertType convertType, QListWidget *view)
    : QListWidgetItem(view)
    , m_filePath(filePath)
    , m_mediaInfo(mediaInfo)
    , m_convertType(convertType)
{
}

QString AVEnhancerListWidgetItem::resolutionText() const
{
    return AVConverterListWidgetItem::resolutionText(
        m_outputFormat, m_mediaInfo, "AVEnhancerListWidgetItem");
}
