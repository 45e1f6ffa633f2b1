#include "tools/converter/item/AVConverterListWidgetItem.h"

#include "jobs/SharedArguments.h"
#include "media/SupportedFormats.h"
#include "tools/converter/item/OutputFacts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const char *const kContext = "AVConverterListWidgetItem";

QString lowerSuffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

} // namespace

AVConverterListWidgetItem::AVConverterListWidgetItem(Database::ConvertType convertType)
    : m_convertType(convertType)
{
}

AVConverterListWidgetItem::~AVConverterListWidgetItem() = default;

AVConverterListWidgetItem &AVConverterListWidgetItem::operator=(
    const AVConverterListWidgetItem &other)
{
    if (this == &other)
        return *this;
    QListWidgetItem::operator=(other);
    m_convertType = other.m_convertType;
    m_thumbnail = other.m_thumbnail;
    m_filePath = other.m_filePath;
    m_outputFileName = other.m_outputFileName;
    m_outputFilePath = other.m_outputFilePath;
    m_outputFormat = other.m_outputFormat;
    m_cutInfo = other.m_cutInfo;
    m_mediaInfo = other.m_mediaInfo;
    return *this;
}

void AVConverterListWidgetItem::limitOutputResolution()
{
    AVOutputFormat format = m_outputFormat;
    const int w = videoWidth();
    const int h = videoHeight();
    int &targetWidth = format.videoPreset.width;
    int &targetHeight = format.videoPreset.height;
    // A target of 0 means the source size, so it counts as too large as well.
    if (m_convertType == Database::ToGif) {
        if (w > 3840 || h > 2160) {
            if (targetWidth == 0 || targetWidth > 1920)
                targetWidth = w / 10;
            if (targetHeight == 0 || targetHeight > 1080)
                targetHeight = h / 10;
        }
    } else if (w >= 3840 || h >= 2160) {
        if (targetWidth == 0 || targetWidth > 1920)
            targetWidth = 1920;
        if (targetHeight == 0 || targetHeight > 1080)
            targetHeight = 1080;
    }
    m_outputFormat = format;
}

void AVConverterListWidgetItem::setMediaInfo(const MediaInfo &mediaInfo)
{
    m_mediaInfo = mediaInfo;
    AVCutInfo cut;
    cut.sourceVideoWidth = mediaInfo.video.width;
    cut.sourceVideoHeight = mediaInfo.video.height;
    m_cutInfo = cut;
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

QString AVConverterListWidgetItem::sourceResolutionText() const
{
    if (videoWidth() != 0 && videoHeight() != 0)
        return QStringLiteral("%1*%2").arg(videoWidth()).arg(videoHeight());
    return QCoreApplication::translate(kContext, "None");
}

QString AVConverterListWidgetItem::resolutionText() const
{
    return resolutionText(m_outputFormat, m_mediaInfo, kContext);
}

QString AVConverterListWidgetItem::audioParamsText() const
{
    return QStringLiteral("%1 %2 %3")
        .arg(audioCodecName(), bitrateText(audioBitrate()),
            QStringLiteral("%1Hz").arg(audioSampleRate()));
}

QString AVConverterListWidgetItem::outputQualityText() const
{
    return OutputFacts::qualityText(m_outputFormat, kContext);
}

QString AVConverterListWidgetItem::outputAudioText() const
{
    return OutputFacts::audioText(m_outputFormat, m_mediaInfo);
}

bool AVConverterListWidgetItem::canUseUltrafastConversion() const
{
    const QString source = lowerSuffix(m_filePath);
    const QString output = m_outputFormat.suffix.toLower();
    const VideoFormat &target = m_outputFormat.videoPreset;
    const bool videoOutput = m_outputFormat.mediaType != 0;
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
    AVConverterListWidgetItem temporary(Database::Convert);
    temporary = *a;
    *a = *b;
    *b = temporary;
}

QString AVConverterListWidgetItem::resolutionText(
    const AVOutputFormat &format, const MediaInfo &source, const char *context)
{
    if (format.mediaType == 0)
        return QCoreApplication::translate(context, "None");
    int width = format.videoPreset.width;
    int height = format.videoPreset.height;
    if (width == 0 || height == 0) {
        width = source.video.width;
        height = source.video.height;
    }
    return QStringLiteral("%1*%2").arg(width).arg(height);
}

QSize get3gpFrameSize()
{
    return QSize(352, 288);
}
