#include "jobs/HelperArguments.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/FileUtils.h"
#include "jobs/SharedArguments.h"
#include "media/FFProbe.h"

namespace {

QString textMember(const QJsonObject &object, const char *key, const QString &fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

} // namespace

QStringList thumbnailArguments(const QString &input, const QString &output)
{
    return frameGrabArguments(input, output, QStringLiteral("00:00:01.000"));
}

QStringList frameGrabArguments(const QString &input, const QString &output, const QString &seek)
{
    // One picture, not a numbered sequence: a "%d" in the folder's name stays as it is.
    return { "-y", "-i", absoluteMediaPath(input), "-ss", seek, "-vframes", "1", "-update", "1",
        absoluteMediaPath(output) };
}

QStringList enhancerDecodeArguments(
    const QString &input, const QString &output, const QString &settings)
{
    // Reports ten times a second: the first comes soon after ffmpeg has started.
    QStringList args { "-stats_period", "0.1", "-i", absoluteMediaPath(input), "-f", "s16le" };
    QString rate = QStringLiteral("16000");
    QString channels = QStringLiteral("1");
    if (!settings.isEmpty()) {
        const QJsonObject object = QJsonDocument::fromJson(settings.toUtf8()).object();
        rate = textMember(object, "sampleRate", rate);
        channels = textMember(object, "channel", channels);
    }
    args << "-ar" << rate << "-ac" << channels << "-vn" << absoluteMediaPath(output);
    return args;
}

QStringList loudnormArguments(const QString &input, const QString &output)
{
    FFProbe probe;
    int rate = 0;
    if (probe.probe(input, 3000) && probe.getSampleRate() > 0)
        rate = probe.getSampleRate();
    else
        qWarning() << "loudnormArguments: no sample rate found in" << input;
    return loudnormArguments(input, output, rate);
}

namespace {

const QString LoudnormFilter = QStringLiteral("loudnorm=I=-16:TP=-1.5:LRA=11");

// loudnorm resamples to 192 kHz for its measurements and writes that rate unless the output is
// given one; keep the input's.
QStringList keptRate(int sampleRate)
{
    return sampleRate > 0 ? QStringList { "-ar", QString::number(sampleRate) } : QStringList();
}

} // namespace

QStringList levelledStreamArguments(const QString &output, int sampleRate)
{
    // The conversion back from loudnorm's 192 kHz is a good part of the pass: done once, before
    // the split, instead of once for each output. It is the conversion ffmpeg puts in front of a
    // 16-bit output at that rate, so both outputs keep loudnormArguments' bytes.
    QString converted = QStringLiteral("aformat=sample_fmts=s16");
    if (sampleRate > 0)
        converted += QStringLiteral(":sample_rates=") + QString::number(sampleRate);
    QStringList args { "-y", "-i", "pipe:0", "-filter_complex",
        "[0:a]" + LoudnormFilter + "," + converted + ",asplit=2[file][stream]", "-map", "[file]" };
    args << keptRate(sampleRate) << absoluteMediaPath(output) << "-map"
         << "[stream]" << keptRate(sampleRate) << "-f"
         << "wav"
         << "pipe:1";
    return args;
}

QStringList levelledPcmArguments(const QString &input, int sampleRate, int channels)
{
    const QString source = input == QLatin1String("pipe:0") ? input : absoluteMediaPath(input);
    return { "-nostdin", "-hide_banner", "-loglevel", "error", "-i", source, "-af",
        LoudnormFilter + ",aformat=sample_fmts=s16:sample_rates=" + QString::number(sampleRate),
        "-f", "s16le", "-ac", QString::number(channels), "pipe:1" };
}

QStringList loudnormArguments(const QString &input, const QString &output, int sampleRate)
{
    const QString source = input == QLatin1String("pipe:0") ? input : absoluteMediaPath(input);
    QStringList args { "-y", "-i", source, "-af", LoudnormFilter };
    args << keptRate(sampleRate) << absoluteMediaPath(output);
    return args;
}
