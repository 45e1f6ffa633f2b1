/*
 * Tests the settings store against what lies on disk: rows of the config table in an SQLite
 * database, a language file, and the paths of the record list files. One table of rows drives both
 * directions: raw SQL writes and Settings reads, then Settings writes and raw SQL reads. The tests
 * share one home folder and one database file, so the schema is set up once, the rows are cleared
 * before each test and the language folder is removed after it. Further tests cover which name and
 * value pairs isWritten takes and how often the changed signal is sent.
 */
#include "core/Database.h"
#include "core/Settings.h"
#include "core/StoragePath.h"
#include "tests/support/FreshHome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(SettingType)

// Users keep the settings earlier versions wrote: these tests write and read the stored forms
// byte for byte, without the store, and meet the store on the other side.
class tst_Settings : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files and rows outlast a single test. That is why init
    // and cleanup have to clear them.
    testsupport::FreshHome m_home;

    QString home(const QString &relative) const { return m_home.path() + "/" + relative; }

    // Runs one statement on the database file through a connection of its own.
    static QString rawSql(const QString &statement, const QStringList &values = {})
    {
        // Stays null when the statement succeeds without returning a row, as INSERT and DELETE do.
        // Callers compare with QString() to check for success, since a failure yields a text in
        // angle brackets. A null and an empty QString compare equal, so a stored empty value looks
        // like no row at all.
        QString result;
        {
            // The inner block destroys the query and the database handle before removeDatabase
            // runs. Qt requires this: removing a connection that is still in use gives a warning
            // and leaves the query invalid.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
            db.setDatabaseName(StoragePath::databaseFile());
            if (!db.open())
                return "<not opened>";
            QSqlQuery query(db);
            query.prepare(statement);
            // Values are bound by position and as text, which is also how the table lists numbers
            // and switches.
            for (const QString &value : values)
                query.addBindValue(value);
            if (!query.exec())
                result = "<failed>";
            else if (query.next())
                result = query.value(0).toString();
        }
        QSqlDatabase::removeDatabase("raw");
        return result;
    }

    static QString typedRead(Settings &settings, Setting key, const QString &qualifier)
    {
        // Picks the accessor from the declared type of the setting and turns the result into text,
        // so one QString column can hold the expected value for each row. The qualifier reaches
        // only the text accessor.
        switch (Settings::info(key).type) {
        case SettingType::Flag:
            return settings.flag(key) ? "true" : "false";
        case SettingType::Number:
            return QString::number(settings.number(key));
        default:
            return settings.text(key, qualifier);
        }
    }

    static void typedWrite(
        Settings &settings, Setting key, const QString &qualifier, const QString &value)
    {
        switch (Settings::info(key).type) {
        case SettingType::Flag:
            // A value other than "true" writes false, so a misspelt word in a table row would not
            // be reported here.
            settings.setFlag(key, value == "true");
            break;
        case SettingType::Number:
            settings.setNumber(key, value.toInt());
            break;
        default:
            settings.setText(key, value, qualifier);
        }
    }

private slots:
    // Runs once before the tests. If the check on the home folder fails, Qt Test runs none of
    // them. Constructing the temporary Database is enough to create the config table that rawSql
    // needs, and the object is gone again at the end of its statement.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setApplicationName("Lumtrel");
        // The schema exists before any raw row is written.
        Database(StoragePath::databaseFile(), "schema");
    }

    // Runs before each test and each data row. Without it the inserted names would meet rows left
    // by earlier tests, and the count of 1 in storeWritesTheStoredRows would not hold. The
    // dbversion row is kept because it belongs to the database and not to a test.
    void init() { QCOMPARE(rawSql("DELETE FROM config WHERE param <> 'dbversion'"), QString()); }

    // Runs after each test and data row, failed ones included. A language file left over with "de"
    // in it would make the first write of "de" in changedIsSignalledOncePerChange no change at
    // all, and its count would be one short.
    void cleanup() { QDir(home("Videos/Lumtrel")).removeRecursively(); }

    // Shared table with no test of its own name, so Qt Test does not run it by itself. The _data
    // functions of the reading and writing tests call it.
    void tableRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Setting>("key");
        QTest::addColumn<QString>("qualifier");
        QTest::addColumn<QString>("typed");
        // The qualifier comes last here so that it can be left out, but it is streamed before the
        // typed value to match the column order.
        auto row = [](const char *name, const char *stored, Setting key, const char *typed,
                       const char *qualifier = "") {
            QTest::newRow(name) << name << stored << key << qualifier << typed;
        };
        row("gaClientID", "7d0f6b1e-1c2a-4c55-9d0e-3f1a2b3c4d5e", Setting::GaClientId,
            "7d0f6b1e-1c2a-4c55-9d0e-3f1a2b3c4d5e");
        // Stored names must keep their spelling, here and in enalbe_hardware_acceleration. A
        // corrected name would no longer find the rows users already have.
        row("firstIntallTime", "2024-01-02 03:04:05", Setting::FirstInstallTime,
            "2024-01-02 03:04:05");
        row("image_convert_last_selected_image_suffix", "webp", Setting::ImageConvertLastSuffix,
            "webp");
        row("enhancer_setting", "{\"enhancement_mode\": 0, \"auto_volume\": 1}",
            Setting::EnhancerSetting, "{\"enhancement_mode\": 0, \"auto_volume\": 1}");
        // Flags are stored as "1" and "0", while the typed column holds the "true" and "false"
        // that typedRead and typedWrite use.
        row("enalbe_hardware_acceleration", "1", Setting::HardwareAcceleration, "true");
        row("enable_ultrafast_conversion", "0", Setting::UltrafastConversion, "false");
        row("lastAddFileDir", "/home/someone/Movies", Setting::LastAddFileDir,
            "/home/someone/Movies");
        row("settings_storage_path", "/home/someone/Out/", Setting::StoragePath,
            "/home/someone/Out/");
        row("language", "de", Setting::Language, "de");
        row("settings_language", "fr", Setting::SettingsLanguage, "fr");
        row("dont_show_delete_messagebox", "1", Setting::DontShowDeleteMessageBox, "true");
        row("av_enhancer_mode", "0", Setting::EnhancerMode, "0");
        row("volume_equalizer", "3", Setting::VolumeEqualizer, "3");
        row("settings_enhancer_suffix", "mp3", Setting::EnhancerSuffix, "mp3");
        // The qualifier completes the row name: HardwareEncoder with "h264" is stored as
        // hwacc_h264 and with "hevc" as hwacc_hevc, so one setting has a row per codec.
        row("hwacc_h264", "h264_nvenc", Setting::HardwareEncoder, "h264_nvenc", "h264");
        // An empty value is still a row, and contains must report it as present.
        row("hwacc_hevc", "", Setting::HardwareEncoder, "", "hevc");
        row("remote_config_base_url", "https://conf.example", Setting::RemoteConfigBaseUrl,
            "https://conf.example");
        row("remote_config_key", "K", Setting::RemoteConfigKey, "K");
        row("remote_config_iv", "V", Setting::RemoteConfigIv, "V");
        row("ga_collector_url", "http://127.0.0.1:9", Setting::AnalyticsCollectorUrl,
            "http://127.0.0.1:9");
        row("ga_measurement_id", "G-1", Setting::AnalyticsMeasurementId, "G-1");
        row("ga_api_secret", "s", Setting::AnalyticsApiSecret, "s");
    }

    void storedRowsReadThroughTheStore_data() { tableRows_data(); }
    void storedRowsReadThroughTheStore()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(Setting, key);
        QFETCH(QString, qualifier);
        QFETCH(QString, typed);
        // Written before the store is opened below, so the value has to come from the database
        // file.
        QCOMPARE(
            rawSql("INSERT INTO config(param, value) VALUES (?, ?)", { name, stored }), QString());

        Database database(StoragePath::databaseFile(), "read");
        // Settings holds a pointer to the database, so it is declared second and destroyed first.
        Settings settings(&database);
        // Checked separately because a missing row reads as empty text, which would satisfy the
        // comparison below for the hwacc_hevc row.
        QVERIFY(settings.contains(key, qualifier));
        QCOMPARE(typedRead(settings, key, qualifier), typed);
    }

    void storeWritesTheStoredRows_data() { tableRows_data(); }
    void storeWritesTheStoredRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(Setting, key);
        QFETCH(QString, qualifier);
        QFETCH(QString, typed);
        {
            // The block closes the store before rawSql opens the file, so the check sees what was
            // really written.
            Database database(StoragePath::databaseFile(), "write");
            Settings settings(&database);
            typedWrite(settings, key, qualifier, typed);
        }
        // The count comes first because rawSql returns the same for an empty value and for no row.
        // It also catches a second row under the same name.
        QCOMPARE(rawSql("SELECT count(*) FROM config WHERE param = ?", { name }), QString("1"));
        QCOMPARE(rawSql("SELECT value FROM config WHERE param = ?", { name }), stored);
    }

    // A change kept for a held store is taken only as the program writes it while it runs:
    // never one of the settings it only reads, and each of the others in its own form.
    void keptChangeForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        const auto row = [](const char *what, const QString &name, const QString &value,
                             bool taken) { QTest::newRow(what) << name << value << taken; };
        // isWritten is stricter than reading and writing through the store. The id without braces
        // and the spaced enhancer text pass both ways in tableRows_data but are refused here.
        row("client id", "gaClientID", "{7d0f6b1e-1c2a-4c55-9d0e-3f1a2b3c4d5e}", true);
        row("client id without braces", "gaClientID", "7d0f6b1e-1c2a-4c55-9d0e-3f1a2b3c4d5e",
            false);
        row("client id that is no id", "gaClientID", "someone", false);
        row("install time", "firstIntallTime", "2024-01-02 03:04:05", true);
        // The digits are in the right places, so a check of the shape alone would take this value.
        // 30 February, and hour 24 in the next row, are refused because no such date or time
        // exists.
        row("install time on no day", "firstIntallTime", "2026-02-30 03:04:05", false);
        row("install time at no hour", "firstIntallTime", "2024-01-02 24:00:00", false);
        row("install time in another form", "firstIntallTime", "2024-01-02T03:04:05", false);
        row("install time of one digit", "firstIntallTime", "2024-1-2 3:04:05", false);
        row("install time empty", "firstIntallTime", "", false);
        row("image suffix", "image_convert_last_selected_image_suffix", "HEIC", true);
        row("suffix", "settings_enhancer_suffix", "mp3", true);
        row("suffix with its dot", "image_convert_last_selected_image_suffix", ".PNG", false);
        for (const bool music : { false, true }) {
            for (const bool autoVolume : { false, true }) {
                const QString what = QString("enhancer choice %1 %2").arg(music).arg(autoVolume);
                // The expected text comes from enhancerSettingText, so the four accepted forms
                // follow the function that builds them. The name is kept in a variable because
                // qPrintable yields a pointer that lasts only to the end of the statement.
                row(qPrintable(what), "enhancer_setting",
                    Settings::enhancerSettingText(music, autoVolume), true);
            }
        }
        row("enhancer choice in another form", "enhancer_setting",
            "{\"enhancement_mode\": 0, \"auto_volume\": 1}", false);
        row("switch on", "enalbe_hardware_acceleration", "1", true);
        row("switch off", "enable_ultrafast_conversion", "0", true);
        row("switch as a word", "enable_ultrafast_conversion", "true", false);
        row("folder", "lastAddFileDir", "/home/someone/Movies", true);
        row("output folder", "settings_storage_path", "/home/someone/Out/", true);
        // A relative path is refused, as are a path with a line break and an empty one.
        row("folder of no place", "settings_storage_path", "Out", false);
        row("folder over lines", "lastAddFileDir", "/home/someone\n/Movies", false);
        row("folder empty", "lastAddFileDir", "", false);
        // Name and value are judged together. h264_qsv fits hwacc_h264 but not hwacc_vp9, an empty
        // value means that no encoder was found, and h264_vaapi is refused although its codec
        // matches.
        row("encoder found", "hwacc_h264", "h264_qsv", true);
        row("no encoder found", "hwacc_vp9", "", true);
        row("encoder of another codec", "hwacc_vp9", "h264_qsv", false);
        row("encoder the program never tries", "hwacc_h264", "h264_vaapi", false);
        row("encoder of no codec", "hwacc_", "", false);
        row("language", "language", "de", true);
        // Empty text stands for English here, while an empty folder or install time is refused.
        row("English", "settings_language", "", true);
        row("language of no translation", "language", "xx", false);
        row("language by its name", "settings_language", "German", false);
        // A sign is allowed, but the text must be the plain form of the number: "-3" is taken and
        // "01" is not.
        row("number", "volume_equalizer", "-3", true);
        row("number with a leading nought", "av_enhancer_mode", "01", false);
        row("number as a word", "av_enhancer_mode", "one", false);
        // What the program only reads: where it sends its requests, and with which key.
        row("configuration service", "remote_config_base_url", "https://conf.example", false);
        row("configuration key", "remote_config_key", "K", false);
        row("configuration iv", "remote_config_iv", "V", false);
        row("analytics collector", "ga_collector_url", "https://collect.example", false);
        row("analytics id", "ga_measurement_id", "G-1", false);
        row("analytics secret", "ga_api_secret", "s", false);
        row("schema version", "dbversion", "3", false);
        // This is the name of the language file that languageFileLine writes, not of a row in the
        // table.
        row("language file", ".lan", "de", false);
    }
    void keptChangeForms()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        // isWritten is static, so these rows need neither a database nor a Settings object.
        QCOMPARE(Settings::isWritten(name, value), taken);
    }

    void languageFileLine_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("line");
        QTest::newRow("code") << QByteArray("de") << "de";
        // Reading stops at the line end and drops the carriage return as well, so "pt\r\nrest"
        // gives "pt".
        QTest::newRow("Windows line end") << QByteArray("pt\r\nrest") << "pt";
        QTest::newRow("Linux line end") << QByteArray("ja\n") << "ja";
        QTest::newRow("language name") << QByteArray("German") << "German";
        QTest::newRow("empty: English") << QByteArray() << "";
    }
    void languageFileLine()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, line);
        const QString file = home("Videos/Lumtrel/.lan");
        QVERIFY(QDir().mkpath(home("Videos/Lumtrel")));
        {
            // The block closes the file, which flushes it before Settings reads it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(stored);
        }
        // Created without a database, because the interface language is kept in the file alone.
        Settings settings;
        QVERIFY(settings.contains(Setting::UiLanguage));
        QCOMPARE(settings.text(Setting::UiLanguage), line);

        QVERIFY(QFile::remove(file));
        // The same object reported the language as present a moment ago, so contains has to notice
        // that the file is gone.
        QVERIFY(!settings.contains(Setting::UiLanguage));
        QVERIFY(settings.setText(Setting::UiLanguage, line));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The text is written bare, with no line end. For the empty row, opening the file above
        // already proves that writing empty text creates it.
        QCOMPARE(QString::fromUtf8(f.readAll()), line);
    }

    void recordListFiles_data()
    {
        QTest::addColumn<Setting>("key");
        QTest::addColumn<QString>("file");
        // This path has no program folder under .local/share, unlike the three below. It must stay
        // that way for existing lists to be found.
        QTest::newRow("custom sizes")
            << Setting::CustomResolutions << ".local/share/data/custom_outputformat.ini";
        QTest::newRow("recent formats") << Setting::RecentOutputFormats
                                        << ".local/share/Lumtrel/data/output_format_recently.ini";
        QTest::newRow("custom image formats")
            << Setting::CustomImageFormats
            << ".local/share/Lumtrel/data/custom_image_outputformat.ini";
        QTest::newRow("recent image formats")
            << Setting::RecentImageFormats
            << ".local/share/Lumtrel/data/image_output_format_recently.ini";
    }
    void recordListFiles()
    {
        QFETCH(Setting, key);
        QFETCH(QString, file);
        // Checks just the type and the path; the list files are neither created nor read.
        QCOMPARE(Settings::info(key).type, SettingType::RecordList);
        QCOMPARE(Settings::filePath(key), home(file));
    }

    void changedIsSignalledOncePerChange()
    {
        Database database(StoragePath::databaseFile(), "signal");
        Settings settings(&database);
        // Must exist before the first write, since a spy records only what is emitted after it is
        // connected.
        QSignalSpy spy(&settings, &Settings::changed);

        // init has removed the row, so this write is a change, and the identical one after it is
        // not: two calls, one signal.
        settings.setFlag(Setting::HardwareAcceleration, true);
        settings.setFlag(Setting::HardwareAcceleration, true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Setting>(), Setting::HardwareAcceleration);
        settings.setFlag(Setting::HardwareAcceleration, false);
        QCOMPARE(spy.count(), 2);

        // A missing row and a stored empty one read alike but are different facts.
        settings.setText(Setting::HardwareEncoder, "", "vp9");
        settings.setText(Setting::HardwareEncoder, "", "vp9");
        // The first write created an empty row where there was none and was signalled. The second
        // found the same row and was not.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).value<Setting>(), Setting::HardwareEncoder);

        // The folder is created first because the language goes to a file in it and cleanup has
        // removed it.
        QVERIFY(QDir().mkpath(home("Videos/Lumtrel")));
        QVERIFY(settings.setText(Setting::UiLanguage, "de"));
        QVERIFY(settings.setText(Setting::UiLanguage, "de"));
        // Settings kept in a file follow the same rule as rows: the second "de" adds no signal, so
        // the total goes from 3 to 4.
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.at(3).at(0).value<Setting>(), Setting::UiLanguage);
    }
};

// The application object is created before the test object, so m_home is set up with an
// application already running.
QTEST_MAIN(tst_Settings)
#include "tst_Settings.moc"
