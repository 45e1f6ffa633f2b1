/*
 * Builds the JSON objects sent to the waveform page and reads its replies. Outgoing messages carry
 * a type and, apart from handleMove, a value; read goes the other way and fills a Report from the
 * page's text.
 */
#include "tools/enhancer/EnhancerPageMessages.h"

#include "player/web/PageMessage.h"

namespace EnhancerPageMessages {

namespace {

QJsonObject message(const QString &type, const QJsonValue &value)
{
    return { { QStringLiteral("type"), type }, { QStringLiteral("value"), value } };
}

} // namespace

QJsonObject play(bool playing)
{
    return message(QStringLiteral("play"), playing);
}

QJsonObject fade(const QString &type, int value)
{
    QJsonObject fade = message(type, value);
    fade.insert(QStringLiteral("isOpen"), true);
    return fade;
}

QJsonObject volume(int value)
{
    return message(QStringLiteral("volume"), value);
}

QJsonObject speed(int step)
{
    return message(QStringLiteral("speed"), step);
}

QJsonObject handleMove()
{
    return { { QStringLiteral("type"), QStringLiteral("handleMove") } };
}

bool read(const QString &data, Report *report)
{
    QJsonObject message;
    // On a failed parse the report is left untouched.
    if (!PageMessage::parse(data, &message))
        return false;
    report->type = message.value(QStringLiteral("type")).toString();
    // Fractions are cut off, so 12.9 becomes 12, and a missing number gives 0. For other types
    // seconds keeps what the report held, so pass a fresh Report.
    if (report->type == QLatin1String("curTime"))
        report->seconds = qint64(message.value(QStringLiteral("pos")).toDouble());
    else if (report->type == QLatin1String("audioReady"))
        report->seconds = qint64(message.value(QStringLiteral("duration")).toDouble());
    return true;
}

} // namespace EnhancerPageMessages
