/*
 * Gives the settings table a named getter and setter per value, passing each call straight to
 * Settings with the matching key. Nothing is cached here, so a read returns whatever Settings
 * holds at that moment. The one value with a structure is the enhancer setting, a JSON text that
 * is taken apart on reading and built by Settings on writing.
 */
#include "core/Config.h"

#include "core/Database.h"
#include "core/ImageUtils.h"
#include "core/Settings.h"

#include <QJsonObject>

Config *Config::instance()
{
    // The initialiser runs once, even when threads race for the first call, and gets the database
    // going before Settings is asked for. The object is never deleted, so it can still be used
    // while other statics are destroyed at exit.
    static Config *config = [] {
        Database::instance();
        return new Config(Settings::instance());
    }();
    return config;
}

// The settings object is only borrowed and must outlive this one; parent governs the lifetime of
// the Config alone.
Config::Config(Settings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
}

bool Config::settingsKnown() const
{
    return m_settings->valuesKnown();
}

QString Config::getGaClientId()
{
    return m_settings->text(Setting::GaClientId);
}
void Config::setGaClientId(const QString &id)
{
    m_settings->setText(Setting::GaClientId, id);
}
QString Config::getFirstInstallTime()
{
    return m_settings->text(Setting::FirstInstallTime);
}
void Config::setFirstInstallTime(const QString &time)
{
    m_settings->setText(Setting::FirstInstallTime, time);
}
QString Config::getImageConvertLastSuffix()
{
    return m_settings->text(Setting::ImageConvertLastSuffix);
}
void Config::setImageConvertLastSuffix(const QString &suffix)
{
    m_settings->setText(Setting::ImageConvertLastSuffix, suffix);
}

void Config::getEnhancerSetting(bool &musicMode, bool &autoVolume)
{
    QJsonObject object;
    // A missing key reads as 0, and 0 means music for the mode but off for the volume. An empty
    // object therefore gives music mode without Auto Volume, while enhancement_mode 1 and
    // auto_volume 1 give voice mode with it.
    parseJsonObject(m_settings->text(Setting::EnhancerSetting), object);
    musicMode = object.value(QLatin1String("enhancement_mode")).toInt() == 0;
    autoVolume = object.value(QLatin1String("auto_volume")).toInt() != 0;
}

void Config::setEnhancerSetting(bool musicMode, bool autoVolume)
{
    // The text must keep the two keys that getEnhancerSetting() reads, with 0 standing for music.
    m_settings->setText(
        Setting::EnhancerSetting, Settings::enhancerSettingText(musicMode, autoVolume));
}

bool Config::hardwareAcceleration()
{
    return m_settings->flag(Setting::HardwareAcceleration);
}
void Config::setHardwareAcceleration(bool enabled)
{
    m_settings->setFlag(Setting::HardwareAcceleration, enabled);
}
bool Config::ultrafastConversion()
{
    return m_settings->flag(Setting::UltrafastConversion);
}
void Config::setUltrafastConversion(bool enabled)
{
    m_settings->setFlag(Setting::UltrafastConversion, enabled);
}

QString Config::getLastAddFileDir()
{
    return m_settings->text(Setting::LastAddFileDir);
}
void Config::setLastAddFileDir(const QString &dir)
{
    m_settings->setText(Setting::LastAddFileDir, dir);
}
QString Config::getStoragePath()
{
    return m_settings->text(Setting::StoragePath);
}
void Config::setStoragePath(const QString &path)
{
    m_settings->setText(Setting::StoragePath, path);
}

QString Config::getLanguage()
{
    return m_settings->text(Setting::Language);
}
void Config::setLanguage(const QString &language)
{
    m_settings->setText(Setting::Language, language);
}
QString Config::getSettingsLanguage()
{
    return m_settings->text(Setting::SettingsLanguage);
}
void Config::setSettingsLanguage(const QString &language)
{
    m_settings->setText(Setting::SettingsLanguage, language);
}
bool Config::dontShowDeleteMessageBox()
{
    return m_settings->flag(Setting::DontShowDeleteMessageBox);
}
void Config::setDontShowDeleteMessageBox(bool dontShow)
{
    m_settings->setFlag(Setting::DontShowDeleteMessageBox, dontShow);
}
// A key of its own: getEnhancerSetting() does not look at it, so changing it leaves the music or
// voice choice there as it was.
int Config::getEnhancerMode()
{
    return m_settings->number(Setting::EnhancerMode);
}
void Config::setEnhancerMode(int mode)
{
    m_settings->setNumber(Setting::EnhancerMode, mode);
}
int Config::getVolumeEqualizer()
{
    return m_settings->number(Setting::VolumeEqualizer);
}
void Config::setVolumeEqualizer(int value)
{
    m_settings->setNumber(Setting::VolumeEqualizer, value);
}
QString Config::getEnhancerSuffix()
{
    return m_settings->text(Setting::EnhancerSuffix);
}
void Config::setEnhancerSuffix(const QString &suffix)
{
    m_settings->setText(Setting::EnhancerSuffix, suffix);
}
// Writes the same key as setEnhancerSetting(), so the later call wins, and getEnhancerSetting()
// has to cope with whatever is stored here.
void Config::setEnhancerSettingText(const QString &text)
{
    m_settings->setText(Setting::EnhancerSetting, text);
}
