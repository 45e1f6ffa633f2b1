/*
 * Builds two ffmpeg argument lists: one copies the video of a range, the other writes only the
 * range's audio as AAC. The first puts the range before "-i", the second after it. An empty start
 * or end leaves that side of the range open.
 */
#include "jobs/TrimArguments.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "core/FileUtils.h"
#include "jobs/SharedArguments.h"

namespace {

QString textMember(const QJsonObject &object, const char *key, const QString &fallback)
{
    // A member that is missing or not a JSON string gives the fallback: a bare number 48000 under
    // "sampleRate" still ends as "44100".
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

} // namespace

QStringList trimArguments(const QString &input, const QString &output, const AVCutInfo &cut,
    const QString &audioJson, bool noAudio)
{
    QStringList args { "-hide_banner", "-y" };
    // Both ends are input options: after an input "-ss" the output's time line starts at the
    // cut, so an output "-to" would count from there and run past the chosen end.
    if (!cut.startTime.isEmpty())
        args << "-ss" << cut.startTime;
    if (!cut.endTime.isEmpty())
        args << "-to" << cut.endTime;
    args << "-i" << absoluteMediaPath(input) << "-c:v"
         << "copy";
    if (!audioJson.isEmpty()) {
        const QJsonObject audio = QJsonDocument::fromJson(audioJson.toUtf8()).object();
        args << "-c:a" << textMember(audio, "codec", "aac").toLower() << "-ar"
             << textMember(audio, "sampleRate", "44100") << "-ac"
             << textMember(audio, "channel", "2");
    } else if (!noAudio) {
        args << "-c:a"
             << "copy";
    } else {
        args << "-an";
    }
    args << absoluteMediaPath(output);
    return args;
}

QStringList extractAudioArguments(
    const QString &input, const QString &output, const AVOutputFormat &format, const AVCutInfo &cut)
{
    QStringList args { "-hide_banner", "-y", "-i", absoluteMediaPath(input) };
    // As output options both times count on the source's time line, so 00:00:10 to 00:00:30 gives
    // 20 seconds; ffmpeg reads from the beginning and drops what precedes the start.
    if (!cut.startTime.isEmpty())
        args << "-ss" << cut.startTime;
    if (!cut.endTime.isEmpty())
        args << "-to" << cut.endTime;
    args << "-vn"
         << "-c:a"
         << "aac";
    args << qualityBitrateArguments(format.audioPreset);
    fitAudioArguments(args, format, cut);
    args << absoluteMediaPath(output);
    return args;
}
