#include "tools/enhancer/EnhancerExportPlan.h"

#include "jobs/ConvertArguments.h"
#include "jobs/TrimArguments.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

EnhancerExportPlan EnhancerExportPlan::make(const AVEnhancerListWidgetItem &item,
    const QString &tempDir, const QString &pendingName, bool ultrafast)
{
    const AVOutputFormat format = item.outputFormat();
    const AVCutInfo cut = item.cutInfo();
    const QString input = item.enhancedFilePath();
    const QString suffix = format.suffix.toLower();
    const QString codecText = audioCodecText(format);
    const bool copyStream = ultrafast && item.canCopyVideoStream();

    EnhancerExportPlan plan;
    if (suffix == QLatin1String("m4r")) {
        plan.temporaryOutput = tempDir + pendingName + QStringLiteral(".m4a");
        plan.suffixOverride = suffix;
        const QStringList audioOnly
            = extractAudioArguments(input, plan.temporaryOutput, format, cut);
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
    const QStringList converted
        = convertVideoArguments(input, plan.temporaryOutput, format, cut, nullptr);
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
