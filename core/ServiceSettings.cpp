/*
 * Reads the service addresses and credentials from the settings store on each call, so a changed
 * setting counts from the next call on, and judges separately whether an address may be used.
 */
#include "core/ServiceSettings.h"

#include "core/Settings.h"

namespace ServiceSettings {

// The built-in defaults are those of the settings table.
QString remoteConfigBaseUrl()
{
    return Settings::instance()->text(Setting::RemoteConfigBaseUrl);
}

QString remoteConfigKey()
{
    return Settings::instance()->text(Setting::RemoteConfigKey);
}

QString remoteConfigIv()
{
    return Settings::instance()->text(Setting::RemoteConfigIv);
}

QString analyticsCollectorUrl()
{
    return Settings::instance()->text(Setting::AnalyticsCollectorUrl);
}

QString analyticsMeasurementId()
{
    return Settings::instance()->text(Setting::AnalyticsMeasurementId);
}

QString analyticsApiSecret()
{
    return Settings::instance()->text(Setting::AnalyticsApiSecret);
}

} // namespace ServiceSettings

#include <QUrl>

namespace ServiceSettings {

bool isAcceptableWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
}

} // namespace ServiceSettings
