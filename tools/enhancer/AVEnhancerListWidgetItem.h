#pragma once

#include "jobs/IConvertRecord.h"
#include "media/MediaInfo.h"

#include <QListWidgetItem>
#include <QPointer>

class AVEnhancerListItemWidget;

// One file of the audio enhancer list: the facts of the source, the user's choices for it and
// the results of its processing. filePath, thumbnail and mediaInfo are written once, before the
// row that shows the item exists; everything else changes on the GUI thread only.
class AVEnhancerListWidgetItem : public QListWidgetItem, public IAVConvertRecord
{
public:
    explicit AVEnhancerListWidgetItem(Database::ConvertType convertType);
    ~AVEnhancerListWidgetItem() override;

    Database::ConvertType convertType() const override { return m_convertType; }

    void setThumbnail(const QPixmap &thumbnail) { m_thumbnail = thumbnail; }
    QPixmap thumbnail() const override { return m_thumbnail; }
    void setFilePath(const QString &path) { m_filePath = path; }
    QString filePath() const override { return m_filePath; }
    void setOutputFileName(const QString &name) { m_outputFileName = name; }
    QString outputFileName() const override { return m_outputFileName; }
    void setOutputFilePath(const QString &path) override { m_outputFilePath = path; }
    QString outputFilePath() const override { return m_outputFilePath; }
    void setEnhancedFilePath(const QString &path) { m_enhancedFilePath = path; }
    QString enhancedFilePath() const { return m_enhancedFilePath; }
    void setOutputFormat(const AVOutputFormat &format) { m_outputFormat = format; }
    AVOutputFormat outputFormat() const override { return m_outputFormat; }
    void setCutInfo(const AVCutInfo &cutInfo) { m_cutInfo = cutInfo; }
    AVCutInfo cutInfo() const override { return m_cutInfo; }

    // Very large sources are exported at most 1920 by 1080, each side capped on its own.
    void limitOutputResolution();
    // Also starts the cut settings afresh for this source.
    void setMediaInfo(const MediaInfo &mediaInfo);
    MediaInfo mediaInfo() const { return m_mediaInfo; }

    qint64 duration() const override;
    int videoWidth() const { return m_mediaInfo.video.width; }
    int videoHeight() const { return m_mediaInfo.video.height; }
    int audioBitrate() const { return m_mediaInfo.audio.bitRate; }
    int audioSampleRate() const { return m_mediaInfo.audio.sampleRate; }
    QString audioCodecName() const { return m_mediaInfo.audio.codecName; }

    // "width*height" of the source, or "None" without video.
    QString sourceResolutionText() const;
    QString resolutionText() const override;
    // "codec 128kbps 44100Hz" of the source's audio.
    QString audioParamsText() const;
    // The output column's texts: the picture size ("None" for audio) and what the output's
    // audio will be (OutputFacts).
    QString outputQualityText() const;
    QString outputAudioText() const;
    // Whether the final conversion may copy the video stream instead of encoding it.
    bool canCopyVideoStream() const;

    // The row that shows this item; it hears of the item's deletion.
    void setRowWidget(AVEnhancerListItemWidget *row);

private:
    Database::ConvertType m_convertType;
    QPixmap m_thumbnail;
    QString m_filePath;
    QString m_outputFileName;
    QString m_outputFilePath;
    QString m_enhancedFilePath;
    AVOutputFormat m_outputFormat;
    AVCutInfo m_cutInfo;
    MediaInfo m_mediaInfo;
    QPointer<AVEnhancerListItemWidget> m_row;
};
