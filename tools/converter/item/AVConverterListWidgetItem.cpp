/*
 * Adds to the common list entry what depends on the kind of page and on the source's suffix: a
 * stricter size limit for GIFs, the test for video or audio, and the decision whether streams may
 * be copied instead of encoded. Suffixes are compared in lower case throughout, since files and
 * output formats may spell them in capitals.
 */
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include "jobs/SharedArguments.h"
#include "media/SupportedFormats.h"

#include <QFileInfo>

namespace {

const char *const kContext = "AVConverterListWidgetItem";

QString lowerSuffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

} // namespace

AVConverterListWidgetItem::AVConverterListWidgetItem(Database::ConvertType convertType)
    : AVListEntry(convertType, kContext)
{
}

AVConverterListWidgetItem::~AVConverterListWidgetItem() = default;

void AVConverterListWidgetItem::limitOutputResolution()
{
    // The base limit already applies at 3840 by 2160; the GIF limit below starts above that size.
    if (m_convertType != Database::ToGif) {
        AVListEntry::limitOutputResolution();
        return;
    }
    const int w = videoWidth();
    const int h = videoHeight();
    VideoFormat &preset = m_outputFormat.videoPreset;
    // A target of 0 means the source size, so it counts as too large as well.
    if (w > 3840 || h > 2160) {
        // Each side takes a tenth of the source's: 7680 by 4320 with a target of 0 by 0 becomes
        // 768 by 432. A side within its limit is left alone, so 640 by 360 stays.
        if (preset.width == 0 || preset.width > 1920)
            preset.width = w / 10;
        if (preset.height == 0 || preset.height > 1080)
            preset.height = h / 10;
    }
}

qint64 AVConverterListWidgetItem::cutOrMediaDuration() const
{
    const qint64 cut = m_cutInfo.durationSeconds();
    return cut >= 1 ? cut : duration();
}

bool AVConverterListWidgetItem::isVideo() const
{
    return m_mediaInfo.video.hasVideo && supportedVideoFormats().contains(lowerSuffix(m_filePath));
}

bool AVConverterListWidgetItem::isAudio() const
{
    return m_mediaInfo.audio.hasAudio && supportedAudioFormats().contains(lowerSuffix(m_filePath));
}

bool AVConverterListWidgetItem::canUseUltrafastConversion() const
{
    const QString source = lowerSuffix(m_filePath);
    const QString output = m_outputFormat.suffix.toLower();
    const VideoFormat &target = m_outputFormat.videoPreset;
    const bool videoOutput = m_outputFormat.mediaType != MediaKind::Audio;
    // A target side of 0 keeps the source's, so it does not rule out copying; 1280 by 720 from a
    // 1920 by 1080 source does, because resizing needs an encoder.
    if (target.width != 0 && target.width != videoWidth())
        return false;
    if (target.height != 0 && target.height != videoHeight())
        return false;
    if (!videoOutput)
        return false;
    if (source == QLatin1String("ogv") && output == QLatin1String("mov"))
        return false;
    if (supportedAudioFormats().contains(source))
        return false;
    if (source == QLatin1String("flv") && output == QLatin1String("f4v"))
        return false;
    // Refused for every source, one that is already "mpg" included.
    if (output == QLatin1String("mpg"))
        return false;
    // Copied streams cannot be cropped: the output would keep the whole picture.
    if (hasCrop(m_cutInfo))
        return false;
    return true;
}

void AVConverterListWidgetItem::swapItems(
    AVConverterListWidgetItem *a, AVConverterListWidgetItem *b)
{
    // The type given here is a placeholder: the assignment below overwrites it with a's. Assigning
    // a QListWidgetItem leaves its list membership alone, so both entries keep their places.
    AVConverterListWidgetItem temporary(Database::Convert);
    temporary = *a;
    *a = *b;
    *b = temporary;
}

QSize get3gpFrameSize()
{
    return QSize(352, 288);
}
