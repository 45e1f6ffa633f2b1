#pragma once

#include "player/MPVPlayer.h"

#include <QDebug>
#include <QTest>

namespace testsupport {

// What mpv says of one of its properties, as text (a flag as "true" or "false"), asked the way the
// program asks and answered on the event loop. error is set when mpv has no value or gave no
// answer within the limit.
inline QString mpvProperty(
    MPVPlayer &player, const QString &name, bool *error = nullptr, int limitMs = 30000)
{
    QVariant value;
    bool answered = false;
    const QMetaObject::Connection connection = QObject::connect(
        &player, &MPVPlayer::propertyRead, [&](const QString &read, const QVariant &readValue) {
            if (!answered && read == name) {
                value = readValue;
                answered = true;
            }
        });
    player.requestProperty(name);
    if (!QTest::qWaitFor([&] { return answered; }, limitMs))
        qWarning() << "mpv gave no answer for" << name;
    QObject::disconnect(connection);
    if (error)
        *error = !value.isValid();
    return value.toString();
}

} // namespace testsupport
