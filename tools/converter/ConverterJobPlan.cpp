/*
 * Turns a list entry and its chosen output format into what one ffmpeg run needs, without running
 * anything. The entry's cut, format and path are copied first; then the audio settings, the
 * temporary path and the choice of stream copying are settled, because the argument lists are
 * built from them. A refusal ends the planning before either list is filled, so a caller has to
 * look at refusal before it uses arguments.
 */
#include "tools/converter/ConverterJobPlan.h"

#include "jobs/ConvertArguments.h"
#include "jobs/SharedArguments.h"
#include "jobs/TrimArguments.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

ConverterJobPlan converterJobPlan(const AVConverterListWidgetItem &item, const QString &tempDir,
    const QString &pendingName, bool ultrafastSetting)
{
    const AVCutInfo cut = item.cutInfo();
    const AVOutputFormat format = item.outputFormat();
    const QString source = item.filePath();

    ConverterJobPlan plan;
    const AudioPreset &audio = format.audioPreset;
    // These settings go to the stream-copy list alone; the full conversion builders are given the
    // format itself.
    if (audio.resetCodec) {
        QJsonObject object;
        object.insert(QStringLiteral("codec"), audio.codec);
        object.insert(QStringLiteral("sampleRate"), audio.sampleRate);
        object.insert(QStringLiteral("channel"), audio.channel);
        plan.audioJson = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }

    // A suffix of "M4R" gives a path ending in ".m4a" and a forcedSuffix of "m4r"; "MP4" gives
    // ".mp4" and no forced suffix. Lower-casing comes first because formats may hold capitals, as
    // those from keptOutputFormat do.
    const QString suffix = format.suffix.toLower();
    const bool ringtone = suffix == QLatin1String("m4r");
    // The MP4 muxer does not know the ringtone suffix; the finished file is renamed to it.
    const QString written = ringtone ? QStringLiteral("m4a") : suffix;
    plan.forcedSuffix = ringtone ? QStringLiteral("m4r") : QString();
    plan.temporaryPath
        = QFileInfo(tempDir + pendingName + QLatin1Char('.') + written).absoluteFilePath();
    plan.ultrafast = ultrafastSetting && item.canUseUltrafastConversion();

    // A container whose audio the ffmpeg in use cannot write is refused before anything runs.
    if (!format.noAudio && isOutputKind(format.mediaType)) {
        // FitLearning::Now, where the row texts default to Later, because the refusal has to be
        // decided before this function returns.
        const FittedAudio audio = outputAudio(format, sourceAudioOf(cut), FitLearning::Now);
        if (!audio.available) {
            plan.refusal = audio.reason;
            return plan;
        }
    }

    const QString &out = plan.temporaryPath;
    if (ringtone) {
        if (plan.ultrafast) {
            plan.arguments = trimArguments(source, out, cut, plan.audioJson, false);
            plan.fallbackArguments = extractAudioArguments(source, out, format, cut);
        } else {
            plan.arguments = extractAudioArguments(source, out, format, cut);
        }
    } else {
        // Built even when the streams are to be copied: it is the fallback then, and a refusal
        // from it must stop the job before the copy is tried.
        const QStringList converted
            = convertVideoArguments(source, out, format, cut, nullptr, &plan.refusal);
        if (!plan.refusal.isEmpty())
            return plan;
        if (plan.ultrafast) {
            plan.arguments = trimArguments(source, out, cut, plan.audioJson, format.noAudio);
            plan.fallbackArguments = converted;
        } else {
            plan.arguments = converted;
        }
    }
    return plan;
}
