#include "tools/converter/item/OutputFacts.h"

#include "jobs/SharedArguments.h"

#include <QCoreApplication>
#include <QStringList>

namespace OutputFacts {

FittedAudio audio(const AVOutputFormat &format, const MediaInfo &source, FitLearning learning)
{
    const SourceAudio sourceAudio { source.audio.hasAudio ? source.audio.sampleRate : 0,
        source.audio.hasAudio ? source.audio.channels : 0 };
    FittedAudio fitted = outputAudio(format, sourceAudio, learning);
    if (fitted.codec.isEmpty())
        fitted.codec = source.audio.codecName;
    return fitted;
}

int promisedBitRate(const AVOutputFormat &format, const FittedAudio &audio)
{
    const int quality = format.audioPreset.quality;
    if (format.mediaType != MediaKind::Audio || quality < 1 || quality > 3)
        return 0;
    return audio.writtenBitRate;
}

QString audioText(const AVOutputFormat &format, const MediaInfo &source, bool channels)
{
    const FittedAudio fitted = audio(format, source);
    QStringList parts { fitted.codec };
    if (const int bitRate = promisedBitRate(format, fitted))
        parts << QStringLiteral("%1kbps").arg(bitRate / 1000);
    parts << QStringLiteral("%1Hz").arg(fitted.writtenSampleRate);
    if (channels && fitted.writtenChannels > 0)
        parts << QStringLiteral("%1ch").arg(fitted.writtenChannels);
    return parts.join(QLatin1Char(' '));
}

QString qualityText(const AVOutputFormat &format, const char *context)
{
    if (format.mediaType == MediaKind::Audio)
        return QCoreApplication::translate(context, "None");
    return format.qualityText();
}

} // namespace OutputFacts
