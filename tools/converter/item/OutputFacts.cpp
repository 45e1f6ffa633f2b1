#include "tools/converter/item/OutputFacts.h"

#include "jobs/SharedArguments.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace OutputFacts {

QString audioCodecName(const AVOutputFormat &format, const MediaInfo &source)
{
    // The name a probe of the written file reports, as the source column shows its codec.
    static const QHash<QString, QString> codecOfEncoder { { "libmp3lame", "mp3" },
        { "libvorbis", "vorbis" }, { "libopus", "opus" } };
    QString codec = outputAudioEncoder(format);
    codec = codecOfEncoder.value(codec, codec);
    // The DVD muxer stores big-endian PCM in its own framing, which a probe names apart.
    if (codec == QLatin1String("pcm_s16be")
        && format.suffix.compare(QLatin1String("vob"), Qt::CaseInsensitive) == 0)
        codec = QStringLiteral("pcm_dvd");
    if (codec.isEmpty())
        codec = source.audio.codecName;
    return codec;
}

QString audioText(const AVOutputFormat &format, const MediaInfo &source)
{
    QStringList parts { audioCodecName(format, source) };
    const AudioPreset &preset = format.audioPreset;
    if (format.mediaType == 0 && preset.quality >= 1 && preset.quality <= 3
        && outputAudioTakesBitRate(format))
        parts << preset.bitrateText();
    parts << QStringLiteral("%1Hz").arg(outputAudioSampleRate(format, source.audio.sampleRate));
    return parts.join(QLatin1Char(' '));
}

QString qualityText(const AVOutputFormat &format, const char *context)
{
    if (format.mediaType == 0)
        return QCoreApplication::translate(context, "None");
    return format.qualityText();
}

} // namespace OutputFacts
