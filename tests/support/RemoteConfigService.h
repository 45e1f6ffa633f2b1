#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

class LocalHttpServer;

// The configuration service's answer carrying configJson (the text of a JSON object), encrypted
// with the built-in key the way the service sends it.
QByteArray remoteConfigAnswer(const QByteArray &configJson);

// Sends the program's configuration requests to baseUrl (a local server) and decrypts with the
// built-in key.
void useRemoteConfigService(const QString &baseUrl);

// Starts service as the program's configuration service, answering every request with a
// configuration that has no Products page, so the navigation column stays as built; false when
// the server cannot listen.
bool serveConfigWithoutProducts(LocalHttpServer &service);

} // namespace testsupport
