/*
 * Works out what the written file will contain and words it for the output column. Audio requests,
 * plain or compressed, pass through one helper that fits them to the source; the texts are then
 * built from the fitted result. While a fit is not yet learnt, a placeholder text stands in for
 * the numbers. Picture sizes are handled likewise: the requested size is compared with the one the
 * container's encoder will write.
 */
#include "tools/converter/item/OutputFacts.h"

#include "jobs/SharedArguments.h"

#include <QCoreApplication>
#include <QStringList>

namespace OutputFacts {

namespace {

FittedAudio fitted(const AudioRequest &request, const MediaInfo &source, FitLearning learning)
{
    // A source without audio is passed as 0 Hz and 0 channels, whatever else its probe holds.
    const SourceAudio sourceAudio { source.audio.hasAudio ? source.audio.sampleRate : 0,
        source.audio.hasAudio ? source.audio.channels : 0 };
    FittedAudio audio = fitAudio(request, sourceAudio, learning);
    // An empty codec means that the fit named none, so the source's name is shown.
    if (audio.codec.isEmpty())
        audio.codec = source.audio.codecName;
    return audio;
}

} // namespace

FittedAudio audio(const AVOutputFormat &format, const MediaInfo &source, FitLearning learning)
{
    return fitted(requestedAudio(format), source, learning);
}

FittedAudio compressedAudio(const AVOutputFormat &format, const MediaInfo &source,
    const CompressSetting &compress, FitLearning learning)
{
    // The leading colons pick the global function that builds the request; without them the name
    // would mean the function being defined here.
    return fitted(::compressedAudio(format, compress), source, learning);
}

QString compressedAudioText(
    const AVOutputFormat &format, const MediaInfo &source, const CompressSetting &compress)
{
    const FittedAudio audio = compressedAudio(format, source, compress);
    if (!audio.learnt)
        return unlearntAudioText(QString());
    // Whole kilobits, rounded down: 128000 gives "128kbps". A rate of 0 falls through to codec and
    // sample rate.
    if (audio.writtenBitRate > 0)
        return QStringLiteral("%1kbps").arg(audio.writtenBitRate / 1000);
    return QStringLiteral("%1 %2Hz").arg(audio.codec).arg(audio.writtenSampleRate);
}

int promisedBitRate(const AVOutputFormat &format, const FittedAudio &audio)
{
    const int quality = format.audioPreset.quality;
    // Only an audio output with a quality from 1 to 3 promises a rate. For the rest 0 makes
    // audioText leave that part out, even when the fit knows a rate.
    if (format.mediaType != MediaKind::Audio || quality < 1 || quality > 3)
        return 0;
    return audio.writtenBitRate;
}

QString audioText(const AVOutputFormat &format, const MediaInfo &source, bool channels)
{
    const FittedAudio fitted = audio(format, source);
    if (!fitted.learnt)
        return unlearntAudioText(fitted.codec);
    // A promised 192000 bit/s at 44100 Hz with two channels gives "mp3 192kbps 44100Hz 2ch";
    // without the promise the middle part is missing.
    QStringList parts { fitted.codec };
    if (const int bitRate = promisedBitRate(format, fitted))
        parts << QStringLiteral("%1kbps").arg(bitRate / 1000);
    parts << QStringLiteral("%1Hz").arg(fitted.writtenSampleRate);
    if (channels && fitted.writtenChannels > 0)
        parts << QStringLiteral("%1ch").arg(fitted.writtenChannels);
    return parts.join(QLatin1Char(' '));
}

QSize fittedFrameSize(const AVOutputFormat &format, const AVCutInfo &cut)
{
    const QSize requested = requestedFrameSize(format, cut);
    const QSize written = writtenFrameSize(format.suffix, requested);
    // A default QSize counts as empty, so callers test isEmpty() to learn whether the size was
    // changed.
    return written == requested ? QSize() : written;
}

QString qualityText(const AVOutputFormat &format, const AVCutInfo &cut, const char *context)
{
    // Tested first, since an audio output has no frame to fit.
    if (format.mediaType == MediaKind::Audio)
        return QCoreApplication::translate(context, "None");
    const QSize fitted = fittedFrameSize(format, cut);
    if (!fitted.isEmpty())
        return QStringLiteral("%1*%2").arg(fitted.width()).arg(fitted.height());
    return format.qualityText();
}

} // namespace OutputFacts
