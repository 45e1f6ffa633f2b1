#pragma once

#include "jobs/IConvertRecord.h"
#include "media/MediaInfo.h"

#include <QListWidgetItem>

// One row of the converter list (also used by the compressor, trimmer, merger and GIF pages):
// the source, what it becomes and, once converted, where the result went.
class AVConverterListWidgetItem : public QListWidgetItem, public IAVConvertRecord
{
public:
    AVConverterListWidgetItem(const QString &filePath, const MediaInfo &mediaInfo,
        Database::ConvertType convertType, QListWidget *view = nullptr);

    QString filePath() const override { return m_filePath; }
    QString outputFileName() const override { return m_outputFileName; }
    void setOutputFileName(const QString &name) { m_outputFileName = name; }
    QString outputFilePath() const override { return m_outputFilePath; }
    void setOutputFilePath(const QString &path) override { m_outputFilePath = path; }
    Database::ConvertType convertType() const override { return m_convertType; }
    QPixmap thumbnail() const override { return m_thumbnail; }
    void setThumbnail(const QPixmap &thumbnail) { m_thumbnail = thumbnail; }
    AVOutputFormat outputFormat() const override { return m_outputFormat; }
    void setOutputFormat(const AVOutputFormat &format) { m_outputFormat = format; }
    AVCutInfo cutInfo() const override { return m_cutInfo; }
    void setCutInfo(const AVCutInfo &cutInfo) { m_cutInfo = cutInfo; }
    MediaInfo mediaInfo() const { return m_mediaInfo; }
    qint64 duration() const override { return qint64(m_mediaInfo.format.duration); }
    QString resolutionText() const override;

    // The text shared by every audio/video row: output size, the source's where the format keeps
    // it, or "None" for audio.
    static QString resolutionText(
        const AVOutputFormat &format, const MediaInfo &source, const char *context);

private:
    QString m_filePath;
    MediaInfo m_mediaInfo;
    Database::ConvertType m_convertType;
    QString m_outputFileName;
    QString m_outputFilePath;
    QPixmap m_thumbnail;
    AVOutputFormat m_outputFormat;
    AVCutInfo m_cutInfo;
};
