/*
 * Checks which folders StoragePath names, which of them it creates and with what permissions, and
 * how it handles the language file and the stored output and add-file directories. Most expected
 * paths are built below m_home.path(), so both sides have to resolve to the same home. Config,
 * StoragePath and Database are reached through process-wide instances that cleanup() does not
 * reset, so a test about a stored directory first sets it itself. Qt Test runs the slots in the
 * order they are declared, and some checks for a missing folder or file hold only because of that
 * order.
 */
#include "core/Config.h"
#include "core/Database.h"
#include "core/StoragePath.h"
#include "tests/support/FreshHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

using Getter = QString (*)();
// Qt Test keeps the values of data columns as QVariant, so the function pointer type must be a
// known metatype before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Getter)

class tst_StoragePath : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, from before initTestCase() until after the last test. The
    // tests therefore share one home, and what one leaves behind is seen by the next unless
    // cleanup() removes it.
    testsupport::FreshHome m_home;

    // Puts in the slash itself, so the relative part must not start with one. A trailing slash is
    // kept, which matters because results are compared as strings.
    QString home(const QString &relative) const { return m_home.path() + "/" + relative; }
    QString languageFile() const { return home("Videos/Lumtrel/.lan"); }
    // Makes the folder first, since opening a file for writing does not create missing
    // directories. A failing QVERIFY leaves only this helper: the failure is recorded, but the
    // calling test runs on.
    void writeLanguageFile(const QByteArray &content)
    {
        QDir().mkpath(home("Videos/Lumtrel"));
        QFile f(languageFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The marker for a file that cannot be opened keeps it apart from an empty file, which is a
    // valid result when English is written.
    QByteArray readLanguageFile()
    {
        QFile f(languageFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void initTestCase()
    {
        // If this fails, Qt Test runs none of the test functions, so no path is ever built on an
        // unusable home.
        QVERIFY(m_home.isValid());
        // The expected data paths contain this name, so it has to be set before the first test
        // asks StoragePath for a folder.
        QCoreApplication::setApplicationName("Lumtrel");
    }

    // Runs after each test and each data row. It removes the two output folders, because several
    // tests need them missing at the start, and undoes the process-wide default locale. The
    // folders below .local/share stay.
    void cleanup()
    {
        QDir(home("Videos/Lumtrel")).removeRecursively();
        QDir(home("Music/Lumtrel")).removeRecursively();
        QLocale::setDefault(QLocale::system());
    }

    // The created column tells whether calling the getter makes the folder. Row order counts:
    // "base" expects no folder yet, while the next row creates one below it and so the base as
    // well.
    void foldersFollowTheStorageBase_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("created");
        const QString data = ".local/share/Lumtrel/";
        QTest::newRow("base") << Getter(&StoragePath::appDataDir) << data << false;
        QTest::newRow("database") << Getter(&StoragePath::databaseDir)
                                  << data + ".10c5d0172/dd03a29b/257bd3/ef764b/" << true;
        QTest::newRow("cache") << Getter(&StoragePath::cacheDir) << data + ".10c5d0172/cache/"
                               << true;
        QTest::newRow("temp") << Getter(&StoragePath::tempDir) << data + ".10c5d0172/temp/" << true;
        QTest::newRow("hidden") << Getter(&StoragePath::hiddenDataDir) << data + ".fennet/" << true;
        QTest::newRow("movies") << Getter(&StoragePath::moviesDir) << "Videos/" << false;
        QTest::newRow("music") << Getter(&StoragePath::musicDir) << "Music/" << false;
        QTest::newRow("default output")
            << Getter(&StoragePath::defaultOutputDir) << "Videos/Lumtrel/" << false;
    }
    void foldersFollowTheStorageBase()
    {
        QFETCH(Getter, getter);
        QFETCH(QString, expected);
        QFETCH(bool, created);
        QCOMPARE(getter(), home(expected));
        // Looks at the disk only after the getter has run, so a false here also shows that merely
        // asking for the path left nothing behind.
        QCOMPARE(QFileInfo(home(expected)).isDir(), created);
    }

    // Asking for the file's path must not create the file; opening the database does. The check
    // for absence holds only while no earlier test has opened it.
    void firstStartCreatesTheDatabaseAtItsPath()
    {
        const QString path
            = home(".local/share/Lumtrel/.10c5d0172/dd03a29b/257bd3/ef764b/.fennet.db");
        QCOMPARE(StoragePath::databaseFile(), path);
        QVERIFY(!QFile::exists(path));
        // As start-up opens it.
        Database::setInstance(new Database(
            StoragePath::databaseFile(), QLatin1String(QSqlDatabase::defaultConnection)));
        // A value read back from the new database shows that opening it also filled it, not just
        // that a file appeared.
        QCOMPARE(Database::instance()->configValue("dbversion"), QString("3"));
        QVERIFY(QFileInfo(path).isFile());
    }

    // Other accounts stay out of the program's folders, whatever the umask, and folders found
    // looser are tightened.
    void programFoldersAreTheOwnersAlone()
    {
        // Covers just the group and other bits, so one common bit in the test below is enough to
        // show that another account has access.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        const QString base = home(".local/share/Lumtrel");
        const QString snapshotTop = home(".local/share/.10c5d0172");
        auto check = [&] {
            // With a umask of 0 the system takes no bits away from new folders, so a folder that
            // relied on the umask would come out open to others. The umask belongs to the whole
            // process and is restored before the checks, since a failing QVERIFY2 leaves the
            // lambda early.
            const mode_t previous = umask(0);
            const QStringList folders { StoragePath::databaseDir(), StoragePath::cacheDir(),
                StoragePath::tempDir(), StoragePath::hiddenDataDir(),
                QFileInfo(StoragePath::snapshotFilePath("/a.mp4")).path() };
            umask(previous);
            for (const QString &folder : folders) {
                // The snapshot folder lies beside the base, not below it, so each folder needs its
                // own top for the walk upwards.
                const QString top = folder.startsWith(snapshotTop) ? snapshotTop : base;
                // Climbs from the folder to its top, for example from temp to .10c5d0172 to
                // Lumtrel, and stops once the path is shorter than the top. cleanPath() drops the
                // trailing slash, without which the first step up would yield the same folder
                // again.
                for (QString dir = QDir::cleanPath(folder); dir.size() >= top.size();
                     dir = QFileInfo(dir).path()) {
                    QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
                    QVERIFY2(!(QFile::permissions(dir) & others), qPrintable(dir));
                }
            }
        };
        check();
        // Sets read, write and execute in all four of Qt's permission groups: owner, user, group
        // and other.
        const QFileDevice::Permissions open = QFileDevice::Permissions(0x7777);
        // Loosens both tops and one folder deep inside, so the second check passes only if folders
        // that already exist are tightened too, not just new ones.
        for (const QString &dir : { base, base + "/.10c5d0172/temp", snapshotTop })
            QVERIFY(QFile::setPermissions(dir, open));
        check();
    }

    // A known language name becomes its code, English becomes the empty code, and text that
    // matches no name is returned as it stands. That is why "german" comes back unchanged while
    // "German" gives "de".
    void readsTheLanguageFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("code");
        QTest::newRow("language name") << QByteArray("German") << "de";
        QTest::newRow("English by name") << QByteArray("English") << "";
        QTest::newRow("Dutch by its name") << QByteArray("Netherlands") << "nl";
        QTest::newRow("code") << QByteArray("de") << "de";
        QTest::newRow("code, CR LF") << QByteArray("de\r\n") << "de";
        QTest::newRow("code, LF") << QByteArray("ja\n") << "ja";
        QTest::newRow("first line only") << QByteArray("sv\r\nfr\r\n") << "sv";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("code without a name row") << QByteArray("zh-cn") << "zh-cn";
        QTest::newRow("name is case-sensitive") << QByteArray("german") << "german";
    }
    void readsTheLanguageFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, code);
        writeLanguageFile(content);
        QCOMPARE(StoragePath::persistedLanguage(), code);
        // With a file present both functions agree. They differ only when it is missing, as
        // missingLanguageFileAsksTheSystem() shows.
        QCOMPARE(StoragePath::storedLanguage(), code);
    }

    // The file is one line of 100000 characters. The upper bound shows that reading is limited,
    // the prefix that the line is shortened and not discarded.
    void junkLanguageFileIsReadAsOneShortLine()
    {
        writeLanguageFile(QByteArray(100000, 'x'));
        const QString code = StoragePath::persistedLanguage();
        QVERIFY(code.size() < 1000);
        QVERIFY(code.startsWith("xxx"));
    }

    // Without a file persistedLanguage() falls back on the default locale, while storedLanguage()
    // stays empty. English and a language without a row both give the empty code.
    void missingLanguageFileAsksTheSystem_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("Dutch") << QLocale::Dutch << "nl";
        QTest::newRow("German") << QLocale::German << "de";
        QTest::newRow("English") << QLocale::English << "";
        QTest::newRow("Korean, no row") << QLocale::Korean << "";
    }
    void missingLanguageFileAsksTheSystem()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, code);
        // Replaces the process default so that the result does not depend on the machine's own
        // locale.
        QLocale::setDefault(QLocale(language));
        QCOMPARE(StoragePath::persistedLanguage(), code);
        QCOMPARE(StoragePath::storedLanguage(), QString());
    }

    void writesTheLanguageFile_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("English leaves the file empty") << "en" << QByteArray();
        QTest::newRow("French") << "fr" << QByteArray("fr");
        QTest::newRow("Chinese") << "zh-tw" << QByteArray("zh-tw");
    }
    void writesTheLanguageFile()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, content);
        // The old content is longer than any new one, so a write that failed to truncate would
        // leave its tail after "fr".
        writeLanguageFile("something long that must go away");
        // The call returns the code it was given, even for "en", where the file itself ends up
        // empty.
        QCOMPARE(StoragePath::persistedLanguage(code), code);
        QCOMPARE(readLanguageFile(), content);
    }

    // Writing does not create the folder, and the empty result tells the caller that nothing was
    // stored. The test relies on cleanup() having removed the folder.
    void languageIsNotWrittenWithoutItsFolder()
    {
        QCOMPARE(StoragePath::persistedLanguage("de"), QString());
        QVERIFY(!QFileInfo::exists(home("Videos/Lumtrel")));
    }

    // With nothing stored the folder is created and returned, but neither saved in Config nor
    // announced. The default here lies under Music, unlike defaultOutputDir(), which lies under
    // Videos.
    void outputDirDefaultsToMusic()
    {
        Config::instance()->setStoragePath(QString());
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sStoragePathChanged);
        QCOMPARE(StoragePath::outputDir(), home("Music/Lumtrel/"));
        QVERIFY(QFileInfo(home("Music/Lumtrel")).isDir());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(Config::instance()->getStoragePath(), QString());
    }

    void outputDirEndsWithASeparator_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no separator") << "out"
                                      << "out/";
        QTest::newRow("slash") << "out/"
                               << "out/";
        // A backslash already counts as a separator, so no slash is added after it.
        QTest::newRow("backslash") << "out\\"
                                   << "out\\";
        // Hash, percent sequence, quotes and non-ASCII letters must come back untouched, so the
        // path may not be handled as a URL on the way.
        QTest::newRow("odd name") << "-my #1 %20 \"mix\" ünï 日本"
                                  << "-my #1 %20 \"mix\" ünï 日本/";
    }
    void outputDirEndsWithASeparator()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        Config::instance()->setStoragePath(home(stored));
        QCOMPARE(StoragePath::outputDir(), home(expected));
        QVERIFY(QFileInfo(home(expected)).isDir());
    }

    void unusableOutputDirFallsBackToACreatedDefault()
    {
        // A regular file stands where a parent folder would be needed, so creating the folder
        // fails whatever rights the user has.
        QFile blocker(home("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString unusable = home("blocker/out");
        Config::instance()->setStoragePath(unusable);
        // Attached after the unusable path is stored, so it counts only what outputDir() emits.
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sStoragePathChanged);

        const QString fallback = home("Videos/Lumtrel/");
        QCOMPARE(StoragePath::outputDir(), fallback);
        QVERIFY(QFileInfo(fallback).isDir());
        // Unlike the default for an empty setting, this fallback replaces the stored path and is
        // announced.
        QCOMPARE(Config::instance()->getStoragePath(), fallback);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), fallback);

        // The stored path is now usable, so a second call must not announce it again.
        QCOMPARE(StoragePath::outputDir(), fallback);
        QCOMPARE(changed.size(), 1);
    }

    // Storing the value already held emits nothing. A new value is kept exactly as given: "/b"
    // gets no separator here, since outputDir() adds that when the path is read.
    void setOutputDirAnnouncesOnlyChanges()
    {
        Config::instance()->setStoragePath("/a/");
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sStoragePathChanged);
        StoragePath::setOutputDir("/a/");
        QCOMPARE(changed.size(), 0);
        StoragePath::setOutputDir("/b");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString("/b"));
        QCOMPARE(Config::instance()->getStoragePath(), QString("/b"));
    }

    // The default comes without a trailing slash, unlike moviesDir(). A stored path is handed back
    // as given, although nothing here has created such a folder.
    void lastAddFileDirDefaultsToMovies()
    {
        StoragePath::setLastAddFileDir(QString());
        QCOMPARE(StoragePath::lastAddFileDir(), home("Videos"));
        StoragePath::setLastAddFileDir("/nowhere/at all");
        QCOMPARE(StoragePath::lastAddFileDir(), QString("/nowhere/at all"));
        QCOMPARE(Config::instance()->getLastAddFileDir(), QString("/nowhere/at all"));
    }
};

// A class with Q_OBJECT inside a .cpp file needs its moc output included in the same file, hence
// the include that follows.
QTEST_MAIN(tst_StoragePath)
#include "tst_StoragePath.moc"
