#include "tools/image/ImageConverterListWidgetItem.h"

ImageConverterListWidgetItem::ImageConverterListWidgetItem(
    const QString &filePath, const QSize &imageSize, QListWidget *view)
    : QListWidgetItem(view)
    , m_filePath(filePath)
    , m_imageSize(imageSize)
{
}

QString ImageConverterListWidgetItem::outputResolutionText() const
{
    const QSize size
        = m_outputSize.width() >= 1 && m_outputSize.height() >= 1 ? m_outputSize : m_imageSize;
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}
