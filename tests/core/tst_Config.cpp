/*
 * Checks that Config keeps its settings as text under fixed keys and reads them back with the
 * right defaults and conversions. Each test run gets a Config on top of a Settings on top of a
 * Database with a new file, so no value carries over from one run to the next. Several tests look
 * at the raw text in the database beside the getter's result, because a setter and a getter that
 * share the same mistake would still agree with each other.
 */
#include "core/Config.h"
#include "core/Database.h"
#include "core/Settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

class tst_Config : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Declared from the bottom layer up, each object being built from a pointer to the one before.
    // Members are destroyed in reverse order, so the user goes before what it uses, and the
    // temporary folder goes last.
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Config> m_config;

private slots:
    // Qt Test calls this before every test function and again for every data row, so each row
    // starts from an empty database.
    void init()
    {
        // Gives each run its own file and its own second name, such as "c1.db" with "config-1" and
        // then "c2.db" with "config-2".
        static int n = 0;
        ++n;
        m_config.reset();
        m_settings.reset();
        m_db = std::make_unique<Database>(
            m_dir.filePath(QString("c%1.db").arg(n)), QString("config-%1").arg(n));
        m_settings = std::make_unique<Settings>(m_db.get());
        m_config = std::make_unique<Config>(m_settings.get());
    }
    void cleanup()
    {
        // Config is released first and the database last, so neither upper layer is left with a
        // pointer to a destroyed one.
        m_config.reset();
        m_settings.reset();
        m_db.reset();
    }

    void freshDatabaseReadsDefaults()
    {
        Config &c = *m_config;
        QVERIFY(!c.hardwareAcceleration());
        QVERIFY(!c.ultrafastConversion());
        QVERIFY(!c.dontShowDeleteMessageBox());
        // Both start as true, the opposite of the expected defaults, so a getter that leaves them
        // unwritten fails the test.
        bool music = true, autoVolume = true;
        c.getEnhancerSetting(music, autoVolume);
        QVERIFY(!music);
        QVERIFY(!autoVolume);
        QCOMPARE(c.getEnhancerMode(), 1);
        QCOMPARE(c.getVolumeEqualizer(), 0);
        for (const QString &value : { c.getGaClientId(), c.getFirstInstallTime(),
                 c.getImageConvertLastSuffix(), c.getLastAddFileDir(), c.getStoragePath(),
                 c.getLanguage(), c.getSettingsLanguage(), c.getEnhancerSuffix() })
            QVERIFY(value.isEmpty());
    }

    // The key spellings are part of the stored format: under a changed spelling, values saved
    // earlier would no longer be found. Each case therefore names its key literally instead of
    // relying on the getter alone.
    void settersWriteTheirExactKeys()
    {
        Config &c = *m_config;
        struct Case
        {
            const char *key;
            std::function<void()> set;
            // The exact text expected in the database. The getter's result is turned into text to
            // match it, so a true flag appears as "1" and a false one as "0".
            const char *stored;
            std::function<QString()> get;
        };
        const QList<Case> cases = {
            { "gaClientID", [&] { c.setGaClientId("id-1"); }, "id-1",
                [&] { return c.getGaClientId(); } },
            { "firstIntallTime", [&] { c.setFirstInstallTime("2026-12-14 06:00:00"); },
                "2026-12-14 06:00:00", [&] { return c.getFirstInstallTime(); } },
            { "image_convert_last_selected_image_suffix",
                [&] { c.setImageConvertLastSuffix("png"); }, "png",
                [&] { return c.getImageConvertLastSuffix(); } },
            { "lastAddFileDir", [&] { c.setLastAddFileDir("/a/b"); }, "/a/b",
                [&] { return c.getLastAddFileDir(); } },
            { "settings_storage_path", [&] { c.setStoragePath("/out"); }, "/out",
                [&] { return c.getStoragePath(); } },
            { "language", [&] { c.setLanguage("de"); }, "de", [&] { return c.getLanguage(); } },
            { "settings_language", [&] { c.setSettingsLanguage("fr"); }, "fr",
                [&] { return c.getSettingsLanguage(); } },
            { "settings_enhancer_suffix", [&] { c.setEnhancerSuffix("wav"); }, "wav",
                [&] { return c.getEnhancerSuffix(); } },
            { "enalbe_hardware_acceleration", [&] { c.setHardwareAcceleration(true); }, "1",
                [&] { return QString::number(c.hardwareAcceleration()); } },
            { "enable_ultrafast_conversion", [&] { c.setUltrafastConversion(false); }, "0",
                [&] { return QString::number(c.ultrafastConversion()); } },
            { "dont_show_delete_messagebox", [&] { c.setDontShowDeleteMessageBox(true); }, "1",
                [&] { return QString::number(c.dontShowDeleteMessageBox()); } },
            { "av_enhancer_mode", [&] { c.setEnhancerMode(-3); }, "-3",
                [&] { return QString::number(c.getEnhancerMode()); } },
            { "volume_equalizer", [&] { c.setVolumeEqualizer(7); }, "7",
                [&] { return QString::number(c.getVolumeEqualizer()); } },
        };
        for (const Case &one : cases) {
            one.set();
            // The raw value proves that something was written even where the getter would give the
            // same answer by default, as with the "0" for ultrafast conversion.
            QCOMPARE(m_db->configValue(one.key), QString(one.stored));
            QCOMPARE(one.get(), QString(one.stored));
        }
    }

    void onlyTheTextOneIsTrue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks around 1") << " 1 " << false;
        // As a number this would be 1, yet it reads as false: the stored text itself has to be
        // "1".
        QTest::newRow("01") << "01" << false;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("yes") << "yes" << false;
    }
    void onlyTheTextOneIsTrue()
    {
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        m_db->setConfigValue("enalbe_hardware_acceleration", stored);
        m_db->setConfigValue("enable_ultrafast_conversion", stored);
        QCOMPARE(m_config->hardwareAcceleration(), expected);
        QCOMPARE(m_config->ultrafastConversion(), expected);
    }

    // The default of 1 applies to a missing key and to empty text. Text that is no number gives 0
    // instead, as a failed QString::toInt() does, and a negative number is passed on unchanged.
    void integersFallBackToTheirDefault_data()
    {
        QTest::addColumn<QString>("stored"); // null: key missing
        QTest::addColumn<int>("expected");
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("number") << "42" << 42;
        QTest::newRow("negative") << "-2" << -2;
    }
    void integersFallBackToTheirDefault()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        // A null string means that no key is written, while "" is empty but not null and is
        // stored, which keeps the first two rows apart.
        if (!stored.isNull())
            m_db->setConfigValue("av_enhancer_mode", stored);
        QCOMPARE(m_config->getEnhancerMode(), expected);
    }

    void enhancerSettingRoundTrips_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");
        QTest::newRow("voice") << false << false;
        QTest::newRow("voice, auto volume") << false << true;
        QTest::newRow("music") << true << false;
        QTest::newRow("music, auto volume") << true << true;
    }
    void enhancerSettingRoundTrips()
    {
        QFETCH(bool, music);
        QFETCH(bool, autoVolume);
        m_config->setEnhancerSetting(music, autoVolume);
        // Starting from the opposite values makes an output argument that was never written show
        // up as a failure.
        bool readMusic = !music, readAuto = !autoVolume;
        m_config->getEnhancerSetting(readMusic, readAuto);
        QCOMPARE(readMusic, music);
        QCOMPARE(readAuto, autoVolume);

        const QJsonObject stored
            = QJsonDocument::fromJson(m_db->configValue("enhancer_setting").toUtf8()).object();
        // The mode is stored as 0 for music and 1 for voice. Reading with -1 as the fallback keeps
        // a missing key from passing as a real 0.
        QCOMPARE(stored.value("enhancement_mode").toInt(-1), music ? 0 : 1);
        QCOMPARE(stored.value("auto_volume").toInt(-1), autoVolume ? 1 : 0);
        QCOMPARE(stored.value("apply_all").toInt(-1), 0);
    }

    void enhancerSettingTextIsExact()
    {
        m_config->setEnhancerSetting(true, true);
        // The layout counts here, not just the JSON content: 40 blanks before each key and 36
        // before the closing brace.
        const QString pad(40, ' ');
        QCOMPARE(m_db->configValue("enhancer_setting"),
            "{\n" + pad + "\"enhancement_mode\": 0,\n" + pad + "\"auto_volume\": 1,\n" + pad
                + "\"apply_all\": 0\n" + QString(36, ' ') + "}");
    }

    void enhancerSettingFromStoredText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");
        QTest::newRow("empty: voice") << "" << false << false;
        // Broken JSON and an array hold no mode, and the result is music, whose code is 0. Empty
        // text is different and gives voice, as on a fresh database.
        QTest::newRow("not JSON: music") << "{oops" << true << false;
        QTest::newRow("array: music") << "[1]" << true << false;
        // An auto_volume of 2 reads as on, so the number need not be exactly 1.
        QTest::newRow("mode missing: music") << "{\"auto_volume\": 2}" << true << true;
        QTest::newRow("voice") << "{\"enhancement_mode\": 1, \"auto_volume\": 0}" << false << false;
    }
    void enhancerSettingFromStoredText()
    {
        QFETCH(QString, stored);
        QFETCH(bool, music);
        QFETCH(bool, autoVolume);
        m_config->setEnhancerSettingText(stored);
        bool readMusic = !music, readAuto = !autoVolume;
        m_config->getEnhancerSetting(readMusic, readAuto);
        QCOMPARE(readMusic, music);
        QCOMPARE(readAuto, autoVolume);
    }

    void emptyTextClearsAStoredValue()
    {
        m_config->setStoragePath("/somewhere");
        m_config->setStoragePath(QString());
        QCOMPARE(m_config->getStoragePath(), QString());
        // Storing an empty string keeps the key and empties its value; it does not delete the
        // entry.
        QVERIFY(m_db->hasConfigKey("settings_storage_path"));
        m_config->setEnhancerMode(5);
        // For an integer, empty text brings back the default of 1, neither the earlier 5 nor 0.
        m_db->setConfigValue("av_enhancer_mode", QString());
        QCOMPARE(m_config->getEnhancerMode(), 1);
    }
};

QTEST_MAIN(tst_Config)
#include "tst_Config.moc"
