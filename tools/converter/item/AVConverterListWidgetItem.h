#pragma once

#include "jobs/IConvertRecord.h"
#include "media/MediaInfo.h"

#include <QListWidgetItem>
#include <QSize>

// One entry of an audio or video list page (converter, trimmer, compressor, merger, GIF): the
// source with its probed facts, what the user chose for it and, once converted, where the result
// went. The list owns it; rows, trim dialogs and post-job actions only point at it.
class AVConverterListWidgetItem : public QListWidgetItem, public IAVConvertRecord
{
public:
    explicit AVConverterListWidgetItem(Database::ConvertType convertType);
    ~AVConverterListWidgetItem() override;
    AVConverterListWidgetItem(const AVConverterListWidgetItem &) = delete;

    // Copies the base item's data and flags, then every member of ours, the type included.
    AVConverterListWidgetItem &operator=(const AVConverterListWidgetItem &other);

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

    // Keeps large sources from being encoded at their full size unless the user picked it.
    void limitOutputResolution();

    // Also starts the cut info afresh from the probed picture size: earlier trims are dropped.
    void setMediaInfo(const MediaInfo &mediaInfo);
    MediaInfo mediaInfo() const { return m_mediaInfo; }
    void setCutInfo(const AVCutInfo &cutInfo) { m_cutInfo = cutInfo; }
    AVCutInfo cutInfo() const override { return m_cutInfo; }

    qint64 duration() const override { return qint64(m_mediaInfo.format.duration); }
    // The trimmed length when a range of at least a second is set, else the whole duration.
    qint64 cutOrMediaDuration() const;
    int videoWidth() const { return m_mediaInfo.video.width; }
    int videoHeight() const { return m_mediaInfo.video.height; }
    int videoBitrate() const { return m_mediaInfo.video.bitRate; }
    int audioBitrate() const { return m_mediaInfo.audio.bitRate; }
    int audioSampleRate() const { return m_mediaInfo.audio.sampleRate; }
    QString audioCodecName() const { return m_mediaInfo.audio.codecName; }

    // By stream and suffix together: an MP4 holding only sound is neither, a film with sound is
    // a video only when its suffix is a video one.
    bool isVideo() const;
    bool isAudio() const;

    QString sourceResolutionText() const;
    QString resolutionText() const override;
    // The source's audio as "codec 128kbps 44100Hz", whatever the output will be.
    QString audioParamsText() const;
    QString audioBitrateText() const { return bitrateText(audioBitrate()); }
    // The output column's texts: the picture size ("None" for audio) and what the output's
    // audio will be (OutputFacts).
    QString outputQualityText() const;
    QString outputAudioText() const;

    // Whether the stream-copy list may be tried first: the output keeps the source's picture
    // (size, no crop) in a container that can take the source's streams.
    bool canUseUltrafastConversion() const;

    // Exchanges the whole content of two entries; the row widgets stay where they are.
    static void swapItems(AVConverterListWidgetItem *a, AVConverterListWidgetItem *b);

    // The text shared by every audio/video row: output size, the source's where the format keeps
    // it, or "None" for audio.
    static QString resolutionText(
        const AVOutputFormat &format, const MediaInfo &source, const char *context);

private:
    Database::ConvertType m_convertType;
    QPixmap m_thumbnail;
    QString m_filePath;
    QString m_outputFileName;
    QString m_outputFilePath;
    AVOutputFormat m_outputFormat;
    AVCutInfo m_cutInfo;
    MediaInfo m_mediaInfo;
};

// The frame size of a compressed 3GP output.
QSize get3gpFrameSize();
