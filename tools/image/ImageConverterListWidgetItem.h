#pragma once

#include "jobs/IConvertRecord.h"
#include "tools/image/ImageOutputFormat.h"

#include <QListWidgetItem>
#include <QSize>

// One entry of the image converter list: the source image, its size, the output format asked for
// and the output path (the name the user gave before the conversion, the final path after it).
class ImageConverterListWidgetItem : public QListWidgetItem, public IImageConvertRecord
{
public:
    ImageConverterListWidgetItem() = default;
    ImageConverterListWidgetItem(
        const QString &filePath, const QSize &imageSize, QListWidget *view = nullptr);

    QString filePath() const override { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }
    QString outputFilePath() const override { return m_outputFilePath; }
    void setOutputFilePath(const QString &path) override { m_outputFilePath = path; }
    Database::ConvertType convertType() const override { return Database::ImageConverter; }
    QPixmap thumbnail() const override { return m_thumbnail; }
    void setThumbnail(const QPixmap &thumbnail) { m_thumbnail = thumbnail; }
    QSize sourceSize() const { return m_sourceSize; }
    void setSourceSize(const QSize &size) { m_sourceSize = size; }
    ImageOutputFormat outputFormat() const { return m_outputFormat; }
    // An ICO format without a size is stored as 128 by 128: the icon writer refuses pictures over
    // 256 pixels, so the source's size cannot stand in for it.
    void setOutputFormat(const ImageOutputFormat &format);

    QString sourceResolutionText() const;
    // The format's size when both sides are at least 1, else the source's.
    QSize outputSize() const;
    QString outputResolutionText() const override;

    // These look at the end of the whole source path, ignoring case, and at the stored output
    // suffix lower-cased.
    bool isPngToOtherFormat() const;
    bool isIcoOutput() const;
    bool isPsdToOtherFormat() const;
    bool isGifToOtherFormat() const;

private:
    bool isSourceToOtherFormat(const QString &suffix) const;

    QPixmap m_thumbnail;
    QString m_filePath;
    QString m_outputFilePath;
    QSize m_sourceSize;
    ImageOutputFormat m_outputFormat;
};
