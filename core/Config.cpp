#include "core/Config.h"

#include "core/Database.h"
#include "core/ImageUtils.h"

#include <QJsonObject>

namespace {

const QString kGaClientId = QStringLiteral("gaClientID");
const QString kFirstInstallTime = QStringLiteral("firstIntallTime");
const QString kImageConvertLastSuffix = QStringLiteral("image_convert_last_selected_image_suffix");
const QString kEnhancerSetting = QStringLiteral("enhancer_setting");
const QString kHardwareAcceleration = QStringLiteral("enalbe_hardware_acceleration");
const QString kUltrafastConversion = QStringLiteral("enable_ultrafast_conversion");
const QString kLastAddFileDir = QStringLiteral("lastAddFileDir");
const QString kStoragePath = QStringLiteral("settings_storage_path");
const QString kLanguage = QStringLiteral("language");
const QString kSettingsLanguage = QStringLiteral("settings_language");
const QString kDontShowDeleteMessageBox = QStringLiteral("dont_show_delete_messagebox");
const QString kEnhancerMode = QStringLiteral("av_enhancer_mode");
const QString kVolumeEqualizer = QStringLiteral("volume_equalizer");
const QString kEnhancerSuffix = QStringLiteral("settings_enhancer_suffix");

} // namespace

Config *Config::instance()
{
    static Config *config = new Config(Database::instance());
    return config;
}

Config::Config(Database *database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
}

bool Config::settingsKnown() const
{
    return m_database->knowsConfig();
}

QString Config::text(const QString &key)
{
    return m_database->configValue(key);
}

void Config::setText(const QString &key, const QString &value)
{
    m_database->setConfigValue(key, value);
}

bool Config::flag(const QString &key)
{
    return text(key) == QLatin1String("1");
}

void Config::setFlag(const QString &key, bool value)
{
    setText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

int Config::number(const QString &key, int defaultValue)
{
    const QString value = text(key);
    if (value.isEmpty())
        return defaultValue;
    return value.toInt(nullptr, 10);
}

void Config::setNumber(const QString &key, int value)
{
    setText(key, QString::number(value));
}

QString Config::getGaClientId()
{
    return text(kGaClientId);
}
void Config::setGaClientId(const QString &id)
{
    setText(kGaClientId, id);
}
QString Config::getFirstInstallTime()
{
    return text(kFirstInstallTime);
}
void Config::setFirstInstallTime(const QString &time)
{
    setText(kFirstInstallTime, time);
}
QString Config::getImageConvertLastSuffix()
{
    return text(kImageConvertLastSuffix);
}
void Config::setImageConvertLastSuffix(const QString &suffix)
{
    setText(kImageConvertLastSuffix, suffix);
}

void Config::getEnhancerSetting(bool &musicMode, bool &autoVolume)
{
    QString stored = text(kEnhancerSetting);
    if (stored.isEmpty())
        stored = QStringLiteral("{\"enhancement_mode\": 1, \"auto_volume\": 0}");
    QJsonObject object;
    parseJsonObject(stored, object);
    musicMode = object.value(QLatin1String("enhancement_mode")).toInt() == 0;
    autoVolume = object.value(QLatin1String("auto_volume")).toInt() != 0;
}

void Config::setEnhancerSetting(bool musicMode, bool autoVolume)
{
    const QString member(40, QLatin1Char(' '));
    const QString text = QLatin1String("{\n") + member + QLatin1String("\"enhancement_mode\": ")
        + QString::number(musicMode ? 0 : 1) + QLatin1String(",\n") + member
        + QLatin1String("\"auto_volume\": ") + QString::number(autoVolume ? 1 : 0)
        + QLatin1String(",\n") + member + QLatin1String("\"apply_all\": 0\n")
        + QString(36, QLatin1Char(' ')) + QLatin1Char('}');
    setText(kEnhancerSetting, text);
}

void Config::setEnhancerSettingText(const QString &text)
{
    setText(kEnhancerSetting, text);
}

bool Config::hardwareAcceleration()
{
    return flag(kHardwareAcceleration);
}
void Config::setHardwareAcceleration(bool enabled)
{
    setFlag(kHardwareAcceleration, enabled);
}
bool Config::ultrafastConversion()
{
    return flag(kUltrafastConversion);
}
void Config::setUltrafastConversion(bool enabled)
{
    setFlag(kUltrafastConversion, enabled);
}

QString Config::getLastAddFileDir()
{
    return text(kLastAddFileDir);
}
void Config::setLastAddFileDir(const QString &dir)
{
    setText(kLastAddFileDir, dir);
}
QString Config::getStoragePath()
{
    return text(kStoragePath);
}
void Config::setStoragePath(const QString &path)
{
    setText(kStoragePath, path);
}

QString Config::getLanguage()
{
    return text(kLanguage);
}
void Config::setLanguage(const QString &language)
{
    setText(kLanguage, language);
}
QString Config::getSettingsLanguage()
{
    return text(kSettingsLanguage);
}
void Config::setSettingsLanguage(const QString &language)
{
    setText(kSettingsLanguage, language);
}
bool Config::dontShowDeleteMessageBox()
{
    return flag(kDontShowDeleteMessageBox);
}
void Config::setDontShowDeleteMessageBox(bool dontShow)
{
    setFlag(kDontShowDeleteMessageBox, dontShow);
}
int Config::getEnhancerMode()
{
    return number(kEnhancerMode, 1);
}
void Config::setEnhancerMode(int mode)
{
    setNumber(kEnhancerMode, mode);
}
int Config::getVolumeEqualizer()
{
    return number(kVolumeEqualizer, 0);
}
void Config::setVolumeEqualizer(int value)
{
    setNumber(kVolumeEqualizer, value);
}
QString Config::getEnhancerSuffix()
{
    return text(kEnhancerSuffix);
}
void Config::setEnhancerSuffix(const QString &suffix)
{
    setText(kEnhancerSuffix, suffix);
}
