/*
 * Builds the ffmpeg argument lists that turn an item's enhanced wave into its output format, and
 * the text that describes the resulting audio. Both start from outputAudio, which fits the
 * format's request to the wave's rate and channels, so the row and the export agree. make then
 * picks between two routes: a full conversion, or a stream copy with the conversion held back as
 * its fallback. The asked values go into the arguments, while the written values and the codec go
 * into the text.
 */
#include "tools/enhancer/EnhancerExportPlan.h"

#include "jobs/ConvertArguments.h"
#include "jobs/DenoiseThread.h"
#include "jobs/SharedArguments.h"
#include "jobs/TrimArguments.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// "Same as source" asks for more than any lossy encoder here takes from a lossless source.
constexpr int HighestBitRate = 320000;
constexpr int UnknownSourceBitRate = 128000;

// A bit rate fixed by the preset's quality wins. Otherwise the source's rate is used up to the
// cap: 96000 stays 96000, 1411200 becomes 320000, and a rate of 0 or less counts as unknown and
// becomes 128000.
int presetBitRate(const AudioPreset &preset, int sourceBitRate)
{
    if (const int bitRate = qualityBitRate(preset.quality))
        return bitRate;
    return sourceBitRate > 0 ? qMin(sourceBitRate, HighestBitRate) : UnknownSourceBitRate;
}

// The audio arguments go just ahead of the output path, the last argument.
QStringList withOutputAudio(QStringList arguments, const EnhancedAudio &audio)
{
    // takeLast needs a list that is not empty, so an empty one goes back as it came, without audio
    // arguments.
    if (arguments.isEmpty())
        return arguments;
    const QString output = arguments.takeLast();
    return arguments + EnhancerExportPlan::outputAudioArguments(audio) + QStringList { output };
}

} // namespace

EnhancedAudio EnhancerExportPlan::outputAudio(
    const MediaInfo &source, const AVOutputFormat &format, FitLearning learning)
{
    // The export converts the enhanced wave, not the source: Voice and Music both keep the
    // source's rate and channels up to 48 kHz stereo, and so does the levelling pass after
    // either.
    const SourceAudio wave = enhancedWave(source);
    AudioRequest request = requestedAudio(format);
    // An audio output is always given a bit rate; the fit keeps it where the encoder ignores it.
    if (format.mediaType == MediaKind::Audio)
        request.bitRate = presetBitRate(format.audioPreset, source.audio.bitRate);
    const FittedAudio fitted = fitAudio(request, wave, learning);

    EnhancedAudio audio;
    // The fit may name no codec; the text then shows 16-bit PCM instead of starting with a blank.
    audio.codec = fitted.codec.isEmpty() ? QStringLiteral("pcm_s16le") : fitted.codec;
    audio.sampleRate = fitted.writtenSampleRate;
    audio.channels = fitted.writtenChannels;
    if (format.mediaType == MediaKind::Audio)
        audio.bitRate = fitted.writtenBitRate;
    // What is asked can differ from what is written, so both are kept. An asked value of 0 makes
    // outputAudioArguments leave that option out.
    audio.askedSampleRate = fitted.sampleRate;
    audio.askedChannels = fitted.channels;
    audio.askedBitRate = format.mediaType == MediaKind::Audio ? fitted.bitRate : 0;
    audio.learnt = fitted.learnt;
    return audio;
}

SourceAudio EnhancerExportPlan::enhancedWave(const MediaInfo &source)
{
    // A source without audio is passed on with 0 channels, whatever its channel field holds.
    const DenoiseFormat enhanced = DenoiseFormat::of(
        source.audio.sampleRate, source.audio.hasAudio ? source.audio.channels : 0);
    return { enhanced.sampleRate, enhanced.channels };
}

QString EnhancerExportPlan::audioText(const EnhancedAudio &audio)
{
    if (!audio.learnt)
        return unlearntAudioText(audio.codec);
    QStringList parts { audio.codec };
    // Whole kilobits only: 192000 shows as 192kbps, and 127999 would show as 127kbps. A rate of 0
    // is left out of the text.
    if (audio.bitRate > 0)
        parts << QStringLiteral("%1kbps").arg(audio.bitRate / 1000);
    parts << QStringLiteral("%1Hz").arg(audio.sampleRate);
    if (audio.channels == 1)
        parts << QCoreApplication::translate("EnhancerExportPlan", "Mono");
    else if (audio.channels == 2)
        parts << QCoreApplication::translate("EnhancerExportPlan", "Stereo");
    else
        parts << QCoreApplication::translate(
            "EnhancerExportPlan", "%n channels", nullptr, audio.channels);
    return parts.join(QLatin1Char(' '));
}

QStringList EnhancerExportPlan::outputAudioArguments(const EnhancedAudio &audio)
{
    QStringList arguments;
    if (audio.askedSampleRate > 0)
        arguments << "-ar" << QString::number(audio.askedSampleRate);
    if (audio.askedChannels > 0)
        arguments << "-ac" << QString::number(audio.askedChannels);
    if (audio.askedBitRate > 0)
        arguments << "-b:a" << QString::number(audio.askedBitRate);
    return arguments;
}

EnhancerExportPlan EnhancerExportPlan::make(const AVEnhancerListWidgetItem &item,
    const QString &tempDir, const QString &pendingName, bool ultrafast)
{
    const AVOutputFormat format = item.outputFormat();
    // The builders fit the audio to what the encoder takes of the wave they are given.
    AVCutInfo cut = item.cutInfo();
    // ffmpeg reads the enhanced wave here, so the source rate and channels in the cut record must
    // be the wave's. Only the local copy is changed; the item keeps its own record.
    const SourceAudio wave = enhancedWave(item.mediaInfo());
    cut.sourceAudioSampleRate = wave.sampleRate;
    cut.sourceAudioChannels = wave.channels;
    const QString input = item.enhancedFilePath();
    const QString suffix = format.suffix.toLower();
    const QString codecText = audioCodecText(format);
    const bool copyStream = ultrafast && item.canCopyVideoStream();
    // The row's text can live with values still being learnt, but these arguments are about to
    // run, so Now replaces the default Later.
    const EnhancedAudio audio = outputAudio(item.mediaInfo(), format, FitLearning::Now);

    EnhancerExportPlan plan;
    // The m4r branch extracts audio only and never calls convertVideoArguments. The temporary file
    // ends in .m4a, and suffixOverride carries m4r to the moved file.
    if (suffix == QLatin1String("m4r")) {
        plan.temporaryOutput = tempDir + pendingName + QStringLiteral(".m4a");
        plan.suffixOverride = suffix;
        const QStringList audioOnly = withOutputAudio(
            extractAudioArguments(input, plan.temporaryOutput, format, cut), audio);
        if (copyStream) {
            plan.arguments = trimArguments(input, plan.temporaryOutput, cut, codecText, false);
            plan.fallbackArguments = audioOnly;
        } else {
            plan.arguments = audioOnly;
        }
        return plan;
    }
    plan.temporaryOutput
        = QFileInfo(tempDir + pendingName + QLatin1Char('.') + suffix).absoluteFilePath();
    QStringList converted
        = convertVideoArguments(input, plan.temporaryOutput, format, cut, nullptr);
    // With noAudio set, no rate, channel or bit rate options are added to the conversion.
    if (!format.noAudio)
        converted = withOutputAudio(converted, audio);
    // The copy is tried first; the full conversion, already built, stands ready should it fail.
    // Without the copy the conversion is the primary list and the fallback stays empty.
    if (copyStream) {
        plan.arguments = trimArguments(input, plan.temporaryOutput, cut, codecText, format.noAudio);
        plan.fallbackArguments = converted;
    } else {
        plan.arguments = converted;
    }
    return plan;
}

QString EnhancerExportPlan::audioCodecText(const AVOutputFormat &format)
{
    const AudioPreset &audio = format.audioPreset;
    if (!audio.customAudio)
        return QString();
    QJsonObject settings;
    settings.insert(QStringLiteral("codec"), audio.codec);
    settings.insert(QStringLiteral("sampleRate"), audio.sampleRate);
    settings.insert(QStringLiteral("channel"), audio.channel);
    return QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact));
}
