#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Database;

// Every setting the program keeps, named once. The stored names in the table behind these keys
// are the ones users' files already hold, letter for letter.
enum class Setting {
    GaClientId,
    FirstInstallTime,
    ImageConvertLastSuffix,
    EnhancerSetting,
    HardwareAcceleration,
    UltrafastConversion,
    LastAddFileDir,
    StoragePath,
    Language,
    SettingsLanguage,
    DontShowDeleteMessageBox,
    EnhancerMode,
    VolumeEqualizer,
    EnhancerSuffix,
    // One value per codec: the stored name is this key's name followed by the codec.
    HardwareEncoder,
    RemoteConfigBaseUrl,
    RemoteConfigKey,
    RemoteConfigIv,
    AnalyticsCollectorUrl,
    AnalyticsMeasurementId,
    AnalyticsApiSecret,
    UiLanguage,
    CustomResolutions,
    RecentOutputFormats,
    CustomImageFormats,
    RecentImageFormats,
};

enum class SettingType {
    Text,
    Flag, // "1" reads true, any other text false
    Number, // decimal text
    // Lists of records that their owners read and write as INI arrays; the store only places
    // their file.
    RecordList,
};

enum class SettingPlace {
    ConfigTable, // a row of the database's "config" table
    LanguageFile, // the one-line file beside the default output folder
    AppDataFile, // a file in the "data" folder of the storage base
    SharedDataFile, // a file in the "data" folder of the shared per-user data location
};

// What a setting's change kept for a held store may be: the form the program itself writes the
// setting in, through its setter. A change of any other form was not made by the program.
enum class KeptForm {
    // Never kept: a setting the program only reads (a service's address, key, id or secret), or
    // one that lives outside the settings table.
    Never,
    Flag, // "0" or "1"
    Number, // decimal digits, a "-" before them when below 0
    ClientId, // a braced UUID
    LocalTime, // "yyyy-MM-dd hh:mm:ss" naming a real day and time
    Suffix, // a file suffix, without its dot
    LanguageCode, // a code of StoragePath's languages
    EnhancerChoice, // one of the texts of Settings::enhancerSettingText
    Folder, // an absolute path
    HardwareEncoder, // empty, or the codec, "_" and one of Settings::hardwareBackEnds
};

struct SettingInfo
{
    Setting key;
    const char *storedName;
    SettingType type;
    // What an empty or missing value reads as, in its stored form.
    const char *defaultValue;
    SettingPlace place;
    KeptForm kept;
};

// The one way to the settings. Nothing is cached: every getter reads where the setting lives
// and every setter writes there at once.
class Settings : public QObject
{
    Q_OBJECT

public:
    // The process's store over the process's database, which it opens on its first table use.
    static Settings *instance();

    // database: the store for table settings; null for the process's database.
    explicit Settings(Database *database = nullptr, QObject *parent = nullptr);

    static const SettingInfo &info(Setting key);
    // qualifier: the codec of a per-codec setting, empty for every other.
    static QString storedName(Setting key, const QString &qualifier = QString());
    // Where a record-list setting's file lives.
    static QString filePath(Setting key);
    // Whether the program writes a row of the settings table named name with value, in the
    // form it writes for that setting (the row's KeptForm). Settings the program only reads and
    // keys kept outside the settings, the schema version among them, are no such row.
    static bool isWritten(const QString &name, const QString &value);

    // The text the enhancer's choice is stored as.
    static QString enhancerSettingText(bool musicMode, bool autoVolume);
    // The back ends a codec's hardware encoder is named after ("h264_qsv"), in the order they
    // are tried.
    static QStringList hardwareBackEnds();

    // The stored value, or the default when it is empty or missing.
    QString text(Setting key, const QString &qualifier = QString());
    bool flag(Setting key);
    int number(Setting key);
    // Whether a value is stored at all, even an empty one.
    bool contains(Setting key, const QString &qualifier = QString());

    // False when the value could not be written.
    bool setText(Setting key, const QString &value, const QString &qualifier = QString());
    void setFlag(Setting key, bool value);
    void setNumber(Setting key, int value);

    // Whether a setting that reads empty is really unset. Not so while another process holds
    // the store and its settings could not be read yet: a default written then would replace
    // a stored value once the store is free.
    bool valuesKnown() const;

signals:
    void changed(Setting key);

private:
    Database *database() const;
    // The stored text; false when nothing is stored.
    bool read(Setting key, const QString &qualifier, QString *value);

    Database *m_database;
};

Q_DECLARE_METATYPE(Setting)
