#pragma once

#include <QString>

// Addresses and credentials of the outside services the program talks to. Each is a setting of
// the settings store (Settings) with a built-in default, so a deployment (or a test) can point the
// program elsewhere without a rebuild. None of these values may ever be logged.
namespace ServiceSettings {

// Base address (scheme, host, optional port) of the client-configuration service.
QString remoteConfigBaseUrl();
// The key and IV of the configuration text, used as raw character bytes.
QString remoteConfigKey();
QString remoteConfigIv();

// Base address of the GA4 Measurement Protocol collector.
QString analyticsCollectorUrl();
QString analyticsMeasurementId();
QString analyticsApiSecret();

// Whether a web address may be used for the program's own services: absolute https with a
// host, or plain http to 127.0.0.1 (the local stand-in servers of the tests).
bool isAcceptableWebAddress(const QString &address);

} // namespace ServiceSettings
