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
    QStringList args { "-i", absoluteMediaPath(input), "-f", "s16le" };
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

QStringList loudnormArguments(const QString &input, const QString &output, int sampleRate)
{
    const QString source = input == QLatin1String("pipe:0") ? input : absoluteMediaPath(input);
    QStringList args { "-y", "-i", source, "-af", "loudnorm=I=-16:TP=-1.5:LRA=11" };
    // loudnorm resamples to 192 kHz for its measurements and writes that rate unless the output
    // is given one; keep the input's.
    if (sampleRate > 0)
        args << "-ar" << QString::number(sampleRate);
    args << absoluteMediaPath(output);
    return args;
}
