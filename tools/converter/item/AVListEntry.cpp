/*
 * Holds a source's probed facts next to the user's choices and keeps the two in step. The probed
 * media info is the reference: whenever the cut info is replaced, its source audio fields are
 * filled again from there, and keepSourcePictureSize does the same for the picture. The texts for
 * the output come from OutputFacts, so that they describe the file to be written.
 */
#include "tools/converter/item/AVListEntry.h"

#include "tools/converter/item/OutputFacts.h"

#include <QCoreApplication>

// Only the pointer textContext is kept, so the string must outlive the entry, as a literal does.
AVListEntry::AVListEntry(Database::ConvertType convertType, const char *textContext)
    : m_convertType(convertType)
    , m_textContext(textContext)
{
}

void AVListEntry::setMediaInfo(const MediaInfo &mediaInfo)
{
    // Stored first, because keepSourcePictureSize at the end reads the sizes and the audio facts
    // from it.
    m_mediaInfo = mediaInfo;
    AVCutInfo cut;
    cut.sourceVideoWidth = mediaInfo.video.width;
    cut.sourceVideoHeight = mediaInfo.video.height;
    m_cutInfo = cut;
    keepSourcePictureSize();
}

void AVListEntry::setCutInfo(const AVCutInfo &cutInfo)
{
    m_cutInfo = cutInfo;
    // A source without audio gets 0 for both, whatever the caller's record held. The picture size
    // is taken as passed in; keepSourcePictureSize is what restores it.
    m_cutInfo.sourceAudioSampleRate = m_mediaInfo.audio.hasAudio ? audioSampleRate() : 0;
    m_cutInfo.sourceAudioChannels = m_mediaInfo.audio.hasAudio ? m_mediaInfo.audio.channels : 0;
}

void AVListEntry::keepSourcePictureSize()
{
    m_cutInfo.sourceVideoWidth = videoWidth();
    m_cutInfo.sourceVideoHeight = videoHeight();
    // The argument builders fit the output's audio to what the encoder takes of this source.
    setCutInfo(m_cutInfo);
}

void AVListEntry::limitOutputResolution()
{
    // One side at the limit is enough: a 3840 by 1600 source is limited too. With a preset of 0 by
    // 0 it gets 1920 by 1080, while a preset of 1280 by 720 stays.
    if (videoWidth() < 3840 && videoHeight() < 2160)
        return;
    VideoFormat &preset = m_outputFormat.videoPreset;
    if (preset.width == 0 || preset.width > 1920)
        preset.width = 1920;
    if (preset.height == 0 || preset.height > 1080)
        preset.height = 1080;
}

QString AVListEntry::sourceResolutionText() const
{
    if (videoWidth() != 0 && videoHeight() != 0)
        return QStringLiteral("%1*%2").arg(videoWidth()).arg(videoHeight());
    return QCoreApplication::translate(m_textContext, "None");
}

QString AVListEntry::resolutionText() const
{
    if (m_outputFormat.mediaType == MediaKind::Audio)
        return QCoreApplication::translate(m_textContext, "None");
    // The size written in place of one the encoder refuses, else the preset's, else the source's.
    QSize size = OutputFacts::fittedFrameSize(m_outputFormat, m_cutInfo);
    // An empty size means the encoder takes the requested one. With a preset of 0 by 0 and a 1920
    // by 1080 source, the text ends as "1920*1080".
    if (size.isEmpty())
        size = QSize(m_outputFormat.videoPreset.width, m_outputFormat.videoPreset.height);
    if (size.width() == 0 || size.height() == 0)
        size = QSize(videoWidth(), videoHeight());
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}

QString AVListEntry::audioParamsText() const
{
    return QStringLiteral("%1 %2 %3")
        .arg(audioCodecName(), bitrateText(audioBitrate()),
            QStringLiteral("%1Hz").arg(audioSampleRate()));
}

QString AVListEntry::outputQualityText() const
{
    return OutputFacts::qualityText(m_outputFormat, m_cutInfo, m_textContext);
}

QString AVListEntry::outputAudioText() const
{
    return OutputFacts::audioText(m_outputFormat, m_mediaInfo);
}

QString AVListEntry::outputAudioToolTip() const
{
    return OutputFacts::audioText(m_outputFormat, m_mediaInfo, true);
}
