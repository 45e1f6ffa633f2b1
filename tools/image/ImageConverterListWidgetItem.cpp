/*
 * Holds one image's source path, source size and chosen output format, and answers what the
 * conversion needs to know about them. The type checks compare the source's ending with the output
 * suffix, and outputSize falls back to the source's size.
 */
#include "tools/image/ImageConverterListWidgetItem.h"

namespace {
const int kIcoSide = 128;
}

ImageConverterListWidgetItem::ImageConverterListWidgetItem(
    const QString &filePath, const QSize &imageSize, QListWidget *view)
    : QListWidgetItem(view)
    , m_filePath(filePath)
    , m_sourceSize(imageSize)
{
}

QString ImageConverterListWidgetItem::sourceResolutionText() const
{
    return QStringLiteral("%1*%2").arg(m_sourceSize.width()).arg(m_sourceSize.height());
}

// An icon needs both sides; if either is missing, both are replaced, so 64 by 0 becomes 128 by
// 128.
void ImageConverterListWidgetItem::setOutputFormat(const ImageOutputFormat &format)
{
    m_outputFormat = format;
    if (isIcoOutput() && (format.getWidth() < 1 || format.getHeight() < 1)) {
        m_outputFormat.setWidth(kIcoSide);
        m_outputFormat.setHeight(kIcoSide);
    }
}

// The chosen size counts only when both sides are at least 1: 300 by 0 gives the source's size,
// not a scaled one.
QSize ImageConverterListWidgetItem::outputSize() const
{
    if (m_outputFormat.getWidth() >= 1 && m_outputFormat.getHeight() >= 1)
        return QSize(m_outputFormat.getWidth(), m_outputFormat.getHeight());
    return m_sourceSize;
}

QString ImageConverterListWidgetItem::outputResolutionText() const
{
    const QSize size = outputSize();
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}

// The suffix must be passed in lower case, as the output suffix is lowered before the comparison.
// For "png", A.PNG with output JPG gives true and with output PNG gives false.
bool ImageConverterListWidgetItem::isSourceToOtherFormat(const QString &suffix) const
{
    return m_filePath.endsWith(suffix, Qt::CaseInsensitive)
        && m_outputFormat.getSuffix().toLower() != suffix;
}

bool ImageConverterListWidgetItem::isPngToOtherFormat() const
{
    return isSourceToOtherFormat(QStringLiteral("png"));
}

bool ImageConverterListWidgetItem::isIcoOutput() const
{
    return m_outputFormat.getSuffix().toLower() == QLatin1String("ico");
}

bool ImageConverterListWidgetItem::isPsdToOtherFormat() const
{
    return isSourceToOtherFormat(QStringLiteral("psd"));
}

bool ImageConverterListWidgetItem::isGifToOtherFormat() const
{
    return isSourceToOtherFormat(QStringLiteral("gif"));
}
