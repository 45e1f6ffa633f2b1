#pragma once

#include <QJsonObject>
#include <QString>

// The messages the enhancement dialog sends to its waveform page, and what it reads from the
// page's answers.
namespace EnhancerPageMessages {

QJsonObject play(bool playing);
// "fadeIn" or "fadeOut" of value seconds, switched on.
QJsonObject fade(const QString &type, int value);
QJsonObject volume(int value);
QJsonObject speed(int step);
QJsonObject handleMove();

// A message from the page: its type and the whole seconds it reports ("pos" of "curTime",
// "duration" of "audioReady"; 0 for other types).
struct Report
{
    QString type;
    qint64 seconds = 0;
};
// False when data is not a JSON object.
bool read(const QString &data, Report *report);

} // namespace EnhancerPageMessages
