/*
 * Maps each setting key to a row of one constant table, which gives its stored name, type,
 * default, place and the form its value must have to be kept as a pending change. Reads and writes
 * look up the row and go to the database's configuration table or to the language file; record
 * lists are only given a path here. text() puts the default in place of an empty value, and the
 * typed getters build on it. Writes pass through setText(), which announces real changes.
 * isWritten() works the other way round, judging a stored name and value against the rows.
 */
#include "core/Settings.h"

#include "core/Database.h"
#include "core/StoragePath.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTime>
#include <QUuid>
#include <QtGlobal>

namespace {

using T = SettingType;
using P = SettingPlace;
using K = KeptForm;

// Stored names are kept exactly as earlier versions wrote them, misspellings included: a
// corrected name would lose every user's stored value.
constexpr SettingInfo kSettings[] = {
    { Setting::GaClientId, "gaClientID", T::Text, "", P::ConfigTable, K::ClientId },
    { Setting::FirstInstallTime, "firstIntallTime", T::Text, "", P::ConfigTable, K::LocalTime },
    { Setting::ImageConvertLastSuffix, "image_convert_last_selected_image_suffix", T::Text, "",
        P::ConfigTable, K::Suffix },
    { Setting::EnhancerSetting, "enhancer_setting", T::Text,
        "{\"enhancement_mode\": 1, \"auto_volume\": 0}", P::ConfigTable, K::EnhancerChoice },
    { Setting::HardwareAcceleration, "enalbe_hardware_acceleration", T::Flag, "0", P::ConfigTable,
        K::Flag },
    { Setting::UltrafastConversion, "enable_ultrafast_conversion", T::Flag, "0", P::ConfigTable,
        K::Flag },
    { Setting::LastAddFileDir, "lastAddFileDir", T::Text, "", P::ConfigTable, K::Folder },
    { Setting::StoragePath, "settings_storage_path", T::Text, "", P::ConfigTable, K::Folder },
    { Setting::Language, "language", T::Text, "", P::ConfigTable, K::LanguageCode },
    { Setting::SettingsLanguage, "settings_language", T::Text, "", P::ConfigTable,
        K::LanguageCode },
    { Setting::DontShowDeleteMessageBox, "dont_show_delete_messagebox", T::Flag, "0",
        P::ConfigTable, K::Flag },
    { Setting::EnhancerMode, "av_enhancer_mode", T::Number, "1", P::ConfigTable, K::Number },
    { Setting::VolumeEqualizer, "volume_equalizer", T::Number, "0", P::ConfigTable, K::Number },
    { Setting::EnhancerSuffix, "settings_enhancer_suffix", T::Text, "", P::ConfigTable, K::Suffix },
    { Setting::HardwareEncoder, "hwacc_", T::Text, "", P::ConfigTable, K::HardwareEncoder },
    // ".invalid" never resolves, so a build nobody configured sends its request nowhere.
    { Setting::RemoteConfigBaseUrl, "remote_config_base_url", T::Text,
        "https://cliconf.lumtrel.invalid", P::ConfigTable, K::Never },
    { Setting::RemoteConfigKey, "remote_config_key", T::Text,
        "3c9a07e1b5d24e97a0e7c3b19d52f6a48e01b7c5d93a2f6e4b08c1d7a5e39f20", P::ConfigTable,
        K::Never },
    { Setting::RemoteConfigIv, "remote_config_iv", T::Text, "7b2e94c0a61f85d3", P::ConfigTable,
        K::Never },
    { Setting::AnalyticsCollectorUrl, "ga_collector_url", T::Text,
        "https://www.google-analytics.com", P::ConfigTable, K::Never },
    { Setting::AnalyticsMeasurementId, "ga_measurement_id", T::Text, "G-R4KD9WQ2TX", P::ConfigTable,
        K::Never },
    { Setting::AnalyticsApiSecret, "ga_api_secret", T::Text, "Qm1tUnXk1GuJv0PmSh4GjB",
        P::ConfigTable, K::Never },
    { Setting::UiLanguage, ".lan", T::Text, "", P::LanguageFile, K::Never },
    { Setting::CustomResolutions, "custom_outputformat.ini", T::RecordList, "", P::SharedDataFile,
        K::Never },
    { Setting::RecentOutputFormats, "output_format_recently.ini", T::RecordList, "", P::AppDataFile,
        K::Never },
    { Setting::CustomImageFormats, "custom_image_outputformat.ini", T::RecordList, "",
        P::AppDataFile, K::Never },
    { Setting::RecentImageFormats, "image_output_format_recently.ini", T::RecordList, "",
        P::AppDataFile, K::Never },
};

constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// info() finds a key's row by its number, so the rows follow the order of the keys.
constexpr bool rowsFollowTheKeys()
{
    // The cast makes the row's position stand for the key, so a row inserted out of order stops
    // the build. The count is compared with RecentImageFormats: if a key is ever added after it,
    // the return below must name that one instead.
    for (int index = 0; index < kSettingCount; ++index) {
        if (kSettings[index].key != static_cast<Setting>(index))
            return false;
    }
    return kSettingCount == static_cast<int>(Setting::RecentImageFormats) + 1;
}
static_assert(rowsFollowTheKeys(), "every setting has one row, in the order of the keys");

// Only the store's changes are kept; a setting that lives in a file of its own is written there.
constexpr bool onlyTableSettingsAreKept()
{
    for (const SettingInfo &setting : kSettings) {
        if (setting.kept != KeptForm::Never && setting.place != SettingPlace::ConfigTable)
            return false;
    }
    return true;
}
static_assert(onlyTableSettingsAreKept(), "a kept change is a row of the settings table");

// A codec name as the per-codec settings are qualified by: "h264", "vp9".
const QRegularExpression kCodecName(QStringLiteral("^[a-z0-9]{1,32}$"));

// A language code is a few letters; anything longer in the file is junk and not worth reading.
const qint64 kMaxLanguageLine = 256;

// The name is appended without a separator, so the folder's text has to end in one for the file to
// lie inside it.
QString languageFilePath()
{
    return StoragePath::defaultOutputDir()
        + QLatin1String(Settings::info(Setting::UiLanguage).storedName);
}

// The first line of the language file without its line end; false when there is no file.
bool readLanguageLine(QString *line)
{
    // On failure line is left untouched; text() relies on that, since its value then stays empty
    // and the default is used.
    QFile file(languageFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *line = QString::fromUtf8(file.readLine(kMaxLanguageLine));
    file.close();
    line->remove(QLatin1String("\r\n"));
    // A file saved by a Linux editor ends its line with a bare line feed.
    if (line->endsWith(QLatin1Char('\n')))
        line->chop(1);
    return true;
}

// Opening for writing empties the file first, so it holds just this line afterwards, with no line
// end added. False means the file could not be opened.
bool writeLanguageLine(const QString &line)
{
    QFile file(languageFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(line.toUtf8());
    file.close();
    return true;
}

// The longest folder path a kept change may name; far above any a file system takes.
const int kMaxFolderPath = 4096;
// A file suffix as the format lists and their boxes hold it: "mp3", "WEBP".
const QRegularExpression kSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));

// The encoder must repeat the codec it is stored for: for "h264", "h264_cuda" passes because
// "cuda" is a known back end, while "hevc_cuda" fails on the prefix.
bool isEncoderOf(const QString &codec, const QString &encoder)
{
    const QString prefix = codec + QLatin1Char('_');
    return encoder.startsWith(prefix)
        && Settings::hardwareBackEnds().contains(encoder.mid(prefix.size()));
}

// A local time as the program stores it. Day and time are read apart, so that no time zone's
// skipped hour decides whether a text is a time.
bool isLocalTime(const QString &value)
{
    // Two spaces in a row give three parts and are refused. Formatting day and time again and
    // comparing catches any text that parses but is not written exactly as the program writes it.
    const QStringList parts = value.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return false;
    const QLatin1String dayForm("yyyy-MM-dd");
    const QLatin1String timeForm("hh:mm:ss");
    const QDate day = QDate::fromString(parts.first(), dayForm);
    const QTime time = QTime::fromString(parts.last(), timeForm);
    return day.isValid() && time.isValid() && day.toString(dayForm) == parts.first()
        && time.toString(timeForm) == parts.last();
}

// Judges the text only: the folder need not exist, so a path on a drive that is not connected
// still passes. Control characters, line breaks among them, are refused.
bool isFolder(const QString &value)
{
    if (value.size() > kMaxFolderPath || !QDir::isAbsolutePath(value))
        return false;
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Tells whether value has exactly the form the program itself would write. HardwareEncoder ends in
// false here because its check needs the codec from the setting's name, which isWritten() has and
// this function does not.
bool isKeptForm(KeptForm form, const QString &value)
{
    switch (form) {
    case KeptForm::Never:
    case KeptForm::HardwareEncoder:
        break;
    case KeptForm::Flag:
        return value == QLatin1String("0") || value == QLatin1String("1");
    case KeptForm::Number: {
        bool number = false;
        // Writing the number back out must give the same text, so "-3" passes while "007" and "+5"
        // do not. A number too large for int parses as 0 and fails the comparison as well.
        return QString::number(value.toInt(&number, 10)) == value && number;
    }
    case KeptForm::ClientId: {
        // QUuid may read more spellings than it writes; the comparison leaves only its own, in
        // braces and lower case. The null id is refused although it is well formed.
        const QUuid id(value);
        return !id.isNull() && id.toString(QUuid::WithBraces) == value;
    }
    case KeptForm::LocalTime:
        return isLocalTime(value);
    case KeptForm::Suffix:
        return kSuffix.match(value).hasMatch();
    case KeptForm::LanguageCode:
        return StoragePath::isLanguageCode(value);
    case KeptForm::EnhancerChoice:
        // Only four texts are possible, so each is built and compared character by character,
        // white space included.
        for (const bool music : { false, true }) {
            for (const bool autoVolume : { false, true }) {
                if (value == Settings::enhancerSettingText(music, autoVolume))
                    return true;
            }
        }
        return false;
    case KeptForm::Folder:
        return isFolder(value);
    }
    return false;
}

} // namespace

// Created on the first call and not deleted here, so references to it hold until the process ends.
Settings *Settings::instance()
{
    static Settings *settings = new Settings;
    return settings;
}

// A null database is allowed: database() then uses the program-wide one.
Settings::Settings(Database *database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
}

// The key is used as an index without a range check; the build-time check on the row order is what
// makes the row found the right one.
const SettingInfo &Settings::info(Setting key)
{
    return kSettings[static_cast<int>(key)];
}

// The qualifier follows the stored name directly: "hwacc_" with "h264" gives "hwacc_h264".
QString Settings::storedName(Setting key, const QString &qualifier)
{
    return QLatin1String(info(key).storedName) + qualifier;
}

// Settings kept in the configuration table have no file, and their path is empty.
QString Settings::filePath(Setting key)
{
    const SettingInfo &setting = info(key);
    const QString name = QLatin1String(setting.storedName);
    switch (setting.place) {
    case SettingPlace::AppDataFile:
        return StoragePath::appDataDir() + QLatin1String("data/") + name;
    case SettingPlace::SharedDataFile:
        // The shared per-user data folder, not the application's own: the file has always
        // lived there, and keeping it there keeps users' values from earlier runs.
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QLatin1String("/data/") + name;
    case SettingPlace::LanguageFile:
        return languageFilePath();
    case SettingPlace::ConfigTable:
        break;
    }
    return QString();
}

// Decides whether a name and value are a pair the program itself could have stored. Rows marked
// Never are passed over, so the service addresses and credentials are refused whatever their
// value, as is an unknown name.
bool Settings::isWritten(const QString &name, const QString &value)
{
    for (const SettingInfo &setting : kSettings) {
        if (setting.kept == KeptForm::Never)
            continue;
        const QLatin1String stored(setting.storedName);
        if (setting.kept == KeptForm::HardwareEncoder) {
            // This row matches by prefix because the codec is part of the name. Once the prefix
            // fits, the answer is final, so no other kept setting may have a name starting with
            // "hwacc_".
            if (!name.startsWith(stored))
                continue;
            const QString codec = name.mid(stored.size());
            // An empty value is accepted for any well-formed codec name; otherwise "hwacc_h264"
            // may hold "h264_nvenc" but not "vp9_nvenc".
            return kCodecName.match(codec).hasMatch()
                && (value.isEmpty() || isEncoderOf(codec, value));
        }
        if (name == stored)
            return isKeptForm(setting.kept, value);
    }
    return false;
}

// The line breaks and indentation are part of the stored value. isKeptForm() compares against this
// text, so a change of layout here makes it refuse values written in the old one. Music mode is
// stored as 0 and the other mode as 1.
QString Settings::enhancerSettingText(bool musicMode, bool autoVolume)
{
    const QString member(40, QLatin1Char(' '));
    return QLatin1String("{\n") + member + QLatin1String("\"enhancement_mode\": ")
        + QString::number(musicMode ? 0 : 1) + QLatin1String(",\n") + member
        + QLatin1String("\"auto_volume\": ") + QString::number(autoVolume ? 1 : 0)
        + QLatin1String(",\n") + member + QLatin1String("\"apply_all\": 0\n")
        + QString(36, QLatin1Char(' ')) + QLatin1Char('}');
}

// isEncoderOf() accepts no other back ends, so a name removed here makes values already stored
// with it fail isWritten().
QStringList Settings::hardwareBackEnds()
{
    return { QStringLiteral("cuda"), QStringLiteral("dxva2"), QStringLiteral("qsv"),
        QStringLiteral("d3d11va"), QStringLiteral("nvenc") };
}

// Looked up on each use rather than in the constructor, so a Settings object can be made before
// the program-wide database is first asked for.
Database *Settings::database() const
{
    return m_database ? m_database : Database::instance();
}

// Speaks for the configuration table only; the language file is not consulted.
bool Settings::valuesKnown() const
{
    return database()->knowsConfig();
}

// Returns whether the setting is stored at all, which an empty value alone does not tell. No
// default is filled in here; text() does that.
bool Settings::read(Setting key, const QString &qualifier, QString *value)
{
    switch (info(key).place) {
    case SettingPlace::ConfigTable: {
        const QString name = storedName(key, qualifier);
        *value = database()->configValue(name);
        // A value that is not empty proves the row exists, so the second lookup is made only for
        // an empty one.
        return !value->isEmpty() || database()->hasConfigKey(name);
    }
    case SettingPlace::LanguageFile:
        return readLanguageLine(value);
    case SettingPlace::AppDataFile:
    case SettingPlace::SharedDataFile:
        break;
    }
    // Debug builds stop here; in release builds the answer is false and value is untouched.
    Q_ASSERT_X(false, "Settings::read", "a record list is read by its owner");
    return false;
}

QString Settings::text(Setting key, const QString &qualifier)
{
    QString value;
    // A table read needs no second query for the presence of the row.
    if (info(key).place == SettingPlace::ConfigTable)
        value = database()->configValue(storedName(key, qualifier));
    else
        read(key, qualifier, &value);
    // An empty stored value counts as no value: EnhancerMode stored as "" reads as "1".
    return value.isEmpty() ? QLatin1String(info(key).defaultValue) : value;
}

bool Settings::flag(Setting key)
{
    Q_ASSERT(info(key).type == SettingType::Flag);
    // Any text other than exactly "1" is false, "true" included.
    return text(key) == QLatin1String("1");
}

int Settings::number(Setting key)
{
    Q_ASSERT(info(key).type == SettingType::Number);
    // Text that is not a number gives 0, not the default, because text() replaces only an empty
    // value.
    return text(key).toInt(nullptr, 10);
}

// True for a row stored with an empty value, even though text() returns the default for it.
bool Settings::contains(Setting key, const QString &qualifier)
{
    QString value;
    return read(key, qualifier, &value);
}

bool Settings::setText(Setting key, const QString &value, const QString &qualifier)
{
    QString before;
    // The old value has to be read before the write, or there would be nothing to compare with.
    // Record lists do not belong here, as read() asserts on them.
    const bool existed = read(key, qualifier, &before);
    bool written = true;
    if (info(key).place == SettingPlace::LanguageFile)
        written = writeLanguageLine(value);
    else
        database()->setConfigValue(storedName(key, qualifier), value);
    // Sent after the write, so a slot that reads the setting gets the new value. Storing the same
    // text again is silent, but a first write is announced even when it equals the default,
    // because nothing was stored before.
    if (written && (!existed || before != value))
        emit changed(key);
    return written;
}

// Writes the two texts that flag() and KeptForm::Flag recognise.
void Settings::setFlag(Setting key, bool value)
{
    Q_ASSERT(info(key).type == SettingType::Flag);
    setText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Plain decimal digits are what number() parses and what KeptForm::Number accepts, so the stored
// value passes isWritten() unchanged.
void Settings::setNumber(Setting key, int value)
{
    Q_ASSERT(info(key).type == SettingType::Number);
    setText(key, QString::number(value));
}
