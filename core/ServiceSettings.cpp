#include "core/ServiceSettings.h"

#include "core/Database.h"

namespace ServiceSettings {

const char *const RemoteConfigBaseUrlKey = "remote_config_base_url";
const char *const RemoteConfigKeyKey = "remote_config_key";
const char *const RemoteConfigIvKey = "remote_config_iv";
const char *const AnalyticsCollectorUrlKey = "ga_collector_url";
const char *const AnalyticsMeasurementIdKey = "ga_measurement_id";
const char *const AnalyticsApiSecretKey = "ga_api_secret";

namespace {

QString settingOr(const char *key, const char *fallback)
{
    const QString value = Database::instance()->configValue(QString::fromLatin1(key));
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

// ".invalid" never resolves, so a build nobody configured sends its request nowhere.
QString remoteConfigBaseUrl()
{
    return settingOr(RemoteConfigBaseUrlKey, "https://cliconf.lumtrel.invalid");
}

QString remoteConfigKey()
{
    return settingOr(
        RemoteConfigKeyKey, "3c9a07e1b5d24e97a0e7c3b19d52f6a48e01b7c5d93a2f6e4b08c1d7a5e39f20");
}

QString remoteConfigIv()
{
    return settingOr(RemoteConfigIvKey, "7b2e94c0a61f85d3");
}

QString analyticsCollectorUrl()
{
    return settingOr(AnalyticsCollectorUrlKey, "https://www.google-analytics.com");
}

QString analyticsMeasurementId()
{
    return settingOr(AnalyticsMeasurementIdKey, "G-R4KD9WQ2TX");
}

QString analyticsApiSecret()
{
    return settingOr(AnalyticsApiSecretKey, "Qm7rTzWb2LpYs9HkVd4NcE");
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
