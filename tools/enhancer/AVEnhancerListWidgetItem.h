#pragma once

#include "jobs/IConvertRecord.h"
#include "media/MediaInfo.h"

#include <QListWidgetItem>

// One row of the audio enhancer list: the source, its output format and, once exported, where
// the result went.
class AVEnhancerListWidgetItem : public QListWidgetItem, public IAVConvertRecord
{
public:
    AVEnhancerListWidgetItem(const QString &filePath, const MediaInfo &mediaInfo,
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
