/*
 * Compares output presets and builds the texts that describe them. AVOutputFormat looks at
 * mediaType and takes its text from either the video or the audio preset; any other kind gives an
 * empty string. Preset names come back as stored, while the fallback words are translated at each
 * call.
 */
#include "formats/AVOutputFormat.h"

#include <QCoreApplication>

namespace {

// Plain records have no class context of their own; their words live under "QObject".
QString recordText(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

VideoFormat::VideoFormat(int width, int height, const QString &name)
    : name(name)
    , width(width)
    , height(height)
{
}

// The type of the fourth argument alone picks the overload: true lands here and sets custom, while
// 1 goes to the next constructor and sets flag.
VideoFormat::VideoFormat(int width, int height, const QString &name, bool custom)
    : custom(custom)
    , name(name)
    , width(width)
    , height(height)
{
}

VideoFormat::VideoFormat(int width, int height, const QString &name, int flag)
    : flag(flag)
    , name(name)
    , width(width)
    , height(height)
{
}

VideoFormat::VideoFormat(int width, int height, const QString &name, const QString &label)
    : name(name)
    , label(label)
    , width(width)
    , height(height)
{
}

bool VideoFormat::operator==(const VideoFormat &other) const
{
    return custom == other.custom && name == other.name && width == other.width
        && height == other.height && label == other.label;
}

// The name wins over the size. Without a name, 1280 by 720 gives "1280*720", and a 0 on either
// side gives the source wording, so the "Auto" of resolutionText never comes out here.
QString VideoFormat::displayText() const
{
    if (!name.isEmpty())
        return name;
    if (width != 0 && height != 0)
        return resolutionText();
    return recordText("Same as Source");
}

QString VideoFormat::resolutionText() const
{
    if (width != 0 && height != 0)
        return QStringLiteral("%1*%2").arg(width).arg(height);
    return recordText("Auto");
}

AudioPreset::AudioPreset(int quality, const QString &name)
    : quality(quality)
    , name(name)
{
}

bool AudioPreset::operator==(const AudioPreset &other) const
{
    return quality == other.quality && name == other.name;
}

QString AudioPreset::bitrateText() const
{
    switch (quality) {
    case 0:
        // Lower case makes this a separate translation entry from the "Auto" of resolutionText.
        return recordText("auto");
    case 1:
        return QStringLiteral("320kbps");
    case 2:
        return QStringLiteral("256kbps");
    case 3:
        return QStringLiteral("128kbps");
    default:
        return QString();
    }
}

// Both presets count whatever mediaType is, so two audio formats with different leftover video
// presets are unequal.
bool AVOutputFormat::operator==(const AVOutputFormat &other) const
{
    return mediaType == other.mediaType && suffix == other.suffix
        && videoPreset == other.videoPreset && audioPreset == other.audioPreset;
}

QString AVOutputFormat::qualityText() const
{
    if (mediaType == MediaKind::Video)
        return videoPreset.resolutionText();
    if (mediaType == MediaKind::Audio)
        return audioPreset.bitrateText();
    return QString();
}

QString AVOutputFormat::displayText() const
{
    const QString upperSuffix = suffix.toUpper();
    if (mediaType == MediaKind::Video) {
        // The order of these tests matters: a device preset shows its name alone, without suffix
        // or label, even if its size is 0.
        if (videoPreset.flag != 0)
            return videoPreset.name;
        if (!videoPreset.label.isEmpty())
            return videoPreset.label + QLatin1Char(' ') + videoPreset.name;
        // Below one, not zero: a negative size is no size either.
        if (videoPreset.width < 1 || videoPreset.height < 1)
            return upperSuffix;
        return upperSuffix + QLatin1Char(' ') + videoPreset.name;
    }
    if (mediaType == MediaKind::Audio) {
        // Quality 0 shows the bare suffix, such as "MP3"; other qualities add the preset's name.
        if (audioPreset.quality != 0)
            return upperSuffix + QLatin1Char(' ') + audioPreset.name;
        return upperSuffix;
    }
    return QString();
}

QSize AVOutputFormat::evenResolution() const
{
    // 853 becomes 854, and 0 stays 0, so "keep the source size" survives. Comparing with 0 rather
    // than 1 also catches negative odd sides, since -1 % 2 is -1 in C++.
    const auto even = [](int side) { return side % 2 != 0 ? side + 1 : side; };
    return QSize(even(videoPreset.width), even(videoPreset.height));
}
