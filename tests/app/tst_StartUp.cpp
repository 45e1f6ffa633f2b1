/*
 * Runs the start-up helpers one at a time and compares what they return or leave behind with fixed
 * expectations. Command lines, window positions and language codes are driven by tables, a _data
 * slot feeding the slot of the same name. Other slots touch state the whole process shares, such
 * as the temporary folder, the application's style sheet and the Config singleton, so they put it
 * into a known state before the call under test. The two identity tests run the same set-up, once
 * on the shared Config and once on a store locked through a second connection, and read the
 * outcome from the analytics queue.
 */
#include "app/InterfaceLanguage.h"
#include "app/StartUp.h"
#include "core/Config.h"
#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/GAnalyticsWorker.h"
#include "core/Settings.h"
#include "core/StoragePath.h"
#include "player/PageAudio.h"
#include "player/PreviewCopy.h"
#include "tests/support/RecordingMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The start-up steps that can be checked on their own: command line, leftovers of a killed run,
// style sheet, fonts, window placement, analytics identity, and the language codes the program
// passes on.
class tst_StartUp : public QObject
{
    Q_OBJECT

private:
    // Takes the name of the first event in each queued message, in queue order. A message without
    // events would add an empty name rather than be skipped, so the comparisons would still notice
    // it.
    static QStringList eventNames(GAnalytics &analytics)
    {
        QStringList names;
        for (const auto &m : analytics.worker()->queuedMessages())
            names << m.message.value("events").toArray().at(0).toObject().value("name").toString();
        return names;
    }

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("minimumSize");
        QTest::addColumn<bool>("testVersion");
        QTest::newRow("none") << QStringList {} << false << false;
        QTest::newRow("s") << QStringList { "-s" } << true << false;
        QTest::newRow("t") << QStringList { "-t" } << false << true;
        // The file path between the two options neither ends the parsing nor counts as an option.
        QTest::newRow("both and a file")
            << QStringList { "-s", "/tmp/a.mp4", "-t" } << true << true;
        QTest::newRow("gpu options")
            << QStringList { "--ignore-gpu-blacklist", "--disable-gpu-rasterization" } << false
            << false;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, minimumSize);
        QFETCH(bool, testVersion);
        // The program's own name goes first, as in the list QCoreApplication::arguments() gives,
        // so the options start at index 1.
        const StartUp::CommandLine line
            = StartUp::processCommandLine(QStringList { "lumtrel" } + arguments);
        QCOMPARE(line.minimumSize, minimumSize);
        QCOMPARE(line.testVersion, testVersion);
    }

    void leftoversGoAndNothingElse()
    {
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        // True only when the one byte was written. A set-up that failed thus stops the test,
        // instead of letting a file that never existed pass as one that was removed.
        const auto write = [](const QString &path) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        };
        QVERIFY(write(outside.filePath("kept.mp4")));
        QVERIFY(write(outside.filePath("folder/kept.mp4")));

        // File names are appended to this path without a separator, so it has to end in one for
        // them to land inside the folder.
        const QString temp = StoragePath::tempDir();
        QVERIFY(write(temp + ".pending_1.mp4"));
        QVERIFY(write(temp + "fileList_2.txt"));
        QVERIFY(write(temp + "nested/.pending_3.m4a"));
        // Both links point at things outside the folder. The removal has to take the links
        // themselves: following them would delete the kept files checked below.
        QVERIFY(QFile::link(outside.filePath("kept.mp4"), temp + "link-to-file"));
        QVERIFY(QFile::link(outside.filePath("folder"), temp + "link-to-folder"));
        // A finished preview copy is reused by later runs; one cut off while written is not.
        const QString copy = PreviewCopy::copyPath(outside.filePath("song.wma"));
        QVERIFY(write(copy));
        QVERIFY(write(copy + ".part"));
        // A light copy of a long recording is as large as a tenth of it: none is kept.
        const QString light = PageAudio::lightCopyPath(outside.filePath("talk.wav"), 8000);
        QVERIFY(write(light));

        StartUp::removeLeftovers();
        // Hidden is needed to see names such as .pending_1.mp4, and System to see links whose
        // target is gone; without them the list could be empty while such entries remain.
        QCOMPARE(QDir(temp).entryList(
                     QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
        QVERIFY(QFileInfo::exists(outside.filePath("kept.mp4")));
        QVERIFY(QFileInfo::exists(outside.filePath("folder/kept.mp4")));
        // The temporary folder was just found empty, so a copy that still exists lies outside it.
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(copy + ".part"));
        QVERIFY(!QFileInfo::exists(light));
    }

    void styleSheetComesFromTheBundle()
    {
        // Emptied first, so that the rule found below can only come from this load, and emptied
        // again at the end so that later tests do not inherit the style.
        qApp->setStyleSheet(QString());
        QVERIFY(StartUp::loadStyleSheet(*qApp));
        QVERIFY(qApp->styleSheet().contains("QWidget#titleWd"));
        qApp->setStyleSheet(QString());
    }

    void twentyFontsRegisterInOrder()
    {
        const QStringList files = StartUp::startupFontFiles();
        QCOMPARE(files.size(), 20);
        QCOMPARE(files.first(), QString(":/font/OpenSans-Semibold.ttf"));
        QCOMPARE(files.at(1), QString(":/font/OpenSans-Regular.ttf"));
        QCOMPARE(files.at(2), QString(":/font/Poppins-Black.ttf"));
        QCOMPARE(files.last(), QString(":/font/Poppins-ThinItalic.ttf"));
        QCOMPARE(StartUp::registerFonts(), 20);
        const QStringList families = QFontDatabase().families();
        // Families go by the name inside the font file, "Open Sans" with a space, not by the
        // file's name.
        QVERIFY(families.contains("Poppins"));
        QVERIFY(families.contains("Open Sans"));
    }

    void applicationFont()
    {
        const QFont font = StartUp::applicationFont();
        QCOMPARE(font.families(), (QStringList { "Poppins", "Microsoft YaHei" }));
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);
    }

    void centredPosition_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("position");
        // Half of what is left over on each axis: (1280 - 1064) / 2 = 108 and (800 - 700) / 2 =
        // 50.
        QTest::newRow("fits") << QSize(1280, 800) << QSize(1064, 700) << QPoint(108, 50);
        QTest::newRow("odd halves truncate")
            << QSize(1281, 801) << QSize(1064, 700) << QPoint(108, 50);
        // 1280 - 1301 = -21, and integer division gives -10 where rounding down would give -11.
        // The window then starts a little outside the available area on both axes.
        QTest::newRow("larger than the screen truncates towards zero")
            << QSize(1280, 800) << QSize(1301, 821) << QPoint(-10, -10);
    }
    void centredPosition()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, window);
        QFETCH(QPoint, position);
        QCOMPARE(StartUp::centredPosition(available, window), position);
    }

    void analyticsIdentityOnFirstAndLaterStarts()
    {
        Config *config = Config::instance();
        // The singleton keeps its values between tests, so both are cleared to make the next call
        // a first start.
        config->setGaClientId(QString());
        config->setFirstInstallTime(QString());
        const QDateTime now(QDate(2025, 3, 4), QTime(5, 6, 7));

        GAnalytics first;
        StartUp::setUpAnalyticsIdentity(config, &first, now);
        first.setEnabled(false);
        const QString id = config->getGaClientId();
        // The form QUuid::toString() gives by default: lower-case hexadecimal in groups of 8, 4,
        // 4, 4 and 12, within braces.
        QVERIFY(QRegularExpression(
            "^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$")
                    .match(id)
                    .hasMatch());
        QCOMPARE(first.clientId(), id);
        QCOMPARE(config->getFirstInstallTime(), QString("2025-03-04 05:06:07"));
        QCOMPARE(eventNames(first), (QStringList { "G_new_user", "G_total_user" }));
        QCOMPARE(first.sendInterval(), 3000);
        QCOMPARE(first.logLevel(), GAnalytics::Debug);
        QVERIFY(!first.measurementId().isEmpty());

        // A new object on the same Config plays the second start. Its clock is a day ahead, so a
        // set-up that wrote the install time again would show as 2025-03-05.
        GAnalytics later;
        StartUp::setUpAnalyticsIdentity(config, &later, now.addDays(1));
        later.setEnabled(false);
        QCOMPARE(config->getGaClientId(), id);
        QCOMPARE(config->getFirstInstallTime(), QString("2025-03-04 05:06:07"));
        QCOMPARE(eventNames(later), QStringList { "G_total_user" });
    }

    // Another process holds the store at start, so the identity cannot be read: the run goes
    // by an identity of its own and stores none, and no new user is counted. Once the store is
    // free, the stored identity and first start are still the ones there.
    void analyticsIdentityOfAHeldStoreIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("held.db");
        const QString id = "{0c7d2b9e-1f3a-4c5d-9e8f-7a6b5c4d3e2f}";
        {
            // This block ends before the lock is taken, so the object that filled the store is
            // gone by then.
            Database stored(path, "stored");
            stored.setConfigValue("gaClientID", id);
            stored.setConfigValue("firstIntallTime", "2024-01-02 03:04:05");
        }
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(path);
            QVERIFY(other.open());
            // The transaction belongs to the connection, not to the temporary query, so the lock
            // lasts until the COMMIT below. SQLite locks connections of one process against each
            // other too, which lets this one play the other process.
            QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));

            // Created only after the lock is taken, so that it meets a held store from its first
            // access.
            Database database(path, "held");
            Settings settings(&database);
            Config config(&settings);
            GAnalytics analytics;
            StartUp::setUpAnalyticsIdentity(&config, &analytics, QDateTime::currentDateTime());
            analytics.setEnabled(false);
            QVERIFY(!analytics.clientId().isEmpty());
            // An identity that cannot be read must not be taken for a missing one, which would add
            // G_new_user as on a first start.
            QCOMPARE(eventNames(analytics), QStringList { "G_total_user" });

            QVERIFY(QSqlQuery(other).exec("COMMIT"));
            // The release is waited for, not expected at once; reading the values before it could
            // still miss the stored ones.
            QTRY_VERIFY_WITH_TIMEOUT(!database.isHeldElsewhere(), 30000);
            QCOMPARE(config.getGaClientId(), id);
            QCOMPARE(config.getFirstInstallTime(), QString("2024-01-02 03:04:05"));
            other.close();
        }
        // Called outside the block because Qt wants no QSqlDatabase object of a connection left
        // when it is removed; otherwise it warns that the connection is still in use.
        QSqlDatabase::removeDatabase("other");
    }

    void raiseRestoresAMinimisedWindow()
    {
        StartUp::raiseMainWindow(); // no window yet: nothing to do
        testsupport::RecordingMainWindow window;
        window.widget()->showMinimized();
        // The window system may carry out a change of state later than the call, so both states
        // are polled for.
        QTRY_VERIFY(window.widget()->isMinimized());
        StartUp::raiseMainWindow();
        QTRY_VERIFY(!window.widget()->isMinimized());
        QVERIFY(window.widget()->isVisible());
    }

    void knownLanguageCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("passedOn");
        for (const char *code :
            { "en", "it", "de", "fr", "pt", "pl", "es", "ja", "ko", "zh-cn", "zh-tw", "sv", "nl" })
            QTest::newRow(code) << code << code;
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("script") << "de');alert(1)//"
                                << "";
        // Codes are matched exactly: upper case is not folded to "de", nor is "de" picked out of a
        // longer string such as the path in the next row.
        QTest::newRow("upper case") << "DE"
                                    << "";
        QTest::newRow("path") << "../de"
                              << "";
    }
    void knownLanguageCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, passedOn);
        QCOMPARE(InterfaceLanguage::knownCodeOrEnglish(code), passedOn);
    }

    void menuLanguages()
    {
        const auto &entries = InterfaceLanguage::menuEntries();
        // Fewer than the 13 codes the table above accepts, so a code can be valid to pass on
        // without being offered in the menu.
        QCOMPARE(entries.size(), 11);
        QCOMPARE(entries.first().code, QString("en"));
        QCOMPARE(entries.at(9).analyticsValue, QString("Chinese_CN"));
        QCOMPARE(entries.last().analyticsValue, QString("Chinese_TC"));
        // Each code the menu offers must come through the filter unchanged, or choosing that
        // language would pass on something else. A new menu entry therefore needs its code among
        // the known ones.
        for (const auto &entry : entries)
            QCOMPARE(InterfaceLanguage::knownCodeOrEnglish(entry.code), entry.code);
        QCOMPARE(InterfaceLanguage::menuCode(QString()), QString("en"));
        QCOMPARE(InterfaceLanguage::menuCode("ja"), QString("ja"));
    }
};

// Creates the QApplication that the style sheet, font and window tests need, then runs the slots
// in the order they are declared.
QTEST_MAIN(tst_StartUp)
#include "tst_StartUp.moc"
