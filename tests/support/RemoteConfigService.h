#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// The configuration service's answer carrying configJson (the text of a JSON object), encrypted
// with the built-in key the way the service sends it.
QByteArray remoteConfigAnswer(const QByteArray &configJson);

// Sends the program's configuration requests to baseUrl (a local server) and decrypts with the
// built-in key.
void useRemoteConfigService(const QString &baseUrl);

} // namespace testsupport
