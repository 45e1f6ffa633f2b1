#pragma once

#include "jobs/IConvertRecord.h"

#include <QListWidgetItem>
#include <QSize>

// One row of the image converter list: the source image, the output size it asks for and the
// output path (the name the user gave before the conversion, the final path after it).
class ImageConverterListWidgetItem : public QListWidgetItem, public IImageConvertRecord
{
public:
    ImageConverterListWidgetItem(
        const QString &filePath, const QSize &imageSize, QListWidget *view = nullptr);

    QString filePath() const override { return m_filePath; }
    QString outputFilePath() const override { return m_outputFilePath; }
    void setOutputFilePath(const QString &path) override { m_outputFilePath = path; }
    Database::ConvertType convertType() const override { return Database::ImageConverter; }
    QPixmap thumbnail() const override { return m_thumbnail; }
    void setThumbnail(const QPixmap &thumbnail) { m_thumbnail = thumbnail; }
    QSize imageSize() const { return m_imageSize; }
    // The size the output format asks for; below 1 by 1 keeps the source's.
    void setOutputSize(const QSize &size) { m_outputSize = size; }
    QString outputResolutionText() const override;

private:
    QString m_filePath;
    QSize m_imageSize;
    QSize m_outputSize;
    QString m_outputFilePath;
    QPixmap m_thumbnail;
};
