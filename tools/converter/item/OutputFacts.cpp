#include "tools/converter/item/OutputFacts.h"

#include "jobs/SharedArguments.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace OutputFacts {

QString audioText(const AVOutputFormat &format, const MediaInfo &source)
{
    // The name a probe of the written file reports, as the source column shows its codec.
    static const QHash<QString, QString> codecOfEncoder { { "libmp3lame", "mp3" },
        { "libvorbis", "vorbis" }, { "libopus", "opus" } };
    QString codec = outputAudioEncoder(format);
    codec = codecOfEncoder.value(codec, codec);
    if (codec.isEmpty())
        codec = source.audio.codecName;
    QStringList parts { codec };
    const AudioPreset &preset = format.audioPreset;
    if (format.mediaType == 0 && preset.quality >= 1 && preset.quality <= 3)
        parts << preset.bitrateText();
    const int rate = outputAudioSampleRate(format);
    parts << QStringLiteral("%1Hz").arg(rate > 0 ? rate : source.audio.sampleRate);
    return parts.join(QLatin1Char(' '));
}

QString qualityText(const AVOutputFormat &format, const char *context)
{
    if (format.mediaType == 0)
        return QCoreApplication::translate(context, "None");
    return format.qualityText();
}

} // namespace OutputFacts
