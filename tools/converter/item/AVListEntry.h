#pragma once

#include "jobs/IConvertRecord.h"
#include "media/MediaInfo.h"

#include <QListWidgetItem>

// What every entry of an audio or video list keeps of its file: the source with its probed
// facts, what the user chose for it and, once converted, where the result went. The list owns
// it; rows, dialogs and post-job actions only point at it. Its texts are looked up in the
// translation context the entry's class names.
class AVListEntry : public QListWidgetItem, public IAVConvertRecord
{
public:
    AVListEntry(Database::ConvertType convertType, const char *textContext);
    AVListEntry(const AVListEntry &) = delete;

    Database::ConvertType convertType() const override { return m_convertType; }
    void setThumbnail(const QPixmap &thumbnail) { m_thumbnail = thumbnail; }
    QPixmap thumbnail() const override { return m_thumbnail; }
    void setFilePath(const QString &path) { m_filePath = path; }
    QString filePath() const override { return m_filePath; }
    void setOutputFileName(const QString &name) { m_outputFileName = name; }
    QString outputFileName() const override { return m_outputFileName; }
    void setOutputFilePath(const QString &path) override { m_outputFilePath = path; }
    QString outputFilePath() const override { return m_outputFilePath; }
    void setOutputFormat(const AVOutputFormat &format) { m_outputFormat = format; }
    AVOutputFormat outputFormat() const override { return m_outputFormat; }
    // Keeps or drops the source's audio track in the chosen output format.
    void setNoAudio(bool noAudio) { m_outputFormat.noAudio = noAudio; }
    // The source's audio facts in the record stay the probed ones, whoever made the record.
    void setCutInfo(const AVCutInfo &cutInfo);
    AVCutInfo cutInfo() const override { return m_cutInfo; }

    // Keeps large sources from being encoded at their full size unless the user picked it: from
    // 4K up, at most 1920 by 1080, each side capped on its own (a side of 0 keeps the source's).
    virtual void limitOutputResolution();
    // Also starts the cut info afresh from the probed picture size: earlier trims are dropped.
    void setMediaInfo(const MediaInfo &mediaInfo);
    MediaInfo mediaInfo() const { return m_mediaInfo; }
    // The cut info takes the source's picture size again.
    void keepSourcePictureSize();

    qint64 duration() const override { return qint64(m_mediaInfo.format.duration); }
    int videoWidth() const { return m_mediaInfo.video.width; }
    int videoHeight() const { return m_mediaInfo.video.height; }
    int audioBitrate() const { return m_mediaInfo.audio.bitRate; }
    int audioSampleRate() const { return m_mediaInfo.audio.sampleRate; }
    QString audioCodecName() const { return m_mediaInfo.audio.codecName; }

    // "width*height" of the source, or "None" without video.
    QString sourceResolutionText() const;
    // The output's picture size, the source's where the format keeps it, or "None" for audio.
    QString resolutionText() const override;
    // The source's audio as "codec 128kbps 44100Hz", whatever the output will be.
    QString audioParamsText() const;
    // The output column's texts: the picture size ("None" for audio) and what the output's
    // audio will be (OutputFacts).
    QString outputQualityText() const;
    QString outputAudioText() const;
    // The same with the channel count, for the tooltip.
    QString outputAudioToolTip() const;

protected:
    // Copies the base item's data and flags, then every member, the type included.
    AVListEntry &operator=(const AVListEntry &other) = default;

    Database::ConvertType m_convertType;
    const char *m_textContext;
    QPixmap m_thumbnail;
    QString m_filePath;
    QString m_outputFileName;
    QString m_outputFilePath;
    AVOutputFormat m_outputFormat;
    AVCutInfo m_cutInfo;
    MediaInfo m_mediaInfo;
};
