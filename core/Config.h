#pragma once

#include <QObject>
#include <QString>

class Database;

// Typed access to the settings of the database's "config" table. Nothing is cached: every getter
// reads the table and every setter writes it at once.
class Config : public QObject
{
    Q_OBJECT

public:
    static Config *instance();

    explicit Config(Database *database, QObject *parent = nullptr);

    // Whether a setting that reads empty is really unset. Not so while another process holds
    // the store and its settings could not be read yet: a default written then would replace
    // a stored value once the store is free.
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
    void setEnhancerSettingText(const QString &text);

    bool hardwareAcceleration();
    void setHardwareAcceleration(bool enabled);
    bool ultrafastConversion();
    void setUltrafastConversion(bool enabled);

    QString getLastAddFileDir();
    void setLastAddFileDir(const QString &dir);
    QString getStoragePath();
    void setStoragePath(const QString &path);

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

private:
    QString text(const QString &key);
    void setText(const QString &key, const QString &value);
    bool flag(const QString &key);
    void setFlag(const QString &key, bool value);
    int number(const QString &key, int defaultValue);
    void setNumber(const QString &key, int value);

    Database *m_database;
};
