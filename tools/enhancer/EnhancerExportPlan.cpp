#include "tools/enhancer/EnhancerExportPlan.h"

#include "jobs/ConvertArguments.h"
#include "jobs/DenoiseThread.h"
#include "jobs/SharedArguments.h"
#include "jobs/TrimArguments.h"
#include "tools/converter/item/OutputFacts.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// "Same as source" asks for more than any lossy encoder here takes from a lossless source.
constexpr int HighestBitRate = 320000;
constexpr int UnknownSourceBitRate = 128000;

int presetBitRate(const AudioPreset &preset, int sourceBitRate)
{
    switch (preset.quality) {
    case 1:
        return 320000;
    case 2:
        return 256000;
    case 3:
        return 128000;
    default:
        return sourceBitRate > 0 ? qMin(sourceBitRate, HighestBitRate) : UnknownSourceBitRate;
    }
}

int nearestOf(int value, std::initializer_list<int> choices)
{
    int nearest = *choices.begin();
    for (int choice : choices) {
        if (std::abs(choice - value) < std::abs(nearest - value))
            nearest = choice;
    }
    return nearest;
}

// The bit rate an encoder writes when asked for wanted: MP3 knows a fixed set per rate family,
// AAC at most 6144 bits per channel and frame of 1024 samples.
int fittedBitRate(const QString &codec, int wanted, int sampleRate, int channels)
{
    if (codec == QLatin1String("mp3")) {
        if (sampleRate >= 32000) {
            return 1000
                * nearestOf(wanted / 1000,
                    { 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 });
        }
        return 1000
            * nearestOf(
                wanted / 1000, { 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 });
    }
    if (codec == QLatin1String("aac"))
        return qMin(wanted, int(qint64(6144) * sampleRate / 1024) * qMax(1, channels));
    return wanted;
}

int fixedChannels(const AVOutputFormat &format)
{
    const QStringList codecArguments = formatCodecArguments(format.suffix);
    const int at = codecArguments.indexOf(QStringLiteral("-ac"));
    return at >= 0 && at + 1 < codecArguments.size() ? codecArguments.at(at + 1).toInt() : 0;
}

// The audio arguments go just ahead of the output path, the last argument.
QStringList withOutputAudio(QStringList arguments, const EnhancedAudio &audio)
{
    if (arguments.isEmpty())
        return arguments;
    const QString output = arguments.takeLast();
    return arguments + EnhancerExportPlan::outputAudioArguments(audio) + QStringList { output };
}

} // namespace

EnhancedAudio EnhancerExportPlan::outputAudio(const MediaInfo &source, const AVOutputFormat &format)
{
    // Voice and Music both keep the source's rate and channels, up to 48 kHz stereo, and so does
    // the levelling pass after either.
    const DenoiseFormat enhanced = DenoiseFormat::of(
        source.audio.sampleRate, source.audio.hasAudio ? source.audio.channels : 0);
    MediaInfo wave = source;
    wave.audio.sampleRate = enhanced.sampleRate;
    wave.audio.channels = enhanced.channels;
    wave.audio.codecName = QStringLiteral("pcm_s16le");

    EnhancedAudio audio;
    audio.codec = OutputFacts::audioCodecName(format, wave);
    audio.sampleRate = outputAudioSampleRate(format, enhanced.sampleRate);
    const AudioPreset &preset = format.audioPreset;
    audio.channels = enhanced.channels;
    if (const int fixed = fixedChannels(format))
        audio.channels = fixed;
    if (preset.customAudio && format.suffix.compare(QLatin1String("m4r"), Qt::CaseInsensitive) != 0
        && preset.channel.toInt() > 0)
        audio.channels = preset.channel.toInt();
    if (format.mediaType == 0 && outputAudioTakesBitRate(format)) {
        audio.bitRate = fittedBitRate(audio.codec, presetBitRate(preset, source.audio.bitRate),
            audio.sampleRate, audio.channels);
    }
    return audio;
}

QString EnhancerExportPlan::audioText(const EnhancedAudio &audio)
{
    QStringList parts { audio.codec };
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
    if (audio.sampleRate > 0)
        arguments << "-ar" << QString::number(audio.sampleRate);
    if (audio.channels > 0)
        arguments << "-ac" << QString::number(audio.channels);
    if (audio.bitRate > 0)
        arguments << "-b:a" << QString::number(audio.bitRate);
    return arguments;
}

EnhancerExportPlan EnhancerExportPlan::make(const AVEnhancerListWidgetItem &item,
    const QString &tempDir, const QString &pendingName, bool ultrafast)
{
    const AVOutputFormat format = item.outputFormat();
    const AVCutInfo cut = item.cutInfo();
    const QString input = item.enhancedFilePath();
    const QString suffix = format.suffix.toLower();
    const QString codecText = audioCodecText(format);
    const bool copyStream = ultrafast && item.canCopyVideoStream();
    const EnhancedAudio audio = outputAudio(item.mediaInfo(), format);

    EnhancerExportPlan plan;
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
    if (!format.noAudio)
        converted = withOutputAudio(converted, audio);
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
