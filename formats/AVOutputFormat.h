#pragma once

#include "formats/MediaKind.h"

#include <QMetaType>
#include <QSize>
#include <QString>

// A resolution preset: a container's size row, a device model, a video-site size or a size the
// user typed. A width or height of 0 means "keep the source size".
struct VideoFormat
{
    VideoFormat() = default;
    VideoFormat(int width, int height, const QString &name);
    VideoFormat(int width, int height, const QString &name, bool custom);
    VideoFormat(int width, int height, const QString &name, int flag);
    VideoFormat(int width, int height, const QString &name, const QString &label);
    // A string literal would otherwise convert to bool and pick the custom-flag constructor.
    VideoFormat(int width, int height, const QString &name, const char *label) = delete;

    // Ignores the device flag: a device preset read back from the recent list (where the flag is
    // not kept) still matches the catalogue row it came from.
    bool operator==(const VideoFormat &other) const;
    bool operator!=(const VideoFormat &other) const { return !(*this == other); }

    QString displayText() const;
    QString resolutionText() const;

    int flag = 0; // 1 for device presets
    bool custom = false; // a size the user defined
    QString name;
    QString label; // video-site name of a web preset
    int width = 0;
    int height = 0;
};

// An audio quality preset plus the row's own audio settings.
struct AudioPreset
{
    AudioPreset() = default;
    AudioPreset(int quality, const QString &name);

    // Only the preset (quality and name) counts; the row's audio settings do not.
    bool operator==(const AudioPreset &other) const;
    bool operator!=(const AudioPreset &other) const { return !(*this == other); }

    QString bitrateText() const;

    int quality = 0; // 0 same as source, 1 320 kbit/s, 2 256 kbit/s, 3 128 kbit/s
    QString name;
    // The row's audio settings were applied: pass codec, sampleRate and channel to the encoder.
    bool customAudio = false;
    // The applied settings differ from the source's audio, so stream copy must re-encode it.
    bool resetCodec = false;
    QString codec; // ffmpeg audio encoder name
    QString sampleRate; // Hz, decimal text
    QString channel; // "1" mono, "2" stereo
};

// What a row or page converts to.
struct AVOutputFormat
{
    // Equality ignores noAudio, the device flag and the row's audio settings, so that the recent
    // list, which stores none of them, recognises a preset chosen again.
    bool operator==(const AVOutputFormat &other) const;
    bool operator!=(const AVOutputFormat &other) const { return !(*this == other); }

    QString qualityText() const;
    QString displayText() const;
    // The preset's size with odd sides raised by one, as encoders want even frame sizes.
    QSize evenResolution() const;

    MediaKind mediaType = MediaKind::Video;
    QString suffix = QStringLiteral("MP4");
    bool noAudio = false;
    VideoFormat videoPreset;
    AudioPreset audioPreset;
};

Q_DECLARE_METATYPE(VideoFormat)
Q_DECLARE_METATYPE(AVOutputFormat)
