#pragma once

#include <QObject>
#include <QString>

class Settings;

// Typed accessors of the settings the rest of the program reads through their own names; each
// is one key of the settings table.
class Config : public QObject
{
    Q_OBJECT

public:
    // The first use opens the database.
    static Config *instance();

    explicit Config(Settings *settings, QObject *parent = nullptr);

    // Whether a setting that reads empty is really unset (see Settings::valuesKnown).
    bool settingsKnown() const;

    QString getGaClientId();
    void setGaClientId(const QString &id);
    QString getFirstInstallTime();
    void setFirstInstallTime(const QString &time);
    QString getImageConvertLastSuffix();
    void setImageConvertLastSuffix(const QString &suffix);

    // musicMode: the music (speexdsp) mode rather than the voice mode.
    void getEnhancerSetting(bool &musicMode, bool &autoVolume);
    void setEnhancerSetting(bool musicMode, bool autoVolume);

    bool hardwareAcceleration();
    void setHardwareAcceleration(bool enabled);
    bool ultrafastConversion();
    void setUltrafastConversion(bool enabled);

    QString getLastAddFileDir();
    void setLastAddFileDir(const QString &dir);
    QString getStoragePath();
    void setStoragePath(const QString &path);

    // Kept for the settings the program stores but no screen reads yet.
    QString getLanguage();
    void setLanguage(const QString &language);
    QString getSettingsLanguage();
    void setSettingsLanguage(const QString &language);
    bool dontShowDeleteMessageBox();
    void setDontShowDeleteMessageBox(bool dontShow);
    int getEnhancerMode();
    void setEnhancerMode(int mode);
    int getVolumeEqualizer();
    void setVolumeEqualizer(int value);
    QString getEnhancerSuffix();
    void setEnhancerSuffix(const QString &suffix);
    // Stores the text as given, whatever it holds.
    void setEnhancerSettingText(const QString &text);

private:
    Settings *m_settings;
};
